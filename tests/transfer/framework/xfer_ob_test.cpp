#include "transfer/framework/xfer_ob.h"

#include <gtest/gtest.h>

#include "fake_method.h"

namespace keswin::xfer {
namespace {

ComPtr<CXferOb> MakeOb(testing::FakeMethod** method = nullptr) {
    testing::FakeMethod* made = nullptr;
    XferObDescription description{"ORLISK", [&made] {
                                      auto m = std::make_unique<testing::FakeMethod>();
                                      made = m.get();
                                      return m;
                                  }};
    ComPtr<CXferOb> ob = MakeComObject<CXferOb>(description);
    if (method) *method = made;
    return ob;
}

Variant Call(IDispatch* object, std::string_view name, DispatchKind kind, std::vector<Variant> args = {}) {
    DispId id = kDispIdUnknown;
    EXPECT_EQ(object->GetIDOfName(name, &id), S_OK) << name;
    Variant result;
    EXPECT_EQ(object->Invoke(id, kind, args, &result), S_OK) << name;
    return result;
}

TEST(XferOb, AnswersTheInterfacesAndAllMembers) {
    ComPtr<CXferOb> ob = MakeOb();
    EXPECT_TRUE(ob.As<ITransferMethod>());
    EXPECT_TRUE(ob.As<IDispatch>());
    EXPECT_TRUE(ob.As<IScriptObjectOwner>());
    EXPECT_EQ(CXferOb::MemberCount(), 35);
    ComPtr<IDispatch> dispatch = ob.As<IDispatch>();
    DispId id = 0;
    EXPECT_EQ(dispatch->GetIDOfName("NoSuchMember", &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(Call(dispatch.Get(), "protocolname", DispatchKind::PropertyGet).ToString(), "ORLISK");
    EXPECT_FALSE(Call(dispatch.Get(), "Command", DispatchKind::Method, {Variant("dir")}).ToBool());
    EXPECT_EQ(Call(dispatch.Get(), "XMODEMCheckSumType", DispatchKind::PropertyGet).ToString(), "");
    EXPECT_FALSE(Call(dispatch.Get(), "FTPAutoConnect", DispatchKind::PropertyGet).ToBool());
    Call(dispatch.Get(), "FTPHostName", DispatchKind::PropertyPut, {Variant("host")});
    EXPECT_EQ(Call(dispatch.Get(), "FTPHostName", DispatchKind::PropertyGet).ToString(), "");
    int option = -1;
    EXPECT_EQ(ob->QueryOption(0, &option), 0);
    EXPECT_EQ(option, 0);
    // No settings object: the method's exchange fails.
    EXPECT_EQ(ob->LoadSettings(nullptr), 1);
}

TEST(XferOb, EveryPropertyAnswersAndTakesAValue) {
    // The four transfer methods wait for a transfer; the end-to-end tests call them.
    constexpr const char* kProperties[] = {"KermitDuplicateFileWarning",
                                           "KermitCheckSumType",
                                           "KermitPacketSize",
                                           "XMODEMPacketSize",
                                           "XMODEMCheckSumType",
                                           "XMODEMStreaming",
                                           "YMODEMPacketSize",
                                           "YMODEMCheckSumType",
                                           "YMODEMStreaming",
                                           "OrliskPacketSize",
                                           "OrliskHostEnvironment",
                                           "OrliskRecordFormat",
                                           "OrliskLogicalRecordLength",
                                           "OrliskLocalFileFormat",
                                           "OrliskEnableCRLFHandling",
                                           "OrliskPromptBeforeOverwrite",
                                           "OrliskStartupTimeout",
                                           "OrliskResponseTimeout",
                                           "OrliskAdditionalCommands",
                                           "OrliskTSOBlockSize",
                                           "OrliskTSOAllocationUnits",
                                           "OrliskTSOAUPrimary",
                                           "OrliskTSOAUSecondary",
                                           "OrliskTSOAverageBlockSize",
                                           "FTPHostName",
                                           "FTPUserName",
                                           "FTPUserPassword",
                                           "FTPAutoConnect"};
    ComPtr<CXferOb> ob = MakeOb();
    ComPtr<IDispatch> dispatch = ob.As<IDispatch>();
    for (const char* name : kProperties) {
        DispId id = kDispIdUnknown;
        ASSERT_EQ(dispatch->GetIDOfName(name, &id), S_OK) << name;
        std::vector<Variant> none;
        Variant value;
        EXPECT_EQ(dispatch->Invoke(id, DispatchKind::PropertyGet, none, &value), S_OK) << name;
        std::vector<Variant> put{value};
        EXPECT_EQ(dispatch->Invoke(id, DispatchKind::PropertyPut, put, nullptr), S_OK) << name;
    }
    for (const char* name :
         {"Command", "ProtocolName", "Setup", "SendFile", "SendFileAs", "ReceiveFile", "ReceiveFileAs"}) {
        DispId id = kDispIdUnknown;
        EXPECT_EQ(dispatch->GetIDOfName(name, &id), S_OK) << name;
    }
    EXPECT_EQ(std::size(kProperties) + 7, 35u);
}

TEST(XferOb, SetupSplitsLowerCasesAndRoutesItsKeys) {
    struct Case {
        const char* options;
        short packet;
        std::string checksum;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"PacketSize = 1024, CheckSumType=ThreeByteCRC",
         1024,
         "threebytecrc",
         {"xmodem packet 1024", "orlisk packet 1024"}},
        {",,=5,sendpacketsize=2048", 2048, "ThreeByteCRC", {}},
        {"sendpacketsize=100", 1024, "ThreeByteCRC", {}},
        {"Colour = Blue, noequals", 1024, "ThreeByteCRC", {"option colour=blue"}},
    };
    for (const auto& c : cases) {
        testing::FakeMethod* method = nullptr;
        ComPtr<CXferOb> ob = MakeOb(&method);
        ComPtr<IDispatch> dispatch = ob.As<IDispatch>();
        Call(dispatch.Get(), "Setup", DispatchKind::Method, {Variant(c.options)});
        EXPECT_EQ(method->packet_size, c.packet) << c.options;
        EXPECT_EQ(method->checksum, c.checksum) << c.options;
        EXPECT_EQ(method->calls, c.calls) << c.options;
    }
}

TEST(XferOb, PropertiesReachTheMethod) {
    ComPtr<CXferOb> ob = MakeOb();
    ComPtr<IDispatch> dispatch = ob.As<IDispatch>();
    Call(dispatch.Get(), "KermitPacketSize", DispatchKind::PropertyPut, {Variant(std::int32_t{4096})});
    EXPECT_EQ(Call(dispatch.Get(), "KermitPacketSize", DispatchKind::PropertyGet).ToInt(), 4096);
    EXPECT_EQ(Call(dispatch.Get(), "KermitCheckSumType", DispatchKind::PropertyGet).ToString(),
              "ThreeByteCRC");
    DispId id = 0;
    ASSERT_EQ(dispatch->GetIDOfName("SendFileAs", &id), S_OK);
    std::vector<Variant> too_few{Variant("x")};
    Variant result;
    EXPECT_EQ(dispatch->Invoke(id, DispatchKind::Method, too_few, &result), DISP_E_BADPARAMCOUNT);
}

TEST(XferOb, SinkFollowsTheObjectAndIsReleasedWhenRemoved) {
    ComPtr<CXferOb> ob = MakeOb();
    ComPtr<IScriptObjectOwner> owner = ob.As<IScriptObjectOwner>();
    ComPtr<IScriptSink> sink;
    ASSERT_EQ(owner->GetSink(sink.Put()), S_OK);
    ComPtr<IScriptSink> again;
    ASSERT_EQ(owner->GetSink(again.Put()), S_OK);
    EXPECT_EQ(sink, again);
    ComPtr<IDispatch> script = sink.As<IDispatch>();
    ASSERT_TRUE(script);
    EXPECT_EQ(Call(script.Get(), "ProtocolName", DispatchKind::PropertyGet).ToString(), "ORLISK");

    // Moved to another object (a protocol change), the same sink reaches the new one.
    XferObDescription kermit{"KERMIT", [] { return std::make_unique<testing::FakeMethod>(); }};
    ComPtr<CXferOb> next = MakeComObject<CXferOb>(kermit);
    ASSERT_EQ(owner->SetSink(nullptr), S_OK);
    DispId id = 0;
    EXPECT_EQ(script->GetIDOfName("ProtocolName", &id), E_UNEXPECTED);
    ASSERT_EQ(next.As<IScriptObjectOwner>()->SetSink(sink.Get()), S_OK);
    EXPECT_EQ(Call(script.Get(), "ProtocolName", DispatchKind::PropertyGet).ToString(), "KERMIT");
    const auto refs_with_sink = next->RefCount();
    ASSERT_EQ(next.As<IScriptObjectOwner>()->SetSink(nullptr), S_OK);
    EXPECT_EQ(next->RefCount(), refs_with_sink - 2);
}

}  // namespace
}  // namespace keswin::xfer
