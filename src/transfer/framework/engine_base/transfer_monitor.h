#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>

#include "transfer/framework/engine_base/transfer_status.h"

namespace keswin::transfer {

/// Watches one transfer for its owner (the transfer method's progress window, a test): a protocol
/// engine calls `Start` once, `Update` after each packet and `Message` with its status texts, and
/// asks `AbortQuery` whether to stop. `Abort` may be called from any thread; it also cancels the
/// engine's waits through `StopToken`.
class TransferMonitor {
public:
    /// `outer`: a stop token of the owner (the method's abort flag, a closing session); when it is
    /// asked to stop the transfer is aborted as by `Abort(kTransferAborted)`.
    explicit TransferMonitor(std::stop_token outer = {});
    TransferMonitor(const TransferMonitor&) = delete;
    TransferMonitor& operator=(const TransferMonitor&) = delete;
    virtual ~TransferMonitor() = default;

    virtual void Start(TransferDirection direction) {}
    virtual void Update(const TransferStatus& status) {}
    virtual void Message(std::string_view text) {}

    /// 0 while the transfer may go on, else the status code to end it with.
    virtual int AbortQuery() const { return abort_code_.load(std::memory_order_acquire); }

    /// Asks the running transfer to end with `code` (negative).
    void Abort(int code = kTransferAborted);
    std::stop_token StopToken() const { return stop_.get_token(); }

private:
    std::atomic<int> abort_code_{0};
    std::stop_source stop_;
    std::optional<std::stop_callback<std::function<void()>>> outer_callback_;
};

}  // namespace keswin::transfer
