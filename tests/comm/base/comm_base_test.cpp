// What every communication method gets from the base, seen through a method with no transport.

#include <gtest/gtest.h>

#include "comm/base/comm_base.h"
#include "interfaces/event_manager.h"
#include "platform/com_creation.h"
#include "platform/wait_cursor.h"
#include "service_modules.h"
#include "services/eventmgr/events/event_object.h"
#include "support/temp_home.h"

namespace keswin::comm {
namespace {

/// A window system that counts the wait cursors it shows.
int g_shown = 0;
bool CountingWaitCursor(bool show) {
    g_shown += show ? 1 : -1;
    return true;
}

/// A method whose transport only notes whether the wait cursor showed while it ran.
class QuietMethod final : public CCommBase {
public:
    int ShowProperties(TargetId) override { return 2; }
    int UpdateMenu(void*) override { return 1; }
    int OnFlush() override { return ++flushes, 0; }
    int cursor_in_connect = -1;
    int cursor_in_disconnect = -1;
    int flushes = 0;

protected:
    int DoConnect() override {
        cursor_in_connect = CWaitCursor::Showing();
        PostStateChange(kCommConnected, 0);
        return 0;
    }
    int DoDisconnect() override {
        cursor_in_disconnect = CWaitCursor::Showing();
        PostStateChange(kCommDisconnected, 0);
        return 0;
    }
    int WriteRaw(const void*, int, bool) override { return 0; }
};

TEST(CommBase, ConnectAndDisconnectRunUnderTheWaitCursorForEveryMethod) {
    CWaitCursor::SetHandler(CountingWaitCursor);
    ComPtr<QuietMethod> method = MakeComObject<QuietMethod>();
    EXPECT_EQ(method->Connect(), 0);
    EXPECT_EQ(method->cursor_in_connect, 1);
    EXPECT_EQ(g_shown, 0) << "taken back once connected";
    // Connected: a second Connect does nothing, and shows nothing.
    method->cursor_in_connect = -1;
    EXPECT_EQ(method->Connect(), 0);
    EXPECT_EQ(method->cursor_in_connect, -1);
    EXPECT_EQ(method->Disconnect(), 0);
    EXPECT_EQ(method->cursor_in_disconnect, 1);
    EXPECT_EQ(g_shown, 0);
    EXPECT_EQ(CWaitCursor::Showing(), 0);
    CWaitCursor::SetHandler(nullptr);
    {
        // Without a window system nothing shows.
        const CWaitCursor none;
        EXPECT_EQ(CWaitCursor::Showing(), 0);
    }
}

TEST(CommBase, TheSessionsCommFlushReachesTheMethod) {
    // A transfer's link fires "CommFlush" through the session's event manager, with the side.
    keswin::testing::TempHome home;
    for (const char* module : {"Wendle", "hose"})
        ASSERT_EQ(keswin::testing::RegisterBuiltModule(module), S_OK);
    ComPtr<IEventManager> events = CreateInstance<IEventManager>(CLSID_EventManager);
    ASSERT_TRUE(events);
    ComPtr<QuietMethod> method = MakeComObject<QuietMethod>();
    ASSERT_EQ(method->Initialize(events.Get(), 0x0409, 0, 1, nullptr), 0);
    for (const std::intptr_t side : {0, 1}) {
        CEventObject flush(events.Get(), "CommFlush", nullptr);
        EventBlock block{0, side, 0};
        flush.Fire(block);
        EXPECT_EQ(block.result, 0);
    }
    EXPECT_EQ(method->flushes, 2);
}

}  // namespace
}  // namespace keswin::comm
