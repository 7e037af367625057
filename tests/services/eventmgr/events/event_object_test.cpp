/*
 * Tests the small objects that tie a handler to an event, using a recording manager in place of
 * the real one. Creating an object with a handler subscribes it, creating one without merely looks
 * up the event, and destroying it undoes only a subscription. Firing goes through the manager to
 * the handler's Dispatch, which unpacks the event block into a typed call and stores the answer in
 * the block.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/eventmgr/events/event_handlers.h"
#include "services/eventmgr/events/event_object.h"

namespace keswin {
namespace {

/// A manager that records the calls an event object makes and can refuse them.
class FakeManager final : public ComObject<IEventManager> {
public:
    // The handle 77 differs from AddHandler's 78, so a test can tell which call an object made. A
    // refusal leaves the caller's handle untouched.
    int GetEvent(EventHandle* out, const std::string& name) override {
        calls.push_back("GetEvent " + name);
        if (refuse) return kEventOutOfMemory;
        *out = 77;
        return kEventOk;
    }
    int GetEventWithDefault(EventHandle*, const std::string&, CEventHandler*) override { return kEventOk; }
    int AddHandler(EventHandle* out, const std::string& name, int priority, CEventHandler* handler) override {
        calls.push_back("AddHandler " + name + " " + std::to_string(priority));
        // Set before the refusal check, so the handler is remembered even when the call fails.
        subscribed = handler;
        if (refuse) return kEventOutOfMemory;
        *out = 78;
        return kEventOk;
    }
    int ClearDefaultHandler(EventHandle, CEventHandler*) override { return kEventOk; }
    int RemoveHandler(EventHandle event, CEventHandler* handler) override {
        calls.push_back("RemoveHandler " + std::to_string(event));
        return kEventOk;
    }
    // Calls the last subscribed handler whatever event is fired, and ignores the mask. Without a
    // handler it returns 0.
    int Fire(EventHandle event, std::uint32_t mask, void* param) override {
        calls.push_back("Fire " + std::to_string(event));
        EVENT_RECORD record;
        record.param = param;
        record.event = event;
        return subscribed ? subscribed->Dispatch(&record) : 0;
    }
    int SetGlobalHandler(CEventHandler*) override { return kEventOk; }
    int ClearGlobalHandler(CEventHandler*) override { return kEventOk; }
    int HasGlobalHandler() override { return 0; }
    std::uint32_t GetGlobalMask() override { return 0; }

    std::vector<std::string> calls;
    bool refuse = false;
    // Borrowed: the handler must outlive every Fire.
    CEventHandler* subscribed = nullptr;
};

class LanguageHandler final : public CLangChangeEventHandler {
public:
    int LangChangeCommand(std::uint32_t language) override {
        got = language;
        // A value unlike the 1 that Dispatch returns, so the two cannot be confused.
        return 42;
    }
    std::uint32_t got = 0;
};

TEST(EventObject, SubscribesWithAHandlerAndOnlyThenUnsubscribes) {
    auto manager = MakeComObject<FakeManager>();
    LanguageHandler handler;
    {
        // The block ends both objects' lives, so the calls made on destruction are in the log
        // before it is compared.
        CEventObject firing(manager.Get(), "CommSendBreak", nullptr);
        EXPECT_EQ(firing.Handle(), 77u);
        CConfigEventObject subscribing(manager.Get(), "LangChangeEvent", &handler);
        EXPECT_EQ(subscribing.Handle(), 78u);
        // One reference is the test's own and one belongs to each event object.
        EXPECT_EQ(manager->RefCount(), 3u);
    }
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"GetEvent CommSendBreak",
                                                        "AddHandler LangChangeEvent 0", "RemoveHandler 78"}));
    EXPECT_EQ(manager->RefCount(), 1u);
}

// The manager refuses, the handle stays 0, and the object still passes its firings on.
TEST(EventObject, AFailedManagerCallLeavesHandleZeroAndFiresWithIt) {
    auto manager = MakeComObject<FakeManager>();
    manager->refuse = true;
    CSimpleEventObject object(manager.Get(), "RecordNewScreenEvent", nullptr, 5);
    EXPECT_EQ(object.Handle(), 0u);
    EventBlock block;
    object.Fire(block);
    EXPECT_EQ(manager->calls.back(), "Fire 0");
}

TEST(EventObject, DispatchFormsUnpackTheBlock) {
    auto manager = MakeComObject<FakeManager>();
    LanguageHandler handler;
    CEventObject object(manager.Get(), "LangChangeEvent", &handler);
    EventBlock block{0, 0x040C, 0};
    // The handler's 42 goes into block.result, while Fire itself returns 1.
    EXPECT_EQ(object.Fire(block), 1);  // every form marks the firing handled
    EXPECT_EQ(handler.got, 0x040Cu);
    EXPECT_EQ(block.result, 42);

    struct Activate final : CMDIActivateHandler {
        void OnMDIActivate(bool activate, std::intptr_t on, std::intptr_t off) override {
            seen = {activate ? 1 : 0, on, off};
        }
        std::vector<std::intptr_t> seen;
    } activate;
    // The block's second field carries the address of these three words: the activate flag and the
    // two window values.
    std::intptr_t words[3] = {1, 100, 200};
    EventBlock triple{-5, reinterpret_cast<std::intptr_t>(words), 0};
    EVENT_RECORD record;
    record.param = &triple;
    EXPECT_EQ(activate.Dispatch(&record), 1);
    EXPECT_EQ(activate.seen, (std::vector<std::intptr_t>{1, 100, 200}));
    // OnMDIActivate returns nothing, so there is no answer to store and the -5 remains.
    EXPECT_EQ(triple.result, -5);  // left as it was

    struct Config final : CConfigUsingFileHandler {
        int ReadConfigFromFile(IConfigReadWrite*) override { return 9; }
    } config;
    EVENT_RECORD empty;  // a firing without a block calls nothing
    EXPECT_EQ(config.Dispatch(&empty), 1);
}

}  // namespace
}  // namespace keswin
