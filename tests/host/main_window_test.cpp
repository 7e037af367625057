/*
 * Drives the real main window against fake communication and personality modules. The fixture
 * loads the fakes, fills an inventory and a catalog from them, installs a host application and
 * shows the window; tests then act through menus, commands and direct calls. Sessions open and
 * close through the Qt event loop, so the tests wait for a state with Wait, which runs that loop,
 * instead of expecting it at once. Two further tests work without the fixture: one takes program
 * options through a save and a load, the other builds an inventory from a folder of linked
 * modules.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <fstream>

#include "framework/session/base_doc.h"
#include "host/host_application.h"
#include "host/host_options.h"
#include "host/inventory_bootstrap.h"
#include "host/main_window.h"
#include "host/personality_catalog.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/status_host.h"
#include "session_fixture.h"

namespace keswin::testing {
namespace {

std::filesystem::path TestModule(const char* name) {
    return std::filesystem::path(KESWIN_TEST_MODULE_DIR) / name;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQt();
        // The registry is shared by the whole process, so entries from an earlier test are dropped
        // before the test services are registered.
        Registry::ResetForTesting();
        RegisterTestServices();
        ModuleInstance* fakes = ModuleLoader::Load(TestModule("session_fakes.so"));
        ASSERT_NE(fakes, nullptr);
        // The export is an untyped address, so it is cast to its function type and called at once.
        // The fixture holds the result as a plain pointer and does not delete it.
        control_ = reinterpret_cast<KeswinFakeControlFunction>(fakes->GetExport("KeswinFakeControl"))();
        control_->Reset();
        // The fake method, the fake personality and the profile defaults are in place before the
        // inventory is refreshed and the catalog loaded from it.
        control_->methods.push_back({"Telnet", CLSID_FakeCommMethod, "Telnet connection"});
        control_->personalities.push_back({"Brantix", TestModule("TestPersonality.so").string()});
        WritePrivateProfileString("New Sessions", "Communication Method", "Telnet", "Options");
        WritePrivateProfileString("Shutdown", "Close Options", "2", "Options");
        inventory_ = CreateInstance<IInventoryManager2>(CLSID_InventoryManager);
        ASSERT_TRUE(inventory_);
        inventory_->Refresh("", true);
        host_ = std::make_unique<host::HostApplication>(inventory_, true);
        host_->Install();
        catalog_.Load(inventory_.Get(), 0x409);
        window_ = std::make_unique<host::MainWindow>(catalog_);
        host_->SetMainWindow(window_.get());
        window_->resize(900, 700);
        window_->show();
    }
    // Closing a session takes turns of the event loop, so the window and host stay alive until the
    // subwindows and then the documents of each template are gone. The results of Wait are
    // ignored: a slow close costs up to five seconds a wait but does not fail the test.
    void TearDown() override {
        if (window_) window_->close();
        Wait([&] { return window_->MdiArea()->subWindowList().isEmpty(); });
        Wait([&] {
            for (auto& p : catalog_.Personalities())
                if (!p.document_template->Documents().empty()) return false;
            return true;
        });
        // The host was given a plain pointer to the window, so the two go in the reverse order of
        // their creation.
        window_.reset();
        host_.reset();
    }
    // Runs the event loop until done() holds or ms milliseconds have passed. The condition is
    // tested first, so one that already holds returns true without handling an event. Callers that
    // need the state must check the result, since a timeout is reported just by false.
    bool Wait(const std::function<bool()>& done, int ms = 5000) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            // Outside a running event loop processEvents leaves objects passed to deleteLater
            // alive, so their deletion is delivered here. Without it, waits for windows or menus
            // to disappear could time out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }
    // Matches the whole text, with the ampersand of the mnemonic, and skips actions that open no
    // menu.
    QMenu* TopMenu(const QString& text) const {
        for (QAction* a : window_->menuBar()->actions())
            if (a->menu() && a->text() == text) return a->menu();
        return nullptr;
    }
    // Matches by prefix, so whatever follows the name, such as dots or a shortcut, does not
    // matter. The first match wins, and menu must not be null.
    QAction* Item(QMenu* menu, const QString& prefix) const {
        for (QAction* a : menu->actions())
            if (a->text().startsWith(prefix)) return a;
        return nullptr;
    }

    // Declared first, so it exists before SetUp writes any setting and is destroyed after the
    // other members.
    TempHome home_;
    FakeControl* control_ = nullptr;
    ComPtr<IInventoryManager2> inventory_;
    std::unique_ptr<host::HostApplication> host_;
    host::PersonalityCatalog catalog_;
    std::unique_ptr<host::MainWindow> window_;
};

TEST_F(MainWindowTest, NewOffersTheInstalledPersonalitiesAndMakesASession) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Velkor Keswin"));
    ASSERT_EQ(catalog_.Personalities().size(), 1u);
    QMenu* file = TopMenu(QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    QAction* new_item = Item(file, QStringLiteral("&New"));
    ASSERT_NE(new_item, nullptr);
    ASSERT_NE(new_item->menu(), nullptr);
    ASSERT_EQ(new_item->menu()->actions().size(), 1);
    EXPECT_EQ(new_item->menu()->actions()[0]->text(), QStringLiteral("IBM 3270 session"));

    // The frame and the connection are waited for separately, because a session can have its
    // window before it is connected.
    new_item->menu()->actions()[0]->trigger();
    ASSERT_TRUE(Wait([&] { return window_->ActiveFrame() != nullptr; }));
    auto* document = dynamic_cast<session::CVarnBaseDoc*>(window_->ActiveFrame()->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Wait([&] { return document->IsConnectedForOLEAutomation(); }));
    // The session's window shows the program's icon, not a stock one.
    EXPECT_FALSE(window_->windowIcon().isNull());
    // Equal cache keys mean that both icons share the same data. Two null icons would also compare
    // equal, which is why the null check comes first.
    EXPECT_EQ(window_->ActiveFrame()->windowIcon().cacheKey(), window_->windowIcon().cacheKey());
    // The session's menu is shown: its connection commands and its file commands.
    EXPECT_NE(TopMenu(QStringLiteral("&Connection")), nullptr);
    EXPECT_NE(Item(TopMenu(QStringLiteral("&File")), QStringLiteral("Save &As")), nullptr);
}

TEST_F(MainWindowTest, MenuAndStatusBarFollowTheActiveSession) {
    auto& personality = catalog_.Personalities()[0];
    ui::Document* first = window_->NewSession(const_cast<host::InstalledPersonality&>(personality));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(
        Wait([&] { return dynamic_cast<session::CVarnBaseDoc*>(first)->IsConnectedForOLEAutomation(); }));
    // Set only after the first session has connected, so the refusal meets the second one alone.
    control_->refuse_connect = true;
    ui::Document* second = window_->NewSession(const_cast<host::InstalledPersonality&>(personality));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Wait([&] { return window_->MdiArea()->subWindowList().size() == 2; }));
    auto frame_of = [](ui::Document* d) { return dynamic_cast<session::CVarnBaseDoc*>(d)->GetFrame(); };

    // Looks the menu up on each call, since a pointer kept from before a switch could be stale.
    // The signal is sent by hand because the menu is never opened here, and Qt sends it only when
    // a menu is about to pop up. With no menu or no items the result is an empty string, which
    // fails the comparison instead of crashing.
    const auto connect_text = [&] {
        QMenu* menu = TopMenu(QStringLiteral("&Connection"));
        if (!menu) return QString();
        emit menu->aboutToShow();
        return menu->actions().isEmpty() ? QString() : menu->actions()[0]->text();
    };
    // The method of the second session refuses, so its state is disconnected; the first's is not.
    control_->state = 3;
    window_->MdiArea()->setActiveSubWindow(frame_of(second));
    ASSERT_TRUE(Wait([&] { return window_->ActiveFrame() == frame_of(second); }));
    EXPECT_EQ(connect_text(), QStringLiteral("&Connect..."));
    EXPECT_EQ(ui::CurrentStatusChild(), static_cast<TestFrame*>(frame_of(second))->status_child.data());
    // The fake has one state value, not one per session, so it is changed before each switch to
    // suit the session about to be read.
    control_->state = 1;
    window_->MdiArea()->setActiveSubWindow(frame_of(first));
    ASSERT_TRUE(Wait([&] { return window_->ActiveFrame() == frame_of(first); }));
    EXPECT_EQ(connect_text(), QStringLiteral("&Disconnect"));
    EXPECT_EQ(ui::CurrentStatusChild(), static_cast<TestFrame*>(frame_of(first))->status_child.data());
    EXPECT_TRUE(window_->statusBar()->isAncestorOf(ui::CurrentStatusChild()));
    // Each switch builds the menus anew; the old ones go, so the bar holds only the menus it shows.
    QMenuBar* bar = window_->menuBar();
    // The first session is active at this point, so starting with the second makes each of the
    // eight steps a real switch, and the loop ends on the first again.
    for (int i = 0; i < 4; ++i)
        for (ui::Document* d : {second, first}) {
            window_->MdiArea()->setActiveSubWindow(frame_of(d));
            ASSERT_TRUE(Wait([&] { return window_->ActiveFrame() == frame_of(d); }));
        }
    // Counts the bar's entries that open a menu. The comparison below takes direct children only,
    // so submenus nested in those menus do not add to the number.
    const auto shown = [&] {
        qsizetype menus = 0;
        for (QAction* a : bar->actions()) menus += a->menu() ? 1 : 0;
        return menus;
    };
    EXPECT_TRUE(Wait([&] { return bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size() == shown(); }))
        << bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size() << " menus for " << shown();
}

TEST_F(MainWindowTest, TheIdleTextComesBackAfterAMenuPrompt) {
    QStatusBar* bar = window_->statusBar();
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Ready"));
    // What a menu item under the mouse does to the bar: its prompt, then an empty tip.
    QStatusTipEvent prompt(QStringLiteral("Opens a session"));
    QApplication::sendEvent(window_.get(), &prompt);
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Opens a session"));
    QStatusTipEvent empty{QString()};
    QApplication::sendEvent(window_.get(), &empty);
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Ready"));
}

TEST_F(MainWindowTest, ASessionNamedRelativeToTheCurrentFolderOpens) {
    {
        // The inner scope closes the file, so its text is written out before the session is
        // opened.
        std::ofstream file(home_.Path() / "relative.vlw");
        file << "[Session Settings]\nPersonality=Brantix\nCommunication Method=Telnet\n";
    }
    // The current folder belongs to the whole process. It is put back before the first assertion,
    // so a failure cannot leave later tests in the temporary folder. The document must by then
    // hold the full path, as the relative name no longer leads to the file.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(home_.Path());
    ui::Document* document = window_->OpenSession("relative.vlw");
    std::filesystem::current_path(before);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPathName(), home_.Path() / "relative.vlw");
}

TEST_F(MainWindowTest, ArrangeIconsLinesUpMinimisedSessionsWithoutCoveringOne) {
    auto& personality = const_cast<host::InstalledPersonality&>(catalog_.Personalities()[0]);
    // Sessions are added until there are at least three and their widths together exceed the
    // viewport. With frames 200 wide in a viewport of 880, four take 800 and the loop goes on;
    // five take 1000 and it stops.
    std::vector<QMdiSubWindow*> frames;
    // More than one row of them, so that a second row is needed.
    while (frames.empty() || frames.size() < 3 ||
           frames.size() * frames[0]->width() <=
               static_cast<std::size_t>(window_->MdiArea()->viewport()->width())) {
        // Ends the test if the frames never fill a row, for instance because their width is zero.
        ASSERT_LT(frames.size(), 40u);
        ASSERT_NE(window_->NewSession(personality), nullptr);
        ASSERT_TRUE(Wait([&] {
            return window_->MdiArea()->subWindowList().size() == static_cast<int>(frames.size()) + 1;
        }));
        // The list is in creation order by default, so the last entry is the session just made.
        QMdiSubWindow* frame = window_->MdiArea()->subWindowList().back();
        frame->showMinimized();
        ASSERT_TRUE(Wait([&] { return frame->isMinimized(); }));
        frames.push_back(frame);
    }
    window_->OnCommand(host::MainWindow::kCmdArrange);
    const QRect area = window_->MdiArea()->viewport()->rect();
    // Starting j at i + 1 compares each pair once. The containment check matters as well: icons
    // pushed outside the viewport would not overlap either.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(area.contains(frames[i]->geometry())) << i;
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(frames[i]->geometry().intersects(frames[j]->geometry())) << i << " and " << j;
    }
}

TEST_F(MainWindowTest, AFileThatDoesNotOpenLeavesNoWindow) {
    EXPECT_EQ(window_->OpenSession(home_.Path() / "none.vlw"), nullptr);
    // The condition never holds, so this simply runs the event loop for about 50 ms. A window
    // created or removed by a posted event would have shown its effect by then.
    Wait([] { return false; }, 50);
    EXPECT_TRUE(window_->MdiArea()->subWindowList().isEmpty());
    // A failed open must not create the file it was asked for.
    EXPECT_FALSE(std::filesystem::exists(home_.Path() / "none.vlw"));
}

TEST_F(MainWindowTest, AStartInWindowsOfTheirOwnWhoseSessionsDidNotOpenShowsTheProgram) {
    // --single-window keeps the program's window hidden while sessions open; when none opened, the
    // program must not go on running without any window.
    window_->hide();
    // The failed open must leave the hidden window hidden; showing it is left to the separate call
    // below.
    EXPECT_EQ(window_->OpenSession(home_.Path() / "none.vlw", true), nullptr);
    EXPECT_FALSE(window_->isVisible());
    window_->ShowUnlessSessionsHaveOwnWindows();
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace keswin::testing

namespace keswin::testing {
namespace {

TEST(ProgramOptions, LoginMacroAndHotLinkChoicesAreKeptAndAnswered) {
    EnsureQt();
    TempHome home;
    // Absent: the login macro runs, both kinds of link are marked; a stray mode counts as 0.
    host::HostOptions options = host::HostOptions::Load();
    EXPECT_EQ(options.login_macro_mode, 0);
    EXPECT_TRUE(options.hot_link_urls && options.hot_link_email);
    WritePrivateProfileString("Macros", "Login Macro", "7", "Options");
    EXPECT_EQ(host::HostOptions::Load().login_macro_mode, 0);
    // options still holds the values loaded before the stray 7 was written, so Save replaces that
    // 7 with 3.
    options.login_macro_mode = 3;
    options.hot_link_email = false;
    ASSERT_TRUE(options.Save());

    // The host is not handed options, so the choices it reports must have come through what Save
    // stored.
    host::HostApplication host(nullptr, true);
    EXPECT_EQ(host.GetLoginMacroMode(), 3);
    // Both start as the opposite of what is expected, so a call that left them untouched would
    // fail.
    bool urls = false, email = true;
    EXPECT_TRUE(host.GetHotLinkOptions(&urls, &email));
    EXPECT_TRUE(urls);
    EXPECT_FALSE(email);
    EXPECT_EQ(host.GetDefaultMacroDescription(0), "A new macro");
    EXPECT_EQ(host.GetDefaultMacroDescription(1), "A recorded macro");
    // Under --no-prompt a message by number answers its default button; an unknown number too.
    EXPECT_EQ(host.ShowMessageById("Framework\\Macros", 3916, mb::YesNo, 0), mb::IdYes);
    EXPECT_EQ(host.ShowMessageById("Framework\\Macros", 1, mb::Ok, 0), mb::IdOk);
    EXPECT_EQ(host.GetOutsideDrawingHandle(), -1);
    EXPECT_EQ(host.GetOutsideDrawingInterface(), nullptr);
    EXPECT_FALSE(host.UseAlternateFontFaces());
    host.SelectPrinter("Office");
    EXPECT_EQ(host.SelectedPrinter(), "Office");
}

TEST(ProgramStart, TheInventoryOfTheModuleFolderListsItsPersonalities) {
    EnsureQt();
    TempHome home;
    Registry::ResetForTesting();
    // A module folder as the program finds it beside itself: the services and one personality.
    TempDir folder;
    const std::filesystem::path built = KESWIN_SERVICE_MODULE_DIR;
    // The built file is found whatever the case of its name, but linked under the spelling given
    // here.
    for (const char* module : {"Tarbet.so", "Wendle.so", "hose.so", "config.so"}) {
        const auto file = files::FindNoCase(built, module);
        ASSERT_TRUE(file) << module;
        std::filesystem::create_symlink(*file, folder.Path() / module);
    }
    std::filesystem::create_symlink(TestModule("TestPersonality.so"), folder.Path() / "TestPersonality.so");
    // The variable is process-wide, so the folder in use is kept and set again at the end.
    const std::string saved = files::ModuleDir().string();
    setenv("KESWIN_MODULE_DIR", folder.Path().c_str(), 1);
    {
        // The inner scope releases the catalog and inventory before the old folder is restored and
        // the temporary one is removed.
        ComPtr<IInventoryManager2> inventory = host::OpenInventory(files::ModuleDir());
        ASSERT_TRUE(inventory);
        host::PersonalityCatalog catalog;
        catalog.Load(inventory.Get(), 0x409);
        // The folder also holds four service modules, and these must not be listed as
        // personalities.
        ASSERT_EQ(catalog.Personalities().size(), 1u);
        EXPECT_EQ(catalog.Personalities()[0].name, "Brantix");
        EXPECT_EQ(catalog.Personalities()[0].title, QStringLiteral("IBM 3270 session"));
        EXPECT_EQ(catalog.Personalities()[0].document_template->ResourceId(), 1499u);
    }
    setenv("KESWIN_MODULE_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace keswin::testing
