// The FTP transfer object of an emulator session, driven as a session's macro drives it: the host
// program's open request is played by the test, which opens a session manager the way the FTP
// document does (the profile, the emulator session's event manager, "XferSetFTPManager"), against
// the two real servers and a host scripted for the waits.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>

#include "file_bytes.h"
#include "ftp/engine/session/attach_profile.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/transfer/xfer_ob.h"
#include "peer_process.h"
#include "platform/com_creation.h"
#include "platform/message_loop.h"
#include "scripted_host.h"
#include "scripted_ui.h"
#include "service_modules.h"
#include "session_fixture.h"
#include "temp_home.h"
#include "utility/pumping_wait.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::ScriptedUi;
using testing::WriteAll;

/// An FTP session as the host program opens it for a transfer object.
struct OpenedSession {
    ScriptedUi ui;
    std::unique_ptr<CFTPManager> manager;
    std::string profile;
};

/// The host program: its open request makes an `OpenedSession`, attached at once or on the next
/// turn of the loop; posted callbacks run on the message loop.
class OpeningHost final : public keswin::testing::RecordingHost {
public:
    bool OpenModuleSession(std::string_view module, IEventManager* events, std::uint16_t,
                           std::string_view profile) override {
        ++opens;
        if (module != "FTP" || refuse) return false;
        auto session = std::make_unique<OpenedSession>();
        session->manager = std::make_unique<CFTPManager>(session->ui);
        session->profile = std::string(profile);
        in_command_mode = session->manager->Options().ftp_mode == kCommandMode;
        OpenedSession* opened = session.get();
        sessions.push_back(std::move(session));
        auto attach = [opened, events = ComPtr<IEventManager>(events)] {
            CFTPManager& manager = *opened->manager;
            manager.SetAttachData(DecodeAttachProfile(opened->profile));
            manager.SetEventManager(events.Get());
            manager.SetAttached(true);
            manager.AttachView();
            EventHandle event = 0;
            events->GetEvent(&event, "XferSetFTPManager");
            EventBlock block{0, reinterpret_cast<std::intptr_t>(&manager), 0};
            events->Fire(event, 0, &block);
        };
        if (attach_later)
            PostCallback(attach);
        else
            attach();
        return true;
    }
    void PostCallback(std::function<void()> f) override {
        auto* loop = MessageLoop::Current();
        target_.Post(std::move(f), loop);
    }
    void EnableModeless(bool enable) override { modeless.push_back(enable); }
    std::filesystem::path GetFolder(int kind, const std::filesystem::path& folder) override {
        return kind == 0 && !file_folder.empty() ? file_folder : folder;
    }

    /// Ends a session as its window's close does.
    void CloseSession(std::size_t index) { sessions.at(index)->manager.reset(); }

    std::vector<std::unique_ptr<OpenedSession>> sessions;
    std::vector<bool> modeless;
    int opens = 0;
    bool attach_later = false;
    bool refuse = false;
    bool in_command_mode = false;
    /// The program's folder for file dialogs.
    std::filesystem::path file_folder;

private:
    /// Runs posted functions on the loop.
    class Target final : public MessageTarget {
    public:
        Target() : id_(RegisterMessage("FtpTestCallback")) {}
        void Post(std::function<void()> f, MessageLoop*) {
            queue_.push_back(std::move(f));
            PostMessage(Id(), Message{id_, 0, 0, nullptr});
        }
        std::intptr_t HandleMessage(Message& message) override {
            if (message.id == id_ && !queue_.empty()) {
                auto f = std::move(queue_.front());
                queue_.pop_front();
                f();
            }
            return 0;
        }

    private:
        MessageId id_;
        std::deque<std::function<void()>> queue_;
    } target_;
};

class XferObFixture {
public:
    XferObFixture() {
        Registry::ResetForTesting();
        EXPECT_EQ(keswin::testing::RegisterBuiltModule("Wendle"), S_OK);
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        InstallHostApplication(&host);
        object = MakeComObject<CXferOb>(nullptr);
        object->Initialize(events.Get(), nullptr, nullptr, 0, 0);
    }
    ~XferObFixture() {
        object = nullptr;
        host.sessions.clear();
        InstallHostApplication(nullptr);
        events = nullptr;
        Registry::ResetForTesting();
    }
    /// Runs `f` on the loop after `delay`, while a command waits.
    void Later(std::chrono::milliseconds delay, std::function<void()> f) {
        later_.push_back(std::make_unique<Timer>(delay, std::move(f)));
    }

    keswin::testing::TempHome home;
    MessageLoop loop;
    OpeningHost host;
    ComPtr<IEventManager> events;
    ComPtr<CXferOb> object;

private:
    class Timer final : public MessageTarget {
    public:
        Timer(std::chrono::milliseconds delay, std::function<void()> f) : f_(std::move(f)) {
            SetTimer(Id(), 1, delay);
        }
        std::intptr_t HandleMessage(Message& message) override {
            if (message.id == WM_TIMER) {
                KillTimer(Id(), 1);
                if (f_) std::exchange(f_, {})();
            }
            return 0;
        }

    private:
        std::function<void()> f_;
    };
    std::vector<std::unique_ptr<Timer>> later_;
};

TEST(XferOb, AnswersTheTransferHostAndScriptsAsTheFtpMethod) {
    XferObFixture f;
    CXferOb& ob = *f.object;
    int value = -1;
    EXPECT_EQ(ob.QueryCapability(&value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(ob.GetState(&value), 0);
    EXPECT_EQ(value, kXferIdle);
    EXPECT_EQ(ob.ShowProperties(0), 1);
    EXPECT_EQ(ob.IsCommandHandled(11101), 1);
    EXPECT_EQ(ob.IsCommandHandled(11102), 1);
    EXPECT_EQ(ob.IsCommandHandled(1101), 0);
    EXPECT_EQ(CXferOb::MemberCount(), 35);

    struct Menu final : ITransferMenu {
        void InsertItem(int command, std::string_view text) override { inserted.emplace_back(command, text); }
        void RemoveItem(int command) override { removed.push_back(command); }
        std::vector<std::pair<int, std::string>> inserted;
        std::vector<int> removed;
    } menu;
    EXPECT_EQ(ob.InsertMenuItems(&menu), 0);
    EXPECT_EQ(menu.inserted,
              (std::vector<std::pair<int, std::string>>{{11101, "FTP &Drag and Drop...\tAlt+D"},
                                                        {11102, "FTP C&ommand Mode..\tAlt+Y"}}));
    EXPECT_EQ(menu.removed, (std::vector<int>{1101, 1106, 1104}));
    EXPECT_EQ(ob.InsertMenuItems(nullptr), 1);

    // Through automation, as a script calls it.
    auto call = [&](const char* name, DispatchKind kind, std::vector<Variant> args = {}) {
        DispId id = 0;
        EXPECT_EQ(ob.GetIDOfName(name, &id), S_OK) << name;
        Variant result;
        EXPECT_EQ(ob.Invoke(id, kind, args, &result), S_OK) << name;
        return result;
    };
    EXPECT_EQ(call("ProtocolName", DispatchKind::PropertyGet).ToString(), "FTP");
    call("Setup", DispatchKind::Method,
         {Variant(std::string(" HostName = Ftp.Example.COM , UserName=Tester,, =x, junk,"
                              "UserPassword=  Se Cret, AutoConnect=TRUE"))});
    // Keys and the host name are case-blind; a user name and a password keep their case.
    EXPECT_EQ(ob.Profile().host_name, "ftp.example.com");
    EXPECT_EQ(ob.Profile().user_name, "Tester");
    EXPECT_EQ(ob.Profile().password, "Se Cret");
    EXPECT_EQ(call("FTPHostName", DispatchKind::PropertyGet).ToString(), "ftp.example.com");
    EXPECT_EQ(call("FTPUserName", DispatchKind::PropertyGet).ToString(), "Tester");
    // A password is never read back, whoever set it.
    EXPECT_EQ(call("FTPUserPassword", DispatchKind::PropertyGet).ToString(), "");
    call("FTPUserPassword", DispatchKind::PropertyPut, {Variant(std::string("Other"))});
    EXPECT_EQ(ob.Profile().password, "Other");
    EXPECT_EQ(call("FTPUserPassword", DispatchKind::PropertyGet).ToString(), "");
    // Auto-connect belongs to an attached session: without one it reads FALSE and a write is lost.
    EXPECT_FALSE(call("FTPAutoConnect", DispatchKind::PropertyGet).ToBool());
    // Setup clears what it does not set.
    call("Setup", DispatchKind::Method, {Variant(std::string("username=me"))});
    EXPECT_EQ(ob.Profile().host_name, "");
    EXPECT_EQ(ob.Profile().password, "");
    EXPECT_TRUE(call("OrliskEnableCRLFHandling", DispatchKind::PropertyGet).ToBool());
    EXPECT_TRUE(call("OrliskPromptBeforeOverwrite", DispatchKind::PropertyGet).ToBool());
    EXPECT_EQ(call("KermitPacketSize", DispatchKind::PropertyGet).ToInt(), 0);
    EXPECT_FALSE(call("SendFile", DispatchKind::Method, {Variant(std::string("x"))}).ToBool());
    // Without a host name nothing is opened.
    EXPECT_FALSE(call("Command", DispatchKind::Method, {Variant(std::string("pwd"))}).ToBool());
    EXPECT_EQ(f.host.opens, 0);
    // Every return gives the program its windows back.
    ASSERT_FALSE(f.host.modeless.empty());
    EXPECT_TRUE(f.host.modeless.back());
}

TEST(XferObProfile, TravelsWholeWhateverItHolds) {
    CHostEntry entry;
    entry.host_name = "host 21";
    entry.user_name = "a:b";
    entry.password = "p,w 12:";
    entry.account = "";
    const auto back = DecodeAttachProfile(EncodeAttachProfile(entry));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->host_name, entry.host_name);
    EXPECT_EQ(back->user_name, entry.user_name);
    EXPECT_EQ(back->password, entry.password);
    for (const char* bad : {"", "FTPHOST1:", "FTPHOST1:9:abc", "FTPHOST1:1:a1:b1:c1:dx", "other"})
        EXPECT_FALSE(DecodeAttachProfile(bad)) << bad;
}

/// What a macro recorder receives from the session ("RecordRawCommandEvent").
class RecordedLines final : public CEventHandler {
public:
    explicit RecordedLines(IEventManager* events) : subscription_(events, "RecordRawCommandEvent", this, 0) {}
    int Dispatch(EVENT_RECORD* record) override {
        const auto* block = static_cast<EventBlock*>(record->param);
        text += reinterpret_cast<const char*>(block->arg);
        return 1;
    }
    std::string text;

private:
    CEventObject subscription_;
};

/// Runs recorded macro lines ("    Transfer.Name = \"v\"", "    Transfer.Command \"c\"") on an object,
/// as the script engine would; the results of the commands in order.
std::vector<bool> Replay(CXferOb& ob, std::string_view text) {
    std::vector<bool> results;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find("\r\n", at);
        const std::string line(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
        const auto open = line.find('"');
        if (open == std::string::npos) continue;
        std::string value;
        for (std::size_t i = open + 1; i + 1 < line.size(); ++i) {
            value += line[i];
            if (line[i] == '"') ++i;  // a doubled quote stands for one
        }
        const std::string head = line.substr(0, open);
        DispId id = 0;
        if (head.find("Transfer.Command") != std::string::npos) {
            results.push_back(ob.Command(value));
        } else if (const auto dot = head.find("Transfer."), eq = head.find(" = ");
                   dot != std::string::npos && eq != std::string::npos &&
                   ob.GetIDOfName(head.substr(dot + 9, eq - dot - 9), &id) == S_OK) {
            std::vector<Variant> args{Variant(value)};
            ob.Invoke(id, DispatchKind::PropertyPut, args, nullptr);
        }
    }
    return results;
}

struct PeerKind {
    const char* name;
};

class XferObPeers : public ::testing::TestWithParam<PeerKind> {};

TEST_P(XferObPeers, CommandsOfAMacroRunOnTheSessionItOpensAndEachGivesItsOwnResult) {
    keswin::testing::TempDir root, work, local;
    auto peer = testing::StartPeer(GetParam().name, root.Path(), work.Path());
    ASSERT_TRUE(peer.process.Running()) << peer.process.Error();
    WriteAll(peer.folder / "a", "alpha\n");
    XferObFixture f;
    keswin::testing::TempDir dialogs;
    f.host.file_folder = dialogs.Path();
    RecordedLines recorded(f.events.Get());
    CXferOb& ob = *f.object;
    const std::string host_name = "127.0.0.1 " + std::to_string(peer.process.Port());
    ob.Setup("hostname=" + host_name + ",username=" + peer.user + ",userpassword=" + peer.password);

    // The first command opens the session (in command mode), waits for its logon, then runs.
    EXPECT_TRUE(ob.Command("cd " + (peer.host_folder.empty() ? std::string("/") : peer.host_folder)));
    ASSERT_EQ(f.host.opens, 1);
    EXPECT_TRUE(f.host.in_command_mode);
    CFTPManager* manager = ob.Manager();
    ASSERT_NE(manager, nullptr);
    int state = 0;
    ob.GetState(&state);
    EXPECT_EQ(state, kXferWithSession);
    // The session starts in the program's folder for files.
    EXPECT_EQ(manager->LocalFolder(), dialogs.Path());
    // Local names are the session's own.
    ASSERT_TRUE(ob.Command("lcd \"" + local.Path().string() + "\""));
    EXPECT_TRUE(ob.Command("get a"));
    EXPECT_EQ(ReadAll(local.Path() / "a"), "alpha\r\n");
    // Failures and lines that start no operation end too, each with its own result.
    EXPECT_FALSE(ob.Command("delete nosuch"));
    EXPECT_TRUE(ob.Command("pwd"));
    EXPECT_FALSE(ob.Command("cd nosuch"));
    EXPECT_TRUE(ob.Command("binary"));
    EXPECT_FALSE(ob.Command("nosuchcommand"));
    EXPECT_FALSE(ob.Command("lcd /no/such/folder"));
    EXPECT_FALSE(ob.Command("get"));
    EXPECT_TRUE(ob.Command("put a copy"));
    EXPECT_EQ(ReadAll(peer.folder / "copy"), "alpha\r\n");
    EXPECT_EQ(f.host.opens, 1);

    // When the session ends the object forgets it; the next command opens another.
    f.host.CloseSession(0);
    ob.GetState(&state);
    EXPECT_EQ(state, kXferIdle);
    EXPECT_EQ(ob.Manager(), nullptr);
    EXPECT_TRUE(ob.Command("pwd"));
    EXPECT_EQ(f.host.opens, 2);
    // The program's windows are given back after every command.
    EXPECT_TRUE(f.host.modeless.back());

    // The recorded session holds no password, and replays: its logon takes the password from the
    // stored profile of that host.
    EXPECT_EQ(recorded.text.find(peer.password), std::string::npos) << recorded.text;
    EXPECT_NE(recorded.text.find("    Transfer.FTPUserPassword = \"\"\r\n"), std::string::npos);
    EXPECT_NE(recorded.text.find("    Transfer.Command \"Get a "), std::string::npos) << recorded.text;
    EXPECT_NE(recorded.text.find("a' copy\"\r\n"), std::string::npos) << recorded.text;
    f.host.CloseSession(1);
    {
        CHostList stored;
        stored.Load();
        stored.InsertOrUpdate({"stored", host_name, peer.user, peer.password, "", "", "", {}});
        ASSERT_TRUE(stored.Save());
    }
    fs::remove(local.Path() / "a");
    fs::remove(peer.folder / "copy");
    ComPtr<CXferOb> replayed = MakeComObject<CXferOb>(nullptr);
    replayed->Initialize(f.events.Get(), nullptr, nullptr, 0, 0);
    const std::string macro = recorded.text;  // the replay records too
    const std::vector<bool> results = Replay(*replayed, macro);
    EXPECT_FALSE(results.empty());
    EXPECT_EQ(ReadAll(local.Path() / "a"), "alpha\r\n");
    EXPECT_EQ(ReadAll(peer.folder / "copy"), "alpha\r\n");
    EXPECT_EQ(f.host.opens, 3);
    replayed = nullptr;
}

INSTANTIATE_TEST_SUITE_P(RealServers, XferObPeers,
                         ::testing::Values(PeerKind{"vsftpd"}, PeerKind{"pyftpdlib"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A host that takes the connection and says nothing: the logon hangs until something ends it.
class SilentLogon : public ::testing::Test {
protected:
    void SetUp() override {
        f_.object->Setup("hostname=" + host_.Address() + ",username=u,userpassword=p");
        f_.host.attach_later = true;
    }
    bool CommandEndsFalse() {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = f_.object->Command("pwd");
        // Well before the object's own limit for a logon.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        return !ok;
    }
    testing::ScriptedHost host_;
    XferObFixture f_;
};

TEST_F(SilentLogon, AResetEndsTheLogonWait) {
    f_.Later(std::chrono::milliseconds(300), [this] { f_.object->Abort(); });
    EXPECT_TRUE(CommandEndsFalse());
    EXPECT_EQ(f_.host.opens, 1);
}

TEST_F(SilentLogon, AScriptAbortEndsTheLogonWait) {
    f_.Later(std::chrono::milliseconds(300), [this] { AbortScript(f_.events.Get()); });
    EXPECT_TRUE(CommandEndsFalse());
    ResetScriptAbort(f_.events.Get());
}

TEST_F(SilentLogon, TheSessionsCloseEndsTheLogonWaitAndTheObjectForgetsIt) {
    f_.Later(std::chrono::milliseconds(300), [this] { f_.host.CloseSession(0); });
    EXPECT_TRUE(CommandEndsFalse());
    EXPECT_EQ(f_.object->Manager(), nullptr);
}

TEST(XferObWaits, AScriptAbortDuringACommandAbortsItsOperation) {
    testing::ScriptedHost host;
    XferObFixture f;
    f.object->Setup("hostname=" + host.Address() + ",username=u,userpassword=p");
    // The logon, answered by the test on the loop.
    f.Later(std::chrono::milliseconds(200), [&] {
        ASSERT_TRUE(host.Accept());
        host.Send("220 ready\r\n");
        host.Expect("USER");
        host.Send("331 password\r\n");
        host.Expect("PASS");
        host.Send("230 in\r\n");
        host.Expect("SYST");
        host.Send("215 UNIX Type: L8\r\n");
    });
    // The first command changes to a folder whose reply does not come: the abort ends the wait.
    f.Later(std::chrono::milliseconds(1500), [&] { AbortScript(f.events.Get()); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(f.object->Command("cd slow"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    ResetScriptAbort(f.events.Get());
    ASSERT_NE(f.object->Manager(), nullptr);
    // The aborted command ends with the host's late reply, and the next line runs on its own.
    EXPECT_EQ(host.Expect("CWD slow"), "CWD slow");
    host.Send("250 changed\r\n");
    EXPECT_TRUE(f.loop.RunUntil([&] { return f.object->Manager()->IsIdle(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(f.object->Command("pwd"));
}

}  // namespace
}  // namespace keswin::ftp
