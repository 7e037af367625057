/*
 * Runs the IND$FILE transfer method against a fake session, with no windows. The method's requests
 * travel as messages to FakeSession, whose on_start hook plays the host's part by sending
 * notifications back, directly or posted through Notifier, on the same message loop. SendFiles and
 * ReceiveFiles handle messages while they wait for the transfer to end, so the hook has to be set
 * before the call. The remaining tests check the method's settings, their saving and loading, and
 * the fitting of TSO block sizes. The registry is shared by the process, so the fixture resets it
 * before and after each test.
 */
#include "transfer/orlisk/xfer_orlisk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "emulator3270/engine/orlisk_transfer_request.h"
#include "interfaces/orlisk_transfer.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "transfer/framework/xfer_ob.h"
#include "transfer/orlisk/tso_block_size.h"

namespace keswin::orlisk {
namespace {

using tn3270::OrliskTransferRequest;

/// The 3270 session window as the method sees it: records the requests, answers the command
/// query as the engine does, and plays the session's notifications that the test asks for.
class FakeSession final : public MessageTarget {
public:
    std::intptr_t HandleMessage(Message& message) override {
        if (message.id == RegisterMessage(kWmOrliskStartTransfer)) {
            const auto* block = message.Get<OrliskRequestBlock>();
            // The request is decoded into an object of its own and recorded before the hook runs,
            // so a test can inspect it long after the message is gone.
            starts.push_back(*OrliskTransferRequest::FromBytes(*block));
            // Calling an empty std::function throws, so a test that sets no hook gets no reply to
            // its start.
            if (on_start) on_start(starts.back());
        } else if (message.id == RegisterMessage(kWmOrliskGetCommand)) {
            auto* query = message.Get<OrliskCommandQuery>();
            *query->command =
                tn3270::BuildOrliskCommand(*OrliskTransferRequest::FromBytes(query->block), true);
        } else if (message.id == RegisterMessage(kWmOrliskGeneral)) {
            // Codes are kept in order of arrival, which lets a test tell a batch that ended
            // normally from one that was aborted.
            generals.push_back(message.Get<OrliskGeneralRequest>()->code);
        }
        return 0;
    }
    std::vector<OrliskTransferRequest> starts;
    std::vector<int> generals;
    std::function<void(const OrliskTransferRequest&)> on_start;
};

/// Posts a notification to the method as the session does, after the current message.
class Notifier final : public MessageTarget {
public:
    explicit Notifier(CXferOrlisk& method) : method_(method) {}
    // The type travels in wparam and the value in lparam, and HandleMessage below unpacks them for
    // Notify. Going through the queue means the method has finished handling its current message
    // before it hears the answer.
    void Post(int type, std::intptr_t a = 0) {
        PostMessage(Id(), Message{WM_USER, static_cast<std::uintptr_t>(type), a, nullptr});
    }
    std::intptr_t HandleMessage(Message& message) override {
        method_.Notify(static_cast<int>(message.wparam), message.lparam, 0);
        return 0;
    }

private:
    CXferOrlisk& method_;
};

class OrliskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(keswin::testing::RegisterBuiltModule("Wendle"), S_OK);
        ASSERT_EQ(keswin::testing::RegisterBuiltModule("config"), S_OK);
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(events);
        ASSERT_EQ(method.Initialize(session.Id(), events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
    }
    void TearDown() override { Registry::ResetForTesting(); }
    /// Handles every message posted so far: the method posts its requests to the session, and a
    /// call may return before the session has had them.
    void Drain() {
        // Relies on messages being handled in the order they were posted: when the marker has been
        // seen, those posted before it have been handled too. The marker lives on this stack, so
        // the loop must not return before that; after 30 seconds the wait is reported as a
        // failure.
        struct Marker final : MessageTarget {
            bool seen = false;
            std::intptr_t HandleMessage(Message&) override {
                seen = true;
                return 0;
            }
        } marker;
        PostMessage(marker.Id(), Message{WM_USER, 0, 0, nullptr});
        ASSERT_TRUE(loop.RunUntil([&] { return marker.seen; }, std::chrono::seconds(30)));
    }
    std::string File(const std::string& name, std::size_t size = 10) {
        const auto path = dir.Path() / name;
        // The stream is a temporary and closes at the end of the statement, so the content is in
        // the file before the path is returned.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return path.string();
    }

    keswin::testing::TempHome home;
    keswin::testing::TempDir dir;
    MessageLoop loop;
    FakeSession session;
    ComPtr<IEventManager> events;
    CXferOrlisk method;
    // Keeps a reference to method, so it has to be declared after it.
    Notifier notifier{method};
};

TEST_F(OrliskTest, BatchOfTwoPostsBothFilesThenEndsTheBatch) {
    // Each start is answered with one "next file", so two files give start, next, start, next, and
    // the second answer finds nothing left and ends the batch.
    session.on_start = [&](const OrliskTransferRequest&) { notifier.Post(kXferNotifyNextFile); };
    const std::string a = File("a.txt"), b = File("report.txt");
    // A bar separates the local files. The empty host name makes the method derive one for each
    // from the file's own name.
    EXPECT_TRUE(method.SendFiles(a + "|" + b, ""));
    // SendFiles may return while the batch-done request is still waiting in the queue; without
    // draining, the check of the general requests could run too soon.
    Drain();
    ASSERT_EQ(session.starts.size(), 2u);
    EXPECT_EQ(session.starts[0].host_file, "a.txt");
    EXPECT_EQ(session.starts[0].local_file, a);
    EXPECT_FALSE(session.starts[0].keep_command_position);
    EXPECT_EQ(session.starts[1].host_file, "report.txt");
    // The second command goes where the first one was typed, while the first start above has this
    // flag off.
    EXPECT_TRUE(session.starts[1].keep_command_position);
    EXPECT_TRUE(session.starts[1].send);
    EXPECT_EQ(session.generals, std::vector<int>{kOrliskBatchDone});
    EXPECT_EQ(method.Mode(), kXferIdle);
}

TEST_F(OrliskTest, AnAbortBetweenTwoFilesEndsTheWholeBatch) {
    // The first file ends and the method starts the second; the user's Abort is handled before
    // the session has taken that start.
    session.on_start = [&](const OrliskTransferRequest& request) {
        if (request.keep_command_position) return;  // only the first file types its command afresh
        // Notify and Abort are called directly, not posted, so both happen while the session is
        // still handling the first start. The second start is then in the queue at most, and the
        // abort has to keep it from being delivered.
        method.Notify(kXferNotifyNextFile, 0, 0);
        method.Abort();
    };
    const std::string a = File("a.txt"), b = File("b.txt");
    EXPECT_FALSE(method.SendFiles(a + "|" + b, ""));
    Drain();
    ASSERT_EQ(session.starts.size(), 1u) << "the second file never reaches the session";
    EXPECT_EQ(method.Mode(), kXferIdle);
    EXPECT_EQ(method.Result(), kXferResultFailed);
    // Exactly one abort and no batch-done: an aborted batch is not also reported as finished.
    EXPECT_EQ(session.generals, std::vector<int>{kOrliskAbort});
}

TEST_F(OrliskTest, EveryFailedEndMakesTheCallFail) {
    struct Case {
        const char* name;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"failure", [&] { notifier.Post(kXferNotifyFinished, kXferResultFailed); }},
        // The session's success after an abort does not turn it into a success.
        {"abort then success",
         [&] {
             // The abort takes effect at once and the success arrives later as a message, so the
             // method has to remember that the transfer was aborted.
             method.Abort();
             notifier.Post(kXferNotifyFinished, kXferResultOk);
         }},
        {"user abort", [&] { method.OnUserAbort(); }},
    };
    const std::string a = File("a.txt");
    for (const auto& c : cases) {
        // One method object serves all the cases, so each of them also shows that the one before
        // left it ready to start again. The hook refers to the loop's own case and is replaced on
        // each pass.
        session.on_start = [&](const OrliskTransferRequest&) { c.play(); };
        EXPECT_FALSE(method.SendFiles(a, "HOST.A")) << c.name;
        EXPECT_EQ(method.Result(), kXferResultFailed) << c.name;
        EXPECT_EQ(method.Mode(), kXferIdle) << c.name;
    }
    // An abort reaches the session as general request 1.
    EXPECT_NE(std::find(session.generals.begin(), session.generals.end(), kOrliskAbort),
              session.generals.end());
}

TEST_F(OrliskTest, RetryLimitsStopTheTransfer) {
    const std::string a = File("a.txt", 100000);
    struct Case {
        int stops_at;
        bool progress_between;
    };
    // Total limit 20: the 21st retry stops. With no byte moved between them, the 12th does
    // (consecutive limit 10; the first retry only records the count).
    for (const Case c : {Case{21, true}, Case{12, false}}) {
        int delivered = 0;
        std::function<void()> next;
        // A local class cannot capture variables, so it is given a pointer to the step. Each step
        // posts the next one, so every retry is handled as a message of its own.
        struct Chain final : MessageTarget {
            std::function<void()>* step;
            std::intptr_t HandleMessage(Message&) override {
                (*step)();
                return 0;
            }
        } chain;
        chain.step = &next;
        next = [&] {
            // Ends the chain once the method has stopped the transfer; without it the steps would
            // go on posting and the count would run past the limit.
            if (method.Mode() == kXferIdle) return;
            // Reported before the retry, so that the retries do not count as consecutive. Then the
            // total limit is what stops the transfer, 20 + 1 = 21, instead of 10 + 2 = 12.
            if (c.progress_between) method.Notify(kXferNotifyBytes, 1, 0);
            ++delivered;
            method.Notify(kXferNotifyRetry, 0, 0);
            PostMessage(chain.Id(), Message{WM_USER, 0, 0, nullptr});
        };
        session.on_start = [&](const OrliskTransferRequest&) {
            PostMessage(chain.Id(), Message{WM_USER, 0, 0, nullptr});
        };
        EXPECT_FALSE(method.SendFiles(a, "A"));
        EXPECT_EQ(delivered, c.stops_at);
        EXPECT_EQ(session.generals.back(), kOrliskAbort);
    }
}

TEST_F(OrliskTest, DerivedHostNamesMustBeUsableTypedNamesStay) {
    session.on_start = [&](const OrliskTransferRequest&) { notifier.Post(kXferNotifyNextFile); };
    // A space, a semicolon and parentheses each make a derived name unusable. The files really are
    // created, so the refusal is due to the name and not to a missing file.
    for (const char* bad : {"two words.txt", "semi;colon", "paren(x)"}) {
        EXPECT_FALSE(method.SendFiles(File(bad), "")) << bad;
    }
    // The rules for derived names depend on the environment, and under CMS a "#" is refused. The
    // setting stays for the typed name below, whose spaces are accepted.
    method.SetOrliskHostEnvironment("cms");
    EXPECT_FALSE(method.SendFiles(File("a#b"), ""));
    EXPECT_TRUE(session.starts.empty());
    // What the user typed goes as it is.
    EXPECT_TRUE(method.SendFiles(File("a#b"), "PROFILE EXEC A"));
    ASSERT_EQ(session.starts.size(), 1u);
    EXPECT_EQ(session.starts[0].host_file, "PROFILE EXEC A");
    EXPECT_EQ(session.starts[0].environment, OrliskTransferRequest::kCms);
}

TEST_F(OrliskTest, NamesLongerThanTheirFieldsAreRefusedNotCut) {
    session.on_start = [&](const OrliskTransferRequest&) { notifier.Post(kXferNotifyNextFile); };
    // Pads the name so that the full path has exactly 260 characters: a folder path of 20
    // characters leaves 260 - 20 - 1 = 239 letters, the 1 being the slash.
    const std::string local_260 =
        (dir.Path() / std::string(260 - dir.Path().string().size() - 1, 'n')).string();
    ASSERT_EQ(local_260.size(), 260u);
    EXPECT_TRUE(method.ReceiveFiles("HOST.FILE", local_260));
    ASSERT_EQ(session.starts.size(), 1u);
    EXPECT_EQ(session.starts[0].local_file, local_260);
    // 261 characters, one more than fits, must give a refusal; the unchanged count of starts below
    // shows that no shortened name went out. The same goes for a host name of 65.
    EXPECT_FALSE(method.ReceiveFiles("HOST.FILE", local_260 + "x"));
    EXPECT_FALSE(method.SendFiles(File("a.txt"), std::string(65, 'H')));
    EXPECT_EQ(session.starts.size(), 1u);
    // A receive without a local name goes to the default folder under the host's name.
    EXPECT_TRUE(method.ReceiveFiles("HOST.TWO", ""));
    EXPECT_EQ(session.starts.back().local_file.substr(session.starts.back().local_file.rfind('/') + 1),
              "HOST.TWO");
}

TEST_F(OrliskTest, ADialogsDataSetDoesNotStayForTheNextSend) {
    session.on_start = [&](const OrliskTransferRequest&) { notifier.Post(kXferNotifyNextFile); };
    // Put straight into the template, as a dialog would leave it. A send with a typed host name
    // must not pick it up.
    method.Template().data_set = "MYLIB.CNTL";
    EXPECT_TRUE(method.SendFiles(File("a.txt"), "MEMBER"));
    ASSERT_EQ(session.starts.size(), 1u);
    EXPECT_EQ(session.starts[0].data_set, "");
}

TEST_F(OrliskTest, AStartThatCannotBePostedFailsAtOnce) {
    CXferOrlisk lonely;
    // Session id 0 names no window, so the start cannot be posted and no notification will ever
    // come. The call has to return false by itself instead of waiting for one.
    ASSERT_EQ(lonely.Initialize(0, events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
    EXPECT_FALSE(lonely.SendFiles(File("a.txt"), "A"));
    EXPECT_EQ(lonely.Result(), kXferResultFailed);
    EXPECT_EQ(lonely.Mode(), kXferIdle);
}

TEST_F(OrliskTest, HostCommandPreviewMasksThePassword) {
    method.Template().host_file = "USER.DATA";
    method.Template().password = "SECRET";
    // No transfer runs here: the method sends its template to the session as a query, and
    // FakeSession fills in the command during the call.
    EXPECT_EQ(method.GetHostCommand(true), "IND$FILE PUT USER.DATA\\****** ASCII CRLF");
}

TEST_F(OrliskTest, PropertiesAcceptOnlyTheirRanges) {
    ComPtr<xfer::CXferOb> ob = MakeComObject<xfer::CXferOb>(
        xfer::XferObDescription{"ORLISK", [] { return std::make_unique<CXferOrlisk>(); }});
    auto& m = ob->Method();
    EXPECT_EQ(ob->ProtocolName(), "ORLISK");
    EXPECT_EQ(m.GetOrliskHostEnvironment(), "TSO");
    // A number outside the accepted range is not taken over: 5 reads back as 40 and a packet size
    // of 33 as 8, while 600 is kept.
    m.SetOrliskStartupTimeout(5);
    EXPECT_EQ(m.GetOrliskStartupTimeout(), 40);
    m.SetOrliskStartupTimeout(600);
    EXPECT_EQ(m.GetOrliskStartupTimeout(), 600);
    m.SetOrliskPacketSize(33);
    EXPECT_EQ(m.GetOrliskPacketSize(), 8);
    m.SetOrliskHostEnvironment("cics");
    EXPECT_EQ(m.GetOrliskHostEnvironment(), "CICS");
    // An unknown word leaves the earlier choice in place. Known ones are accepted in any case and
    // read back in one fixed spelling, so even "Cylinders" becomes "cylinder".
    m.SetOrliskHostEnvironment("MVS");
    EXPECT_EQ(m.GetOrliskHostEnvironment(), "CICS");
    m.SetOrliskRecordFormat("VARIABLE");
    EXPECT_EQ(m.GetOrliskRecordFormat(), "variable");
    m.SetOrliskLocalFileFormat("Binary");
    EXPECT_EQ(m.GetOrliskLocalFileFormat(), "binary");
    m.SetOrliskTSOAllocationUnits("Cylinders");
    EXPECT_EQ(m.GetOrliskTSOAllocationUnits(), "cylinder");
    m.SetOrliskPromptBeforeOverwrite(false);
    EXPECT_FALSE(m.GetOrliskPromptBeforeOverwrite());
    EXPECT_TRUE(m.OverwriteWithoutPrompt());
    // Additional commands are cut to 260 characters, unlike file names, which are refused when
    // they are too long.
    m.SetOrliskAdditionalCommands(std::string(300, 'o'));
    EXPECT_EQ(m.GetOrliskAdditionalCommands().size(), 260u);
    m.SetOrliskLogicalRecordLength(-1);
    EXPECT_EQ(m.GetOrliskLogicalRecordLength(), 0);
    // Each call gives 1 for a command the method handles, so a sum of 3 means that it handles all
    // three.
    EXPECT_EQ(m.IsCommandHandled(1101) + m.IsCommandHandled(1104) + m.IsCommandHandled(1106), 3);
    EXPECT_EQ(m.IsCommandHandled(11102), 0);
    EXPECT_FALSE(ob->Command("anything"));
}

TEST_F(OrliskTest, SettingsSurviveASave) {
    const auto file = (dir.Path() / "session.vlw").string();
    {
        // The inner scope destroys the method and releases the configuration before the file is
        // read back. The values differ from what a new method has, such as packet size 16 against
        // 8, so a setting that was not loaded would show.
        CXferOrlisk saved;
        saved.SetOrliskHostEnvironment("CMS");
        saved.SetOrliskPacketSize(16);
        saved.SetOrliskAdditionalCommands("APPEND");
        saved.SetOrliskEnableCRLFHandling(false);
        saved.SetOrliskTSOBlockSize(6160);
        ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        ASSERT_TRUE(config);
        config->Open(file.c_str(), true, nullptr, "");
        EXPECT_EQ(saved.DoConfig(config.Get()), 1);
    }
    // A file that cannot be read becomes an empty text, which fails the searches below with a
    // clear message.
    const std::string text = files::ReadFile(file).value_or("");
    EXPECT_NE(text.find("[Xfer-Orlisk]"), std::string::npos) << text;
    EXPECT_NE(text.find("UserCommandline=APPEND"), std::string::npos) << text;
    CXferOrlisk loaded;
    ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    config->Open(file.c_str(), false, nullptr, "");
    // The same DoConfig call saves or loads, depending on how the configuration was opened: true
    // above for writing, false here for reading. Without a configuration it returns 0.
    EXPECT_EQ(loaded.DoConfig(config.Get()), 1);
    EXPECT_EQ(loaded.GetOrliskHostEnvironment(), "CMS");
    EXPECT_EQ(loaded.GetOrliskPacketSize(), 16);
    EXPECT_EQ(loaded.GetOrliskAdditionalCommands(), "APPEND");
    EXPECT_FALSE(loaded.GetOrliskEnableCRLFHandling());
    EXPECT_EQ(loaded.GetOrliskTSOBlockSize(), 6160);
    EXPECT_EQ(loaded.DoConfig(nullptr), 0);
}

TEST(TsoBlockSize, FollowsTheRecordFormat) {
    struct Case {
        int format, lrecl, block, want_block, want_lrecl;
    };
    // Fixed records need a whole number of records in the block. 1000 / 80 = 12.5 goes up to 13 *
    // 80 = 1040; 32760 / 80 = 409.5 would go up to 32800, above the limit of 32760, so it goes
    // down to 409 * 80 = 32720; 800 already fits.
    for (const Case c :
         {Case{COrliskRequest::kFixed, 80, 1000, 1040, 80},
          Case{COrliskRequest::kFixed, 80, 32760, 32720, 80}, Case{COrliskRequest::kFixed, 80, 800, 800, 80},
          Case{COrliskRequest::kVariable, 255, 100, 263, 255},
          Case{COrliskRequest::kVariable, 32761, 0, 32760, 32752},
          Case{COrliskRequest::kUndefined, 80, 1000, 1000, 80}}) {
        // Variable records need 8 bytes beyond the record length: 255 + 8 = 263 replaces a block
        // of 100. A length of 32761 is first cut to 32760 - 8 = 32752, which then asks for a block
        // of 32760. The undefined format leaves both numbers as they are.
        const TsoBlockSize got = AdjustTsoBlockSize(c.format, c.lrecl, c.block);
        EXPECT_EQ(got.block_size, c.want_block) << c.format << " " << c.lrecl << " " << c.block;
        EXPECT_EQ(got.lrecl, c.want_lrecl);
    }
}

}  // namespace
}  // namespace keswin::orlisk
