// An FTP window off screen against pyftpdlib: a session opened from its file logs on to its stored
// default host without asking, the host side fills the window's lists, and three selected local
// files dropped on a host folder go into that folder, after which the window shows the folder. Both
// frames hold a session; a session opened for an emulator session hands its manager over and
// answers that session's events.

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QToolBar>

#include "file_bytes.h"
#include "framework/session/event_subscription.h"
#include "ftp/session/attach_profile.h"
#include "ftp/session/ftp_manager.h"
#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_frame.h"
#include "ftp/ui/ftp_frame_mdi.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"
#include "ftp/ui/logon_dialog.h"
#include "peer_process.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/profile.h"
#include "resources/loader/catalogue_translations.h"
#include "service_modules.h"
#include "temp_home.h"
#include "utility/languages.h"
#include "utility/string_tables.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::WriteAll;

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ftp_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) app_ = new QApplication(argc, argv);
        // The module registers its texts when it loads; here the test does.
        RegisterStringTable(kFtpResourceKey, FtpStrings());
    }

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

    static QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    /// A session file whose default host is pyftpdlib, stored with its password.
    fs::path SessionFor(const testing::PeerProcess& peer) {
        CHostList hosts;
        hosts.InsertOrUpdate({"practice",
                              "127.0.0.1 " + std::to_string(peer.Port()),
                              "tester",
                              "secret pw",
                              "",
                              local_.Path().string(),
                              "/",
                              {}});
        EXPECT_TRUE(hosts.Save());
        const fs::path session = home_.Path() / "ftp.vlw";
        WritePrivateProfileString("Session Settings", "Personality", "FTP", session);
        WritePrivateProfileString("FTP Settings", "DefaultHost", "practice", session);
        return session;
    }

    static inline QApplication* app_ = nullptr;
    MessageLoop loop_;
    keswin::testing::TempHome home_;
    keswin::testing::TempDir root_, local_;
};

TEST_F(ViewTest, OpenedSessionLogsOnAndADropOfThreeFilesUploadsThemIntoTheFolder) {
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    fs::create_directories(root_.Path() / "sub");
    WriteAll(root_.Path() / "on host.txt", "h");
    const fs::path session = SessionFor(peer);

    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnOpenDocument(session));
    auto* frame = new CFTPFrameMDI(945);
    auto* view = new CFTPView(&document, frame);
    frame->SetActiveView(view);
    view->OnInitialUpdate();
    CFTPManager& manager = document.Manager();
    CFileListBox* host_files = nullptr;
    CFileListBox* local_files = nullptr;
    for (auto* list : view->findChildren<CFileListBox*>()) (list->IsHost() ? host_files : local_files) = list;
    ASSERT_TRUE(host_files && local_files);
    ASSERT_TRUE(Pump([&] { return manager.IsReady() && manager.IsIdle() && host_files->count() > 0; }));
    EXPECT_EQ(Items(host_files), QStringList{QStringLiteral("on host.txt")});

    const std::string big(700 * 1024, 'x');
    WriteAll(local_.Path() / "one.bin", big);
    WriteAll(local_.Path() / "two words.txt", "2\n");
    WriteAll(local_.Path() / "drei.txt", "3\n");
    manager.RefreshLocal();
    ASSERT_TRUE(Pump([&] { return local_files->count() == 3; }));
    // The toolbar's Transfer button works only with files selected and no operation running.
    QAction* transfer = nullptr;
    for (QAction* action : view->findChild<QToolBar*>()->actions())
        if (action->data().toUInt() == kCmdTransfer) transfer = action;
    ASSERT_NE(transfer, nullptr);
    EXPECT_FALSE(transfer->isEnabled());
    local_files->selectAll();  // the selection goes to the lists' model as a person's would
    ASSERT_EQ(manager.LocalFiles().SelectedCount(), 3u);
    EXPECT_TRUE(transfer->isEnabled());
    manager.DropOnFolder(true, "sub");
    EXPECT_FALSE(transfer->isEnabled());
    ASSERT_TRUE(Pump([&] { return manager.IsIdle() && Items(host_files).size() == 3; }));
    EXPECT_EQ(ReadAll(root_.Path() / "sub" / "one.bin"), big);
    EXPECT_TRUE(fs::exists(root_.Path() / "sub" / "two words.txt"));
    EXPECT_TRUE(fs::exists(root_.Path() / "sub" / "drei.txt"));
    EXPECT_EQ(manager.HostListing().current_folder, "/sub");
    EXPECT_EQ(manager.XferLastErrorValue(), kXferSucceeded);
    delete frame;
}

TEST_F(ViewTest, BothFrameKindsHoldASessionWithItsMenuTitleAndIcon) {
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    const fs::path session = SessionFor(peer);
    for (const bool single : {true, false}) {
        CFTPDoc document(single ? kFtpSdiPersonality : kFtpPersonality);
        ASSERT_TRUE(document.OnOpenDocument(session));
        ui::FrameWindow* frame =
            single ? static_cast<ui::FrameWindow*>(new CFTPFrame(946)) : new CFTPFrameMDI(945);
        auto* view = new CFTPView(&document, frame);
        frame->SetActiveView(view);
        document.SetPathName(session);
        frame->InitialUpdateFrame();
        ASSERT_TRUE(Pump([&] { return document.Manager().IsReady() && document.Manager().IsIdle(); }));
        EXPECT_FALSE(frame->windowIcon().isNull());
        if (single) {
            // A window of its own, with the session's menu bar above the view.
            auto* sdi = static_cast<CFTPFrame*>(frame);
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
            EXPECT_EQ(document.GetDefaultMenu()->back().text, QStringLiteral("&Options"));
            // Its language can be changed from there, as an emulator session's can.
            EXPECT_EQ(document.GetDefaultMenu()->back().children.back().id, kCmdLanguage);
            // Each command brings its prompt for the program's status line.
            const ui::MenuItem& transfer = (*document.GetDefaultMenu())[2].children.front();
            EXPECT_EQ(transfer.id, kCmdTransfer);
            EXPECT_EQ(transfer.prompt, QStringLiteral("Transfer Selected File(s)"));
            ui::CommandState state;
            EXPECT_TRUE(document.OnUpdateCommand(kCmdLanguage, state) && state.enabled);
        }
        // File > Close closes the session's window, in either kind.
        constexpr unsigned kFileClose = 57602;
        ui::CommandState close_state;
        EXPECT_TRUE(document.OnUpdateCommand(kFileClose, close_state) && close_state.enabled);
        frame->show();
        EXPECT_TRUE(document.OnCommand(kFileClose));
        EXPECT_FALSE(frame->isVisible());
        delete frame;
    }
}

TEST_F(ViewTest, AWindowDeletedAfterItsSessionLeavesTheSessionAlone) {
    // When the program closes, a session's question runs an event loop in which a closed session can
    // be deleted before the window that showed it.
    const fs::path session = home_.Path() / "alone.vlw";
    WritePrivateProfileString("Session Settings", "Personality", "FTP", session);
    auto document = std::make_unique<CFTPDoc>(kFtpPersonality);
    ASSERT_TRUE(document->OnOpenDocument(session));
    auto* frame = new CFTPFrameMDI(945);
    auto* view = new CFTPView(document.get(), frame);
    frame->SetActiveView(view);
    document.reset();
    EXPECT_EQ(view->GetDocument(), nullptr);
    QApplication::processEvents();
    delete frame;
}

TEST_F(ViewTest, ASessionSpeaksItsFilesLanguageAndMakesItTheCurrentOneWhenItsWindowComesToTheFront) {
    resources::CatalogueTranslations::Install([](std::string_view key, LanguageId language) -> fs::path {
        if (key != kFtpResourceKey || language != kLanguageGerman) return {};
        return files::ModuleDir() / "Brolinde.so";
    });
    StoreUILanguage(kLanguageEnglish);
    const fs::path german_file = home_.Path() / "german.vlw";
    WritePrivateProfileString("Session Settings", "Personality", "FTP", german_file);
    WritePrivateProfileString("Session Settings", "Language", "1031", german_file);
    CFTPDoc german(kFtpPersonality);
    // The program makes the window first, then reads the file into the document.
    auto* german_frame = new CFTPFrameMDI(945);
    auto* german_view = new CFTPView(&german, german_frame);
    german_frame->SetActiveView(german_view);
    ASSERT_TRUE(german.OnOpenDocument(german_file));
    QStringList labels;
    for (const QLabel* label : german_view->findChildren<QLabel*>()) labels << label->text();
    const auto german_label = FindString(kFtpResourceKey, kUiHostFolderLabel, kLanguageGerman);
    ASSERT_TRUE(german_label && *german_label != FindEnglishString(kFtpResourceKey, kUiHostFolderLabel));
    EXPECT_TRUE(labels.contains(FromCp1252(*german_label))) << labels.join('|').toStdString();
    EXPECT_EQ(german.SessionLanguage(), kLanguageGerman);
    ASSERT_FALSE(german.GetDefaultMenu()->empty());
    EXPECT_EQ(german.GetDefaultMenu()->front().text, QStringLiteral("&Datei"));

    SetUILanguage(kLanguageEnglish);
    CFTPDoc english(kFtpPersonality);
    ASSERT_TRUE(english.OnNewDocument());
    EXPECT_EQ(english.GetDefaultMenu()->front().text, QStringLiteral("&File"));
    // Each session's window in front makes its language the current one; the menus stay their own.
    auto* english_frame = new CFTPFrameMDI(945);
    english_frame->SetActiveView(new CFTPView(&english, english_frame));
    german_frame->OnMDIActivate(true, german_frame, english_frame);
    EXPECT_EQ(GetUILanguage(), kLanguageGerman);
    english_frame->OnMDIActivate(true, english_frame, german_frame);
    EXPECT_EQ(GetUILanguage(), kLanguageEnglish);
    EXPECT_EQ(english.GetDefaultMenu()->front().text, QStringLiteral("&File"));
    EXPECT_EQ(german.GetDefaultMenu()->front().text, QStringLiteral("&Datei"));
    delete german_frame;
    delete english_frame;
    resources::CatalogueTranslations::Uninstall();
    StoreUILanguage(kLanguageEnglish);
}

TEST_F(ViewTest, ASessionOpenedForAnEmulatorSessionHandsOverItsManagerAndAnswersItsEvents) {
    Registry::ResetForTesting();
    ASSERT_EQ(keswin::testing::RegisterBuiltModule("Wendle"), S_OK);
    ComPtr<IEventManager> events = CreateInstance<IEventManager>(CLSID_EventManager);
    ASSERT_TRUE(events);
    std::vector<std::intptr_t> handed;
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
        CHostEntry wanted;
        wanted.host_name = "ftp.example.net";
        wanted.user_name = "Me";
        wanted.password = "Pw, with comma";
        const std::string profile = EncodeAttachProfile(wanted);
        document->SetUsefulInfo(0, events.Get(), &profile);
        CFTPManager& manager = document->Manager();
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
        session::FireNamedEvent(events.Get(), "XferMinMaxNotify", 0);
        EXPECT_FALSE(frame->isHidden());
        // The language follows the emulator session; a numbered title keeps its number.
        session::FireNamedEvent(events.Get(), "LangChangeEvent", kLanguageEnglish);
        EXPECT_EQ(document->GetTitle(), QStringLiteral("FTP file transfer session 12"));
        // An attached session closes without asking about its settings.
        document->SetModifiedFlag(true);
        EXPECT_TRUE(document->SaveModified());
        delete frame;
    }
    // Its end takes the manager back.
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed.back(), 0);
    Registry::ResetForTesting();
}

TEST_F(ViewTest, SavingASessionReplacesItsOwnSectionAndKeepsTheRest) {
    const fs::path file = home_.Path() / "saved.vlw";
    {
        std::ofstream out(file, std::ios::binary);
        out << "; kept\r\n[Session Settings]\r\nPersonality=Other\r\nStale=1\r\n[Mine]\r\nKey=Value\r\n";
    }
    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(file));
    const IniFile saved = IniFile::Load(file);
    EXPECT_EQ(saved.Get("Session Settings", "Personality"), "FTP");
    EXPECT_EQ(saved.Get("Session Settings", "Language"), std::to_string(document.SessionLanguage()));
    EXPECT_EQ(saved.Get("Session Settings", "Stale"), std::nullopt);
    EXPECT_EQ(saved.Get("Mine", "Key"), "Value");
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
    const auto edits = dialog.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(profile && edits.size() == 6);
    QLineEdit* host = edits[0];
    QLineEdit* user = edits[1];
    EXPECT_EQ(host->text(), QStringLiteral("alpha.example"));
    profile->setEditText(QStringLiteral("be"));
    EXPECT_EQ(host->text(), QStringLiteral("alpha.example"));
    profile->setEditText(QStringLiteral("Beta"));
    EXPECT_EQ(host->text(), QStringLiteral("beta.example"));
    EXPECT_EQ(user->text(), QStringLiteral("bob"));
}

}  // namespace
}  // namespace keswin::ftp
