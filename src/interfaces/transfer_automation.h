#pragma once

#include "interfaces/transfer_method.h"
#include "platform/com.h"

namespace keswin {

/// Where a session's scripts find their `Transfer` root: the session's current file-transfer
/// method. The transfer framework of an emulator session implements it and hands it to the
/// session document; the script host asks it at each use, because the method can change between
/// two statements (`TransferProtocol`). The method's automation object is its `IDispatch`.
class ITransferAutomationSource {
public:
    virtual ~ITransferAutomationSource() = default;
    /// The method in use, with a reference for the caller; null when the session has none.
    virtual ComPtr<ITransferMethod> CurrentTransferMethod() = 0;
};

}  // namespace keswin
