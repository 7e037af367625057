#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "framework/session/connection.h"
#include "framework/session/hose_packets.h"
#include "session_fixture.h"

namespace keswin::testing {
namespace {

using session::CConnectionSink;

// A consumer end without a thread: the test calls the sink itself.
class QueueEnd final : public ComObject<ELOOB> {
public:
    int Init(int) override { return kHoseOk; }
    int GetBuffer(HosePacket** out) override {
        *out = nullptr;
        if (stopped || queue.empty()) return kHoseOk;
        *out = queue.front();
        queue.pop_front();
        return kHoseOk;
    }
    int SetOrder(int) override { return kHoseOk; }
    int GetOrder(int* out) override { return kHoseOk; }
    int SetSink(CHoseSink*) override { return kHoseOk; }
    int SetSharedSink(std::shared_ptr<CHoseSink>) override { return kHoseOk; }
    int GetCount(int* out) override {
        // After a stop the count stays up while no buffer comes out.
        *out = stopped ? 5 : static_cast<int>(queue.size());
        return kHoseOk;
    }
    int GetImpl(void** out) override { return kHoseOk; }
    int GetItemsSemaphore(Waitable**) override { return kHoseRefused; }
    int PushBack(HosePacket* p) override {
        queue.push_front(p);
        ++pushed_back;
        return kHoseOk;
    }
    int Wake() override { return kHoseOk; }
    ~QueueEnd() override {
        for (HosePacket* p : queue) session::FreePacket(p);
    }

    void Add(const std::string& bytes) {
        HosePacket* p = session::AllocPacket();
        std::memcpy(p->data, bytes.data(), bytes.size());
        p->length = static_cast<int>(bytes.size());
        queue.push_back(p);
    }
    std::deque<HosePacket*> queue;
    bool stopped = false;
    int pushed_back = 0;
};

// A document side that consumes a set number of bytes of each buffer and can lock the connection.
class Receiver final : public session::CDataCallback {
public:
    int ProtectedCommReceive(const std::uint8_t* data, int length, std::stop_token) override {
        const int take = consume_limit < 0 ? length : std::min(consume_limit, length);
        seen.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(take));
        if (lock_after_first) locked = true;
        return length - take;
    }
    bool IsConnectionLocked() override { return locked; }
    std::vector<std::string> seen;
    int consume_limit = -1;
    bool locked = false;
    bool lock_after_first = false;
};

TEST(ConnectionSink, DeliversTrimsPushesBackAndDrops) {
    auto end = MakeComObject<QueueEnd>();
    Receiver receiver;
    CConnectionSink sink(end.Get(), &receiver);

    // Part of a buffer consumed: the rest moves to the start and goes back to the head.
    end->Add(std::string(300, 'a').replace(100, 200, std::string(200, 'b')));
    end->Add("next");
    receiver.consume_limit = 100;
    sink.OnDataAvailable(false, {});
    ASSERT_EQ(receiver.seen.size(), 1u);
    ASSERT_EQ(end->queue.size(), 2u);
    EXPECT_EQ(end->queue.front()->length, 200);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(end->queue.front()->data), 200), std::string(200, 'b'));

    // Offered again at the next signal, whole this time, and the next buffer behind it.
    receiver.consume_limit = -1;
    sink.OnDataAvailable(false, {});
    ASSERT_EQ(receiver.seen.size(), 3u);
    EXPECT_EQ(receiver.seen[1], std::string(200, 'b'));
    EXPECT_EQ(receiver.seen[2], "next");

    // While discarding, buffers are freed unseen.
    sink.SetDiscard(true);
    end->Add("dropped");
    sink.OnDataAvailable(false, {});
    EXPECT_EQ(receiver.seen.size(), 3u);
    EXPECT_TRUE(end->queue.empty());
}

TEST(ConnectionSink, TestsLockBeforeEveryBufferAndLeavesAStoppedHose) {
    auto end = MakeComObject<QueueEnd>();
    Receiver receiver;
    CConnectionSink sink(end.Get(), &receiver);
    end->Add("one");
    end->Add("two");
    end->Add("three");
    // A wait that ends on the first buffer locks the connection: the others stay queued.
    receiver.lock_after_first = true;
    sink.OnDataAvailable(false, {});
    EXPECT_EQ(receiver.seen, std::vector<std::string>{"one"});
    EXPECT_EQ(end->queue.size(), 2u);

    // Held data stays too, until the hold ends.
    receiver.locked = false;
    receiver.lock_after_first = false;
    sink.SetHold(true);
    sink.OnDataAvailable(false, {});
    EXPECT_EQ(receiver.seen.size(), 1u);
    sink.SetHold(false);

    // A stopped hose that keeps reporting a count but hands out nothing ends the loop at once.
    end->stopped = true;
    sink.OnDataAvailable(false, {});
    EXPECT_EQ(receiver.seen.size(), 1u);
    end->stopped = false;
    sink.OnDataAvailable(true, {});  // a stopping end delivers nothing
    EXPECT_EQ(receiver.seen.size(), 1u);
}

class ConnectionTest : public SessionTest {};

TEST_F(ConnectionTest, SendsCutIntoPacketsWithEndOfRecordOnTheLast) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->IsConnected(); }));
    session::CConnection* connection = document->GetConnection();
    ASSERT_NE(connection, nullptr);

    std::vector<std::uint8_t> bytes(2500);
    std::iota(bytes.begin(), bytes.end(), 0);
    ASSERT_TRUE(connection->SendData(bytes.data(), bytes.size(), true));
    const std::uint8_t header[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(connection->SendDataWithHeader(bytes.data(), 1020, header, 10, false));
    ASSERT_TRUE(connection->SendData(nullptr, 0, true));
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(control_->mutex);
        return control_->sent.size() >= 6;
    }));
    std::lock_guard lock(control_->mutex);
    std::vector<std::size_t> sizes;
    for (const auto& p : control_->sent) sizes.push_back(p.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1024, 1024, 452, 1024, 6, 0}));
    EXPECT_EQ(control_->sent_end_of_record, (std::vector<int>{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(control_->sent[3][0], 1);
    EXPECT_EQ(control_->sent[3][10], 0);  // the data follows the header
    EXPECT_EQ(control_->sent[4][0], 1014 & 0xFF);
}

TEST_F(ConnectionTest, SendStringEventSendsTheConvertedTextAsOneRecord) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->IsConnected(); }));
    const char* text = "ab<CR>~<x";
    session::FireNamedEvent(document->GetEventManager(), "SendStringEvent",
                            reinterpret_cast<std::intptr_t>(text));
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(control_->mutex);
        return !control_->sent.empty();
    }));
    std::lock_guard lock(control_->mutex);
    EXPECT_EQ(std::string(control_->sent[0].begin(), control_->sent[0].end()), "ab\r<x");
    EXPECT_EQ(control_->sent_end_of_record[0], 1);
}

TEST_F(ConnectionTest, WithoutMethodReportsDisconnectedAndRefusesToConnect) {
    session::CConnection connection(nullptr);
    EXPECT_EQ(connection.GetState(), kCommDisconnected);
    EXPECT_EQ(connection.Connect(), 13);
    EXPECT_EQ(connection.Disconnect(), 13);
    EXPECT_EQ(connection.UpdateMenu(nullptr), 1);
    EXPECT_EQ(connection.GetDescriptionText(), nullptr);
    EXPECT_FALSE(connection.SendData(reinterpret_cast<const std::uint8_t*>("x"), 1, true));
    // A method whose class is not registered leaves nothing behind.
    EXPECT_FALSE(
        connection.Open(MakeGuid("{5A1E0003-0000-4000-8000-00000000F003}"), nullptr, 0x409, 0, 0, nullptr));
    EXPECT_FALSE(connection.HasMethod());
    EXPECT_EQ(connection.HoseToHost(), nullptr);
}

}  // namespace
}  // namespace keswin::testing
