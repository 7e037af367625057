/*
 * Tests the event manager through the interface that its built module hands out. Handlers
 * subscribe to named events, and a firing calls them by priority, passes the gathered result flags
 * along and turns to a default or global handler when nobody has handled it. The recording
 * handlers write their names into one shared log, so most tests compare that log with the expected
 * order of calls. The rest checks error codes, removal during a firing, the module's unload rules
 * and threads that create the same names at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "services/service_modules.h"
#include "temp_home.h"

namespace keswin {
namespace {

/// Records the order of calls in a shared log and answers a fixed result.
class RecordingHandler final : public CEventHandler {
public:
    // The log is held by reference and must outlive the handler. The result is what the handler
    // reports for each firing, with 1 as the bit that marks it handled.
    RecordingHandler(std::string name, std::vector<std::string>& log, int result = 1)
        : name_(std::move(name)), log_(log), result_(result) {}
    int Dispatch(EVENT_RECORD* record) override {
        log_.push_back(name_);
        // Flags and param are copied out, as the record is not kept after the call.
        last_flags = record->flags;
        last_param = record->param;
        return result_;
    }
    std::uint32_t last_flags = 0;
    void* last_param = nullptr;

private:
    std::string name_;
    std::vector<std::string>& log_;
    int result_;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty registry, so that the manager created below can come only from the
        // module registered here.
        Registry::ResetForTesting();
        ASSERT_EQ(testing::RegisterBuiltModule("Wendle"), S_OK);
        manager_ = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(manager_);
    }
    // Registrations are dropped again so that no later test finds this one's module.
    void TearDown() override { Registry::ResetForTesting(); }

    // Gives the handle for a name and creates the event if it is new. The handle stays 0 if the
    // call fails.
    EventHandle Event(const std::string& name) {
        EventHandle handle = 0;
        EXPECT_EQ(manager_->GetEvent(&handle, name), kEventOk);
        return handle;
    }

    testing::TempHome home_;
    // Declared after home_ and so released before it, while the temporary home still exists.
    ComPtr<IEventManager> manager_;
    std::vector<std::string> log_;
};

TEST_F(EventManagerTest, HandlersRunByDescendingPriorityThenSubscriptionOrder) {
    RecordingHandler low("low", log_), high("high", log_), second_low("second low", log_);
    EventHandle h = 0;
    ASSERT_EQ(manager_->AddHandler(&h, "SendStringEvent", 0, &low), kEventOk);
    ASSERT_EQ(manager_->AddHandler(&h, "SendStringEvent", 5, &high), kEventOk);
    // Same priority as "low" but added later, so it has to run after it.
    ASSERT_EQ(manager_->AddHandler(&h, "SendStringEvent", 0, &second_low), kEventOk);
    // The same handler at the same priority again leaves one record.
    ASSERT_EQ(manager_->AddHandler(&h, "SendStringEvent", 0, &low), kEventOk);
    EventBlock block;
    EXPECT_EQ(manager_->Fire(h, 0, &block), kEventOk);
    // "low" keeps its first place, so adding it again did not move it behind "second low".
    EXPECT_EQ(log_, (std::vector<std::string>{"high", "low", "second low"}));
    EXPECT_EQ(low.last_param, &block);
}

TEST_F(EventManagerTest, OnlyTheHandledBitKeepsTheDefaultHandlerFromRunning) {
    RecordingHandler fallback("default", log_);
    // Neither result has bit 1 set: 2 is another bit, and 0 is none.
    RecordingHandler two("two", log_, 2), later("later", log_, 0);
    EventHandle h = 0;
    ASSERT_EQ(manager_->GetEventWithDefault(&h, "XferShutdown", &fallback), kEventOk);

    manager_->Fire(h, 0, nullptr);  // no subscriber: the default handler runs
    EXPECT_EQ(log_, std::vector<std::string>{"default"});

    log_.clear();
    ASSERT_EQ(manager_->AddHandler(&h, "XferShutdown", 0, &two), kEventOk);
    ASSERT_EQ(manager_->AddHandler(&h, "XferShutdown", 0, &later), kEventOk);
    manager_->Fire(h, 0, nullptr);
    EXPECT_EQ(log_, (std::vector<std::string>{"two", "later", "default"}));
    // The results are combined as bits. "two" returns 2, so "later" sees 2. It adds 0, bit 1 is
    // still clear, and the default handler runs.
    EXPECT_EQ(later.last_flags, 2u);  // earlier results are visible to later handlers

    log_.clear();
    // With this handler the flags become 2 | 1 = 3, and the set bit 1 keeps the default handler
    // out.
    RecordingHandler handles("handles", log_, 1);
    ASSERT_EQ(manager_->AddHandler(&h, "XferShutdown", 0, &handles), kEventOk);
    manager_->Fire(h, 0, nullptr);
    EXPECT_EQ(log_, (std::vector<std::string>{"two", "later", "handles"}));

    // A default handler is cleared only by naming the one that is set, so one owner cannot remove
    // another's.
    EXPECT_EQ(manager_->ClearDefaultHandler(h, &two), kEventInvalidHandler);
    EXPECT_EQ(manager_->ClearDefaultHandler(0, &fallback), kEventNoEvent);
    EXPECT_EQ(manager_->ClearDefaultHandler(h, &fallback), kEventOk);
}

TEST_F(EventManagerTest, BadArgumentsGiveTheirCodesAndChangeNothing) {
    RecordingHandler handler("h", log_);
    // An arbitrary start value that shows whether a refused call wrote to the handle.
    EventHandle h = 12345;
    EXPECT_EQ(manager_->GetEvent(&h, ""), kEventEmptyName);
    EXPECT_EQ(h, 12345u);
    // Both the name and the handler are bad here; the name's code wins.
    EXPECT_EQ(manager_->AddHandler(&h, "", 0, nullptr), kEventEmptyName);
    EXPECT_EQ(manager_->AddHandler(&h, "X", 0, nullptr), kEventInvalidHandler);
    EXPECT_EQ(manager_->GetEventWithDefault(&h, "X", nullptr), kEventInvalidHandler);
    EXPECT_EQ(h, 12345u);

    const EventHandle x = Event("X");
    EXPECT_EQ(manager_->RemoveHandler(x, nullptr), kEventInvalidHandler);
    EXPECT_EQ(manager_->RemoveHandler(0, &handler), kEventNoEvent);
    // The event exists and the handler is valid, but it was never subscribed to this event.
    EXPECT_EQ(manager_->RemoveHandler(x, &handler), kEventInvalidHandler);
    EXPECT_EQ(manager_->SetGlobalHandler(nullptr), kEventInvalidHandler);
    EXPECT_EQ(manager_->ClearGlobalHandler(&handler), kEventInvalidHandler);
    EXPECT_EQ(manager_->ClearGlobalHandler(nullptr), kEventOk);  // clearing none when none is set
}

TEST_F(EventManagerTest, NamesAreCaseSensitiveAndStable) {
    const EventHandle a = Event("SendStringEvent");
    EXPECT_NE(a, Event("sendstringevent"));
    EXPECT_EQ(a, Event("SendStringEvent"));
}

// Follows the global handler from unset to set and back.
TEST_F(EventManagerTest, TheGlobalHandlerGetsUnhandledAndNullFirings) {
    RecordingHandler global("global", log_, 0);
    const EventHandle h = Event("RecordNewScreenEvent");
    EXPECT_EQ(manager_->Fire(h, 0xFF, nullptr), kEventOk);  // nobody at all: nothing is called
    EXPECT_TRUE(log_.empty());

    ASSERT_EQ(manager_->SetGlobalHandler(&global), kEventOk);
    EXPECT_EQ(manager_->HasGlobalHandler(), 1);
    int param = 0;
    EXPECT_EQ(manager_->Fire(h, 0xFF, &param), kEventOk);
    EXPECT_EQ(global.last_param, &param);
    // The return value is 1 although the handler's own result is 0. Its last_param changes from
    // &param to null, which proves that the caller's parameter was not passed on.
    EXPECT_EQ(manager_->Fire(0, 0, &param), 1);  // no event: only the global handler, with an empty record
    EXPECT_EQ(global.last_param, nullptr);
    EXPECT_EQ(log_.size(), 2u);
    EXPECT_EQ(manager_->GetGlobalMask(), 0u);
    EXPECT_EQ(manager_->ClearGlobalHandler(&global), kEventOk);
    EXPECT_EQ(manager_->HasGlobalHandler(), 0);
}

/// Removes itself from its event while it is being called.
class SelfRemovingHandler final : public CEventHandler {
public:
    SelfRemovingHandler(IEventManager* manager, std::vector<std::string>& log)
        : manager_(manager), log_(log) {}
    int Dispatch(EVENT_RECORD* record) override {
        log_.push_back("self");
        // Uses the event from the record, so the handler needs no handle of its own.
        manager_->RemoveHandler(record->event, this);
        return 1;
    }

private:
    IEventManager* manager_;
    std::vector<std::string>& log_;
};

// "self" has the higher priority and leaves the list while "after" is still due. The first firing
// must reach "after" all the same, and the second finds only "after".
TEST_F(EventManagerTest, AHandlerMayRemoveItselfWhileItRuns) {
    SelfRemovingHandler self(manager_.Get(), log_);
    RecordingHandler after("after", log_);
    EventHandle h = 0;
    ASSERT_EQ(manager_->AddHandler(&h, "E", 1, &self), kEventOk);
    ASSERT_EQ(manager_->AddHandler(&h, "E", 0, &after), kEventOk);
    manager_->Fire(h, 0, nullptr);
    manager_->Fire(h, 0, nullptr);
    EXPECT_EQ(log_, (std::vector<std::string>{"self", "after", "after"}));
}

// Covers the module's exports, the reference counts of its factory and what keeps it loaded.
TEST_F(EventManagerTest, ClassFactoryFollowsTheModuleRules) {
    auto get = testing::BuiltModuleExport<DllGetClassObjectFunction>("Wendle", "DllGetClassObject");
    auto can_unload = testing::BuiltModuleExport<DllPlainFunction>("Wendle", "DllCanUnloadNow");
    ASSERT_TRUE(get && can_unload);
    // A start value other than null shows that a failed request clears the pointer.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(get(CLSID_Hose, IClassFactory::kIid, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(get(CLSID_EventManager, IEventManager::kIid, &out), E_NOINTERFACE);

    ComPtr<IClassFactory> factory;
    ASSERT_EQ(get(CLSID_EventManager, IClassFactory::kIid, factory.PutVoid()), S_OK);
    EXPECT_EQ(factory->AddRef(), 2u);  // handed out with one reference
    factory->Release();

    ComPtr<IUnknown> object;
    EXPECT_EQ(factory->CreateInstance(manager_.Get(), IUnknown::kIid, object.PutVoid()), E_NOINTERFACE);
    // Even without an outer object a bare IUnknown is refused.
    EXPECT_EQ(factory->CreateInstance(nullptr, IUnknown::kIid, object.PutVoid()), E_NOINTERFACE);
    EXPECT_FALSE(object);

    EXPECT_EQ(can_unload(), S_FALSE);  // manager_ is alive
    manager_ = nullptr;
    // The factory is still referenced at this point, so a live factory does not keep the module
    // loaded; live objects and server locks do.
    EXPECT_EQ(can_unload(), S_OK);
    factory->LockServer(true);
    EXPECT_EQ(can_unload(), S_FALSE);
    factory->LockServer(false);
    EXPECT_EQ(can_unload(), S_OK);
}

// Eight threads ask for the same 200 new names. If two of them could each create an event for one
// name, their handles would differ.
TEST_F(EventManagerTest, ThreadsCreatingOneNewNameShareOneEvent) {
    constexpr int kThreads = 8;
    std::vector<EventHandle> handles(kThreads);
    // Holds the threads back until all have been started, so that they reach the first new name
    // close together.
    std::atomic<bool> go{false};
    {
        // The vector's end joins the threads, so the handles are read only after all writes are
        // done.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                while (!go.load()) std::this_thread::yield();
                for (int n = 0; n < 200; ++n) {
                    ComPtr<IEventManager> held(manager_.Get());  // workers hold the manager per buffer
                    EventHandle h = 0;
                    held->GetEvent(&h, "RecordIncomingDataEvent" + std::to_string(n));
                    // Each thread writes just its own element, which needs no lock.
                    if (n == 199) handles[static_cast<std::size_t>(i)] = h;
                }
            });
        }
        go = true;
    }
    for (EventHandle h : handles) EXPECT_EQ(h, handles[0]);
    EXPECT_EQ(handles[0], Event("RecordIncomingDataEvent199"));
}

}  // namespace
}  // namespace keswin
