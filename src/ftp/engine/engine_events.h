#pragma once

#include <cstdint>
#include <string>

#include "ftp/listing/ftp_listing.h"

namespace keswin::ftp {

/// Results of an operation, as the done event carries them.
enum OperationResult : int {
    kOperationCompleted = 0,
    kOperationFailed = 1,
    kOperationAborted = 2,
};

/// What the protocol engine reports, called on the engine's own thread in the order things happened.
/// The session interface's client window turns each call into a posted message, so that the session
/// learns of it on its own thread; tests record them.
class IFtpEngineEvents {
public:
    virtual ~IFtpEngineEvents() = default;
    /// The control connection closed: 1 by the host, 0 locally.
    virtual void ConnectionClosed(int reason) = 0;
    virtual void Done(int result) = 0;
    /// A command failed with this reply text (lines followed by CR LF); the operation has ended.
    virtual void Failed(std::string text) = 0;
    /// A socket error ended the operation.
    virtual void SocketError(int error) = 0;
    /// A local file error ended the operation.
    virtual void FileError(int error) = 0;
    virtual void OutputLine(std::string line) = 0;
    virtual void Status(std::string text) = 0;
    /// A listing begins; entries of an earlier one are no longer wanted.
    virtual void ListingStarted() = 0;
    /// The host folder is known: the listing starts again with this folder and caption.
    virtual void HostFolder(std::string folder, std::string caption) = 0;
    virtual void ListingEntry(CFTPListingEntry entry) = 0;
    virtual void ListingProgress(int files, int folders) = 0;
    virtual void TransferProgress(std::int64_t done, std::int64_t expected) = 0;
    /// The host asks for a password (331) or account (332) that the engine does not have.
    virtual void NeedInput(std::string text) = 0;
};

}  // namespace keswin::ftp
