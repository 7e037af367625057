// Socket notices on a message loop's thread, as the user-interface thread receives them.

#include "comm/socket/message_loop_notify_queue.h"

#include <gtest/gtest.h>

#include "comm/socket/socket_wnd.h"
#include "loopback_peer.h"

namespace keswin::comm {
namespace {

using testing::LoopbackPeer;

// The two vectors have no lock: OnConnect and OnClosed are expected on the loop's thread, the same
// one that reads them in the test. OnReceive touches neither.
class LoopSocket : public CSocketWnd {
public:
    explicit LoopSocket(std::shared_ptr<NotifyQueue> queue) : CSocketWnd(std::move(queue)) {}
    // Runs here and not in the base destructor, where the vectors would be gone and a notice could
    // no longer reach these overrides.
    ~LoopSocket() override { Shutdown(); }
    std::vector<std::string> notices;
    std::vector<std::thread::id> threads;

protected:
    long OnConnect(int error) override {
        notices.push_back("connect " + std::to_string(error));
        threads.push_back(std::this_thread::get_id());
        return kFdRead;
    }
    void OnReceive(int error) override {
        std::uint8_t buffer[16];
        if (error == 0) Receive(buffer);
    }
    int OnClosed(int error, int reason) override {
        notices.push_back("closed " + std::to_string(error) + " " + std::to_string(reason));
        threads.push_back(std::this_thread::get_id());
        return 0;
    }
};

TEST(MessageLoopNotifyQueue, NoticesAndTimersRunOnTheLoopsThread) {
    MessageLoop loop;
    auto queue = std::make_shared<MessageLoopNotifyQueue>();
    EXPECT_TRUE(queue->IsCurrentThread());

    std::vector<std::string> order;
    // Queued first but due 20 ms later, so the order "now", "later" shows that the delay counts
    // and not the order of posting.
    queue->PostDelayed(std::chrono::milliseconds(20), [&] { order.push_back("later"); });
    // The join makes sure that "now" is queued before the loop starts to run.
    std::thread([&] { queue->Post([&] { order.push_back("now"); }); }).join();
    ASSERT_TRUE(loop.RunUntil([&] { return order.size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(order, (std::vector<std::string>{"now", "later"}));

    LoopbackPeer peer;
    peer.Serve([](int fd) {
        LoopbackPeer::WriteAll(fd, "x", 1);
        ::shutdown(fd, SHUT_WR);
    });
    LoopSocket socket(queue);
    ASSERT_EQ(socket.Connect("localhost", peer.PortText().c_str()), 0);
    ASSERT_TRUE(loop.RunUntil([&] { return socket.notices.size() == 2; }, std::chrono::seconds(20)));
    // Error 0 with reason 1 is the peer's orderly end of the stream.
    EXPECT_EQ(socket.notices, (std::vector<std::string>{"connect 0", "closed 0 1"}));
    for (const auto& thread : socket.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace keswin::comm
