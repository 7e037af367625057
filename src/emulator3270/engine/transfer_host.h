#pragma once

#include <cstdint>
#include <string>

namespace keswin::tn3270 {

/// Outcome carried by the end-of-transfer notification: the transfer method's result codes.
enum class TransferOutcome : int { kSucceeded = 1, kFailed = 3 };

/// The notification types that reach the transfer method.
enum class TransferNoticeType : int {
    kFileDone = 1,  // the file moved; the method goes on with the batch
    kProgress = 4,  // `count` bytes of file data went through
    kRetry = 5,     // a CUT block is sent again
    kEnded = 6,     // the transfer ended with `outcome`; the batch stops
    kMessages = 7,  // host messages to show: `text` under `title`
};

struct TransferNotice {
    TransferNoticeType type = TransferNoticeType::kFileDone;
    std::int64_t count = 0;
    TransferOutcome outcome = TransferOutcome::kSucceeded;
    std::string text;
    std::string title;
};

/// What the 3270 IND$FILE transfer asks of the session view around it: notifications for
/// the transfer method, and the watchdog timer (identifier 13321, every second) that calls
/// C3270IndFile::OnTimer back.
class C3270TransferHost {
public:
    virtual ~C3270TransferHost() = default;
    virtual void Notify(const TransferNotice& notice) = 0;
    virtual void StartWatchdog() = 0;
    virtual void StopWatchdog() = 0;
};

}  // namespace keswin::tn3270
