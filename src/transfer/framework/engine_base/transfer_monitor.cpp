#include "transfer/framework/engine_base/transfer_monitor.h"

namespace keswin::transfer {

TransferMonitor::TransferMonitor(std::stop_token outer) {
    if (outer.stop_possible()) outer_callback_.emplace(outer, std::function<void()>([this] { Abort(); }));
}

void TransferMonitor::Abort(int code) {
    int expected = 0;
    abort_code_.compare_exchange_strong(expected, code, std::memory_order_acq_rel);
    stop_.request_stop();
}

}  // namespace keswin::transfer
