#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "transfer/framework/engine_base/com_link.h"
#include "transfer/framework/threaded/hose_loop.h"
#include "transfer/framework/threaded/transfer_worker.h"
#include "transfer/framework/threaded/xfer_com_link.h"

namespace keswin::testing {

/// A session's hoses whose far ends a stand-in for the communication method joins to a link (a
/// gkermit's pty, a socket to a scripted peer): what reaches the comm end of the hose to the host
/// is written to the link (and kept in `comm_got`), what the link delivers is put into the hose
/// from the host.
class WiredHoses {
public:
    /// `keep`: keep what goes to the link in `comm_got` (a benchmark does not, so that its memory
    /// shows only the transfer's).
    explicit WiredHoses(transfer::ComLink& line, bool keep = true)
        : line_(line), loop_(128, {}, [this, keep](std::string_view bytes, std::stop_token stop) {
              if (keep) loop_.comm_got.Add(bytes);
              line_.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                          std::chrono::seconds(30), stop);
          }) {
        relay_ = std::jthread([this](std::stop_token stop) {
            std::uint8_t buffer[4096];
            while (!stop.stop_requested()) {
                const auto got = line_.Read(buffer, std::chrono::milliseconds(500), stop);
                if (got.status == transfer::LinkStatus::Ok && got.count > 0)
                    loop_.FromHost({reinterpret_cast<const char*>(buffer), got.count});
                else if (got.status != transfer::LinkStatus::TimedOut)
                    break;
            }
        });
    }
    ~WiredHoses() { relay_.request_stop(); }

    HoseLoop& Loop() { return loop_; }

private:
    transfer::ComLink& line_;
    HoseLoop loop_;
    std::jthread relay_;
};

/// Wired hoses with the transfer worker spliced in; the transfer is a function of the test, run on
/// the worker thread over a `CXferComLink`.
class HoseRig final : public transfer::TransferWorker::Owner {
public:
    using Transfer = std::function<int(transfer::ComLink& link, std::stop_token stop)>;

    explicit HoseRig(transfer::ComLink& line, bool keep = true) : wire_(line, keep), worker_(*this) {
        started_ = worker_.Start(wire_.Loop().to_host.Get(), wire_.Loop().from_host.Get());
    }
    ~HoseRig() override { worker_.Stop(); }

    bool Started() const { return started_; }
    /// Runs `transfer` on the worker thread and waits for it; its result.
    int Run(Transfer transfer) {
        transfer_ = std::move(transfer);
        mode_ = 1;
        worker_.Wake();
        WaitOne(done_);
        return result_;
    }
    HoseLoop& Loop() { return wire_.Loop(); }

    int Mode() const override { return mode_.load(); }
    void RunTransfer(int, std::stop_token stop) override {
        transfer::CXferComLink link(worker_, false, 1024);
        result_ = transfer_(link, stop);
        mode_ = 0;
        done_.Set();
    }

private:
    WiredHoses wire_;
    transfer::TransferWorker worker_;
    bool started_ = false;
    std::atomic<int> mode_{0};
    Transfer transfer_;
    int result_ = -1;
    Event done_{Event::Reset::Auto};
};

}  // namespace keswin::testing
