/*
 * Runs whole terminal sessions through creation, opening, connecting, receiving, saving and
 * closing, against a fake communication method and a scripted host. The tests set knobs and
 * answers in control_ and host_ first, then act on the document or its frame, and finally compare
 * the recorded messages, counters and files. Much of the work finishes later or on other threads,
 * so a test waits with WaitFor for a state before it asserts on it. After OpenDocuments() has
 * fallen to 0 the document pointer is dead, and only the paths, counters and messages are still
 * read.
 */
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QStyle>
#include <atomic>
#include <fstream>
#include <thread>

#include "framework/session/session_texts.h"
#include "platform/profile.h"
#include "session_fixture.h"
#include "utility/host_services.h"
#include "utility/ui/menu_resources.h"

namespace keswin::testing {
namespace {

using session::DocState;

class DocumentTest : public SessionTest {
protected:
    // NewSession returns before the connection is up, so this waits for it. Null stands for a
    // session that was not made as well as for one that did not connect in time, so callers check
    // the pointer before using it.
    TestDocument* Connected() {
        TestDocument* document = NewSession();
        if (!document) return nullptr;
        if (!WaitFor([&] { return document->IsConnectedForOLEAutomation(); })) return nullptr;
        return document;
    }
    // The callback is copied under the mutex and called after the lock is released, so it can take
    // the mutex itself or block without holding up other users of control_. The result is false
    // when no method has set a callback or when the callback refuses the data, which is what ends
    // the loop in the flood test.
    bool Push(const std::string& bytes) {
        std::function<bool(const std::vector<std::uint8_t>&)> push;
        {
            std::lock_guard lock(control_->mutex);
            push = control_->push_host_data;
        }
        return push && push(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    // Copies the callback out of the lock as Push does. Without a callback it does nothing and
    // reports nothing, so a test has to be connected before it calls this.
    void HostCloses() {
        std::function<void()> closes;
        {
            std::lock_guard lock(control_->mutex);
            closes = control_->host_closes;
        }
        if (closes) closes();
    }
};

TEST_F(DocumentTest, NewSessionUsesThePresetMethodConnectsAndNeedsSaving) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetState(), DocState::Running);
    ASSERT_NE(document->GetCommMethod(), nullptr);
    EXPECT_EQ(document->GetCommMethod()->chosen_name, "Telnet");
    EXPECT_TRUE(document->IsModified());  // the settings were confirmed
    EXPECT_EQ(control_->connects.load(), 1);
    // The first update gives an untitled session its number after a blank.
    EXPECT_EQ(document->GetTitle(), QStringLiteral("IBM 3270 session 1"));
}

TEST_F(DocumentTest, TheHostServicesHearOfEveryDocumentMadeAndDestroyed) {
    struct Recording final : HostServices {
        void NotifyDocumentCreated(void* document) override { created.push_back(document); }
        void NotifyDocumentDestroyed(void* document) override { destroyed.push_back(document); }
        std::vector<void*> created, destroyed;
    } services;
    InstallHostServices(&services);
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(services.created.size(), 1u);
    EXPECT_TRUE(services.destroyed.empty());
    // Kept as a bare address to compare later. By then the document is gone, so it must not be
    // dereferenced.
    void* const made = services.created[0];
    document->OnCloseDocument();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    // The destruction notice may come after the document count has reached 0, so it gets its own
    // wait. The result is ignored because the size check below decides.
    WaitFor([&] { return !services.destroyed.empty(); }, 2000);
    InstallHostServices(nullptr);
    ASSERT_EQ(services.destroyed.size(), 1u);
    EXPECT_EQ(services.destroyed[0], made);
}

TEST_F(DocumentTest, ACancelledNewSessionLeavesItsNumberFree) {
    control_->show_properties_answer = 2;  // the connection's settings cancelled
    EXPECT_EQ(NewSession(), nullptr);
    EXPECT_EQ(OpenDocuments(), 0);
    control_->show_properties_answer = 1;
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // The cancelled attempt would have pushed this to session 2 if it had used up a number.
    EXPECT_EQ(document->GetTitle(), QStringLiteral("IBM 3270 session 1"));
}

TEST_F(DocumentTest, SaveAsCloseAndReopenReachTheSameMethodWithTheWindowWhereItWas) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    session::CVarnBaseFrame* frame = FrameOf(document);
    ASSERT_NE(frame, nullptr);
    frame->setGeometry(37, 41, 420, 300);
    const auto path = home_.Path() / "mine.vlw";
    // The path the scripted host gives when Save As asks for one. An empty path counts as
    // cancelling, as a later test relies on.
    host_.save_as_path = path;
    ASSERT_TRUE(document->FileSaveAs());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "Communication Method", "", path), "Telnet");
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "Personality", "", path), "Brantix");
    // The last four numbers are left, top, right and bottom, not a size: 37 + 420 = 457 and 41 +
    // 300 = 341.
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "Placement", "", path),
              "0,1,-1,-1,-1,-1,37,41,457,341");

    // One answer is enough here, because the save above left nothing modified to ask about.
    host_.answers = {mb::IdYes};  // "still connected": disconnect it
    frame->close();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    EXPECT_EQ(control_->disconnects.load(), 1);

    TestDocument* again = OpenSession(path);
    ASSERT_NE(again, nullptr);
    // The reopened session connects on its own; nothing in the test asks it to.
    ASSERT_TRUE(WaitFor([&] { return again->IsConnectedForOLEAutomation(); }));
    EXPECT_EQ(again->GetCommMethod()->chosen_name, "Telnet");
    EXPECT_EQ(FrameOf(again)->geometry(), QRect(37, 41, 420, 300));
    EXPECT_FALSE(again->IsModified());
    // The counter runs across both sessions: one connection before the close and one after the
    // reopening.
    EXPECT_EQ(control_->connects.load(), 2);
}

TEST_F(DocumentTest, WithoutInstalledTransferMethodsThereIsNoTransferSetting) {
    // The test inventory lists communication methods only.
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    for (unsigned command : {session::emulator_command::XferSend, session::emulator_command::XferProtocol,
                             session::emulator_command::XferProperties}) {
        ui::CommandState state;
        // Starts as true so that a false afterwards can only come from the document's handler.
        state.enabled = true;
        ASSERT_TRUE(document->OnUpdateCommand(command, state));
        EXPECT_FALSE(state.enabled) << command;
    }
    const auto path = home_.Path() / "plain.vlw";
    host_.save_as_path = path;
    ASSERT_TRUE(document->FileSaveAs());
    // Reading back the fallback text shows that no method was stored, while the transfer mode
    // below is written even without one.
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "Xfer Method", "(none)", path), "(none)");
    EXPECT_EQ(GetPrivateProfileString("Session Settings", "DefaultXferMode", "(none)", path), "0");
}

TEST_F(DocumentTest, MissingFileOrUnknownMethodFailsTheOpenAndCreatesNothing) {
    const auto missing = home_.Path() / "missing.vlw";
    // Current session files (an older file, without a version, is upgraded first).
    const auto unknown = WriteSessionFile(
        "unknown.vlw",
        "[Version]\r\nID=7.0\r\n[Session Settings]\r\nCommunication Method=Carrier Pigeon\r\n");
    const auto unusable = WriteSessionFile(
        "mssna.vlw", "[Version]\r\nID=7.0\r\n[Session Settings]\r\nCommunication Method=mssna\r\n");
    for (const auto& path : {missing, unknown, unusable}) {
        SCOPED_TRACE(path.string());
        // The messages are cleared for each path, so the count of one below belongs to this open
        // alone.
        host_.messages.clear();
        // The size before the attempt shows later that a failed open did not rewrite the file. A
        // missing file has no size to read, so 0 stands in and is not compared.
        const auto before = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
        TestDocument* opened = OpenSession(path);
        // A wrongly opened session is reported with its method and the file's text, and the checks
        // below still run.
        if (opened) {
            ADD_FAILURE() << "opened with "
                          << (opened->GetCommMethod() ? opened->GetCommMethod()->chosen_name : "-") << "\n"
                          << std::ifstream(path).rdbuf();
        }
        // Both the document and its MDI child window have to go; an empty window left in the area
        // would fail here.
        ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0 && area_->subWindowList().isEmpty(); }));
        ASSERT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(host_.messages[0], "Cannot open session settings file.");
        // Checks both directions: the failed open must not create the missing file, and must not
        // delete the other two.
        EXPECT_EQ(std::filesystem::exists(path), path != missing);
        if (path != missing) {
            EXPECT_EQ(std::filesystem::file_size(path), before);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A method object made on the way to a failure must have been released as well.
    EXPECT_EQ(control_->methods_alive.load(), 0);
}

TEST_F(DocumentTest, ASessionFileInAnotherLanguageOpensInItUnmodified) {
    const auto path = WriteSessionFile(
        "german.vlw",
        "[Version]\r\nID=7.0\r\n[Session Settings]\r\nCommunication Method=Telnet\r\nLanguage=1031\r\n");
    TestDocument* document = OpenSession(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->GetState() == DocState::Running; }));
    // The file holds the language in decimal: 1031 = 4 * 256 + 7, which is 0x0407, German.
    EXPECT_EQ(document->GetSessionLangID(), 0x0407);
    EXPECT_FALSE(document->IsModified()) << "nothing was changed since the file was read";
    host_.answers = {mb::IdYes};
    FrameOf(document)->close();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    // The question about disconnecting may be among the messages, so they are searched for the
    // wording of the save question rather than counted.
    for (const std::string& message : host_.messages)
        EXPECT_EQ(message.find("have changed"), std::string::npos) << message;
}

TEST_F(DocumentTest, TheSessionMenuCarriesThePropertiesItemWhereAMethodLooksForIt) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // The SNA gateway methods rename the item by its path rather than its command.
    ui::MenuDescription menu = document->BuildSessionMenu();
    // The path names the levels of the menu separated by a bar. The new text carries its shortcut
    // after a tab.
    ASSERT_TRUE(SetMenuItemByPath(&menu, "Connection|Communication Method Properties",
                                  "Gateway &Properties...\tAlt+N"));
    const ui::MenuItem* item = nullptr;
    // The item is looked up by its command, which shows that renaming it left the command in
    // place.
    for (const ui::MenuItem& popup : menu)
        for (const ui::MenuItem& child : popup.children)
            if (child.id == session::command_id::ConnectionProperties) item = &child;
    ASSERT_NE(item, nullptr);
    // The shortcut after the tab is not part of the item's text.
    EXPECT_EQ(item->text, QStringLiteral("Gateway &Properties..."));
}

TEST_F(DocumentTest, TheOnLineCommandTogglesTheSessionsOwnOnlineState) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->IsOnline(); }));
    // Connecting has already recorded a change, so the list is emptied to leave only those made by
    // the command.
    document->online_changes.clear();
    // The session starts online, so the first command takes it offline and the second brings it
    // back.
    for (const bool expected : {false, true}) {
        ASSERT_TRUE(document->OnCommand(session::command_id::Online));
        EXPECT_EQ(document->IsOnline(), expected);
        ASSERT_FALSE(document->online_changes.empty());
        EXPECT_EQ(document->online_changes.back(), expected) << "the terminal hears of it";
        ui::CommandState state;
        ASSERT_TRUE(document->OnUpdateCommand(session::command_id::Online, state));
        EXPECT_EQ(state.checked, expected);
        EXPECT_TRUE(state.enabled);
    }
}

TEST_F(DocumentTest, ARefusedConnectionShowsConnectError) {
    // Has to be set before the session is made, because a new session connects by itself.
    // Connected() would not do here: it waits for a connection that never comes and returns null.
    control_->refuse_connect = true;
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !host_.messages.empty(); }));
    EXPECT_EQ(host_.messages[0], "Connect Error\nConnection refused.");
    // Not by the host: the session stays, only activated.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(OpenDocuments(), 1);
}

TEST_F(DocumentTest, CommunicationErrorTexts) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    // The text depends on both numbers: error 10 reads "Connection refused." in state 0 but gives
    // the general text in state 7. Error 42, which has no text of its own, also falls back to the
    // general one, while errors 0, 12, 13 and 15 in state 0 stay silent.
    struct Case {
        int state, error;
        const char* shown;  // null: nothing is shown
    } cases[] = {
        {0, 10, "Connect Error\nConnection refused."},
        {1, 11, "Connect Error\nDisconnected by host."},
        {0, 6, "Connect Error\nHost not found."},
        {0, 0, nullptr},
        {0, 12, nullptr},
        {0, 13, nullptr},
        {0, 15, nullptr},
        {7, 10, "Connect Error\nCommunication error."},
        {0, 42, "Connect Error\nCommunication error."},
        {-1, 9, "Connect Error\nCommunication error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.error));
        // Cleared for each pair so that the count covers one call. Nothing is waited for, so the
        // message has to be shown before the call returns.
        host_.messages.clear();
        document->OnNotifyCommError(c.state, c.error);
        if (c.shown) {
            ASSERT_EQ(host_.messages.size(), 1u);
            EXPECT_EQ(host_.messages[0], c.shown);
        } else {
            EXPECT_TRUE(host_.messages.empty());
        }
    }
}

TEST_F(DocumentTest, AFailedOrCancelledSaveLeavesTheSessionOpenAndModified) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // A write that does not reach the file: its folder is not there.
    const auto path = home_.Path() / "no such folder" / "s.vlw";
    host_.save_as_path = path;
    EXPECT_FALSE(document->FileSaveAs());
    EXPECT_TRUE(document->IsModified());
    ASSERT_FALSE(host_.messages.empty());
    EXPECT_EQ(host_.messages.back(), "Unable to save session settings.");

    // Closing asks to save; Yes with a failing save keeps the session, and so does Cancel.
    document->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return !document->IsConnected(); }));
    // The Save As path still points into the missing folder, so Yes leads to a save that fails.
    host_.answers = {mb::IdYes};
    EXPECT_FALSE(document->SaveModified());
    host_.save_as_path.clear();  // Save As cancelled
    host_.answers = {mb::IdYes};
    EXPECT_FALSE(document->SaveModified());
    host_.answers = {mb::IdCancel};
    EXPECT_FALSE(document->SaveModified());
    EXPECT_TRUE(document->IsModified());
    host_.answers = {mb::IdCancel};
    FrameOf(document)->close();
    // Gives a close that was wrongly accepted 50 ms to finish before the documents are counted.
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(OpenDocuments(), 1);

    // No closes without saving.
    host_.answers = {mb::IdNo};
    FrameOf(document)->close();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DocumentTest, CloseOptionsSaveOrDiscardWithoutAsking) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    document->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return !document->IsConnected(); }));
    const auto path = home_.Path() / "auto.vlw";
    host_.save_as_path = path;
    // With 2 the changes are dropped: SaveModified agrees to the close and writes nothing,
    // although a Save As path stands ready.
    WritePrivateProfileString("Shutdown", "Close Options", "2", "Options");
    host_.messages.clear();
    EXPECT_TRUE(document->SaveModified());
    EXPECT_FALSE(std::filesystem::exists(path));
    // With 1 the session is saved without the save question. The discard above saved nothing, so
    // there are still changes to write.
    WritePrivateProfileString("Shutdown", "Close Options", "1", "Options");
    EXPECT_TRUE(document->SaveModified());  // a session without a file asks for one
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(host_.messages.empty());
}

TEST_F(DocumentTest, ClosingAConnectedSessionUnderAFloodOfHostData) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // Pushes 1 KB chunks from its own thread until it is stopped or a push is refused. If an
    // assertion leaves the test early, the jthread's destructor requests the stop and joins.
    std::jthread flood([&](std::stop_token stop) {
        const std::string chunk(1024, 'x');
        while (!stop.stop_requested() && Push(chunk)) {
        }
    });
    // Makes sure that data is already flowing when the close begins; otherwise the test could pass
    // without the two ever meeting.
    ASSERT_TRUE(WaitFor([&] { return document->blocks > 3; }));
    host_.answers = {mb::IdYes};
    FrameOf(document)->close();
    // A close that blocks against the receiving side would show up as a timeout here.
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }, 3000));
    // Asked first; then, disconnected, whether to save the new session's settings (No is the default).
    ASSERT_EQ(host_.messages.size(), 2u);
    EXPECT_EQ(host_.messages[0], "IBM 3270 session 1 is still connected.  Do you want to disconnect it?");
    // The first 35 characters run up to and including the blank after the title: 16 for "The
    // settings in ", 18 for the title and 1 for the blank.
    EXPECT_EQ(host_.messages[1].substr(0, 35), "The settings in IBM 3270 session 1 ");
    flood.request_stop();
    // The pushing thread has to be finished before the counts below are read, as it may still be
    // inside the method's callback.
    flood.join();
    EXPECT_EQ(control_->methods_alive.load(), 0);
    EXPECT_EQ(control_->hose_threads.load(), 0);
}

TEST_F(DocumentTest, NoToTheConnectedWarningKeepsTheSessionConnected) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    host_.answers = {mb::IdNo};
    FrameOf(document)->close();
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(OpenDocuments(), 1);
    EXPECT_TRUE(document->IsConnectedForOLEAutomation());
    EXPECT_EQ(control_->disconnects.load(), 0);
    ASSERT_EQ(host_.messages.size(), 1u);
    // The host hears that the close was turned down, so that a close of the program stops too.
    EXPECT_EQ(host_.save_cancels, 1);
}

TEST_F(DocumentTest, NoConnectedWarningClosesWithoutAsking) {
    // A new session is both connected and modified, so two questions have to be switched off: this
    // option drops the one about disconnecting, the next the one about saving.
    WritePrivateProfileString("Shutdown", "Connected Warning", "0", "Options");
    WritePrivateProfileString("Shutdown", "Close Options", "2", "Options");
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    FrameOf(document)->close();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    EXPECT_TRUE(host_.messages.empty());
    // Leaving out the question does not leave out the disconnection.
    EXPECT_EQ(control_->disconnects.load(), 1);
}

TEST_F(DocumentTest, TheHostsLastMessageIsShownBeforeItsDisconnection) {
    host_.disconnect_option = 1;  // offer Connect again, keep the session
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // Changed only now, because making the session needed the accepting answer.
    control_->show_properties_answer = 0;
    ASSERT_TRUE(Push("first"));
    ASSERT_TRUE(Push("goodbye"));
    HostCloses();
    // Both conditions are needed: the data pushed before the close must still arrive complete and
    // in order, even though the connection is going down.
    ASSERT_TRUE(WaitFor([&] { return !document->IsConnected() && document->received == "firstgoodbye"; }));
}

TEST_F(DocumentTest, ReconnectsAfterAPauseUnlessTheSessionCloses) {
    control_->auto_reconnect = 1;
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    HostCloses();
    // The longer limit leaves room for the pause before the second connection.
    ASSERT_TRUE(WaitFor([&] { return control_->connects.load() == 2; }, 3000));
    ASSERT_TRUE(WaitFor([&] { return document->IsConnectedForOLEAutomation(); }));

    // The host closes again, and the session is closed before the pause is over.
    WritePrivateProfileString("Shutdown", "Close Options", "2", "Options");
    HostCloses();
    // The disconnection has to be seen first, so that the close falls into the pause before a
    // reconnection.
    ASSERT_TRUE(WaitFor([&] { return !document->IsConnected(); }));
    FrameOf(document)->close();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    // Leaves time for a reconnection that is still pending to go off. The count has to stay at 2.
    WaitFor([] { return false; }, 900);
    EXPECT_EQ(control_->connects.load(), 2);
}

TEST_F(DocumentTest, HandsOverBuffersInOrderAndAnEchoReleasesNoBuffer) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Push("one"));
    ASSERT_TRUE(Push("two"));
    const std::string echo = "[echo]";
    EXPECT_TRUE(document->EchoText(reinterpret_cast<const std::uint8_t*>(echo.data()), echo.size()));
    // Three blocks reach the document: the two host buffers and the echo.
    ASSERT_TRUE(WaitFor([&] { return document->blocks == 3; }));
    // The echo may land between the two host buffers; the buffers keep their order.
    const auto one = document->received.find("one");
    const auto two = document->received.find("two");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(two, std::string::npos);
    EXPECT_LT(one, two);
    EXPECT_NE(document->received.find(echo), std::string::npos);
    // The echo is displayed but not counted as a received buffer. Had it been counted, the number
    // would reach 3 and this check would fail.
    EXPECT_TRUE(WaitFor([&] { return document->ReceivedBuffers() == 2u; }));
}

TEST_F(DocumentTest, AMinimisedSessionFlashesOnHostData) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    session::CVarnBaseFrame* frame = FrameOf(document);
    frame->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return frame->isMinimized(); }));
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(Push("line " + std::to_string(i)));
    ASSERT_TRUE(WaitFor([&] { return frame->FlashHandler().IsFlashing(); }));
    // The title is sampled once and then has to change, which shows that the flashing alternates
    // it and does not just mark it once.
    const QString first = frame->windowTitle();
    ASSERT_TRUE(WaitFor([&] { return frame->windowTitle() != first; }, 2500));
    frame->showNormal();
    ASSERT_TRUE(WaitFor([&] { return !frame->FlashHandler().IsFlashing(); }));
    // Restoring the window must leave no flash mark in the title.
    EXPECT_EQ(frame->windowTitle(), document->GetTitle());
}

TEST_F(DocumentTest, ARenameWhileFlashingKeepsTheNewTitleWhole) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    session::CVarnBaseFrame* frame = FrameOf(document);
    frame->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return frame->isMinimized(); }));
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(Push("line " + std::to_string(i)));
    ASSERT_TRUE(WaitFor([&] { return frame->FlashHandler().IsFlashing(); }));
    // The title is marked at once; the session is renamed while it is.
    ASSERT_NE(frame->windowTitle(), document->GetTitle());
    document->SetTitle(QStringLiteral("renamed.vlw"));
    frame->showNormal();
    ASSERT_TRUE(WaitFor([&] { return !frame->FlashHandler().IsFlashing(); }));
    // The end of the flashing must neither bring back the title from before the rename nor cut
    // characters off the new one as if it carried the mark.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("renamed.vlw"));
}

TEST_F(DocumentTest, NoFlashingWhenTheOptionIsOff) {
    WritePrivateProfileString("Other Options", "Flash Window", "0", "Options");
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    FrameOf(document)->showMinimized();
    // One buffer more than the eleven that start the flashing in the tests above, so the number of
    // buffers cannot be the reason for its absence.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(Push("x"));
    // All twelve have to be handled first; checking earlier would find no flashing simply because
    // the data had not arrived.
    ASSERT_TRUE(WaitFor([&] { return document->ReceivedBuffers() >= 12; }));
    WaitFor([] { return false; }, 50);
    EXPECT_FALSE(FrameOf(document)->FlashHandler().IsFlashing());
}

TEST_F(DocumentTest, PlainTextReceiveAndLockStep) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    // The base receive: A CR B ESC becomes A CR LF B 0x9E; 1024 CRs never make more than 1023 bytes.
    const std::string input = "A\rB\x1b\t\n";
    // The qualified name calls the base class's own version instead of an override in
    // TestDocument. The tab and the LF at the end of the input produce nothing, so six bytes in
    // give five bytes out.
    document->session::CVarnBaseDoc::CommReceive(reinterpret_cast<const std::uint8_t*>(input.data()),
                                                 static_cast<int>(input.size()), {});
    ASSERT_EQ(document->texts.size(), 1u);
    EXPECT_EQ(document->texts[0], "A\r\nB\x9e");
    document->texts.clear();
    const std::string crs(1024, '\r');
    document->session::CVarnBaseDoc::CommReceive(reinterpret_cast<const std::uint8_t*>(crs.data()), 1024, {});
    std::size_t total = 0;
    for (const auto& t : document->texts) {
        EXPECT_LE(t.size(), 1023u);
        total += t.size();
    }
    // Each CR becomes CR LF, so 1024 bytes grow to 2048. With at most 1023 to a piece that takes
    // three pieces or more, and no byte may be lost between them.
    EXPECT_EQ(total, 2048u);
}

// A string wait that is done at the byte 'X' and consumes nothing.
struct StopAtX final : session::IHostByteWait {
    bool IsWaiting() override { return waiting; }
    void OnChar(std::uint8_t byte, bool* consume, bool* done) override {
        *consume = false;
        *done = byte == 'X';
        // One match ends the wait, since IsWaiting then reports false. The test has to set waiting
        // again before it can match a second time.
        if (*done) waiting = false;
    }
    bool waiting = true;
};
// A lock whose state the test switches by hand between two calls.
struct Lock final : session::ILockStep {
    bool IsLocked() override { return locked; }
    bool locked = false;
};

TEST_F(DocumentTest, AWaitThatMatchesMidBufferHoldsTheRestOnlyWhileLocked) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    auto wait_object = std::make_shared<StopAtX>();
    auto lock_object = std::make_shared<Lock>();
    // The document receives shared pointers, while these references let the test change the same
    // objects later. They stay valid because the test holds its own shared pointers to the end.
    StopAtX& wait = *wait_object;
    Lock& lock = *lock_object;
    document->SetHostByteWaits(wait_object, nullptr);
    document->SetLockStep(lock_object);
    const std::string data = "abXcd";
    // The hand-over to the screen is not waited for here (this is the UI thread).
    std::stop_source stopped;
    stopped.request_stop();
    // Locked: the bytes up to the match go on, the rest goes back to the hose.
    lock.locked = true;
    // The result is the number of bytes not taken. In "abXcd" the match is the third byte, so
    // "abX" goes on and the 2 bytes "cd" are left over.
    EXPECT_EQ(document->ProtectedCommReceive(reinterpret_cast<const std::uint8_t*>(data.data()), 5,
                                             stopped.get_token()),
              2);
    // Not locked: the whole buffer goes on.
    wait.waiting = true;
    lock.locked = false;
    // The wait matches at X again, but without the lock nothing is held back, so 0 of the 5 bytes
    // are left.
    EXPECT_EQ(document->ProtectedCommReceive(reinterpret_cast<const std::uint8_t*>(data.data()), 5,
                                             stopped.get_token()),
              0);
    // Detached before the test ends, so that the session no longer consults these objects while it
    // is being closed.
    document->SetHostByteWaits(nullptr, nullptr);
    document->SetLockStep(nullptr);
}

}  // namespace
}  // namespace keswin::testing

namespace keswin::testing {
namespace {

TEST_F(SessionTest, TheThirdSessionCascadesThreeStepsInAndFourStepsSmaller) {
    std::vector<TestDocument*> documents;
    // The position is given when the window is made, so there is no need to wait for the sessions
    // to connect.
    for (int i = 0; i < 3; ++i) {
        documents.push_back(NewSession());
        ASSERT_NE(documents.back(), nullptr);
    }
    session::CVarnBaseFrame* third = FrameOf(documents[2]);
    // One cascade step is the height of a title bar plus one pixel, taken from the current style
    // so that the test does not depend on a theme.
    const int step = third->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 1;
    const QSize client = area_->viewport()->size();
    // With a title bar of 24 pixels a step is 25; in an area of 800 by 600 the third window then
    // sits at 75, 75 and measures 700 by 500.
    EXPECT_EQ(third->geometry(),
              QRect(3 * step, 3 * step, client.width() - 4 * step, client.height() - 4 * step));
}

}  // namespace
}  // namespace keswin::testing
