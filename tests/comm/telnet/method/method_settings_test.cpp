// The Telnet method's settings: the session file section, the keyword settings, the named events
// it answers, the script's raw send, and the host list that it shares with the FTP client.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "comm/base/comm_base.h"
#include "comm/socket/loopback_peer.h"
#include "comm/telnet/host_list.h"
#include "fake_session.h"
#include "interfaces/script_object_owner.h"
#include "platform/files.h"
#include "support/temp_home.h"

namespace keswin::telnet {
namespace {

using namespace std::chrono_literals;
using comm::testing::LoopbackPeer;
using testing::FakeSession;

// Binary mode keeps the line ends as they are on disk, which the checks for "\r\n" rely on. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TelnetSettings : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the temporary home is there before
    // the session, and the loop outlives the session that refers to it.
    keswin::testing::TempHome home;
    MessageLoop loop;
    FakeSession session{loop};

    // ApplyConfigString and SendRawToHost are called on the base class, so the interface pointer
    // is cast down to it. The pointer is borrowed and is valid as long as the session's method is.
    comm::CCommBase* Base() { return static_cast<comm::CCommBase*>(session.method.Get()); }

    /// What the method writes to a session file.
    std::string Saved() {
        const auto file = home.Path() / "saved.ini";
        // Tests call this several times, so the file of an earlier call goes first; otherwise an
        // old value could pass for a newly written one. Removing a file that does not exist is no
        // error here.
        std::filesystem::remove(file);
        auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        // ASSERT macros need a function that returns void, so a helper that returns a string has
        // to use EXPECT.
        EXPECT_TRUE(config && config->Open(file.string().c_str(), true, nullptr, nullptr));
        // The method gets a borrowed pointer for the length of the event; the reference stays with
        // this function.
        session.Fire("ConfigUsingFile", reinterpret_cast<std::intptr_t>(config.Get()));
        // The file is read back from disk, so the writer is flushed and released first.
        config->Flush();
        config = nullptr;
        return ReadFile(file);
    }
};

TEST_F(TelnetSettings, TheSectionRoundTripsAndAClearedValueStaysCleared) {
    // The first map holds the method's settings and the second the pacing ones. The values are
    // meant to show up again in the saved file, apart from NoDelay.
    ASSERT_TRUE(session.Open(6,
                             {{"HostName", "zos.example"},
                              {"PortNumber", "2323"},
                              {"AutoConnect", "0"},
                              {"BreakMode", "1"},
                              {"CharMode", "1"},
                              {"Attempt3270E", "1"},
                              {"3270LuName", "LU9"},
                              {"AutoReconnect", "1"},
                              {"NoDelay", "1"}},
                             {{"CharDelMS", "15"}, {"LineWaitOnChar", "1"}}));
    EXPECT_STREQ(session.method->GetDescriptionText(), "zos.example");
    EXPECT_EQ(session.method->GetAutoConnect(), 0);
    EXPECT_EQ(session.method->GetAutoReconnect(), 1);
    const std::string saved = Saved();
    // CharTimeoutMS was not given above, so its 5000 is a default: saving writes defaults too, not
    // just the values that were set.
    for (const char* line : {"HostName=zos.example", "PortNumber=2323", "AutoConnect=0", "BreakMode=1",
                             "CharMode=1", "Attempt3270E=1", "3270LuName=LU9", "AutoReconnect=1",
                             "CharDelMS=15", "LineWaitOnChar=1", "CharTimeoutMS=5000"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
    }
    // NoDelay was given a value above, so its absence shows that it is left out on purpose and not
    // because it was unset.
    EXPECT_EQ(saved.find("NoDelay"), std::string::npos) << "read, never written";
    EXPECT_EQ(saved.find("TelnetEcho"), std::string::npos) << "read, never written";

    ASSERT_TRUE(session.Configure({{"3270LuName", ""}}));
    // The line end is part of the search, so a remaining "LU9" after the equals sign would not
    // match.
    EXPECT_NE(Saved().find("3270LuName=\r\n"), std::string::npos) << "the cleared name is written as empty";

    CommPaceConfig pace{};
    // The event fills the caller's record through the pointer. Here 15 and 1 are the configured
    // CharDelMS and LineWaitOnChar, while the line wait of 5000 was not configured and is a
    // default.
    session.Fire("CommGetPaceConfig", reinterpret_cast<std::intptr_t>(&pace));
    EXPECT_EQ(pace.char_pause_ms, 15);
    EXPECT_EQ(pace.line_echo_wait_on, 1);
    EXPECT_EQ(pace.line_echo_wait_ms, 5000);
}

TEST_F(TelnetSettings, KeywordSettingsAcceptOnlyTheirValues) {
    ASSERT_TRUE(session.Open(1, {{"HostName", "start"}}));
    struct Case {
        const char* text;
        int result;
        const char* expect_in_file;
    };
    // The rows run against one session and build on each other, so their order matters.
    // "unknown=1" succeeds and changes nothing. The last row returns 0 for the bad break mode, yet
    // its charmode=ascii has already taken effect: CharMode goes from 1 to 0.
    const Case cases[] = {
        {" HostName = MyHost ", 1, "HostName=myhost"}, {"portnumber=0", 0, "PortNumber=Default"},
        {"portnumber=40000", 0, "PortNumber=Default"}, {"PortNumber = 2323", 1, "PortNumber=2323"},
        {"charmode=Binary", 1, "CharMode=1"},          {"breakmode=interrupt", 1, "BreakMode=1"},
        {"autoconnect=yes", 0, "AutoConnect=1"},       {"autoconnect=FALSE", 1, "AutoConnect=0"},
        {"unknown=1", 1, "HostName=myhost"},           {"charmode=ascii,breakmode=bogus", 0, "CharMode=0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base()->ApplyConfigString(c.text), c.result) << c.text;
        // The file is checked after refused texts too: a refused port must leave "Default" in
        // place, and "autoconnect=yes" must leave the 1.
        EXPECT_NE(Saved().find(c.expect_in_file), std::string::npos) << c.text;
    }
    // The rows after the first did not disturb the host name, which was trimmed and put in lower
    // case.
    EXPECT_STREQ(session.method->GetDescriptionText(), "myhost");
    EXPECT_EQ(session.method->GetAutoConnect(), 0);
}

TEST_F(TelnetSettings, EventsAnswerAsTheSessionExpects) {
    ASSERT_TRUE(session.Open(6, {{"HostName", "127.0.0.1"}, {"CharMode", "1"}}));
    EXPECT_EQ(session.Fire("CommGetCommType"), 1);
    EXPECT_EQ(session.method->ShowProperties(0), 2) << "no view, no sheet";
    // These events return 0 for success and 1 for failure, the opposite of a truth value.
    EXPECT_EQ(session.Fire("CommSendSYSREQ"), 1) << "not connected";
    EXPECT_EQ(session.Fire("CommSendBreak"), 1) << "not connected";
    EXPECT_EQ(session.Fire("CommClearPort"), 1) << "not connected";
    CommXferConfig line{};
    EXPECT_EQ(session.Fire("CommGetXferConfig", reinterpret_cast<std::intptr_t>(&line)), 0);
    // With CharMode=1 the record reads 8 in slot 1 and 1 in slot 4. Writing 7 and 0 back turns the
    // mode off, which the saved "CharMode=0" confirms.
    EXPECT_EQ(line.values[1], 8);
    EXPECT_EQ(line.values[4], 1);
    line.values[1] = 7;
    line.values[4] = 0;
    EXPECT_EQ(session.Fire("CommSetXferConfig", reinterpret_cast<std::intptr_t>(&line)), 0);
    EXPECT_NE(Saved().find("CharMode=0"), std::string::npos);
    EXPECT_EQ(session.Fire("CommGetXferConfig"), 1) << "a null record";

    LoopbackPeer peer;
    std::vector<std::uint8_t> got;
    // The peer reads exactly the five bytes that the three events below should produce, so it
    // finishes by itself once they have come.
    peer.Serve([&](int fd) { got = LoopbackPeer::ReadExactly(fd, 5); });
    // The peer's port is not known until the peer exists, so it is configured here, after Open and
    // before Connect.
    ASSERT_TRUE(session.Configure({{"PortNumber", peer.PortText()}, {"BreakMode", "0"}}));
    ASSERT_EQ(session.method->Connect(), 0);
    // Connect returning 0 means that the attempt has begun. The loop has to turn before the method
    // counts as connected.
    ASSERT_TRUE(session.RunUntil([&] { return session.method->IsConnected(); })) << session.LogText();
    EXPECT_EQ(session.Fire("CommSendBreak"), 0);
    EXPECT_EQ(session.Fire("CommSendSYSREQ"), 0) << "0 when sent";
    EXPECT_EQ(session.Fire("CommClearPort"), 0);
    // The peer's thread writes `got`, so it must have ended before the test reads it.
    peer.Join();
    // 255 243 is IAC BRK, the break under BreakMode 0. 255 244 is IAC IP, which SYSREQ sends in
    // this session, and 17 is the XON character from the clear-port event.
    EXPECT_EQ(got, (std::vector<std::uint8_t>{255, 243, 255, 244, 17}));
    session.method->Disconnect();
}

TEST_F(TelnetSettings, ScriptRawSendsAreClampedToTheirText) {
    ASSERT_TRUE(session.Open(1, {{"HostName", "127.0.0.1"}}));
    EXPECT_FALSE(Base()->SendRawToHost("abc", 3)) << "not connected";
    LoopbackPeer peer;
    std::string got;
    peer.Serve([&](int fd) {
        // The count is the 2500 letters plus the 6 of "abcdef". If the refused "never" had been
        // sent, the comparison at the end would show it at the front.
        const auto bytes = LoopbackPeer::ReadExactly(fd, 2500 + 6);
        got.assign(bytes.begin(), bytes.end());
    });
    ASSERT_TRUE(session.Configure({{"PortNumber", peer.PortText()}}));
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.method->IsConnected(); }));
    // A negative length sends nothing and returns false, although the method is connected.
    EXPECT_FALSE(Base()->SendRawToHost("never", -1));
    const std::string long_text(2500, 'q');
    EXPECT_TRUE(Base()->SendRawToHost(long_text, 2500));
    // Six characters with a length of 100000 must send six bytes and read nothing past the end of
    // the text.
    EXPECT_TRUE(Base()->SendRawToHost("abcdef", 100000)) << "a length beyond the text sends the text";
    peer.Join();
    EXPECT_EQ(got, long_text + "abcdef");
    session.method->Disconnect();
}

// Scripts reach the method by name, directly or through the sink that the session hands out.
TEST_F(TelnetSettings, AutomationMembersAndTheScriptSink) {
    ASSERT_TRUE(session.Open(1, {{"HostName", "first"}, {"PortNumber", "23"}}));
    ComPtr<IDispatch> dispatch = session.method.As<IDispatch>();
    ASSERT_TRUE(dispatch);
    // Names are matched without regard to case: "connected" and "Connected" both resolve in this
    // test. The lambda returns a value, so it checks with EXPECT and not ASSERT.
    const auto id = [&](IDispatch* object, const char* name) {
        DispId out = kDispIdUnknown;
        EXPECT_EQ(object->GetIDOfName(name, &out), S_OK) << name;
        return out;
    };
    const auto get = [&](IDispatch* object, const char* name) {
        std::vector<Variant> none;
        Variant result;
        EXPECT_EQ(object->Invoke(id(object, name), DispatchKind::PropertyGet, none, &result), S_OK) << name;
        return result;
    };
    // The result code goes back to the caller unchecked, because several of the puts below are
    // meant to be refused.
    const auto put = [&](IDispatch* object, const char* name, Variant value) {
        std::vector<Variant> args{std::move(value)};
        return object->Invoke(id(object, name), DispatchKind::PropertyPut, args, nullptr);
    };
    const auto call = [&](IDispatch* object, const char* name, std::vector<Variant> args) {
        Variant result;
        EXPECT_EQ(object->Invoke(id(object, name), DispatchKind::Method, args, &result), S_OK) << name;
        return result;
    };

    // The base's members come first and keep their identifiers in every method.
    EXPECT_EQ(id(dispatch.Get(), "connected"), 1);
    // The base's member must have the lower number. If a method's own members came first, the
    // base's identifiers would differ from method to method.
    EXPECT_LT(id(dispatch.Get(), "SendRawToHost"), id(dispatch.Get(), "TelnetHostName"));
    DispId unknown = 0;
    EXPECT_EQ(dispatch->GetIDOfName("NoSuchMember", &unknown), DISP_E_UNKNOWNNAME);

    EXPECT_EQ(get(dispatch.Get(), "Connected"), Variant(false));
    // Connected can be read but not set: the put reaches the member and is answered with
    // E_NOTIMPL.
    EXPECT_EQ(put(dispatch.Get(), "Connected", Variant(true)), E_NOTIMPL);
    EXPECT_EQ(get(dispatch.Get(), "TelnetHostName"), Variant(std::string("first")));
    EXPECT_EQ(put(dispatch.Get(), "TelnetHostName", Variant(std::string("second"))), S_OK);
    // An empty host name is refused and the old one stays, as the next read shows.
    EXPECT_EQ(put(dispatch.Get(), "TelnetHostName", Variant(std::string())), E_INVALIDARG);
    EXPECT_EQ(get(dispatch.Get(), "TelnetHostName"), Variant(std::string("second")));
    for (const auto& name : {"TelnetBreakMode", "TelnetCharacterMode"}) {
        // A value out of range is refused before the valid 1 is stored, so the read that follows
        // shows the accepted value.
        EXPECT_EQ(put(dispatch.Get(), name, Variant(std::int32_t{5})), E_INVALIDARG) << name;
        EXPECT_EQ(put(dispatch.Get(), name, Variant(std::int32_t{1})), S_OK) << name;
        EXPECT_EQ(get(dispatch.Get(), name), Variant(std::int32_t{1})) << name;
    }
    EXPECT_EQ(put(dispatch.Get(), "AutoConnect", Variant(false)), S_OK);
    EXPECT_EQ(get(dispatch.Get(), "AutoConnect"), Variant(false));
    // Setup takes the same kind of keyword text as ApplyConfigString and turns the outcome into a
    // Variant that holds true or false.
    EXPECT_EQ(call(dispatch.Get(), "Setup", {Variant("portnumber = 2323, charmode = ASCII")}), Variant(true));
    EXPECT_EQ(get(dispatch.Get(), "TelnetPortNumber"), Variant(std::string("2323")));
    EXPECT_EQ(call(dispatch.Get(), "Setup", {Variant("portnumber = 99999")}), Variant(false));
    EXPECT_EQ(call(dispatch.Get(), "Disconnect", {}), Variant(true)) << "nothing to end is no failure";
    std::vector<Variant> one{Variant("x")};
    Variant ignored;
    // SendRawToHost takes a text and a length, so one argument is the wrong count. The call is
    // refused before anything could be sent, and the method is not connected anyway.
    EXPECT_EQ(dispatch->Invoke(id(dispatch.Get(), "SendRawToHost"), DispatchKind::Method, one, &ignored),
              DISP_E_BADPARAMCOUNT);

    // The sink: made once, passes calls on, and fails them once it is taken away.
    ComPtr<IScriptObjectOwner> owner = session.method.As<IScriptObjectOwner>();
    ASSERT_TRUE(owner);
    ComPtr<IScriptSink> sink, again;
    ASSERT_EQ(owner->GetSink(sink.Put()), S_OK);
    ASSERT_EQ(owner->GetSink(again.Put()), S_OK);
    // Both requests must give the same object, so that scripts holding the sink share one link to
    // the method.
    EXPECT_EQ(sink, again);
    ComPtr<IDispatch> through = sink.As<IDispatch>();
    ASSERT_TRUE(through);
    EXPECT_EQ(get(through.Get(), "TelnetHostName"), Variant(std::string("second")));
    // `through` still holds a reference, so the sink object stays alive after this. What ends is
    // its link to the method, and a later call gets an error instead of reaching the method.
    ASSERT_EQ(owner->SetSink(nullptr), S_OK);
    std::vector<Variant> none;
    Variant result;
    // Identifier 1 is "connected", as checked above, so the failure comes from the cut link and
    // not from an unknown member.
    EXPECT_EQ(through->Invoke(1, DispatchKind::PropertyGet, none, &result), E_UNEXPECTED);
}

TEST(TelnetHostList, SavingPutsTheHostFirstAndLeavesTheFtpSectionAlone) {
    keswin::testing::TempHome home;
    // There is no FakeSession in this test, so it registers the config module itself before it
    // uses the host list.
    ASSERT_EQ(keswin::testing::RegisterBuiltModule("config"), S_OK);
    // The FTP client writes the same file under its lower-case name.
    const auto file = files::UserDataDir() / "vlhost32.ini";
    // The section holds a comment line and an entry of a different shape, so a save that parsed
    // and rewrote it would be likely to change its bytes.
    const std::string ftp = "[FTP Hosts]\r\nftp.example=1,anonymous,,21\r\n; keep me\r\nother=2\r\n";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(file, std::ios::binary)
        << ftp
        << "[Telnet Communication Hosts]\r\nalpha=1,0,0,Default\r\nbeta=0,1,1,2323\r\n"
           "gamma=1,1,0,23\r\n";
    const auto entries = CTelnetHostList::Load();
    ASSERT_EQ(entries.size(), 3u);
    // Load keeps the order of the file and leaves the options as text; LoadHostEntry is what takes
    // them apart.
    EXPECT_EQ(entries[1], (CTelnetHostList::Entry{"beta", "0,1,1,2323"}));

    TelnetOptions beta;
    // In "0,1,1,2323" the first field is auto connect, the two in the middle are the modes and the
    // last is the port.
    LoadHostEntry(entries[1].second, beta);
    EXPECT_FALSE(beta.auto_connect);
    EXPECT_EQ(beta.char_mode, 1);
    EXPECT_EQ(beta.break_mode, 1);
    EXPECT_EQ(beta.port_number, "2323");
    TelnetOptions fresh;
    fresh.char_mode = 1;
    // With no entry the options go back to their defaults: the char_mode of 1 set just before
    // comes out as 0 in "1,0,0,Default".
    LoadHostEntry(std::nullopt, fresh);
    EXPECT_EQ(FormatHostEntry(fresh), "1,0,0,Default");

    beta.port_number = "992";
    // The host gamma is saved with beta's options and port 992, so its old "1,1,0,23" must become
    // "0,1,1,992" and move from third place to first. The others keep their order.
    ASSERT_TRUE(CTelnetHostList::Save("gamma", beta, entries));
    const std::string saved = ReadFile(file);
    EXPECT_EQ(saved.substr(0, ftp.size()), ftp) << saved;
    EXPECT_NE(
        saved.find(
            "[Telnet Communication Hosts]\r\ngamma=0,1,1,992\r\nalpha=1,0,0,Default\r\nbeta=0,1,1,2323\r\n"),
        std::string::npos)
        << saved;
    // Three entries, not four: the old line of gamma was replaced and not left beside the new one.
    EXPECT_EQ(CTelnetHostList::Load().size(), 3u);
}

TEST(TelnetHostList, AnOlderEntryOfTheHostInOtherLettersDoesNotOverwriteItsNewOptions) {
    keswin::testing::TempHome home;
    ASSERT_EQ(keswin::testing::RegisterBuiltModule("config"), S_OK);
    // The name is in capitals here and in small letters in the test above, and the list must find
    // the file under both.
    const auto file = files::UserDataDir() / "VLHOST32.INI";
    std::ofstream(file, std::ios::binary)
        << "[Telnet Communication Hosts]\r\nalpha=1,0,0,Default\r\nMainframe=0,0,0,23\r\n";
    TelnetOptions chosen;
    chosen.port_number = "2323";
    // The new options are the defaults with port 2323, while the old entry under "Mainframe" has
    // 0,0,0,23. The names differ in case alone, so they count as one host.
    ASSERT_TRUE(CTelnetHostList::Save("mainframe", chosen, CTelnetHostList::Load()));
    // One entry is left for the host, with the new spelling and options. The old one must neither
    // stay as a duplicate nor bring back its port 23.
    EXPECT_EQ(CTelnetHostList::Load(),
              (std::vector<CTelnetHostList::Entry>{{"mainframe", "1,0,0,2323"}, {"alpha", "1,0,0,Default"}}));
}

}  // namespace
}  // namespace keswin::telnet
