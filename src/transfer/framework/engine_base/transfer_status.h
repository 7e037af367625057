#pragma once

#include <cstdint>
#include <string>

namespace keswin::transfer {

/// Status codes of the transfer protocol engines: 0 while all is well, negative on failure. The
/// transfer methods turn them into their result codes and messages.
enum TransferCode : int {
    kTransferOk = 0,
    kTransferAborted = -901,        ///< the user aborted
    kTransferOpenFailed = -902,     ///< a file could not be opened (or a received name was refused)
    kTransferReadFailed = -903,     ///< the local file could not be read
    kTransferWriteFailed = -904,    ///< received data could not be written (or the file not closed)
    kTransferRetryLimit = -908,     ///< total retry limit reached
    kTransferRemoteAbort = -914,    ///< the other side sent an error packet, or discarded the file
    kTransferNoMemory = -920,       ///< no memory for the transfer buffers
    kTransferCharTimeout = -924,    ///< a character write did not complete in time
    kTransferSendFailed = -925,     ///< a packet write failed or did not complete in time
    kTransferNoFiles = -926,        ///< a send found no file at all
    kTransferNoFileEngine = -927,   ///< no file engine
    kTransferProtocolError = -928,  ///< unexpected packet type or a duplicate that does not match
};

/// Direction of a transfer as the status record and the progress monitor see it.
enum class TransferDirection : int { Receive = 0, Send = 1 };

/// The progress and result record that a protocol engine keeps for its monitor.
struct TransferStatus {
    static constexpr std::int64_t kNoDate = -1;

    TransferDirection direction = TransferDirection::Receive;
    int protocol = 0;
    std::string fileName;  ///< current file, "<none>" while no file is open
    int filesOpened = 0;
    std::int64_t fileSize = 0;
    std::int64_t fileDate = kNoDate;  ///< seconds since the epoch, or kNoDate
    int lastSeq = 0;
    std::int64_t seq = 0;
    int dataLength = 0;
    std::uint32_t lastCheck = 0;
    std::int64_t bytesMoved = 0;  ///< bytes of the current file
    int status = kTransferOk;
    int totalRetries = 0;
    int consecutiveRetries = 0;
    int totalRetryLimit = 10;
    int consecutiveRetryLimit = 10;
};

}  // namespace keswin::transfer
