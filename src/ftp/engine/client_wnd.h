#pragma once

#include "ftp/engine/engine_events.h"
#include "platform/message_loop.h"

namespace keswin::ftp {

class CFTPManagerBase;

/// Private messages from the engine to the session's thread.
enum FtpMessage : MessageId {
    WM_FTP_CLOSED = 0x3701,
    WM_FTP_DONE = 0x3702,
    WM_FTP_FAILED = 0x3703,
    WM_FTP_SOCKETERROR = 0x3704,
    WM_FTP_OUTPUT = 0x3705,
    WM_FTP_INFOTEXT = 0x3706,
    WM_FTP_LISTPROGRESS = 0x3707,
    WM_FTP_FOLDER = 0x3708,
    WM_FTP_XFERPROGRESS = 0x370A,
    WM_FTP_FILEERROR = 0x370B,
    WM_FTP_NEEDINPUT = 0x370C,
    WM_FTP_LISTSTART = 0x370D,
    WM_FTP_ENTRY = 0x370E,
};

/// The hidden window through which the engine's reports reach the session: the engine calls it on its
/// own thread, it posts one message per report to itself, and on the session's thread each message
/// applies its listing change and calls one callback of the session interface, in posting order.
/// Texts travel in the messages, so nothing is shared with the engine.
class CClientWnd final : public MessageTarget, public IFtpEngineEvents {
public:
    explicit CClientWnd(CFTPManagerBase& manager) : manager_(manager) {}

    std::intptr_t HandleMessage(Message& message) override;

    // IFtpEngineEvents, on the engine's thread.
    void ConnectionClosed(int reason) override;
    void Done(int result) override;
    void Failed(std::string text) override;
    void SocketError(int error) override;
    void FileError(int error) override;
    void OutputLine(std::string line) override;
    void Status(std::string text) override;
    void ListingStarted() override;
    void HostFolder(std::string folder, std::string caption) override;
    void ListingEntry(CFTPListingEntry entry) override;
    void ListingProgress(int files, int folders) override;
    void TransferProgress(std::int64_t done, std::int64_t expected) override;
    void NeedInput(std::string text) override;

private:
    CFTPManagerBase& manager_;
};

}  // namespace keswin::ftp
