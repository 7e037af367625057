/*
 * Tests the hose, a bounded packet queue between a producer end and a consumer end, into which
 * further stages can be inserted while it runs. A consumer with a sink is served by a worker
 * thread that calls the sink; one without a sink is read by the test itself. Packets change owner
 * with each successful put or get, and a refused put leaves the packet with its caller. The tests
 * cover blocking, order, stage changes under load and the ways a Stop ends a blocked producer or a
 * busy sink.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "interfaces/hose.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "utility/hose_packets.h"

namespace keswin {
namespace {

using namespace std::chrono_literals;

// Makes a packet that the caller owns until a put succeeds. The bytes must fit into the packet's
// data array.
HosePacket* Packet(std::string_view bytes) {
    HosePacket* p = AllocHosePacket();
    std::memcpy(p->data, bytes.data(), bytes.size());
    p->length = static_cast<std::int32_t>(bytes.size());
    return p;
}

// Copies by length and not up to a zero byte, so binary data stays whole. The packet still has to
// be freed.
std::string Bytes(const HosePacket* p) {
    return std::string(reinterpret_cast<const char*>(p->data), static_cast<std::size_t>(p->length));
}

// Waits for a condition that another thread makes true.
template <class F>
bool Eventually(F condition) {
    // Sleeps at least 20 seconds in total before giving up, which is room for a slow machine; a
    // condition that holds returns at once.
    for (int i = 0; i < 20000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    // One last look after the final sleep.
    return condition();
}

/// The session's end of a hose: collects every byte that arrives, in order.
class CollectingSink final : public CHoseSink {
public:
    // Must be called before the hose is connected, as the worker may use end_ from then on. The
    // pointer is borrowed.
    void Attach(ELOOB* end) { end_ = end; }
    void OnDataAvailable(bool stopping, std::stop_token) override {
        // Once the end is stopping, nothing more is taken from it.
        if (stopping) return;
        HosePacket* p = nullptr;
        // Takes packets until the end refuses, so one call may collect several of them.
        while (end_->GetBuffer(&p) == kHoseOk) {
            // The worker appends while the test thread reads, so both sides take the lock.
            std::lock_guard lock(mutex_);
            received_ += Bytes(p);
            FreeHosePacket(p);
        }
    }
    // Returns a copy made under the lock, which stays valid while more bytes arrive.
    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return received_.size();
    }

private:
    ELOOB* end_ = nullptr;
    std::mutex mutex_;
    std::string received_;
};

/// A stage that passes every packet on, optionally marking it with a tag.
class ForwardingSink final : public CHoseSink {
public:
    // Both ends are borrowed and have to live as long as the sink can be called.
    ForwardingSink(ELOOB* in, ILOOB* out, std::string tag = {}) : in_(in), out_(out), tag_(std::move(tag)) {}
    void OnDataAvailable(bool stopping, std::stop_token) override {
        if (stopping) return;
        HosePacket* p = nullptr;
        while (in_->GetBuffer(&p) == kHoseOk) {
            // The tag is written right behind the data, so the packet needs that much free room.
            std::memcpy(p->data + p->length, tag_.data(), tag_.size());
            p->length += static_cast<std::int32_t>(tag_.size());
            // A refused put leaves the packet here, and it has to be freed.
            if (out_->PutBuffer(p) != kHoseOk) FreeHosePacket(p);
        }
    }

private:
    ELOOB* in_;
    ILOOB* out_;
    std::string tag_;
};

// Gets the hose module's class factory once; the tests make hoses and ends through it.
class HoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(testing::RegisterBuiltModule("hose"), S_OK);
        ASSERT_EQ(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory_.PutVoid()), S_OK);
    }
    void TearDown() override { Registry::ResetForTesting(); }

    // The interface asked for decides which object the factory makes.
    template <class I>
    ComPtr<I> Make() {
        ComPtr<I> object;
        EXPECT_EQ(factory_->CreateInstance(nullptr, I::kIid, object.PutVoid()), S_OK);
        return object;
    }
    // Order and sink are set before the end is connected, so they are in place when its node
    // starts to work.
    ComPtr<ELOOB> Consumer(int order, CHoseSink* sink = nullptr) {
        auto end = Make<ELOOB>();
        end->Init(order);
        if (sink) end->SetSink(sink);
        return end;
    }
    int Count(ELOOB* end) {
        // A refused GetCount leaves -1, which no expected count equals.
        int count = -1;
        end->GetCount(&count);
        return count;
    }

    testing::TempHome home_;
    ComPtr<IClassFactory> factory_;
};

TEST_F(HoseTest, FactoryMakesTheObjectOfTheInterfaceAskedFor) {
    ComPtr<IUnknown> object;
    // IUnknown does not say which of the three objects is wanted, so the factory refuses it.
    EXPECT_EQ(factory_->CreateInstance(nullptr, IUnknown::kIid, object.PutVoid()), E_NOINTERFACE);
    auto hose = Make<HOSEOB>();
    EXPECT_EQ(factory_->CreateInstance(hose.Get(), HOSEOB::kIid, object.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(factory_->CreateInstance(hose.Get(), IUnknown::kIid, object.PutVoid()), E_NOINTERFACE);
    EXPECT_FALSE(object);
    EXPECT_TRUE(Make<ILOOB>());
    EXPECT_TRUE(Make<ELOOB>());
    // A hose is not its own producer end: each interface belongs to a separate object.
    EXPECT_FALSE(hose.As<ILOOB>());
}

// Fills all 128 slots and checks that the put after them waits instead of failing.
TEST_F(HoseTest, AFullHoseBlocksTheNextPutUntilAPacketIsTaken) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    auto consumer = Consumer(0);  // no sink: nothing takes packets until the test does
    ASSERT_EQ(hose->Init(128), kHoseOk);
    ASSERT_EQ(hose->Connect(producer.Get(), consumer.Get()), kHoseOk);

    std::atomic<int> returned{0};
    // The writer needs its own thread, since the last put blocks.
    std::jthread writer([&] {
        for (int i = 0; i < 129; ++i) {
            EXPECT_EQ(producer->PutBuffer(Packet(std::to_string(i))), kHoseOk);
            // Counts puts that have come back, so a blocked one is not included.
            ++returned;
        }
    });
    ASSERT_TRUE(Eventually([&] { return returned == 128; }));
    std::this_thread::sleep_for(50ms);  // give a wrongly accepted 129th put the chance to show
    EXPECT_EQ(returned, 128);
    // The waiting packet is not yet part of the queue.
    EXPECT_EQ(Count(consumer.Get()), 128);

    HosePacket* p = nullptr;
    ASSERT_EQ(consumer->GetBuffer(&p), kHoseOk);
    EXPECT_EQ(Bytes(p), "0");
    FreeHosePacket(p);
    // Taking packet "0" freed one slot, which lets the waiting put return.
    ASSERT_TRUE(Eventually([&] { return returned == 129; }));
    writer.join();
    hose->Stop();
    while (consumer->GetBuffer(&p) == kHoseOk) FreeHosePacket(p);
}

TEST_F(HoseTest, PushedBackPacketComesNextAndTakesNoSlot) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    auto consumer = Consumer(0);
    hose->Init(2);
    hose->Connect(producer.Get(), consumer.Get());
    ASSERT_EQ(producer->PutBuffer(Packet("a")), kHoseOk);
    ASSERT_EQ(producer->PutBuffer(Packet("b")), kHoseOk);
    HosePacket* p = nullptr;
    ASSERT_EQ(consumer->GetBuffer(&p), kHoseOk);
    // "a" has left the queue and freed its slot; the push back places it ahead of "b".
    ASSERT_EQ(consumer->PushBack(p), kHoseOk);
    // The count includes the pushed-back packet as well as "b".
    EXPECT_EQ(Count(consumer.Get()), 2);

    Waitable* items = nullptr;
    ASSERT_EQ(consumer->GetItemsSemaphore(&items), kHoseOk);
    Waitable* wait[] = {items};
    // Two puts signalled twice; the push back did not signal again.
    EXPECT_EQ(WaitAny(wait, 0ms), 0);
    EXPECT_EQ(WaitAny(wait, 0ms), 0);
    EXPECT_EQ(WaitAny(wait, 0ms), kWaitTimeout);

    ASSERT_EQ(consumer->GetBuffer(&p), kHoseOk);
    EXPECT_EQ(Bytes(p), "a");
    FreeHosePacket(p);
    // The slot of "a" is free again though "b" waits: the pushed-back packet never took one.
    ASSERT_EQ(producer->PutBuffer(Packet("c")), kHoseOk);
    ASSERT_EQ(consumer->GetBuffer(&p), kHoseOk);
    EXPECT_EQ(Bytes(p), "b");
    FreeHosePacket(p);
    ASSERT_EQ(consumer->GetBuffer(&p), kHoseOk);
    EXPECT_EQ(Bytes(p), "c");
    FreeHosePacket(p);
    hose->Stop();
}

TEST_F(HoseTest, EmptyDetachedAndStoppedEndsRefuse) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    auto consumer = Consumer(0);
    auto loose = Consumer(0);
    // Only compared and never followed; it shows whether a refused call wrote to the pointer.
    HosePacket* out = reinterpret_cast<HosePacket*>(0x1);
    EXPECT_EQ(loose->GetBuffer(&out), kHoseRefused);
    EXPECT_EQ(out, reinterpret_cast<HosePacket*>(0x1));  // unattached: left as it was
    int count = -1;
    EXPECT_EQ(loose->GetCount(&count), kHoseRefused);

    hose->Init(4);
    hose->Connect(producer.Get(), consumer.Get());
    EXPECT_EQ(consumer->GetBuffer(&out), kHoseRefused);
    EXPECT_EQ(out, nullptr);  // attached and empty

    EXPECT_EQ(hose->Stop(), kHoseOk);
    HosePacket* p = Packet("late");
    // The hose did not take the packet, so the test frees it.
    EXPECT_EQ(producer->PutBuffer(p), kHoseRefused);
    FreeHosePacket(p);
}

TEST_F(HoseTest, StopFreesAProducerBlockedOnAFullQueue) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    auto consumer = Consumer(0);
    hose->Init(2);
    hose->Connect(producer.Get(), consumer.Get());
    // -1 means that the third put has not returned.
    std::atomic<int> third{-1};
    std::jthread writer([&] {
        producer->PutBuffer(Packet("1"));
        producer->PutBuffer(Packet("2"));
        HosePacket* p = Packet("3");
        third = producer->PutBuffer(p);
        if (third != kHoseOk) FreeHosePacket(p);
    });
    // Two packets fill the hose. Whether the third put is already waiting or just about to start,
    // the Stop must make it return with a refusal.
    ASSERT_TRUE(Eventually([&] { return Count(consumer.Get()) == 2; }));
    hose->Stop();
    // The writer has to end before its result is read.
    writer.join();
    EXPECT_EQ(third, kHoseRefused);
    hose = nullptr;  // the last release frees what stayed queued
}

// Stages mark each packet as it passes, so the text that arrives shows the way it took.
TEST_F(HoseTest, StagesTakeTheirPlaceByOrder) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    CollectingSink collect;
    auto consumer = Consumer(0, &collect);
    collect.Attach(consumer.Get());
    hose->Init(8);
    ASSERT_EQ(hose->Connect(producer.Get(), consumer.Get()), kHoseOk);

    // Keeps the parts of one stage together. The sink is declared last and so goes first, after
    // the stage has been removed from the hose.
    struct Stage {
        ComPtr<ILOOB> out;
        ComPtr<ELOOB> in;
        std::unique_ptr<ForwardingSink> sink;
    };
    auto stage = [&](int order, std::string tag) {
        Stage s{Make<ILOOB>(), Make<ELOOB>(), nullptr};
        s.in->Init(order);
        // The sink reads from the stage's own consumer end and writes to its producer end, which
        // passes packets on to the next node.
        s.sink = std::make_unique<ForwardingSink>(s.in.Get(), s.out.Get(), std::move(tag));
        s.in->SetSink(s.sink.get());
        EXPECT_EQ(hose->Insert(s.out.Get(), s.in.Get()), kHoseOk);
        return s;
    };
    // Inserted as 10, 5, 20, so neither the order of insertion nor its reverse gives the expected
    // result.
    Stage ten = stage(10, "[10]");
    Stage five = stage(5, "[5]");
    Stage twenty = stage(20, "[20]");
    ASSERT_EQ(producer->PutBuffer(Packet("x")), kHoseOk);
    // Twelve bytes: one for "x", four each for "[20]" and "[10]", three for "[5]".
    ASSERT_TRUE(Eventually([&] { return collect.Size() == 12; }));
    // The highest order comes first after the producer.
    EXPECT_EQ(collect.Received(), "x[20][10][5]");

    // A stage whose order is below every consumer's still goes before the end consumer.
    auto low_hose = Make<HOSEOB>();
    auto low_producer = Make<ILOOB>();
    CollectingSink low_collect;
    // An order of 50 at the end and 1 at the stage would put the stage last if order alone
    // decided.
    auto high_end = Consumer(50, &low_collect);
    low_collect.Attach(high_end.Get());
    low_hose->Init(8);
    low_hose->Connect(low_producer.Get(), high_end.Get());
    auto low_out = Make<ILOOB>();
    auto low_in = Consumer(1);
    ForwardingSink low_sink(low_in.Get(), low_out.Get(), "[1]");
    low_in->SetSink(&low_sink);
    ASSERT_EQ(low_hose->Insert(low_out.Get(), low_in.Get()), kHoseOk);
    low_producer->PutBuffer(Packet("y"));
    ASSERT_TRUE(Eventually([&] { return low_collect.Size() == 4; }));
    EXPECT_EQ(low_collect.Received(), "y[1]");

    // Taken out in an order unlike that of insertion; each removal must join up the remaining
    // nodes.
    for (Stage* s : {&twenty, &ten, &five}) EXPECT_EQ(hose->Remove(s->out.Get(), s->in.Get()), kHoseOk);
    EXPECT_EQ(hose->Remove(five.out.Get(), five.in.Get()), kHoseRefused);  // no longer attached
    producer->PutBuffer(Packet("z"));
    // One byte more than before: "z" passes with no tag, so no stage is left in its way.
    ASSERT_TRUE(Eventually([&] { return collect.Size() == 13; }));
    EXPECT_EQ(collect.Received(), "x[20][10][5]z");
    hose->Stop();
    low_hose->Remove(low_out.Get(), low_in.Get());
    low_hose->Stop();
}

TEST_F(HoseTest, RemoveHandsQueuedPacketsOnInOrderAndFreesABlockedProducer) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    auto consumer = Consumer(0);
    hose->Init(3);
    hose->Connect(producer.Get(), consumer.Get());
    // This packet is already past the place where the stage goes in, so it must still arrive
    // first.
    ASSERT_EQ(producer->PutBuffer(Packet("a")), kHoseOk);  // queued at the end, before the stage came

    auto stage_out = Make<ILOOB>();
    auto stage_in = Consumer(10);  // a stage that takes nothing: its queue fills up
    ASSERT_EQ(hose->Insert(stage_out.Get(), stage_in.Get()), kHoseOk);
    std::atomic<int> puts{0};
    std::jthread writer([&] {
        for (const char* bytes : {"b", "c", "d", "e"}) {
            EXPECT_EQ(producer->PutBuffer(Packet(bytes)), kHoseOk);
            ++puts;
        }
    });
    // The stage now holds "b", "c" and "d".
    ASSERT_TRUE(Eventually([&] { return Count(stage_in.Get()) == 3; }));
    EXPECT_EQ(puts, 3);  // "e" waits for a slot at the stage

    ASSERT_EQ(hose->Remove(stage_out.Get(), stage_in.Get()), kHoseOk);
    // The end node now holds four packets for three slots: the blocked put re-reads its node and
    // goes on once the real queue has room again.
    EXPECT_EQ(Count(consumer.Get()), 4);
    std::string got;
    // Each try takes at most one packet, because "e" arrives only after the others have made room.
    ASSERT_TRUE(Eventually([&] {
        HosePacket* p = nullptr;
        if (consumer->GetBuffer(&p) == kHoseOk) {
            got += Bytes(p);
            FreeHosePacket(p);
        }
        return got.size() == 5;
    }));
    writer.join();
    EXPECT_EQ(got, "abcde");
    hose->Stop();
}

// Sends four megabytes while a stage is inserted and removed over and over. Packets caught in the
// stage at a removal must neither be lost nor overtaken.
TEST_F(HoseTest, MegabytesArriveIntactWhileStagesComeAndGo) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    CollectingSink collect;
    auto consumer = Consumer(0, &collect);
    collect.Attach(consumer.Get());
    hose->Init(128);
    ASSERT_EQ(hose->Connect(producer.Get(), consumer.Get()), kHoseOk);

    std::string sent;
    // The first term alone would repeat every 256 bytes. The second shifts the pattern by one
    // every 977 bytes, so a lost or swapped piece shows up. The first bytes are 0, 131 and 6 (262
    // & 255).
    for (std::size_t i = 0; sent.size() < 4u << 20; ++i)
        sent += static_cast<char>((i * 131 + i / 977) & 0xFF);
    std::atomic<bool> done{false};
    std::atomic<int> changes{0};
    std::jthread writer([&] {
        std::size_t at = 0, step = 1;
        int seen = 0;
        while (at < sent.size()) {
            // Every 64 packets the writer lets the chain change at least once under it.
            if (step % 64 == 0) {
                while (changes.load() == seen) std::this_thread::yield();
                // Remembers the count seen, so that the next wait asks for a further change.
                seen = changes.load();
            }
            // Packet sizes run from 1 to 1024 without an even rhythm: steps 1, 2 and 3 give 390,
            // 779 and 144 bytes. The last packet is cut to what is left.
            const std::size_t n = std::min<std::size_t>({sent.size() - at, 1 + (step * 389) % 1024});
            ASSERT_EQ(producer->PutBuffer(Packet(std::string_view(sent).substr(at, n))), kHoseOk);
            at += n;
            ++step;
        }
        done = true;
    });
    while (!done) {
        auto out = Make<ILOOB>();
        auto in = Consumer(10);
        // The sink lives for one round only, so Remove must have ended its last call before the
        // round closes.
        ForwardingSink pass(in.Get(), out.Get());
        in->SetSink(&pass);
        ASSERT_EQ(hose->Insert(out.Get(), in.Get()), kHoseOk);
        ++changes;
        std::this_thread::yield();
        ASSERT_EQ(hose->Remove(out.Get(), in.Get()), kHoseOk);
        ++changes;
    }
    // About 8180 packets of some 512 bytes make roughly 127 stops of the writer, each needing at
    // least one change, so more than 100 must have happened.
    EXPECT_GT(changes.load(), 100);
    writer.join();
    // Not an exact size, so that surplus bytes also reach the comparison below.
    ASSERT_TRUE(Eventually([&] { return collect.Size() >= sent.size(); }));
    // Compares as a plain truth value, which keeps a failure from printing megabytes of text.
    EXPECT_TRUE(collect.Received() == sent) << "received " << collect.Size() << " of " << sent.size();
    hose->Stop();
}

TEST_F(HoseTest, AThreadWithoutSinksWaitsOnTwoEndsAtOnce) {
    // A transfer thread sits in both of a session's hoses with ends that have no sink.
    auto to_host = Make<HOSEOB>(), from_host = Make<HOSEOB>();
    auto session_out = Make<ILOOB>(), method_out = Make<ILOOB>();
    auto method_in = Consumer(0), session_in = Consumer(0);
    to_host->Init(8);
    from_host->Init(8);
    to_host->Connect(session_out.Get(), method_in.Get());
    from_host->Connect(method_out.Get(), session_in.Get());
    Waitable* a = nullptr;
    Waitable* b = nullptr;
    ASSERT_EQ(method_in->GetItemsSemaphore(&a), kHoseOk);
    ASSERT_EQ(session_in->GetItemsSemaphore(&b), kHoseOk);
    // The position in this array is what WaitAny returns: 0 for keys from the session, 1 for data
    // from the host.
    Waitable* both[] = {a, b};
    std::jthread host([&] { method_out->PutBuffer(Packet("from host")); });
    // The ten seconds are only an upper limit; the wait ends with the put.
    ASSERT_EQ(WaitAny(both, 10s), 1);
    HosePacket* p = nullptr;
    ASSERT_EQ(session_in->GetBuffer(&p), kHoseOk);
    EXPECT_EQ(Bytes(p), "from host");
    FreeHosePacket(p);
    session_out->PutBuffer(Packet("keys"));
    // The first wait used up the host's signal, so this one can end only through the new packet.
    EXPECT_EQ(WaitAny(both, 10s), 0);
    to_host->Stop();
    from_host->Stop();
}

/// A sink that waits inside its call until told to go on, and records each call.
class StallingSink final : public CHoseSink {
public:
    // With true the sink's wait also ends on the stop token; with false only release ends it.
    explicit StallingSink(bool honour_stop) : honour_stop_(honour_stop) {}
    void OnDataAvailable(bool stopping, std::stop_token stop) override {
        // Counted before entered is set, so a test that has waited for entered sees this call in
        // the count.
        ++calls;
        entered.Set();
        if (honour_stop_) {
            WaitOne(release, std::nullopt, stop);
        } else {
            WaitOne(release);
        }
        // Set just before the call returns, which tells a sink that is still inside from one that
        // got out.
        left.Set();
    }
    std::atomic<int> calls{0};
    Event entered, release, left;

private:
    bool honour_stop_;
};

TEST_F(HoseTest, StopCancelsASinkThatWaitsOnItsStopToken) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    StallingSink sink(true);
    auto consumer = Consumer(0, &sink);
    hose->Init(4);
    hose->Connect(producer.Get(), consumer.Get());
    producer->PutBuffer(Packet("data"));
    // Stop must meet the sink inside its call, not before it.
    ASSERT_TRUE(WaitOne(sink.entered, 10s));
    hose->Stop();
    // Nobody sets release in this test, so only the stop token can have ended the wait.
    EXPECT_TRUE(sink.left.IsSet());  // the worker was joined, not abandoned
    EXPECT_EQ(sink.calls, 1);
}

TEST_F(HoseTest, StopAbandonsASinkThatOverstaysAndNeverCallsItAgain) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    // This sink ignores the stop token, so Stop cannot make it return.
    auto sink = std::make_shared<StallingSink>(false);
    auto consumer = Make<ELOOB>();
    consumer->Init(0);
    // Shared ownership lets the worker keep the sink after the test has dropped it.
    consumer->SetSharedSink(sink);
    hose->Init(4);
    hose->Connect(producer.Get(), consumer.Get());
    producer->PutBuffer(Packet("one"));
    // A second packet is there for the worker to find, should it go on after its call.
    producer->PutBuffer(Packet("two"));
    ASSERT_TRUE(WaitOne(sink->entered, 10s));
    hose->Stop();  // returns although the sink is still inside its call
    EXPECT_FALSE(sink->left.IsSet());
    int count = -1;
    EXPECT_EQ(consumer->GetCount(&count), kHoseRefused);  // detached from its node
    // Every reference but the worker's goes; the worker keeps its end and sink alive.
    hose = nullptr;
    consumer = nullptr;
    StallingSink* raw = sink.get();
    // Watches the sink without keeping it alive.
    std::weak_ptr<StallingSink> watch = sink;
    sink.reset();
    // The raw pointer is usable because the worker still holds the sink; setting release lets its
    // call finish.
    raw->release.Set();
    // The sink expires once the worker has dropped its reference, so an abandoned worker does end
    // and clean up.
    ASSERT_TRUE(Eventually([&] { return watch.expired(); }));
}

TEST_F(HoseTest, WakeCallsTheSinkAgainOnlyWhenOneIsSet) {
    auto hose = Make<HOSEOB>();
    auto producer = Make<ILOOB>();
    auto bare = Consumer(0);
    EXPECT_EQ(bare->Wake(), kHoseRefused);  // no node
    hose->Init(4);
    hose->Connect(producer.Get(), bare.Get());
    // The end is attached, so the call is accepted although there is no sink to wake.
    EXPECT_EQ(bare->Wake(), kHoseOk);
    Waitable* items = nullptr;
    bare->GetItemsSemaphore(&items);
    Waitable* wait[] = {items};
    EXPECT_EQ(WaitAny(wait, 0ms), kWaitTimeout);  // without a sink nothing was released
    hose->Stop();

    auto hose2 = Make<HOSEOB>();
    StallingSink sink(true);
    // Set in advance, so the sink returns from its call at once.
    sink.release.Set();
    auto with_sink = Consumer(0, &sink);
    hose2->Init(4);
    hose2->Connect(producer.Get(), with_sink.Get());
    // No packet was ever put into this hose, so the call to the sink can come only from Wake.
    EXPECT_EQ(with_sink->Wake(), kHoseOk);
    ASSERT_TRUE(WaitOne(sink.entered, 10s));
    hose2->Stop();
    // One Wake led to one call, and Stop added no other.
    EXPECT_EQ(sink.calls, 1);
}

}  // namespace
}  // namespace keswin
