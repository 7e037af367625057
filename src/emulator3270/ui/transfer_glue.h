#pragma once

#include "emulator3270/engine/ind_file.h"
#include "platform/message_loop.h"

namespace keswin::session {
class CAllEmDoc;
}

namespace keswin::tn3270 {

class C3270HostStream;

/// Where the IND$FILE transfer method meets a 3270 session: takes the method's WM_ORLISK_*
/// messages that reach the session view, hands them to the engine's transfer (`C3270IndFile`),
/// passes its notifications on to the session's transfer method, and runs its watchdog timer.
/// The 3270 document owns it while the session has a screen; UI thread only.
class C3270TransferGlue final : public MessageTarget, public C3270TransferHost {
public:
    C3270TransferGlue(session::CAllEmDoc& document, C3270HostStream& stream);
    ~C3270TransferGlue() override;

    /// A message of the transfer method; false when it is none of them.
    bool HandleTransferMessage(Message& message);
    C3270IndFile& Transfer() { return transfer_; }
    /// A session without a screen cannot transfer: a start request ends at once with a failure.
    static bool RefuseWithoutScreen(session::CAllEmDoc& document, Message& message);

    // C3270TransferHost
    void Notify(const TransferNotice& notice) override;
    void StartWatchdog() override;
    void StopWatchdog() override;

    std::intptr_t HandleMessage(Message& message) override;

private:
    session::CAllEmDoc& document_;
    C3270HostStream& stream_;
    C3270IndFile transfer_;
};

}  // namespace keswin::tn3270
