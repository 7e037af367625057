// Firing an event and queueing a packet must allocate nothing once a session runs. This program
// counts every allocation of the process to show it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "utility/hose_packets.h"

namespace {

// Atomic because allocations may come from several threads. Relaxed order is enough, since the
// number guards no other data. It is initialised at compile time and so is ready for allocations
// made during static initialisation.
std::atomic<long> g_allocations{0};

}  // namespace

// Replaces the global operator new of the program. A size of 0 asks malloc for one byte, because
// malloc(0) may return null without having failed.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array counts once.
void* operator new[](std::size_t size) {
    return operator new(size);
}
// Memory comes from malloc above, so the delete forms have to hand it to free. Releases are not
// counted.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace keswin {
namespace {

class Counting final : public CEventHandler {
public:
    int Dispatch(EVENT_RECORD* record) override {
        ++calls;
        return 1;
    }
    long calls = 0;
};

class AllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(testing::RegisterBuiltModule("Wendle"), S_OK);
        ASSERT_EQ(testing::RegisterBuiltModule("hose"), S_OK);
    }
    testing::TempHome home_;
};

TEST_F(AllocationTest, FiringAnEventAllocatesNothing) {
    auto manager = CreateInstance<IEventManager>(CLSID_EventManager);
    ASSERT_TRUE(manager);
    Counting first, second;
    EventHandle h = 0;
    manager->AddHandler(&h, "RecordIncomingDataEvent", 0, &first);
    // The same name leads both handlers to one event, so a Fire reaches two: 10000 calls make
    // 20000 dispatches.
    manager->AddHandler(&h, "RecordIncomingDataEvent", 0, &second);
    EventBlock block;
    // Taken after the handlers and the block exist, so setting up is not charged to firing.
    const long before = g_allocations.load();
    for (int i = 0; i < 10000; ++i) manager->Fire(h, 0, &block);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(first.calls + second.calls, 20000);

    // The count sees the module's own allocations: a new event allocates.
    const long counted = g_allocations.load();
    manager->GetEvent(&h, "SomethingNew");
    EXPECT_GT(g_allocations.load(), counted);
}

TEST_F(AllocationTest, QueueingAndRecyclingPacketsAllocatesNothing) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid()), S_OK);
    ComPtr<HOSEOB> hose;
    ComPtr<ILOOB> producer;
    ComPtr<ELOOB> consumer;
    // One factory makes the three parts; the interface id passed in decides which.
    factory->CreateInstance(nullptr, HOSEOB::kIid, hose.PutVoid());
    factory->CreateInstance(nullptr, ILOOB::kIid, producer.PutVoid());
    factory->CreateInstance(nullptr, ELOOB::kIid, consumer.PutVoid());
    consumer->Init(0);
    // A round queues 128 packets before the consumer takes the first, so the hose is set up for
    // that many.
    hose->Init(128);
    ASSERT_EQ(hose->Connect(producer.Get(), consumer.Get()), kHoseOk);

    // A failing ASSERT inside the lambda leaves only the lambda, not the test. A full round drains
    // the hose and frees its packets, so the next one can reuse them.
    auto round = [&] {
        for (int i = 0; i < 128; ++i) {
            HosePacket* p = AllocHosePacket();
            p->length = 1;
            ASSERT_EQ(producer->PutBuffer(p), kHoseOk);
        }
        HosePacket* p = nullptr;
        while (consumer->GetBuffer(&p) == kHoseOk) FreeHosePacket(p);
    };
    round();  // the free list grows to what the session needs
    const long before = g_allocations.load();
    for (int i = 0; i < 50; ++i) round();
    EXPECT_EQ(g_allocations.load() - before, 0);
    hose->Stop();
}

}  // namespace
}  // namespace keswin
