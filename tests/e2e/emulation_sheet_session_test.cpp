// The emulation property sheet in real 3270 and 5250 sessions against the practice host: OK with
// nothing touched leaves the saved session file byte for byte as it was, a model and character set
// chosen in the sheet are saved and come back when the file opens again, and the Options menu
// offers the sheet and the mouse actions.

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/frame_wnd.h"
#include "emulator5250/ui/personality.h"
#include "emulator5250/ui/view.h"
#include "framework/emulator/ui/dialog_properties.h"
#include "framework/emulator/ui/keyboard_maps_dialog.h"
#include "framework/emulator/ui/prop_terminal.h"
#include "framework/textdisp/color_scheme_store.h"
#include "framework/textdisp/ui/text_stat_bar_child.h"
#include "live_session_fixture.h"
#include "utility/host_services.h"

namespace keswin::testing {
namespace {

class EmulationSheetSessionTest : public LiveSessionTest {
protected:
    /// Opens a session of the personality on the practice host and waits for its first screen.
    template <class Document>
    Document* OpenOn(int port, const char* personality, const std::string& extra = {}) {
        auto* document = dynamic_cast<Document*>(OpenSessionFile(
            std::string("[Session Settings]\r\nPersonality=") + personality +
            "\r\nCommunication Method=Telnet\r\n[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" +
            std::to_string(port) + "\r\nAutoConnect=1\r\n" + extra));
        if (document) document->SetStartupMode(2, true);
        return document;
    }
    /// Saves the session into a file of its own and returns its bytes.
    std::string SaveAs(session::CVarnBaseDoc* document, const std::string& name) {
        const auto path = home_.Path() / name;
        EXPECT_TRUE(document->OnSaveDocument(path));
        return files::ReadFile(path).value_or("<missing>");
    }
    /// Runs the sheet of the view; `act` sees it once it shows, then OK is pressed.
    static bool RunSheet(CTextDispView* view, int page, std::function<void(CDialogProperties&)> act) {
        QTimer::singleShot(50, [act] {
            auto* sheet = qobject_cast<CDialogProperties*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            for (int i = 0; i < sheet->GetPageCount(); ++i) sheet->SetActivePage(i);
            if (act) act(*sheet);
            sheet->accept();
        });
        return view->ShowEmulationProperties(page);
    }
    static bool HasCommand(const ui::MenuDescription& menu, unsigned id) {
        for (const auto& item : menu)
            if (item.id == id || HasCommand(item.children, id)) return true;
        return false;
    }
};

TEST_F(EmulationSheetSessionTest, ThreeTwoSeventyOkKeepsTheFileAndAChosenModelIsSavedAndReopened) {
    StartProgram<tn3270::C3270Doc, tn3270::C3270FrameWnd, tn3270::C3270View>(tn3270::kBrantix);
    PracticeHost practice(Peers(), "tn3270");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    // Stored values that no control shows as they are must come back as they were.
    auto* document = OpenOn<tn3270::C3270Doc>(
        port, "Brantix",
        "[TN3270]\r\nCECP=17\r\nOperLevel=21\r\n[Dec]\r\nCursorStyle=2\r\nBorderShading=2\r\n"
        "UserPreferredFontWidth=40\r\n[ScrollBack]\r\nScrollBackSize=2000\r\n[Printer80]\r\nPointSize=81\r\n"
        "[TerminalColors]\r\nRGBRedB=255\r\n");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor(
        [&] { return ScreenOf(document->HostStream()->display()).find("User ID") != std::string::npos; }));
    auto* view = dynamic_cast<tn3270::C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    const ui::MenuDescription menu = document->BuildSessionMenu();
    EXPECT_TRUE(HasCommand(menu, textdisp_command::Emulation));
    EXPECT_TRUE(HasCommand(menu, textdisp_command::VelkorMouse));

    const std::string before = SaveAs(document, "before.vlw");
    ASSERT_NE(before.find("BorderShading=2"), std::string::npos) << before;
    ASSERT_NE(before.find("ScrollBackSize=2000"), std::string::npos) << before;
    ASSERT_TRUE(RunSheet(view, -1, {}));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(SaveAs(document, "after.vlw"), before);

    // Connected, the model stays; the character set changes.
    ASSERT_TRUE(RunSheet(view, CDialogProperties::TerminalTab, [](CDialogProperties& sheet) {
        EXPECT_FALSE(sheet.TerminalPage()->TypeList()->isEnabled());
        sheet.TerminalPage()->SetList()->setCurrentRow(7);
    }));
    EXPECT_EQ(document->HostStream()->engine()->State().settings.cecp, 7);
    EXPECT_EQ(document->HostStream()->engine()->GetModel(), 21);

    document->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return !document->IsConnected(); }));
    ASSERT_TRUE(RunSheet(view, CDialogProperties::TerminalTab, [](CDialogProperties& sheet) {
        ASSERT_TRUE(sheet.TerminalPage()->TypeList()->isEnabled());
        sheet.TerminalPage()->TypeList()->setCurrentRow(2);  // IBM 3278-4
    }));
    // A keyboard map chosen in the Keyboard Maps dialog is the session's and is saved with it.
    const auto maps = Host().GetFolder(HostFolder::UserKeyboardMaps);
    std::filesystem::create_directories(maps);
    {
        std::array<char, 258> header{};
        header[189] = 2;  // a 3270 map
        std::ofstream(maps / "Desk.kbo", std::ios::binary).write(header.data(), header.size());
    }
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<CKeyboardMapsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto found = dialog->MapList()->findItems("Desk", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog->MapList()->setCurrentItem(found.front());
        dialog->accept();
    });
    ASSERT_TRUE(view->ShowKeyboardMaps());
    EXPECT_EQ(document->GetAuxiliaryKeymap(), (maps / "Desk.kbo").string());
    const std::string saved = SaveAs(document, "model.vlw");
    EXPECT_NE(saved.find("AuxiliaryMap=" + (maps / "Desk.kbo").string()), std::string::npos) << saved;
    EXPECT_NE(saved.find("OperLevel=23"), std::string::npos) << saved;
    EXPECT_NE(saved.find("CECP=7"), std::string::npos) << saved;
    document->OnCloseDocument();
    ASSERT_TRUE(WaitFor([this] { return template_->Documents().empty(); }, 3000));
    auto* reopened = dynamic_cast<tn3270::C3270Doc*>(template_->OpenDocumentFile(home_.Path() / "model.vlw"));
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(WaitFor([&] { return reopened->HostStream() && reopened->HostStream()->engine(); }));
    EXPECT_EQ(reopened->HostStream()->engine()->GetModel(), 23);
    EXPECT_EQ(reopened->HostStream()->engine()->State().settings.cecp, 7);
    EXPECT_EQ(reopened->GetAuxiliaryKeymap(), (maps / "Desk.kbo").string());
}

// A session file that names its keyboard map: the map comes from the user's map folder and brings
// Num Lock and Caps Lock into the state that it asks for.
TEST_F(EmulationSheetSessionTest, TheSessionsMapLoadsFromTheMapFolderWithItsLockStates) {
    StartProgram<tn3270::C3270Doc, tn3270::C3270FrameWnd, tn3270::C3270View>(tn3270::kBrantix);
    PracticeHost practice(Peers(), "tn3270");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    const auto maps = Host().GetFolder(HostFolder::UserKeyboardMaps);
    std::filesystem::create_directories(maps);
    {
        std::array<char, 258> header{};
        header[183] = 3;
        header[185] = 1;  // Num Lock on at load
        header[186] = 1;  // Caps Lock on at load
        header[189] = 2;  // a 3270 map
        std::ofstream(maps / "Locks.kbo", std::ios::binary).write(header.data(), header.size());
    }
    auto* document = OpenOn<tn3270::C3270Doc>(port, "Brantix", "[Keymap]\r\nAuxiliaryMap=Locks\r\n");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->HostStream() && document->IsConnected(); }));
    EXPECT_EQ(document->GetAuxiliaryKeymap(), (maps / "Locks.kbo").string());
    auto* view = dynamic_cast<tn3270::C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Display(), nullptr);
    EXPECT_TRUE(WaitFor([&] {
        const LockKeyState locks = view->Display()->keys().Locks();
        return locks.num_lock && locks.caps_lock;
    }));
}

TEST_F(EmulationSheetSessionTest, FiveTwoFiftyOkKeepsTheFileAndTheModelPaneOpensTheTerminalPage) {
    StartProgram<tn5250::C5250Doc, tn5250::C5250FrameWnd, tn5250::C5250View>(tn5250::kCorvane);
    PracticeHost practice(Peers(), "tn5250");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    auto* document = OpenOn<tn5250::C5250Doc>(port, "Corvane");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->HostStream() && document->IsConnected(); }));
    Pump(500);
    auto* view = dynamic_cast<tn5250::C5250View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    const std::string before = SaveAs(document, "before.vlw");
    ASSERT_TRUE(RunSheet(view, -1, {}));
    EXPECT_EQ(SaveAs(document, "after.vlw"), before);

    // A click on the model pane opens the sheet on its Terminal page.
    auto* frame = dynamic_cast<CTextDispFrameWnd*>(view->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    CTextStatBarChild* child = document->GetStatBarChild();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->open_terminal_page);
    int shown_page = -1;
    QTimer::singleShot(50, [&] {
        auto* sheet = qobject_cast<CDialogProperties*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        shown_page = sheet->GetActiveIndex();
        sheet->TerminalPage()->SetList()->setCurrentRow(7);
        sheet->accept();
    });
    child->open_terminal_page();
    EXPECT_EQ(shown_page, CDialogProperties::TerminalTab);
    EXPECT_NE(SaveAs(document, "set.vlw").find("CECP=7"), std::string::npos);
}

TEST_F(EmulationSheetSessionTest, ASessionFileNamingAColourSchemeShowsItsColours) {
    StartProgram<tn3270::C3270Doc, tn3270::C3270FrameWnd, tn3270::C3270View>(tn3270::kBrantix);
    PracticeHost practice(Peers(), "tn3270");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    CTextDispColors ocean;
    ocean.pair_at(0) = {Rgb(1, 2, 3), Rgb(0, 0, 64)};
    {
        CColorSchemeStore store(Colours3270(), tn3270::BrantixSheet().scheme_file);
        ASSERT_TRUE(store.has_config());
        ASSERT_TRUE(store.AddSchemeSorted({"Ocean", ocean}));
        ASSERT_TRUE(store.SaveAll());
    }
    // The scheme replaces the colours of the file; a scheme the machine lacks leaves them.
    struct Case {
        const char* scheme;
        CTextDispColors::Pair pair0;
    };
    for (const Case c : {Case{"Ocean", ocean.pair(0)}, Case{"Nothing", {Rgb(255, 0, 0), Rgb(0, 0, 0)}}}) {
        auto* document = OpenOn<tn3270::C3270Doc>(
            port, "Brantix",
            std::string("[TerminalColors]\r\nRGBProtHiAlphaF=255\r\n[Terminal Color Scheme]\r\nScheme=") +
                c.scheme + "\r\n");
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->HostStream()->display()->colors().pair(0), c.pair0) << c.scheme;
    }
}

}  // namespace
}  // namespace keswin::testing
