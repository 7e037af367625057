// An FTP window off screen against pyftpdlib: a session opened from its file logs on to its stored
// default host without asking, the host side fills the window's lists, and three selected local
// files dropped on a host folder go into that folder, after which the window shows the folder. Both
// frames hold a session; a session opened for an emulator session hands its manager over and
// answers that session's events.

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>

#include "file_bytes.h"
#include "framework/session/event_subscription.h"
#include "framework/session/session_messages.h"
#include "ftp/engine/session/attach_profile.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/ui/dir_list_box.h"
#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_frame.h"
#include "ftp/ui/ftp_frame_mdi.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"
#include "ftp/ui/logon_dialog.h"
#include "ftp_ui_app.h"
#include "peer_process.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/profile.h"
#include "resources/loader/catalogue_translations.h"
#include "scripted_host.h"
#include "service_modules.h"
#include "session_rounds.h"
#include "temp_home.h"
#include "utility/languages.h"
#include "utility/string_tables.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::WriteAll;

// The tests drive real sessions: the peer serves root_, the local side works in local_, and host
// list and session files belong to the temporary home. Session work needs both the program's
// message loop and Qt's events, so tests wait through Pump() and not by sleeping.
class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { keswin::testing::StartFtpUi(); }

    // Runs both loops until the condition holds, or gives up with false after 30 seconds. The
    // condition is tested after the loops have run, so a condition that is always true means
    // exactly one round of pending work. The short sleep leaves time to the session's other
    // threads.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            loop_.ProcessPending();
            QApplication::processEvents();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    /// A session's window in the program's frame kind, with its first update done.
    struct Window {
        // Plain pointers: the test has to delete the frame or close it, and the view goes with the
        // frame.
        CFTPFrameMDI* frame;
        CFTPView* view;
    };
    // The order matters. The view is made with its document and its frame, the frame is told which
    // view is active, and only then does the first update run.
    static Window OpenWindow(CFTPDoc& document) {
        auto* frame = new CFTPFrameMDI(945);
        auto* view = new CFTPView(&document, frame);
        frame->SetActiveView(view);
        view->OnInitialUpdate();
        return {frame, view};
    }

    static QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    /// A session file whose default host is pyftpdlib, stored with its password.
    fs::path SessionFor(const testing::PeerProcess& peer) {
        return SessionFor("127.0.0.1 " + std::to_string(peer.Port()));
    }
    fs::path SessionFor(const std::string& address) {
        CHostList hosts;
        // The profile is saved in the host list, apart from the session file. The session file
        // only names it, so "practice" has to be spelled the same in both places. The profile also
        // starts the two sides in local_ and in the host's root.
        hosts.InsertOrUpdate(
            {"practice", address, "tester", "secret pw", "", local_.Path().string(), "/", {}});
        EXPECT_TRUE(hosts.Save());
        const fs::path session = home_.Path() / "ftp.vlw";
        WritePrivateProfileString("Session Settings", "Personality", "FTP", session);
        WritePrivateProfileString("FTP Settings", "DefaultHost", "practice", session);
        return session;
    }

    // Declared first and so destroyed last: the temporary folders go before it, and the documents,
    // being locals of the tests, before both.
    MessageLoop loop_;
    keswin::testing::TempHome home_;
    keswin::testing::TempDir root_, local_;
};

TEST_F(ViewTest, OpenedSessionLogsOnAndADropOfThreeFilesUploadsThemIntoTheFolder) {
    // The server runs as a process of its own on root_, so what it received can be checked
    // directly on the disk.
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    fs::create_directories(root_.Path() / "sub");
    WriteAll(root_.Path() / "on host.txt", "h");
    const fs::path session = SessionFor(peer);

    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnOpenDocument(session));
    auto [frame, view] = OpenWindow(document);
    CFTPManager& manager = document.Manager();
    CFileListBox* host_files = nullptr;
    CFileListBox* local_files = nullptr;
    // The conditional picks which of the two pointers is assigned, so one pass sorts both lists by
    // their side.
    for (auto* list : view->findChildren<CFileListBox*>()) (list->IsHost() ? host_files : local_files) = list;
    ASSERT_TRUE(host_files && local_files);
    // Being ready and idle does not yet prove that the listing has reached the widget, so the wait
    // also asks for a line in it.
    ASSERT_TRUE(Pump([&] { return manager.IsReady() && manager.IsIdle() && host_files->count() > 0; }));
    EXPECT_EQ(Items(host_files), QStringList{QStringLiteral("on host.txt")});
    // The drive list shows the volume of the local folder: the home folder is one of them.
    const QString home = qEnvironmentVariable("HOME");
    // The check of the drive list needs a home folder that exists and is not the root; otherwise
    // its text would say nothing about the home folder.
    ASSERT_TRUE(!home.isEmpty() && home != QLatin1String("/") && fs::is_directory(home.toStdString()));
    ASSERT_TRUE(manager.ChangeLocalFolder(home.toStdString(), false));
    EXPECT_EQ(view->findChild<QComboBox*>()->currentText(), home);
    // Back to the working folder, where the files for the upload are written below.
    ASSERT_TRUE(manager.ChangeLocalFolder(local_.Path(), false));
    // Leaving the log for another control drops its selection; opening a menu keeps it.
    auto* log = view->findChild<QPlainTextEdit*>();
    // Selects the log's text, so that there is a selection to keep or drop. The two events differ
    // only in their reason: a popup keeps it, the mouse drops it.
    view->RunCommand(kCmdSelectAll);
    QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(log, &to_menu);
    EXPECT_TRUE(log->textCursor().hasSelection());
    QFocusEvent to_list(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(log, &to_list);
    EXPECT_FALSE(log->textCursor().hasSelection());

    // 716,800 bytes, compared as a whole after the upload, beside two files of a few bytes and one
    // name with a space in it.
    const std::string big(700 * 1024, 'x');
    WriteAll(local_.Path() / "one.bin", big);
    WriteAll(local_.Path() / "two words.txt", "2\n");
    WriteAll(local_.Path() / "drei.txt", "3\n");
    // The files were written behind the manager's back, so it is told to read the folder again.
    manager.RefreshLocal();
    ASSERT_TRUE(Pump([&] { return local_files->count() == 3; }));
    // The toolbar's Transfer button works only with files selected and no operation running.
    QAction* transfer = nullptr;
    // Toolbar actions carry their command number as data, which finds the button whatever its
    // caption is.
    for (QAction* action : view->findChild<QToolBar*>()->actions())
        if (action->data().toUInt() == kCmdTransfer) transfer = action;
    ASSERT_NE(transfer, nullptr);
    EXPECT_FALSE(transfer->isEnabled());
    frame->show();
    // The focus comes before the selection, because a list that gets the focus takes the selection
    // over from the others.
    local_files->setFocus();
    QApplication::processEvents();
    local_files->selectAll();  // the selection goes to the lists' model as a person's would
    ASSERT_EQ(manager.LocalFiles().SelectedCount(), 3u);
    EXPECT_TRUE(transfer->isEnabled());

    // The three go onto the host tree's line "sub". A drop that comes from the same side, or from
    // a list of another session, is no drop of these files.
    CDirListBox* host_tree = nullptr;
    // The two trees are of the same class, so the right one is recognised by the address of the
    // model it shows.
    for (auto* tree : view->findChildren<CDirListBox*>())
        if (&tree->Model() == &manager.HostTree()) host_tree = tree;
    ASSERT_NE(host_tree, nullptr);
    ASSERT_TRUE(
        Pump([&] { return !host_tree->findItems(QStringLiteral("sub"), Qt::MatchExactly).isEmpty(); }));
    // Gives (-1, -1) when the line is not there, so a caller can wait for a line by testing that y
    // is not negative.
    const auto line_centre = [](QListWidget* list, const QString& text) {
        const auto items = list->findItems(text, Qt::MatchExactly);
        return items.isEmpty() ? QPoint(-1, -1) : list->visualItemRect(items.front()).center();
    };
    const QPoint on_sub = line_centre(host_tree, QStringLiteral("sub"));
    // A second session that never opens anything. It only lends its manager to a payload that the
    // first session's window has to refuse.
    CFTPDoc other(kFtpPersonality);
    // A drag comes in, moves to the line and is dropped there, as the window system delivers it.
    const auto drop_on = [&](QListWidget* target, QPoint at, const QByteArray& payload) {
        // The three events go to the viewport, where an item view receives them, and each is
        // handled before the next is sent. As with a real drag, a refused entry ends it: no move
        // or drop follows. The result is true only when the drop itself was accepted.
        QMimeData data;
        data.setData(kFtpDragMime, payload);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target->viewport(), &enter);
        if (!enter.isAccepted()) return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target->viewport(), &move);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target->viewport(), &event);
        return event.isAccepted();
    };
    const auto drop = [&](const QByteArray& payload) { return drop_on(host_tree, on_sub, payload); };
    // The payload says which session and which side the files come from. The host tree takes only
    // files from the local side of its own session, so another manager, or the host side of the
    // same one, is refused.
    EXPECT_FALSE(drop(DragPayload(other.Manager(), false)));
    EXPECT_FALSE(drop(DragPayload(manager, true)));
    // Shows that the refused drops did not start an operation either.
    EXPECT_TRUE(manager.IsIdle());
    EXPECT_TRUE(drop(DragPayload(manager, false)));
    // The button goes grey as soon as the drop is taken, since an operation is now running,
    // although the files are still selected.
    EXPECT_FALSE(transfer->isEnabled());
    // The root showed one file and "sub" was empty, so three lines mean both that all uploads are
    // done and that the window has moved into the folder. The long message shows the state if this
    // times out.
    ASSERT_TRUE(Pump([&] { return manager.IsIdle() && Items(host_files).size() == 3; }))
        << Items(host_files).join(',').toStdString() << " idle " << manager.IsIdle() << " folder "
        << manager.HostListing().current_folder << " local selected " << manager.LocalFiles().SelectedCount();
    EXPECT_EQ(ReadAll(root_.Path() / "sub" / "one.bin"), big);
    EXPECT_TRUE(fs::exists(root_.Path() / "sub" / "two words.txt"));
    EXPECT_TRUE(fs::exists(root_.Path() / "sub" / "drei.txt"));
    EXPECT_EQ(manager.HostListing().current_folder, "/sub");
    EXPECT_EQ(manager.XferLastErrorValue(), kXferSucceeded);

    // Back: a host file dropped on a parent folder of the local tree goes into that folder.
    fs::create_directories(local_.Path() / "inner");
    // Going one level down makes local_ a parent line in the local tree, which is the drop target
    // below.
    ASSERT_TRUE(manager.ChangeLocalFolder(local_.Path() / "inner", false));
    CDirListBox* local_tree = nullptr;
    for (auto* tree : view->findChildren<CDirListBox*>())
        if (&tree->Model() == &manager.LocalTree()) local_tree = tree;
    ASSERT_NE(local_tree, nullptr);
    // The tree shows a folder by the last part of its path, so that part is what to look for.
    const QString parent = QString::fromStdString(local_.Path().filename().string());
    ASSERT_TRUE(Pump([&] { return line_centre(local_tree, parent).y() >= 0; }));
    host_files->setFocus();
    QApplication::processEvents();
    // Selecting the item puts it into the model of the host side, and the count checked next comes
    // from there.
    host_files->findItems(QStringLiteral("drei.txt"), Qt::MatchExactly).front()->setSelected(true);
    ASSERT_EQ(manager.HostFiles().SelectedCount(), 1u);
    EXPECT_TRUE(drop_on(local_tree, line_centre(local_tree, parent), DragPayload(manager, true)));
    ASSERT_TRUE(Pump([&] { return manager.IsIdle() && fs::exists(local_.Path() / "drei.txt"); }));
    EXPECT_EQ(ReadAll(local_.Path() / "drei.txt").front(), '3');
    // The local side follows the drop from "inner" up to its parent, just as the host side
    // followed into "sub".
    EXPECT_EQ(manager.LocalFolder(), local_.Path());
    // The frame is deleted while the document still exists; the document is a local and goes at
    // the end of the test.
    delete frame;
}

TEST_F(ViewTest, AShiftClickExtendsTheSelectionFromTheLineClickedBefore) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        WriteAll(local_.Path() / name, "x");
    // No session file is opened, so only the local side is at work and no server is needed.
    CFTPDoc document(kFtpPersonality);
    auto* frame = new CFTPFrameMDI(945);
    auto* view = new CFTPView(&document, frame);
    frame->SetActiveView(view);
    CFTPManager& manager = document.Manager();
    CFileListBox* local_files = nullptr;
    for (auto* list : view->findChildren<CFileListBox*>())
        if (!list->IsHost()) local_files = list;
    ASSERT_NE(local_files, nullptr);
    ASSERT_TRUE(manager.ChangeLocalFolder(local_.Path(), false));
    frame->show();
    ASSERT_TRUE(Pump([&] { return local_files->count() == 5; }));
    // Sends press and release straight to the viewport, handled at once, then lets one round of
    // pending work run so that the selection has reached the model.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        const QPointF at = local_files->visualItemRect(local_files->item(row)).center();
        // The held buttons differ as with a real mouse: the left one is down during the press and
        // none is after the release.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, local_files->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
            QCoreApplication::sendEvent(local_files->viewport(), &event);
        }
        Pump([] { return true; });
    };
    click(2, Qt::NoModifier);
    click(4, Qt::ShiftModifier);
    EXPECT_EQ(manager.LocalFiles().SelectedNames(), (std::vector<std::string>{"c.txt", "d.txt", "e.txt"}));
    delete frame;
}

// While the logon waits for a host that says nothing: the list that gets the focus holds the
// selection alone, and a click on a file list changes nothing, not even the focus.
TEST_F(ViewTest, WhileAJobRunsTheFocusedListHoldsTheSelectionAndAFileListClickChangesNothing) {
    // This host lets the connection in but sends no greeting, so the logon never ends and the
    // session stays busy for the whole test.
    testing::ScriptedHost host;
    WriteAll(local_.Path() / "a.txt", "a");
    WriteAll(local_.Path() / "b.txt", "b");
    const fs::path session = SessionFor(host.Address());
    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnOpenDocument(session));
    auto [frame, view] = OpenWindow(document);
    CFTPManager& manager = document.Manager();
    CFileListBox* local_files = nullptr;
    for (auto* list : view->findChildren<CFileListBox*>())
        if (!list->IsHost()) local_files = list;
    CDirListBox* local_tree = nullptr;
    for (auto* tree : view->findChildren<CDirListBox*>())
        if (&tree->Model() == &manager.LocalTree()) local_tree = tree;
    ASSERT_TRUE(local_files && local_tree);
    // The job has to be under way first; only then does the host take the connection.
    ASSERT_TRUE(Pump([&] { return !manager.IsIdle(); }));
    ASSERT_TRUE(host.Accept());
    // The local side can still change folders while the logon waits, and this fills the lists that
    // the test works on.
    ASSERT_TRUE(manager.ChangeLocalFolder(local_.Path(), false));
    ASSERT_TRUE(Pump([&] { return local_files->count() == 2 && local_tree->count() > 0; }));
    frame->show();
    // Focus changes between the lists need an active window, so the test waits until the frame is
    // one.
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    local_files->setFocus(Qt::TabFocusReason);
    local_files->selectAll();
    ASSERT_EQ(manager.LocalFiles().SelectedCount(), 2u);
    // Moving the focus to the tree takes the selection away from the file list: two selected files
    // become none.
    local_tree->setFocus(Qt::TabFocusReason);
    Pump([] { return true; });
    EXPECT_EQ(manager.LocalFiles().SelectedCount(), 0u);
    // Gives the tree a selection, so that the click on the file list has something it could
    // wrongly take away.
    local_tree->setCurrentRow(0);
    ASSERT_TRUE(manager.LocalTree().HasSelection());

    const QPoint on_a = local_files->visualItemRect(local_files->item(0)).center();
    // The click lands on a real line, "a.txt". With no job running it would select it and take the
    // focus.
    QTest::mouseClick(local_files->viewport(), Qt::LeftButton, Qt::NoModifier, on_a);
    Pump([] { return true; });
    EXPECT_EQ(QApplication::focusWidget(), local_tree);
    EXPECT_TRUE(manager.LocalTree().HasSelection());
    EXPECT_EQ(manager.LocalFiles().SelectedCount(), 0u);
    // Proves that the job was still running at the click; had the logon ended, the checks above
    // would not say anything about a busy session.
    EXPECT_FALSE(manager.IsIdle());
    delete frame;
}

// Closing a session's window while a file goes down or up, at points along the way: the window
// and the session go without a hang, an incomplete download leaves nothing behind, the source of
// an upload is kept, and the host serves the next session.
TEST_F(ViewTest, ClosingTheWindowDuringATransferLeavesNoPartBehind) {
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    // 64 MiB, or 67,108,864 bytes, so that even the last closing point of 24 MiB lies well inside
    // the transfer.
    const std::string big(64 << 20, 'b');
    WriteAll(root_.Path() / "big.bin", big);
    WriteAll(local_.Path() / "up.bin", big);
    const fs::path session = SessionFor(peer);
    // Counts the rounds in which the transfer was still running when the window closed. A fast
    // machine may finish some, and the check at the end demands at least one real interruption.
    int cut_short = 0;
    for (const bool download : {true, false}) {
        // Closing at once, after 1 MiB and after 24 MiB, for a download and for an upload, makes
        // six rounds.
        for (const std::uintmax_t point :
             {std::uintmax_t{0}, std::uintmax_t{1} << 20, std::uintmax_t{24} << 20}) {
            SCOPED_TRACE((download ? "download, closed at " : "upload, closed at ") + std::to_string(point));
            // The file that grows is on the receiving side: in the local folder for a download, in
            // the server's folder for an upload.
            const fs::path growing = download ? local_.Path() / "big.bin" : root_.Path() / "up.bin";
            // What an earlier round left would already have passed the closing point, so it is
            // removed first. A file that is not there is no error.
            fs::remove(growing);
            {
                CFTPDoc document(kFtpPersonality);
                ASSERT_TRUE(document.OnOpenDocument(session));
                // The QPointer turns null when the frame is destroyed, so the test can watch the
                // window delete itself after close().
                QPointer<CFTPFrameMDI> frame = OpenWindow(document).frame;
                CFTPManager& manager = document.Manager();
                ASSERT_TRUE(Pump([&] { return manager.IsReady() && manager.IsIdle(); }));
                ASSERT_TRUE(download ? manager.ReceiveFiles({"big.bin"}, "", false)
                                     : manager.SendFiles({local_.Path() / "up.bin"}, ""));
                // The result is not checked, because both a finished transfer and a reached
                // closing point are fine here. The error code matters: for a missing file
                // file_size() gives the largest possible number, which would pass for any point,
                // so the condition also demands that there was no error.
                Pump([&] {
                    std::error_code error;
                    return manager.IsIdle() ||
                           (manager.IsTransferring() && fs::file_size(growing, error) >= point && !error);
                });
                if (!manager.IsIdle()) ++cut_short;
                // close() is used and not delete, since the path under test is the user's. The
                // deletion follows while events are pumped, so the next line has to wait for it.
                frame->close();
                EXPECT_TRUE(Pump([&] { return frame.isNull(); })) << "the window stayed";
                // The document is a local and outlives its window, so it can still be asked
                // whether the session was closed.
                EXPECT_TRUE(document.IsClosed());
            }
            // The session is gone with its threads; what it left is whole or nothing.
            if (download && fs::exists(growing)) {
                // A transfer that finished before the closing may leave the whole file. Anything
                // shorter is a part that was not cleaned up.
                EXPECT_EQ(fs::file_size(growing), big.size()) << "a part is left";
            }
            if (!download) {
                EXPECT_EQ(fs::file_size(local_.Path() / "up.bin"), big.size()) << "the source is kept";
            }
        }
    }
    EXPECT_GT(cut_short, 0) << "every transfer ended before its window was closed";
    // A new session on the same server has to log on and send a file after all those broken
    // connections.
    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnOpenDocument(session));
    auto [frame, view] = OpenWindow(document);
    WriteAll(local_.Path() / "small.txt", "s\n");
    ASSERT_TRUE(Pump([&] { return document.Manager().IsReady() && document.Manager().IsIdle(); }));
    ASSERT_TRUE(document.Manager().SendFiles({local_.Path() / "small.txt"}, ""));
    EXPECT_TRUE(Pump([&] { return document.Manager().IsIdle(); }));
    EXPECT_EQ(ReadAll(root_.Path() / "small.txt"), "s\n");
    delete frame;
}

// Rounds of whole FTP sessions: open from the file, log on, send a file, close the window. Every
// descriptor and thread that a round took is given back.
TEST_F(ViewTest, SessionsOpenLogOnSendAndCloseLeavingNothingBehind) {
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    const fs::path session = SessionFor(peer);
    WriteAll(local_.Path() / "round.txt", "r\n");
    // The first function is one whole round, the second is the way to wait that pumps this test's
    // loops. The document is a local of the round, so the session is gone when the round returns.
    keswin::testing::RunRounds(
        "FTP",
        [&] {
            CFTPDoc document(kFtpPersonality);
            // Inside the lambda a failed ASSERT leaves only this round, not the test.
            ASSERT_TRUE(document.OnOpenDocument(session));
            QPointer<CFTPFrameMDI> frame = OpenWindow(document).frame;
            CFTPManager& manager = document.Manager();
            ASSERT_TRUE(Pump([&] { return manager.IsReady() && manager.IsIdle(); }));
            // Removes the file of the round before, so that the one read below was sent by this
            // round.
            fs::remove(root_.Path() / "round.txt");
            ASSERT_TRUE(manager.SendFiles({local_.Path() / "round.txt"}, ""));
            ASSERT_TRUE(Pump([&] { return manager.IsIdle(); }));
            EXPECT_EQ(ReadAll(root_.Path() / "round.txt"), "r\n");
            frame->close();
            ASSERT_TRUE(Pump([&] { return frame.isNull(); })) << "the window stayed";
        },
        [this](const std::function<bool()>& done, int ms) {
            // Unlike Pump(), this tests the condition before doing any work and takes its time
            // limit from the caller. The final call to done() gives the result, so a condition met
            // just at the deadline still counts.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (!done() && std::chrono::steady_clock::now() < deadline) {
                loop_.ProcessPending();
                QApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return done();
        });
}

TEST_F(ViewTest, BothFrameKindsHoldASessionWithItsMenuTitleAndIcon) {
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    const fs::path session = SessionFor(peer);
    for (const bool single : {true, false}) {
        // The personality has to fit the frame: one for a window of its own, the other for a
        // window inside the program's.
        CFTPDoc document(single ? kFtpSdiPersonality : kFtpPersonality);
        ASSERT_TRUE(document.OnOpenDocument(session));
        ui::FrameWindow* frame =
            single ? static_cast<ui::FrameWindow*>(new CFTPFrame(946)) : new CFTPFrameMDI(945);
        auto* view = new CFTPView(&document, frame);
        frame->SetActiveView(view);
        // The title checked below comes from this path: its file name is "ftp.vlw".
        document.SetPathName(session);
        // The first update goes through the frame here and not directly to the view as in
        // OpenWindow(), so this path is covered in both kinds.
        frame->InitialUpdateFrame();
        ASSERT_TRUE(Pump([&] { return document.Manager().IsReady() && document.Manager().IsIdle(); }));
        EXPECT_FALSE(frame->windowIcon().isNull());
        if (single) {
            // A window of its own, with the session's menu bar above the view.
            auto* sdi = static_cast<CFTPFrame*>(frame);
            // The frame is made without a parent, as a top-level window. Its title carries the
            // program's name after the session's, while the other kind shows the session's name
            // alone.
            EXPECT_TRUE(frame->isWindow());
            EXPECT_EQ(frame->minimumSize(), QSize(500, 420));
            EXPECT_EQ(frame->windowTitle(), QStringLiteral("ftp.vlw - Velkor FTP"));
            ASSERT_NE(sdi->MenuBar(), nullptr);
            QStringList menus;
            for (QAction* action : sdi->MenuBar()->actions()) menus << action->text();
            EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Actions", "&Options", "&Help"}));
            EXPECT_TRUE(view->isVisibleTo(frame));
        } else {
            EXPECT_EQ(frame->minimumSize(), QSize(500, 380));
            EXPECT_EQ(frame->windowTitle(), QStringLiteral("ftp.vlw"));
            // The program's window adds its own Window and Help menus behind the session's.
            ASSERT_FALSE(document.GetDefaultMenu()->empty());
            // The session's menu ends with Options here, whereas the single window's bar goes on
            // to Help.
            EXPECT_EQ(document.GetDefaultMenu()->back().text, QStringLiteral("&Options"));
            // Its language can be changed from there, as an emulator session's can.
            EXPECT_EQ(document.GetDefaultMenu()->back().children.back().id, kCmdLanguage);
            // Each command brings its prompt for the program's status line.
            const ui::MenuItem& transfer = (*document.GetDefaultMenu())[2].children.front();
            EXPECT_EQ(transfer.id, kCmdTransfer);
            EXPECT_EQ(transfer.prompt, QStringLiteral("Transfer Selected File(s)"));
            ui::CommandState state;
            // Both parts are needed: the return value says that the document handles the command,
            // the state says that it may be used now.
            EXPECT_TRUE(document.OnUpdateCommand(kCmdLanguage, state) && state.enabled);
        }
        // File > Close closes the session's window, in either kind.
        constexpr unsigned kFileClose = 57602;
        ui::CommandState close_state;
        EXPECT_TRUE(document.OnUpdateCommand(kFileClose, close_state) && close_state.enabled);
        frame->show();
        // The frame is hidden as soon as the command returns. No events are pumped after it, so
        // the frame still exists and the test deletes it.
        EXPECT_TRUE(document.OnCommand(kFileClose));
        EXPECT_FALSE(frame->isVisible());
        delete frame;
    }
}

TEST_F(ViewTest, AWindowDeletedAfterItsSessionLeavesTheSessionAlone) {
    // When the program closes, a session's question runs an event loop in which a closed session can
    // be deleted before the window that showed it.
    const fs::path session = home_.Path() / "alone.vlw";
    // Only the personality is written: without a default host there is no stored profile to log on
    // with.
    WritePrivateProfileString("Session Settings", "Personality", "FTP", session);
    // Held by pointer so that the document can be destroyed while its window still stands.
    auto document = std::make_unique<CFTPDoc>(kFtpPersonality);
    ASSERT_TRUE(document->OnOpenDocument(session));
    auto* frame = new CFTPFrameMDI(945);
    auto* view = new CFTPView(document.get(), frame);
    frame->SetActiveView(view);
    document.reset();
    // The view has to forget the document when that goes; its window must not reach for it
    // afterwards.
    EXPECT_EQ(view->GetDocument(), nullptr);
    // Lets events that are still pending reach the view without a document, before the frame is
    // deleted.
    QApplication::processEvents();
    delete frame;
}

TEST_F(ViewTest, ASessionSpeaksItsFilesLanguageAndMakesItTheCurrentOneWhenItsWindowComesToTheFront) {
    // The function names a catalogue only for this module's texts in German and gives an empty
    // path for the rest. It is installed for the whole process, so the test takes it away at the
    // end.
    resources::CatalogueTranslations::Install([](std::string_view key, LanguageId language) -> fs::path {
        if (key != kFtpResourceKey || language != kLanguageGerman) return {};
        return files::ModuleDir() / "Brolinde.so";
    });
    // Starts from a known stored language, so that the German below can only come from the session
    // file.
    StoreUILanguage(kLanguageEnglish);
    const fs::path german_file = home_.Path() / "german.vlw";
    WritePrivateProfileString("Session Settings", "Personality", "FTP", german_file);
    // The number has to come out as kLanguageGerman, which the check of SessionLanguage()
    // confirms.
    WritePrivateProfileString("Session Settings", "Language", "1031", german_file);
    CFTPDoc german(kFtpPersonality);
    // The program makes the window first, then reads the file into the document.
    auto* german_frame = new CFTPFrameMDI(945);
    auto* german_view = new CFTPView(&german, german_frame);
    german_frame->SetActiveView(german_view);
    // The view and its labels already exist when the file sets the language, so the labels have to
    // be given new texts; those made at the start are not enough.
    ASSERT_TRUE(german.OnOpenDocument(german_file));
    QStringList labels;
    for (const QLabel* label : german_view->findChildren<QLabel*>()) labels << label->text();
    const auto german_label = FindString(kFtpResourceKey, kUiHostFolderLabel, kLanguageGerman);
    // The German text must exist and differ from the English one, or finding it among the labels
    // would prove nothing.
    ASSERT_TRUE(german_label && *german_label != FindEnglishString(kFtpResourceKey, kUiHostFolderLabel));
    // The table holds its texts in code page 1252, so the text is converted before it is compared
    // with a label.
    EXPECT_TRUE(labels.contains(FromCp1252(*german_label))) << labels.join('|').toStdString();
    // So do the toolbar's tooltips and prompts.
    const auto abort_button = [](CFTPView* view) -> QAction* {
        // The button is found by its command number, since its texts are what the test compares.
        // The result is null when there is no such action.
        for (QAction* action : view->findChild<QToolBar*>()->actions())
            if (action->data().toUInt() == kCmdAbort) return action;
        return nullptr;
    };
    ASSERT_NE(abort_button(german_view), nullptr);
    EXPECT_EQ(abort_button(german_view)->toolTip(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(abort_button(german_view)->statusTip(), QStringLiteral("Bricht den aktuellen FTP-Vorgang ab"));
    EXPECT_EQ(german.SessionLanguage(), kLanguageGerman);
    ASSERT_FALSE(german.GetDefaultMenu()->empty());
    EXPECT_EQ(german.GetDefaultMenu()->front().text, QStringLiteral("&Datei"));

    // Sets the current language back, because the next document has no file to name one and takes
    // over the current language.
    SetUILanguage(kLanguageEnglish);
    CFTPDoc english(kFtpPersonality);
    ASSERT_TRUE(english.OnNewDocument());
    EXPECT_EQ(english.GetDefaultMenu()->front().text, QStringLiteral("&File"));
    // Each session's window in front makes its language the current one; the menus stay their own.
    auto* english_frame = new CFTPFrameMDI(945);
    auto* english_view = new CFTPView(&english, english_frame);
    english_frame->SetActiveView(english_view);
    EXPECT_EQ(abort_button(english_view)->toolTip(), QStringLiteral("Abort"));
    EXPECT_EQ(abort_button(english_view)->statusTip(), QStringLiteral("Abort the Current FTP Operation"));
    // The activation is called directly in place of a real change of windows: first the frame that
    // comes to the front, then the one that leaves it. Each call switches the current language to
    // that of the frame in front.
    german_frame->OnMDIActivate(true, german_frame, english_frame);
    EXPECT_EQ(GetUILanguage(), kLanguageGerman);
    english_frame->OnMDIActivate(true, english_frame, german_frame);
    EXPECT_EQ(GetUILanguage(), kLanguageEnglish);
    // The menus are checked after both switches: each document keeps its own texts, whichever
    // language is current.
    EXPECT_EQ(english.GetDefaultMenu()->front().text, QStringLiteral("&File"));
    EXPECT_EQ(german.GetDefaultMenu()->front().text, QStringLiteral("&Datei"));
    delete german_frame;
    delete english_frame;
    // Both process-wide settings, the catalogue function and the stored language, are put back for
    // the tests that follow.
    resources::CatalogueTranslations::Uninstall();
    StoreUILanguage(kLanguageEnglish);
}

TEST_F(ViewTest, ASessionOpenedForAnEmulatorSessionHandsOverItsManagerAndAnswersItsEvents) {
    // The test starts with an empty registry and registers the module before it asks for an event
    // manager by class.
    Registry::ResetForTesting();
    ASSERT_EQ(keswin::testing::RegisterBuiltModule("Wendle"), S_OK);
    ComPtr<IEventManager> events = CreateInstance<IEventManager>(CLSID_EventManager);
    ASSERT_TRUE(events);
    // Declared before the subscription and the document, because the document's end still writes
    // its last entry here.
    std::vector<std::intptr_t> handed;
    // Plays the part of the emulator session, which learns of the FTP session's manager by this
    // event. The argument is the manager's address as a number, or 0 when it is taken back.
    session::EventSubscription set_manager(events.Get(), "XferSetFTPManager", [&](EventBlock* block) {
        handed.push_back(block->arg);
        return 1;
    });
    {
        auto document = std::make_unique<CFTPDoc>(kFtpPersonality);
        ASSERT_TRUE(document->OnNewDocument());
        document->SetTitle(QStringLiteral("FTP file transfer session12"));
        auto* frame = new CFTPFrameMDI(945);
        auto* view = new CFTPView(document.get(), frame);
        frame->SetActiveView(view);
        frame->show();
        // The password holds a comma, a blank and capitals, so that damage done by encoding the
        // profile would show when it is read back below.
        CHostEntry wanted;
        wanted.host_name = "ftp.example.net";
        wanted.user_name = "Me";
        wanted.password = "Pw, with comma";
        const std::string profile = EncodeAttachProfile(wanted);
        // This is the step that attaches the session. The window is already shown, and the event
        // with the manager's address is sent during the call, so the next check needs no pumping.
        document->SetUsefulInfo(0, events.Get(), &profile);
        CFTPManager& manager = document->Manager();
        // Exactly one event so far, and it carries the address of this very manager.
        ASSERT_EQ(handed, std::vector<std::intptr_t>{reinterpret_cast<std::intptr_t>(&manager)});
        EXPECT_TRUE(manager.Attached());
        EXPECT_EQ(document->GetEventManager(), events.Get());
        ASSERT_TRUE(manager.AttachData());
        EXPECT_EQ(manager.AttachData()->password, wanted.password);

        // The emulator session's last-error events reach the manager.
        EXPECT_EQ(session::FireNamedEvent(events.Get(), "XferSetLastError", kXferFailed), kXferFailed);
        EXPECT_EQ(manager.XferLastErrorValue(), kXferFailed);
        EXPECT_EQ(session::FireNamedEvent(events.Get(), "XferLastError"), kXferFailed);
        // Hidden for another session, left by code 3, shown again by 0.
        session::FireNamedEvent(events.Get(), "XferMinMaxNotify", 1);
        EXPECT_TRUE(frame->isHidden());
        session::FireNamedEvent(events.Get(), "XferMinMaxNotify", 3);
        EXPECT_TRUE(frame->isHidden());
        // A message of the session (a host error) leaves the hidden window hidden, and its toolbar
        // counts as shown.
        manager.Ui().BringToFront();
        EXPECT_TRUE(frame->isHidden());
        EXPECT_TRUE(manager.Ui().ToolbarShown());
        session::FireNamedEvent(events.Get(), "XferMinMaxNotify", 0);
        EXPECT_FALSE(frame->isHidden());
        // And a maximised one maximised.
        frame->showMaximized();
        manager.Ui().BringToFront();
        EXPECT_TRUE(frame->isMaximized());
        // Turning to the emulator session it serves leaves the frame shown; to another, hides it.
        ComPtr<IEventManager> elsewhere = CreateInstance<IEventManager>(CLSID_EventManager);
        // The message carries the event manager of the session that is turned to. The frame
        // compares it with its own: the same one leaves it shown, another one hides it.
        const auto turn_to = [&](IEventManager* session_events) {
            Message leaving{RegisterMessage(session::kWmKillSessionFocus), 0,
                            reinterpret_cast<std::intptr_t>(session_events), nullptr};
            frame->HandleMessage(leaving);
        };
        turn_to(events.Get());
        EXPECT_FALSE(frame->isHidden());
        turn_to(elsewhere.Get());
        EXPECT_TRUE(frame->isHidden());
        // Shows the frame again after the switch to the other session hid it.
        session::FireNamedEvent(events.Get(), "XferMinMaxNotify", 0);
        // The language follows the emulator session; a numbered title keeps its number.
        session::FireNamedEvent(events.Get(), "LangChangeEvent", kLanguageEnglish);
        // The title went in as "session12" and comes back with a blank before the number: the text
        // was made anew in the event's language and the number was carried over.
        EXPECT_EQ(document->GetTitle(), QStringLiteral("FTP file transfer session 12"));
        // An attached session closes without asking about its settings.
        document->SetModifiedFlag(true);
        EXPECT_TRUE(document->SaveModified());
        // The frame goes before the document here too; the document is destroyed at the end of
        // this block and sends its last event then.
        delete frame;
    }
    // Its end takes the manager back.
    EXPECT_EQ(handed.size(), 2u);
    // The second entry is 0, sent when the document was destroyed, so the emulator session is not
    // left with the address of a manager that is gone.
    EXPECT_EQ(handed.back(), 0);
    Registry::ResetForTesting();
}

TEST_F(ViewTest, SavingASessionReplacesItsOwnSectionAndKeepsTheRest) {
    const fs::path file = home_.Path() / "saved.vlw";
    {
        // Binary mode keeps the line ends exactly as written, which the last check depends on.
        std::ofstream out(file, std::ios::binary);
        // The file has a comment line, an old version of the session's own section with a key that
        // is no longer written, and a section of somebody else's.
        out << "; kept\r\n[Session Settings]\r\nPersonality=Other\r\nStale=1\r\n[Mine]\r\nKey=Value\r\n";
    }
    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(file));
    const IniFile saved = IniFile::Load(file);
    // The old value "Other" is overwritten, and below "Stale" has no value at all: the section is
    // replaced as a whole and not merged key by key.
    EXPECT_EQ(saved.Get("Session Settings", "Personality"), "FTP");
    EXPECT_EQ(saved.Get("Session Settings", "Language"), std::to_string(document.SessionLanguage()));
    EXPECT_EQ(saved.Get("Session Settings", "Stale"), std::nullopt);
    EXPECT_EQ(saved.Get("Mine", "Key"), "Value");
    // Searching backwards from position 0 can only match at the start, so this tells whether the
    // file still begins with the comment and its line end.
    EXPECT_EQ(files::ReadFile(file)->rfind("; kept\r\n", 0), 0u);
}

TEST_F(ViewTest, TypingTheNameOfAStoredProfileInTheLogonDialogLoadsIt) {
    CHostList hosts;
    hosts.InsertOrUpdate({"alpha", "alpha.example", "ann", "", "", "", "/a", {}});
    hosts.InsertOrUpdate({"beta", "beta.example", "bob", "", "", "", "/b", {}});
    LogonRequest request;
    request.hosts = &hosts;
    CLogonDialog dialog(request);
    dialog.show();  // fills the dialog from the host list
    auto* profile = dialog.findChild<QComboBox*>();
    // Direct children only, because the editable profile box has a line edit of its own; six edits
    // are left.
    const auto edits = dialog.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(profile && edits.size() == 6);
    QLineEdit* host = edits[0];
    QLineEdit* user = edits[1];
    EXPECT_EQ(host->text(), QStringLiteral("alpha.example"));
    // "be" is only the beginning of a stored name, so nothing is loaded and alpha's host stays in
    // the field.
    profile->setEditText(QStringLiteral("be"));
    EXPECT_EQ(host->text(), QStringLiteral("alpha.example"));
    // The whole name loads the profile although the case differs: "Beta" finds "beta" and brings
    // its host and user.
    profile->setEditText(QStringLiteral("Beta"));
    EXPECT_EQ(host->text(), QStringLiteral("beta.example"));
    EXPECT_EQ(user->text(), QStringLiteral("bob"));
}

}  // namespace
}  // namespace keswin::ftp
