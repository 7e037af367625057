// The session's transfer-method host with the real IND$FILE module.
#include "framework/session/xfer_host.h"

#include <gtest/gtest.h>

#include "platform/com_creation.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"

namespace keswin::session {
namespace {

// Gives each test a freshly registered event manager and transfer module. Members are destroyed in
// reverse order, so the event manager is released before the loop and the temporary home.
class XferHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears earlier entries first; the registrations that follow must precede CreateInstance,
        // which finds the class through them.
        Registry::ResetForTesting();
        ASSERT_EQ(testing::RegisterBuiltModule("Wendle"), S_OK);
        ASSERT_EQ(testing::RegisterBuiltModule("Orlisk"), S_OK);
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(events);
    }
    void TearDown() override { Registry::ResetForTesting(); }

    testing::TempHome home;
    MessageLoop loop;
    ComPtr<IEventManager> events;
};

TEST_F(XferHostTest, AMethodThatCannotStartIsNotKept) {
    // Without an event manager the method cannot subscribe its events and refuses to start.
    CXferHost host(nullptr, nullptr);
    // The host answers 1 for failure and 0 for success. After a failed start it has no name or
    // script object, and its transfer calls fail in the same way.
    EXPECT_EQ(host.SetMethod(CLSID_IndFileTransfer, "IND$FILE", nullptr, 0), 1);
    EXPECT_FALSE(host.HasMethod());
    EXPECT_EQ(host.Name(), "");
    EXPECT_EQ(host.Send(0), 1);
    EXPECT_EQ(host.Receive(0), 1);
    EXPECT_EQ(host.Abort(), 1);
    EXPECT_FALSE(host.ScriptObject());
}

TEST_F(XferHostTest, SetsInitialisesAndShutsDownTheMethod) {
    CXferHost host(events.Get(), nullptr);
    // An empty class id fails like a method that cannot start and leaves the host ready for the
    // valid one below.
    EXPECT_EQ(host.SetMethod({}, "nothing", nullptr, 0), 1);
    EXPECT_FALSE(host.HasMethod());
    ASSERT_EQ(host.SetMethod(CLSID_IndFileTransfer, "IND$FILE", nullptr, 0), 0);
    EXPECT_TRUE(host.IsInitialized());
    // Setting the current method again succeeds.
    EXPECT_EQ(host.SetMethod(CLSID_IndFileTransfer, "IND$FILE", nullptr, 0), 0) << "already current";
    EXPECT_EQ(host.GetState(), 0);
    EXPECT_TRUE(host.IsCommandHandled(1101));
    EXPECT_FALSE(host.IsCommandHandled(11102));
    // A notice the method has no use for now (no batch runs) is answered 1.
    EXPECT_FALSE(host.NotifyXferMethod(kXferNotifyNextFile, 0, 0));

    // The test keeps its own reference, so the script object outlives the method and can be tried
    // again after Shutdown.
    ComPtr<IDispatch> transfer = host.ScriptObject();
    ASSERT_TRUE(transfer);
    DispId id = 0;
    // A property is read in two steps: its name is turned into an id, then Invoke gets the value
    // with no arguments.
    ASSERT_EQ(transfer->GetIDOfName("ProtocolName", &id), S_OK);
    std::vector<Variant> none;
    Variant name;
    ASSERT_EQ(transfer->Invoke(id, DispatchKind::PropertyGet, none, &name), S_OK);
    EXPECT_EQ(name.ToString(), "ORLISK");

    EXPECT_EQ(host.Shutdown(), 0);
    EXPECT_FALSE(host.HasMethod());
    // The script's object no longer reaches a method.
    EXPECT_EQ(transfer->GetIDOfName("ProtocolName", &id), E_UNEXPECTED);
}

// The method rewrites the menu it is given: of six commands four remain. 11101 and 11102 are
// dropped, so 1103 moves from fifth place to third, while the send, receive and properties items
// get texts with the method's name.
TEST_F(XferHostTest, TheMethodNamesItsMenuCommands) {
    CXferHost host(events.Get(), nullptr);
    ASSERT_EQ(host.SetMethod(CLSID_IndFileTransfer, "IND$FILE", nullptr, 0), 0);
    ui::MenuDescription menu = {ui::MenuItem::Popup(
        "&Transfer", {ui::MenuItem::Command(1101, "Send"), ui::MenuItem::Command(1106, "Receive"),
                      ui::MenuItem::Command(11101, "Drag"), ui::MenuItem::Command(11102, "Command mode"),
                      ui::MenuItem::Command(1103, "Protocol"), ui::MenuItem::Command(1104, "Properties")})};
    EXPECT_TRUE(host.InsertMenuItems(&menu));
    const auto& items = menu[0].children;
    ASSERT_EQ(items.size(), 4u);
    // The tab separates the label from the shortcut text, and the item's shortcut field must hold
    // the same keys.
    EXPECT_EQ(items[0].text, "&Send Files using IND$FILE...\tAlt+S");
    EXPECT_EQ(items[0].shortcut, QKeySequence("Alt+S"));
    EXPECT_EQ(items[1].text, "&Receive Files using IND$FILE...\tAlt+G");
    EXPECT_EQ(items[2].id, 1103u);
    EXPECT_EQ(items[3].text, "IND$FILE &Properties...");
}

}  // namespace
}  // namespace keswin::session
