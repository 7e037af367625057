#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "gkermit_peer.h"
#include "transfer/framework/threaded/hose_loop.h"
#include "transfer/framework/threaded/transfer_worker.h"
#include "transfer/framework/threaded/xfer_com_link.h"

namespace keswin::testing {

/// A session's hoses with the transfer worker spliced in, and a communication method stand-in that
/// joins the hoses' far ends to a gkermit on a pty: what reaches the comm end of the hose to the
/// host is written to the pty, what gkermit writes is put into the hose from the host. The
/// transfer is a function of the test, run on the worker thread over a `CXferComLink`.
class HoseRig final : public transfer::TransferWorker::Owner {
public:
    using Transfer = std::function<int(transfer::ComLink& link, std::stop_token stop)>;

    explicit HoseRig(GkermitPeer& peer)
        : peer_(peer),
          loop_(128, {},
                [this](std::string_view bytes, std::stop_token stop) {
                    peer_.Link().Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                       std::chrono::seconds(30), stop);
                }),
          worker_(*this) {
        relay_ = std::jthread([this](std::stop_token stop) {
            std::uint8_t buffer[4096];
            while (!stop.stop_requested()) {
                const auto got = peer_.Link().Read(buffer, std::chrono::milliseconds(500), stop);
                if (got.status == transfer::LinkStatus::Ok && got.count > 0)
                    loop_.FromHost({reinterpret_cast<const char*>(buffer), got.count});
                else if (got.status != transfer::LinkStatus::TimedOut)
                    break;
            }
        });
        started_ = worker_.Start(loop_.to_host.Get(), loop_.from_host.Get());
    }
    ~HoseRig() override {
        worker_.Stop();
        relay_.request_stop();
    }

    bool Started() const { return started_; }
    /// Runs `transfer` on the worker thread and waits for it; its result.
    int Run(Transfer transfer) {
        transfer_ = std::move(transfer);
        mode_ = 1;
        worker_.Wake();
        WaitOne(done_);
        return result_;
    }
    HoseLoop& Loop() { return loop_; }

    int Mode() const override { return mode_.load(); }
    void RunTransfer(int, std::stop_token stop) override {
        transfer::CXferComLink link(worker_, false, 1024);
        result_ = transfer_(link, stop);
        mode_ = 0;
        done_.Set();
    }

private:
    GkermitPeer& peer_;
    HoseLoop loop_;
    transfer::TransferWorker worker_;
    std::jthread relay_;
    bool started_ = false;
    std::atomic<int> mode_{0};
    Transfer transfer_;
    int result_ = -1;
    Event done_{Event::Reset::Auto};
};

}  // namespace keswin::testing
