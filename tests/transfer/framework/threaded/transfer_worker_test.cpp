// The worker between a session's hoses: pass-through while idle, a transfer's own reads and writes,
// held keystrokes, and stopping without a deadlock.
#include "transfer/framework/threaded/transfer_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "hose_loop.h"
#include "platform/message_loop.h"
#include "temp_home.h"

namespace keswin::testing {
namespace {

using namespace std::chrono_literals;
using transfer::LinkStatus;
using transfer::TransferWorker;

/// A method whose transfer is a function of the test.
class TestOwner final : public TransferWorker::Owner {
public:
    int Mode() const override { return mode.load(); }
    void RunTransfer(int m, std::stop_token stop) override {
        if (transfer) transfer(m, stop);
        mode = 0;
        done.Set();
    }
    std::atomic<int> mode{0};
    std::function<void(int, std::stop_token)> transfer;
    Event done{Event::Reset::Auto};
};

std::string Numbered(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "<" + std::to_string(i) + ">";
    return s;
}

TEST(TransferWorker, PassesEveryBufferBothWaysWhileIdle) {
    TempHome home;
    HoseLoop loop;
    TestOwner owner;
    TransferWorker worker(owner);
    ASSERT_TRUE(worker.Start(loop.to_host.Get(), loop.from_host.Get()));

    // More than the hoses hold, so that the worker must keep up.
    const std::string host = Numbered(40000);
    const std::string keys = Numbered(3000);
    std::jthread typist([&] { EXPECT_TRUE(loop.FromSession(keys)); });
    ASSERT_TRUE(loop.FromHost(host));
    typist.join();
    ASSERT_TRUE(loop.session_got.WaitFor(host.size()));
    ASSERT_TRUE(loop.comm_got.WaitFor(keys.size()));
    EXPECT_EQ(loop.session_got.Text(), host);
    EXPECT_EQ(loop.comm_got.Text(), keys);

    EXPECT_TRUE(worker.Stop());
    // Taken out again, the hoses still carry data.
    ASSERT_TRUE(loop.FromHost("after"));
    ASSERT_TRUE(loop.session_got.WaitFor(host.size() + 5));
}

TEST(TransferWorker, TransferReadsTheHostItselfAndKeysTypedMeanwhileFollowIt) {
    TempHome home;
    HoseLoop loop;
    TestOwner owner;
    TransferWorker worker(owner);
    std::string read;
    Event transfer_started;
    owner.transfer = [&](int, std::stop_token stop) {
        transfer_started.Set();
        std::uint8_t buffer[700];  // smaller than a hose packet: the rest waits for the next read
        while (read.find("END") == std::string::npos) {
            const auto got = worker.ReadFromHost(buffer, 5s, stop);
            if (got.status != LinkStatus::Ok) return;
            read.append(reinterpret_cast<const char*>(buffer), got.count);
        }
        const std::string answer(3000, 'Y');
        EXPECT_EQ(worker.WriteToHost({reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()}),
                  3000);
    };
    ASSERT_TRUE(worker.Start(loop.to_host.Get(), loop.from_host.Get()));
    owner.mode = 2;
    worker.Wake();
    ASSERT_TRUE(WaitOne(transfer_started, 10s));
    ASSERT_TRUE(loop.FromSession("typed while the transfer ran"));
    const std::string host = std::string(2500, 'x') + "END";
    ASSERT_TRUE(loop.FromHost(host));
    ASSERT_TRUE(WaitOne(owner.done, 10s));
    EXPECT_EQ(read, host);

    ASSERT_TRUE(loop.comm_got.WaitFor(3000 + 28));
    EXPECT_EQ(loop.comm_got.Text(), std::string(3000, 'Y') + "typed while the transfer ran");
    ASSERT_TRUE(loop.FromHost("idle again"));
    ASSERT_TRUE(loop.session_got.WaitFor(10));
    EXPECT_EQ(loop.session_got.Text(), "idle again");  // the protocol's data never reached the session
    worker.Stop();
}

TEST(TransferWorker, StopEndsARunningTransfersWait) {
    TempHome home;
    HoseLoop loop;
    TestOwner owner;
    TransferWorker worker(owner);
    LinkStatus ended = LinkStatus::Ok;
    Event started;
    owner.transfer = [&](int, std::stop_token stop) {
        std::uint8_t buffer[16];
        started.Set();
        ended = worker.ReadFromHost(buffer, 600s, stop).status;
    };
    ASSERT_TRUE(worker.Start(loop.to_host.Get(), loop.from_host.Get()));
    owner.mode = 1;
    worker.Wake();
    ASSERT_TRUE(WaitOne(started, 10s));
    EXPECT_TRUE(worker.Stop());
    EXPECT_FALSE(worker.Running());
    EXPECT_EQ(ended, LinkStatus::Cancelled);
}

/// A window on the test's thread that the session's hose end sends every buffer to, as a session
/// does that shows host data on its UI thread.
class UiTarget final : public MessageTarget {
public:
    std::intptr_t HandleMessage(Message& m) override {
        if (auto* text = m.Get<std::string>()) got += *text;
        return 0;
    }
    std::string got;
};

TEST(TransferWorker, StopOnTheUiThreadReturnsWhileTheSessionWaitsForThatThreadAndLosesNothing) {
    TempHome home;
    MessageLoop ui;
    UiTarget window;
    const MessageId kShow = RegisterMessage("TransferWorkerTestShow");
    HoseLoop loop(8, [&](std::string_view bytes, std::stop_token stop) {
        SendMessage(window.Id(), MakeMessage(kShow, 0, std::string(bytes)), stop);
    });
    TestOwner owner;
    TransferWorker worker(owner);
    ASSERT_TRUE(worker.Start(loop.to_host.Get(), loop.from_host.Get()));

    // The UI thread does not turn its loop: the session's end waits, its hose fills, and the
    // worker's put waits for room.
    const std::string host = Numbered(3000);
    std::jthread host_side([&] { loop.FromHost(host); });
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(worker.Stop());

    ASSERT_TRUE(ui.RunUntil([&] { return window.got.size() >= host.size(); }, 20s));
    EXPECT_EQ(window.got, host);
}

}  // namespace
}  // namespace keswin::testing
