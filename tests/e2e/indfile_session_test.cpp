// IND$FILE through a whole 3270 session: a session file with the IND$FILE method opens a 3270
// document over the real Telnet method, logs on to the practice host with typed keys, and the
// session's Transfer object (what a macro's Transfer.SendFile reaches) moves files up and back in
// DFT (model 29) and CUT (model 21), in batches with the progress dialog, and meets the host's faults.

#include <QPointer>
#include <QProgressBar>
#include <csignal>

#include <sys/resource.h>

#include "indfile_session.h"
#include "platform/profile.h"

namespace keswin::tn3270 {
namespace {

// One way of transfer: `model` goes into the session file as OperLevel, `options` go to the
// practice host's command line, and `mode` is the text that the host's log must show for it.
struct ModeCase {
    const char* name;
    int model;
    std::vector<std::string> options;
    const char* mode;
};

class UpAndBack : public IndFileSessionTest, public ::testing::WithParamInterface<ModeCase> {};

// Sends each file up, receives it under a second local name and compares the bytes, all in one
// session, so a transfer that left the session in a bad state would also fail the files after it.
TEST_P(UpAndBack, EveryByteAnEmptyFileAndAccentedText) {
    const ModeCase& c = GetParam();
    IndFileHost host(home_.Path(), c.options);
    C3270Doc* document = OpenAndLogOn(host, c.model);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
    ASSERT_TRUE(transfer) << "the session has no transfer method";
    EXPECT_EQ(Call(transfer.Get(), "ProtocolName", {}, DispatchKind::PropertyGet).ToString(), "ORLISK");

    // More than 64 CUT frames of a 24 x 80 screen.
    const Bytes every = EveryByte(320);
    const Bytes accents = {'G', 'r', 0xFC, 0xDF, 'e',  ',', ' ',  'c',
                           'a', 'f', 0xE9, ' ',  0xC6, 'r', 0xF8, '\n'};
    struct File {
        const char* local;
        const char* host;
        const char* format;
        Bytes content;
    };
    const File files[] = {
        {"every.bin", "EVERY.BIN", "binary", every},
        {"empty.bin", "EMPTY.BIN", "binary", {}},
        {"accents.txt", "TEXT.DATA", "ANSI", accents},
    };
    for (const auto& f : files) {
        Put(transfer.Get(), "OrliskLocalFileFormat", Variant(f.format));
        // The properties stay set on the Transfer object from one file to the next, so both are
        // put for each file; otherwise the text file would go up with the binary settings of the
        // file before it.
        Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(std::string(f.format) != "binary"));
        WriteBytes(local_ / f.local, f.content);
        EXPECT_TRUE(
            Call(transfer.Get(), "SendFileAs", {Variant((local_ / f.local).string()), Variant(f.host)})
                .ToBool())
            << f.local << host.Log();
        EXPECT_TRUE(fs::exists(host.Folder() / f.host)) << f.host;
        // The copy gets a name of its own, so a receive that wrote nothing cannot pass by finding
        // the file that was sent.
        const fs::path back = local_ / (std::string(f.local) + ".back");
        EXPECT_TRUE(Call(transfer.Get(), "ReceiveFileAs", {Variant(f.host), Variant(back.string())}).ToBool())
            << f.host << host.Log();
        // A text goes up with CR LF for each line end and comes back as the host keeps it.
        Bytes expected;
        // Each LF of a text counts as two bytes here: the 16 bytes of accents.txt end in one LF,
        // so 17 are expected back. Binary files are expected unchanged, and the empty one stays
        // empty.
        for (const std::uint8_t b : f.content) {
            if (b == '\n' && std::string(f.format) != "binary") expected.push_back('\r');
            expected.push_back(b);
        }
        EXPECT_EQ(ReadBytes(back), expected) << f.local;
        EXPECT_TRUE(ScreenShown(document));
    }
    const std::string log = host.Log();
    // The model alone does not prove which mode ran, so the host's own record of the transfer is
    // searched for it.
    EXPECT_NE(log.find(std::string("\"mode\": \"") + c.mode + "\""), std::string::npos)
        << log.substr(0, 3000);
    // The CUT case starts the host with --cut-repeat, and its log must show that a repeated frame
    // was recognised as the same one. The full comparison above then shows that the repeat added
    // no bytes to the file.
    if (c.model == 21) EXPECT_NE(log.find("\"same\": true"), std::string::npos) << "the repeated frame";
}

INSTANTIATE_TEST_SUITE_P(Modes, UpAndBack,
                         ::testing::Values(ModeCase{"Dft", 29, {}, "DFT"},
                                           ModeCase{"Cut", 21, {"--cut-repeat", "3"}, "CUT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saves the session twice, before and after a macro selects the protocol, and reads the name back
// from the file each time.
TEST_F(IndFileSessionTest, TheTransferMethodKeepsTheNameThatFindsItAgainAndAMacroCanChooseIt) {
    IndFileHost host(home_.Path(), {});
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ASSERT_TRUE(document->GetTransferAutomationObject());
    const auto saved = home_.Path() / "saved.vlw";
    ASSERT_TRUE(document->OnSaveDocument(saved));
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "Xfer Method", "", saved), "IND$FILE");
    // A macro names the protocol in any case; the session file gets the inventory's name.
    ComPtr<IDispatch> session = document->GetAutomationObject();
    ASSERT_TRUE(session);
    // This call goes to the session's automation object, not to its Transfer object. The
    // lower-case name must be accepted, yet must not be what the second save writes.
    EXPECT_TRUE(Call(session.Get(), "TransferProtocol", {Variant("ind$file")}).ToBool());
    ASSERT_TRUE(document->OnSaveDocument(saved));
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "Xfer Method", "", saved), "IND$FILE");
}

// Three sends over one session, each with another host environment; the commands that the host
// logged are compared after the last one.
TEST_F(IndFileSessionTest, HostCommandsOfTsoCmsAndCics) {
    IndFileHost host(home_.Path(), {});
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
    ASSERT_TRUE(transfer);
    WriteBytes(local_ / "profile.exec", {'S', 'A', 'Y', '\n'});
    // No format or CR LF handling has been put yet, so the ASCII and CRLF expected for this send
    // are the object's defaults. The environment is given in lower case here and in capitals
    // below.
    Put(transfer.Get(), "OrliskHostEnvironment", Variant("cms"));
    EXPECT_TRUE(Call(transfer.Get(), "SendFileAs",
                     {Variant((local_ / "profile.exec").string()), Variant("PROFILE.EXEC.A")})
                    .ToBool());
    Put(transfer.Get(), "OrliskHostEnvironment", Variant("CICS"));
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
    Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(false));
    EXPECT_TRUE(
        Call(transfer.Get(), "SendFileAs", {Variant((local_ / "profile.exec").string()), Variant("NAME")})
            .ToBool());
    // The CICS send left binary and no CR LF handling on the object, so both are put back before
    // the TSO send. The record format and length then appear as RECFM(V) and LRECL(255).
    Put(transfer.Get(), "OrliskHostEnvironment", Variant("TSO"));
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("ASCII"));
    Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(true));
    Put(transfer.Get(), "OrliskRecordFormat", Variant("Variable"));
    Put(transfer.Get(), "OrliskLogicalRecordLength", Variant(std::int32_t{255}));
    // Without a host name the file goes under its own name.
    EXPECT_TRUE(Call(transfer.Get(), "SendFile", {Variant((local_ / "profile.exec").string())}).ToBool());
    const std::string log = host.Log();
    // The host read CMS, CICS and TSO forms of the command.
    EXPECT_NE(log.find(R"x("system": "CMS", "file": "PROFILE.EXEC.A", "options": ["ASCII", "CRLF"])x"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(R"x("system": "CICS", "file": "NAME", "options": ["BINARY", "NOCRLF"])x"),
              std::string::npos)
        << log;
    EXPECT_NE(
        log.find(
            R"x("system": "TSO", "file": "PROFILE.EXEC", "options": ["ASCII", "CRLF", "RECFM(V)", "LRECL(255)"])x"),
        std::string::npos)
        << log;
    EXPECT_TRUE(fs::exists(host.Folder() / "PROFILE.EXEC.A"));
    EXPECT_TRUE(fs::exists(host.Folder() / "NAME"));
    EXPECT_TRUE(fs::exists(host.Folder() / "PROFILE.EXEC"));
}

// Runs a batch of two to its end, then aborts a single large file in the same session. Both parts
// rely on timers that fire while the Transfer call is still running, because the call handles
// events until the transfer is over.
TEST_F(IndFileSessionTest, BatchOfTwoWithProgressDialogAndCancel) {
    IndFileHost host(home_.Path(), {});
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = BinaryTransfer(document);
    ASSERT_TRUE(transfer);
    const Bytes first = EveryByte(400);
    const Bytes second = EveryByte(700);
    WriteBytes(local_ / "first.bin", first);
    WriteBytes(local_ / "second.bin", second);

    // Watch for the progress dialog while the batch runs.
    QString seen_line;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The dialog is found by its class name among the top-level windows, since the test
            // has no pointer to it.
            if (!widget->inherits("keswin::xfer::CXferProgressDlg") || !widget->isVisible()) continue;
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (label->text().contains("Sending file 2 of 2")) seen_line = label->text();
        }
    });
    watch.start(5);
    // A vertical bar separates the files of a batch. No host names are given, so the files arrive
    // under their own names in capitals.
    const std::string batch = (local_ / "first.bin").string() + "|" + (local_ / "second.bin").string();
    EXPECT_TRUE(Call(transfer.Get(), "SendFile", {Variant(batch)}).ToBool()) << host.Log();
    watch.stop();
    EXPECT_EQ(ReadBytes(host.Folder() / "FIRST.BIN"), first);
    EXPECT_EQ(ReadBytes(host.Folder() / "SECOND.BIN"), second);
    EXPECT_EQ(seen_line, "Sending file 2 of 2");

    // Abort in the progress dialog: the call answers FALSE and the host keeps nothing.
    bool clicked = false;
    QTimer abort;
    QObject::connect(&abort, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (clicked || !widget->inherits("keswin::xfer::CXferProgressDlg") || !widget->isVisible())
                continue;
            // findChild returns the first push button it meets, so this depends on Abort being
            // that button.
            if (auto* button = widget->findChild<QPushButton*>()) {
                button->click();
                clicked = true;
            }
        }
    });
    // The timer may start before the file is written, because it cannot fire until the call below
    // handles events.
    abort.start(1);
    const std::string big = (local_ / "big.bin").string();
    // 8000 copies of 256 bytes make 2,048,000 bytes, far more than the batch files, which leaves
    // time for a tick to find the dialog before the transfer is done.
    WriteBytes(big, EveryByte(8000));
    EXPECT_FALSE(Call(transfer.Get(), "SendFileAs", {Variant(big), Variant("BIG.BIN")}).ToBool());
    abort.stop();
    EXPECT_TRUE(clicked);
    // The call can return before the host has finished with the abort, so the file is looked for
    // after the session's screen is back.
    ASSERT_TRUE(WaitFor([&] { return ScreenShown(document); }, 20000));
    EXPECT_FALSE(fs::exists(host.Folder() / "BIG.BIN")) << host.Log();
    EXPECT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }))
        << Screen(document);
}

/// Presses a dialog's Abort button when its turn in the UI thread's queue comes.
class AbortPresser final : public MessageTarget {
public:
    // Becomes null when the dialog is destroyed, so a press that comes up late finds no button and
    // leaves `pressed` false.
    QPointer<QWidget> dialog;
    bool pressed = false;
    std::intptr_t HandleMessage(Message&) override {
        if (auto* button = dialog ? dialog->findChild<QPushButton*>() : nullptr) {
            button->click();
            pressed = true;
        }
        return 0;
    }
};

// Expects the first file complete on the host, the second never started, and FALSE from the call
// although one file arrived.
TEST_F(IndFileSessionTest, AbortAsTheSecondFileOfABatchStartsEndsTheBatch) {
    IndFileHost host(home_.Path(), {});
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = BinaryTransfer(document);
    ASSERT_TRUE(transfer);
    WriteBytes(local_ / "one.bin", EveryByte(100));
    WriteBytes(local_ / "two.bin", EveryByte(100));

    // The moment the progress dialog turns to the second file (its bar goes back to 0 before the
    // method hands that file to the session), the press is queued: it comes up just as the first
    // file has ended and the second is on its way.
    AbortPresser presser;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Once a dialog is found the later ticks do nothing; without this each tick would connect
        // the bar's signal again.
        if (presser.dialog) return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->inherits("keswin::xfer::CXferProgressDlg") || !widget->isVisible()) continue;
            presser.dialog = widget;
            for (QProgressBar* bar : widget->findChildren<QProgressBar*>()) {
                // `widget` is captured by value because the loop variable is gone when the signal
                // comes. The other names are captured by reference and belong to the test, which
                // outlives the batch.
                QObject::connect(bar, &QProgressBar::valueChanged, [&, widget](int value) {
                    // A value of 0 alone does not tell which file begins, so the label must also
                    // name file 2 of 2. `pressed` stops further posts once the button has been
                    // clicked.
                    if (value != 0 || presser.pressed) return;
                    for (QLabel* label : widget->findChildren<QLabel*>())
                        if (label->text().contains("file 2 of 2"))
                            PostMessage(presser.Id(), Message{WM_USER, 0, 0, nullptr});
                });
            }
        }
    });
    watch.start(1);
    const std::string batch = (local_ / "one.bin").string() + "|" + (local_ / "two.bin").string();
    EXPECT_FALSE(Call(transfer.Get(), "SendFile", {Variant(batch)}).ToBool()) << host.Log();
    watch.stop();
    // The condition is never true, so this handles events for the full 1.5 seconds and gives a
    // second file that was wrongly started the time to show up on the host.
    WaitFor([] { return false; }, 1500);
    // Without a press the checks below would say nothing about an abort, so the test stops here.
    ASSERT_TRUE(presser.pressed) << "the second file never began";
    EXPECT_EQ(ReadBytes(host.Folder() / "ONE.BIN"), EveryByte(100));
    EXPECT_FALSE(fs::exists(host.Folder() / "TWO.BIN")) << "the host was never asked for the second file\n"
                                                        << host.Log();
    EXPECT_TRUE(WaitFor([&] { return ScreenShown(document); }, 5000));
    EXPECT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }))
        << Screen(document);
}

// One failure to provoke: `options` set the host's fault, `send` picks the direction, and
// `message` is a part of the text expected on stderr. `name` labels the test and, for
// LocalDiskFull, also picks the target file.
struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    bool send;
    const char* message;
    /// Files of this process may not grow past this many bytes during the call (0: no limit).
    rlim_t file_size_limit = 0;
};

class Faults : public IndFileSessionTest, public ::testing::WithParamInterface<FaultCase> {};

// Runs one transfer that must fail, then checks the result, what is left on either side, the
// message, and that the session is closed or shows its screen.
TEST_P(Faults, ShowAMessageRestoreTheScreenAndFail) {
    const FaultCase& c = GetParam();
    IndFileHost host(home_.Path(), c.options);
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
    ASSERT_TRUE(transfer);
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
    // The silent host sends no answer that could end the transfer, so these limits are what bring
    // that case to its message.
    Put(transfer.Get(), "OrliskStartupTimeout", Variant(std::int32_t{10}));
    Put(transfer.Get(), "OrliskResponseTimeout", Variant(std::int32_t{10}));
    const Bytes content = EveryByte(200);
    WriteBytes(local_ / "data.bin", content);
    // The receive cases need this file on the host. It is written before the file size limit below
    // is set, which would otherwise stop it: the content has 51,200 bytes and the limit is 20,000.
    WriteBytes(host.Folder() / "DATA.BIN", content);
    ::testing::internal::CaptureStderr();
    bool result = true;
    if (c.send) {
        result =
            Call(transfer.Get(), "SendFileAs", {Variant((local_ / "data.bin").string()), Variant("UP.BIN")})
                .ToBool();
    } else {
        // Writes to /dev/full fail with "no space left on device", which gives a full disk without
        // filling one. This case therefore leaves no down.bin to measure.
        const std::string target =
            std::string(c.name) == "LocalDiskFull" ? "/dev/full" : (local_ / "down.bin").string();
        struct rlimit old_limit {};
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        // SIGXFSZ ends the process by default. Ignored, it lets a write past the limit fail with
        // an error that the transfer can report.
        const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
        if (c.file_size_limit != 0) {
            // Only the soft limit is lowered. The hard limit keeps its value, so the old soft
            // limit can be set again without privileges. The limit holds for the whole process and
            // is therefore lifted right after the call.
            struct rlimit small = old_limit;
            small.rlim_cur = c.file_size_limit;
            EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        result = Call(transfer.Get(), "ReceiveFileAs", {Variant("DATA.BIN"), Variant(target)}).ToBool();
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        ::signal(SIGXFSZ, old_handler);
    }
    EXPECT_FALSE(result);
    // A receive that failed may leave what came (as Kermit does), never the whole file.
    if (!c.send && fs::exists(local_ / "down.bin")) {
        // With the limit of 20,000 bytes, at most that much of the 51,200 may remain; a lost
        // connection just has to leave less than the whole.
        EXPECT_LT(fs::file_size(local_ / "down.bin"), content.size());
        if (c.file_size_limit != 0) EXPECT_LE(fs::file_size(local_ / "down.bin"), c.file_size_limit);
    }
    // The message may follow the call's end (a lost connection is reported when it has closed).
    // A session whose host went away may close (the program's disconnect option); one that stays
    // shows its screen again.
    const auto shown_or_closed = [&] { return !Alive(document) || ScreenShown(document); };
    // The result is not checked here, since the same condition is tested below once the messages
    // have been read.
    WaitFor(shown_or_closed, 5000);
    // Another 300 ms of events, for a message that comes after the screen is back or the document
    // has closed.
    WaitFor([] { return false; }, 300);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    EXPECT_TRUE(shown_or_closed());
    // A failed send must leave no partial file on the host, unlike a receive, which may leave a
    // part on the local side.
    if (c.send) EXPECT_FALSE(fs::exists(host.Folder() / "UP.BIN"));
}

// The host's faults are set with --fault-after 2, while the two local ones need no host option.
// LocalDiskFull fails through its target, and LocalDiskFullPartWay through the limit of 20,000
// bytes, after part of the file could be written.
INSTANTIATE_TEST_SUITE_P(
    Host, Faults,
    ::testing::Values(
        FaultCase{"HostError", {"--transfer-fault", "host-error", "--fault-after", "2"}, true, "TRANS99"},
        FaultCase{"SilentHost", {"--transfer-fault", "silent", "--fault-after", "2"}, true, "timed out"},
        FaultCase{"HostDiskFull", {"--transfer-fault", "disk-full", "--fault-after", "2"}, true, "TRANS28"},
        FaultCase{"LocalDiskFull", {}, false, "Could not write the local file"},
        FaultCase{"LocalDiskFullPartWay", {}, false, "Could not write the local file", 20000},
        FaultCase{"LostConnection",
                  {"--transfer-fault", "drop", "--fault-after", "2"},
                  false,
                  "connection to the host was lost"},
        FaultCase{"LostConnectionWhileSending",
                  {"--transfer-fault", "drop", "--fault-after", "2"},
                  true,
                  "connection to the host was lost"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::tn3270
