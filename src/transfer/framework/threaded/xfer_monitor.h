#pragma once

#include <stop_token>
#include <string>

#include "transfer/framework/engine_base/transfer_monitor.h"

namespace keswin::xfer {

class CXferStatus;

/// The progress monitor of a serial transfer: it opens the progress dialog when the engine starts,
/// tells the status window about each new file and the bytes moved, and answers the engine's abort
/// query. The engine's status texts are not shown. Lives on the worker thread for one transfer;
/// `Abort` may come from any thread.
class CXferMonitor final : public transfer::TransferMonitor {
public:
    CXferMonitor(CXferStatus* statusWindow, std::stop_token stop, unsigned sendTitleId,
                 unsigned receiveTitleId);

    void Start(transfer::TransferDirection direction) override;
    void Update(const transfer::TransferStatus& status) override;
    /// Closes the progress dialog; the line settings are restored 800 ms later.
    void Close();

private:
    CXferStatus* statusWindow_;
    unsigned sendTitleId_;
    unsigned receiveTitleId_;
    bool open_ = false;
    std::string lastName_;
};

}  // namespace keswin::xfer
