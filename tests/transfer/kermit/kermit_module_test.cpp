// The module kermit as the session and scripts reach it: found by name in the inventory's
// "TransferMethod" category, created by class identifier, driven through the transfer interface
// and the script members.
#include <gtest/gtest.h>
#include <unistd.h>

#include "gkermit_peer.h"
#include "hose_rig.h"
#include "interfaces/inventory.h"
#include "interfaces/transfer_method.h"
#include "platform/automation.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "services/eventmgr/events/event_object.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "test_files.h"
#include "utility/languages.h"

namespace keswin::testing {
namespace {

Variant Call(IDispatch* object, std::string_view name, DispatchKind kind, std::vector<Variant> args = {}) {
    DispId id = kDispIdUnknown;
    EXPECT_EQ(object->GetIDOfName(name, &id), S_OK) << name;
    Variant result;
    EXPECT_EQ(object->Invoke(id, kind, args, &result), S_OK) << name;
    return result;
}

TEST(KermitModule, XferMethodKermitFindsItAndScriptsDriveItsTransfers) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    TempHome home;
    TempDir local, remote;
    Registry::ResetForTesting();
    ASSERT_EQ(RegisterBuiltModule("Tarbet"), S_OK);
    auto inventory = CreateInstance<IInventoryManager>(CLSID_InventoryManager);
    ASSERT_TRUE(inventory);
    ASSERT_EQ(inventory->Refresh(files::ModuleDir().c_str()), 0);
    // What the session document does with "Xfer Method=Kermit".
    InventoryNodeHandle category = nullptr, item = nullptr;
    ASSERT_EQ(inventory->FindObject(nullptr, "TransferMethod", &category), 0);
    ASSERT_EQ(inventory->FindObject(category, "Kermit", &item), 0);
    ITEMInfo info;
    ASSERT_EQ(inventory->GetObjectInfo(item, &info), 0);
    EXPECT_EQ(info.clsid, CLSID_KermitTransfer);

    auto events = CreateInstance<IEventManager>(CLSID_EventManager);
    ASSERT_TRUE(events);
    auto method = CreateInstance<ITransferMethod>(CLSID_KermitTransfer);
    ASSERT_TRUE(method);
    const std::string content = AllBytesContent();
    WriteContent(local.Path() / "script.bin", content);
    {
        GkermitPeer peer(remote.Path(), {"-r", "-w", "-i", "-P", "-q", "-e", "9000"});
        ASSERT_TRUE(peer.Started());
        MessageLoop loop;
        WiredHoses wire(peer.Link());
        ASSERT_EQ(method->Initialize(events.Get(), wire.Loop().to_host.Get(), wire.Loop().from_host.Get(), 0,
                                     kLanguageEnglish),
                  0);
        int capability = 0;
        method->QueryCapability(&capability);
        EXPECT_EQ(capability, 1);
        EXPECT_EQ(method->IsCommandHandled(11102), 1);

        ComPtr<IDispatch> script = method.As<IDispatch>();
        ASSERT_TRUE(script);
        EXPECT_EQ(Call(script.Get(), "ProtocolName", DispatchKind::PropertyGet).ToString(), "KERMIT");
        // Without a window system the command window cannot be made, so there is no command mode
        // for a script either: every command answers FALSE and changes nothing.
        for (const char* line : {"set packet-length 3000", "set packet-length 2048"})
            EXPECT_FALSE(Call(script.Get(), "Command", DispatchKind::Method, {Variant(line)}).ToBool())
                << line;
        EXPECT_EQ(Call(script.Get(), "KermitPacketSize", DispatchKind::PropertyGet).ToInt(), 1024);
        EXPECT_TRUE(Call(script.Get(), "SendFile", DispatchKind::Method,
                         {Variant((local.Path() / "script.bin").string())})
                        .ToBool());
        EXPECT_EQ(peer.Wait(), 0);
        EXPECT_TRUE(ReadContent(remote.Path() / "script.bin") == content);

        // The session lets the method go: it stops its worker and leaves the hoses.
        CEventObject shutdown(events.Get(), "XferShutdown", nullptr);
        EventBlock block{0, 0, 0};
        shutdown.Fire(block);
        EXPECT_EQ(block.result, 0);
    }
    method = nullptr;
    Registry::ResetForTesting();
}

}  // namespace
}  // namespace keswin::testing
