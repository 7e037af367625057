// The keyboard map editor in live 3270 and 5250 sessions against the practice host: a new map
// starts from the session's own map, a key mapped by clicking the two drawn keyboards and saved
// does its new job in the session while the other keys keep theirs, and clicks on the editor's
// terminal keyboard never reach the host.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "components/on_screen_keyboard/keyboard_layout.h"
#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/frame_wnd.h"
#include "emulator5250/ui/personality.h"
#include "emulator5250/ui/view.h"
#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "keymapeditor/ui/editor_window.h"

// The fixture needs the session classes above.
#include "e2e/live_session_fixture.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;
using kbmed::ui::CKbdMapEditorWindow;

/// Clicks a key of a drawn keyboard (`widget`, the keys' own widget) where a user would.
bool ClickKeyOf(QWidget* widget, int kind, int layout, int key, std::uint32_t flags = 0) {
    const osk::KeyboardLayout* keys = osk::FindLayout(kind, layout);
    const osk::KeySpec* spec = keys ? osk::FindKey(*keys, key, flags) : nullptr;
    if (!widget || !spec) return false;
    constexpr int kMargin = 4;
    const double unit = static_cast<double>(widget->width() - 2 * kMargin) / keys->columns;
    const QPoint point(static_cast<int>(kMargin + (spec->column + spec->width / 2.0) * unit),
                       static_cast<int>(kMargin + (spec->row + spec->height / 2.0) * unit * 4));
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    return true;
}

/// Clicks a key of one of the editor's keyboards.
bool ClickKey(IOnScreenKeyboard* keyboards, int window_id, int kind, int layout, int key,
              std::uint32_t flags = 0) {
    return ClickKeyOf(keyboards ? keyboards->GetKeyboardWindow(window_id) : nullptr, kind, layout, key,
                      flags);
}

/// The keys of the session's popup keyboard: the largest widget inside its own window.
QWidget* PopupKeys(QWidget* program) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == program || !top->isVisible() || qobject_cast<QMenu*>(top)) continue;
        QWidget* keys = nullptr;
        for (QWidget* child : top->findChildren<QWidget*>())
            if (!qobject_cast<QLabel*>(child) &&
                (!keys || child->width() * child->height() > keys->width() * keys->height()))
                keys = child;
        if (keys) return keys;
    }
    return nullptr;
}

/// Closes the editor window of the session's editor component once it is open (it is modal).
void CloseEditorWhenOpen(bool* seen) {
    QTimer::singleShot(200, [seen] {
        QWidget* window = QApplication::activeModalWidget();
        *seen = window && window->inherits("keswin::kbmed::ui::CKbdMapEditorWindow");
        if (window) window->close();
    });
}

/// In the editor: New, map `pc_key` to the terminal key `terminal_key` by clicking both keyboards,
/// save as `path`, exit. Checks what the clicks did on the way.
void MapOneKey(CKbdMapEditorWindow& w, int terminal_kind, int pc_key, int terminal_key, const fs::path& path,
               std::size_t* records, std::string* host_log_probe, const std::function<std::string()>& log) {
    w.message_prompt = [](const UiText&, unsigned) { return mb::IdYes; };
    w.save_prompt = [path] { return kbmed::EditorPrompts::SaveChoice{path, path.stem().string()}; };
    w.OnNew();
    *records = w.document().map().records().size();
    const int layout = 1;
    const std::string before = log();
    EXPECT_TRUE(ClickKey(w.keyboards(), w.pc_keyboard_id(), osk::kPcKeyboard, layout, pc_key));
    EXPECT_TRUE(w.document().selection() && w.document().selection()->key == pc_key);
    EXPECT_TRUE(ClickKey(w.keyboards(), w.terminal_keyboard_id(), terminal_kind, layout, terminal_key));
    EXPECT_TRUE(w.map_button()->isEnabled());
    QTest::mouseClick(w.map_button(), Qt::LeftButton);
    EXPECT_EQ(w.status_line()->text().toStdString(), "PC key mapped.");
    // The terminal keyboard's click went to the editor alone.
    QTest::qWait(300);
    *host_log_probe = log().substr(before.size());
    w.OnSave();
    EXPECT_EQ(w.document().path(), path);
    EXPECT_FALSE(w.document().modified());
}

class EditorSessionTest : public LiveSessionTest {
protected:
    template <class Document>
    Document* Open(const std::string& personality, int port) {
        std::ostringstream file;
        file << "[Session Settings]\r\nPersonality=" << personality << "\r\nCommunication Method=Telnet\r\n"
             << "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" << port << "\r\nAutoConnect=1\r\n";
        auto* document = dynamic_cast<Document*>(OpenSessionFile(file.str()));
        if (document) document->SetStartupMode(2, true);
        return document;
    }
    bool LogShows(const PracticeHost& host, const std::string& text) {
        return WaitFor([&] { return host.Log().find(text) != std::string::npos; });
    }
};

class Editor3270Test : public EditorSessionTest {
protected:
    void SetUp() override {
        StartProgram<tn3270::C3270Doc, tn3270::C3270FrameWnd, tn3270::C3270View>(tn3270::kBrantix);
    }

    /// Every row of the session's screen.
    static std::string Screen(tn3270::C3270Doc* document) {
        auto* stream = document->HostStream();
        return stream ? ScreenOf(stream->display()) : std::string();
    }

    /// A 3270 session on the practice host, once it shows the log-on screen; null (and the test
    /// failed) when it does not.
    tn3270::C3270Doc* OpenAtLogOn(PracticeHost& practice) {
        if (practice.Port() <= 0) {
            ADD_FAILURE() << "the practice host did not start";
            return nullptr;
        }
        auto* document = Open<tn3270::C3270Doc>("Brantix", practice.Port());
        if (!document || !WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; })) {
            ADD_FAILURE() << "no log-on screen";
            return nullptr;
        }
        return document;
    }
};

TEST_F(Editor3270Test, NewMapFromTheDefaultMapOneKeyRemappedOthersKept) {
    PracticeHost practice(Peers(), "tn3270");
    auto* document = OpenAtLogOn(practice);
    ASSERT_NE(document, nullptr);
    session::CKeymapEditorLink* link = document->GetKeymapEditorLink();
    ASSERT_TRUE(link && link->editor()) << "the keyboard map editor module did not load";

    // F5 becomes PA2 (terminal key 36).
    const fs::path map = home_.Path() / "f5pa2.kbo";
    std::size_t records = 0;
    std::string clicked;
    // A path longer than the editor's buffer is refused, never cut: no editor opens.
    bool opened = false;
    CloseEditorWhenOpen(&opened);
    EXPECT_EQ(link->EditMap((home_.Path() / (std::string(300, 'm') + ".kbo")).string(), false), "");
    Pump(300);
    EXPECT_FALSE(opened);
    CloseEditorWhenOpen(&opened);
    EXPECT_EQ(link->EditMap({}, true), "");  // closed without a save
    EXPECT_TRUE(opened);
    {
        CKbdMapEditorWindow w(document->GetEventManager(), 3, {}, true, nullptr);
        w.show();
        MapOneKey(w, 3, 116, 36, map, &records, &clicked, [&] { return practice.Log(); });
    }
    EXPECT_EQ(records, 104u);  // the session's 3270 map
    EXPECT_EQ(clicked, "");
    ASSERT_TRUE(document->SetAuxiliaryKeymap(map.string()));

    auto* view = dynamic_cast<tn3270::C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    QWidget* display = view->Display();
    display->setFocus();
    QTest::keyClick(display, Qt::Key_F5);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PA2\"")) << practice.Log();
    QTest::keyClick(display, Qt::Key_F3);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PF3\"")) << practice.Log();
    EXPECT_EQ(practice.Log().find("\"aid\": \"PF5\""), std::string::npos);
}

TEST_F(Editor3270Test, EachKindOfActionIsMappedUnmappedAndRun) {
    PracticeHost practice(Peers(), "tn3270");
    auto* document = OpenAtLogOn(practice);
    ASSERT_NE(document, nullptr);
    const fs::path map = home_.Path() / "kinds.kbo";
    {
        CKbdMapEditorWindow w(document->GetEventManager(), 3, {}, true, nullptr);
        w.message_prompt = [](const UiText&, unsigned) { return mb::IdYes; };
        w.save_prompt = [map] { return kbmed::EditorPrompts::SaveChoice{map, "kinds"}; };
        w.show();
        kbmed::EditorDocument& d = w.document();
        const auto map_key = [&d](int key, kbmed::ActionChoice choice,
                                  const std::function<void()>& set = {}) {
            // A key that has an action of another kind is unmapped first: choosing an action
            // drops the selected key, and selecting a mapped key shows its record.
            d.ClearSelection();
            d.Select({key, 0, 0});
            if (d.HasRecord()) d.Unmap();
            d.ClearSelection();
            d.ChooseAction(choice);
            d.Select({key, 0, 0});
            if (set) set();
            return d.Map();
        };
        ASSERT_TRUE(map_key(120, kbmed::ActionChoice::String, [&d] { d.SetString("ABC"); }));
        ASSERT_TRUE(map_key(121, kbmed::ActionChoice::Disable));
        ASSERT_TRUE(map_key(122, kbmed::ActionChoice::ActivateMap, [&d] { d.SetMapName(""); }));
        ASSERT_TRUE(map_key(123, kbmed::ActionChoice::ToggleNumLock));
        ASSERT_TRUE(map_key(116, kbmed::ActionChoice::TerminalKey, [&d] { d.TerminalKeyClicked(36); }));
        // F5 unmapped leaves no record; mapped again, it is the last record.
        ASSERT_TRUE(d.Unmap());
        EXPECT_FALSE(d.HasRecord());
        ASSERT_TRUE(map_key(116, kbmed::ActionChoice::TerminalKey, [&d] { d.TerminalKeyClicked(36); }));
        w.OnSave();
        ASSERT_FALSE(d.modified());
        // F11 clicked again shows its action with its map chosen in the list.
        d.ClearSelection();
        ASSERT_TRUE(ClickKey(w.keyboards(), w.pc_keyboard_id(), osk::kPcKeyboard, 1, 122));
        EXPECT_EQ(d.choice(), kbmed::ActionChoice::ActivateMap);
        ASSERT_NE(w.map_list()->currentItem(), nullptr);
        EXPECT_EQ(w.map_list()->currentItem()->text().toStdString(), "<Default 3270 keyboard map>");
    }
    ASSERT_TRUE(document->SetAuxiliaryKeymap(map.string()));
    auto* view = dynamic_cast<tn3270::C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    QWidget* display = view->Display();
    display->setFocus();
    QTest::keyClick(display, Qt::Key_F9);  // a string typed into the User ID field
    EXPECT_TRUE(WaitFor([&] { return Screen(document).find("ABC") != std::string::npos; }))
        << Screen(document);
    QTest::keyClick(display, Qt::Key_F10);  // disabled
    QTest::keyClick(display, Qt::Key_F12);  // toggles Num Lock and sends nothing
    QTest::keyClick(display, Qt::Key_F5);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PA2\"")) << practice.Log();
    const std::string log = practice.Log();
    EXPECT_EQ(log.find("\"aid\": \"PF10\""), std::string::npos) << log;
    EXPECT_EQ(log.find("\"aid\": \"PF12\""), std::string::npos) << log;
    // F11 activates the session's own map again: F5 is PF5 once more.
    QTest::keyClick(display, Qt::Key_F11);
    Pump(200);
    EXPECT_EQ(document->GetAuxiliaryKeymap(), "");
    QTest::keyClick(display, Qt::Key_F5);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PF5\"")) << practice.Log();
}

TEST_F(Editor3270Test, ClicksInTheEditorNeverReachTheHostWhileThePopupKeyboardIsOpen) {
    PracticeHost practice(Peers(), "tn3270");
    auto* document = OpenAtLogOn(practice);
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<tn3270::C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    CPopupKeyboardHost* popup = document->GetPopupKeyboard();
    ASSERT_NE(popup, nullptr);
    view->OnCommand(textdisp_command::TogglePopup);
    ASSERT_GE(popup->Handle(), 0) << "the popup keyboard did not open";
    Pump(100);
    ASSERT_TRUE(popup->IsKeyboardOpen());

    const std::string log_before = practice.Log(), screen_before = Screen(document);
    {
        CKbdMapEditorWindow w(document->GetEventManager(), 3, {}, true, nullptr);
        w.message_prompt = [](const UiText&, unsigned) { return mb::IdNo; };
        w.show();
        Pump(100);
        // A PC key, then terminal keys that would type, send an AID and clear the screen.
        EXPECT_TRUE(ClickKey(w.keyboards(), w.pc_keyboard_id(), osk::kPcKeyboard, 1, 65));
        EXPECT_TRUE(w.document().selection() && w.document().selection()->key == 65);
        for (const int key : {64, 119, 26, 36}) {
            EXPECT_TRUE(ClickKey(w.keyboards(), w.terminal_keyboard_id(), 3, 1, key));
            EXPECT_EQ(w.document().terminal_value() & 0xFFFF, static_cast<std::uint32_t>(key));
        }
        QTest::qWait(300);
    }
    Pump(300);
    EXPECT_EQ(practice.Log().substr(log_before.size()), "");
    EXPECT_EQ(Screen(document), screen_before);
    EXPECT_TRUE(popup->IsKeyboardOpen());

    // The popup keyboard itself still reaches the host: the clicks above had a road to take.
    QWidget* keys = PopupKeys(window_.get());
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(
        ClickKeyOf(keys, 3, popup->LayoutForLanguage(static_cast<std::uint16_t>(GetUILanguage())), 36));
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PA2\"")) << practice.Log();
}

/// An older-format map: F6 presses PA1; F7 presses PF7 and then PA3 (two actions, so a macro).
std::vector<std::uint8_t> OlderMap() {
    std::vector<std::uint8_t> file(256, 0);
    file[183] = 2;  // a layout code that the editor's PC keyboard (English) would not give
    file[184] = 1;
    file[185] = file[186] = 255;
    const auto record = [&file](std::uint16_t vk, std::vector<std::uint8_t> action) {
        const auto length = static_cast<std::uint16_t>(13 + action.size());
        file.insert(file.end(), {static_cast<std::uint8_t>(length), 0, 0x22, 0x19, 0, 0,
                                 static_cast<std::uint8_t>(vk), 0, 0, 0, 0, 0, 0});
        file.insert(file.end(), action.begin(), action.end());
    };
    record(117, {2, 0, 0, 0, 0, 35, 0, 0});
    record(118, {2, 0, 0, 0, 0, 7, 0, 2, 0, 0, 0, 0, 37, 0, 0});
    file.push_back(0);
    file.push_back(0);
    return file;
}

TEST_F(Editor3270Test, OlderMapIsConvertedKeepsABackupAndItsKeysAndMacrosWork) {
    PracticeHost practice(Peers(), "tn3270");
    auto* document = OpenAtLogOn(practice);
    ASSERT_NE(document, nullptr);
    const fs::path map = home_.Path() / "older.kbo";
    const auto older = OlderMap();
    std::ofstream(map, std::ios::binary)
        .write(reinterpret_cast<const char*>(older.data()), static_cast<std::streamsize>(older.size()));
    {
        // A new map started from a file: the editor opens that file.
        session::CKeymapEditorLink* link = document->GetKeymapEditorLink();
        ASSERT_TRUE(link && link->editor());
        std::string buffer = map.string(), title;
        QTimer::singleShot(200, [&title] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                title = window->windowTitle().toStdString();
                window->close();
            }
        });
        link->editor()->Edit(0, 3, &buffer, true, document);
        EXPECT_EQ(title, "older - Keyboard Map Editor");
        EXPECT_EQ(buffer, map.string());
    }
    {
        CKbdMapEditorWindow w(document->GetEventManager(), 3, map, false, nullptr);
        w.message_prompt = [](const UiText&, unsigned) { return mb::IdYes; };
        w.show();
        EXPECT_TRUE(w.document().older_format());
        ASSERT_EQ(w.document().map().records().size(), 2u);
        EXPECT_NE(w.document().map().macro_text().find("Sub PCKey_F7"), std::string::npos);
        // F8 runs a macro written here.
        w.document().ChooseAction(kbmed::ActionChoice::RunMacro);
        w.document().Select({119, 0, 0});
        ASSERT_TRUE(w.document().macro_engine());
        ASSERT_TRUE(w.document().EditMacro(
            [](const std::string& name, const std::string&) -> std::optional<std::string> {
                return "Sub " + name + "\n    '! Presses PF8\n    Session.SendKey \"PF8\"\nEnd Sub\n";
            },
            "' new"));
        EXPECT_EQ(w.macro_description()->text().toStdString(), "Presses PF8");
        ASSERT_TRUE(w.document().Map());
        w.OnSave();
        EXPECT_FALSE(w.document().modified());
    }
    std::ifstream backup(home_.Path() / "older.bak", std::ios::binary);
    const std::vector<std::uint8_t> kept{std::istreambuf_iterator<char>(backup), {}};
    EXPECT_EQ(kept, older);
    std::ifstream saved(map, std::ios::binary);
    const std::vector<std::uint8_t> now{std::istreambuf_iterator<char>(saved), {}};
    ASSERT_GT(now.size(), 256u);
    EXPECT_EQ(now[183], 2) << "the map's PC layout code is kept";
    ASSERT_TRUE(document->SetAuxiliaryKeymap(map.string()));
    auto* view = dynamic_cast<tn3270::C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    QWidget* display = view->Display();
    display->setFocus();
    QTest::keyClick(display, Qt::Key_F6);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PA1\"")) << practice.Log();
    QTest::keyClick(display, Qt::Key_F7);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PF7\"")) << practice.Log();
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PA3\"")) << practice.Log();
    QTest::keyClick(display, Qt::Key_F8);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"PF8\"")) << practice.Log();
}

class Editor5250Test : public EditorSessionTest {
protected:
    void SetUp() override {
        StartProgram<tn5250::C5250Doc, tn5250::C5250FrameWnd, tn5250::C5250View>(tn5250::kCorvane);
    }
};

TEST_F(Editor5250Test, NewMapFromTheDefaultMapOneKeyRemappedOthersKept) {
    PracticeHost practice(Peers(), "tn5250");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    auto* document = Open<tn5250::C5250Doc>("Corvane", port);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        auto* stream = document->HostStream();
        return stream && ScreenOf(stream->display()).find("Sign On") != std::string::npos &&
               !document->KeyboardLocked();
    }));
    session::CKeymapEditorLink* link = document->GetKeymapEditorLink();
    ASSERT_TRUE(link && link->editor());

    // F5 becomes F12 (terminal key 12).
    const fs::path map = home_.Path() / "f5f12.kbo";
    std::size_t records = 0;
    std::string clicked;
    {
        CKbdMapEditorWindow w(document->GetEventManager(), 4, {}, true, nullptr);
        w.show();
        MapOneKey(w, 4, 116, 12, map, &records, &clicked, [&] { return practice.Log(); });
    }
    EXPECT_GT(records, 50u);
    EXPECT_EQ(clicked, "");
    ASSERT_TRUE(document->SetAuxiliaryKeymap(map.string()));
    auto* view = dynamic_cast<tn5250::C5250View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    QWidget* display = view->Display();
    display->setFocus();
    QTest::keyClick(display, Qt::Key_F5);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"F12\"")) << practice.Log();
    // F12 has no function on the sign-on screen: Reset (left Ctrl) frees the keyboard again.
    ASSERT_TRUE(WaitFor([&] { return document->KeyboardLocked(); }, 3000));
    QTest::keyClick(display, Qt::Key_Control);
    ASSERT_TRUE(WaitFor([&] { return !document->KeyboardLocked(); }));
    QTest::keyClick(display, Qt::Key_F3);
    EXPECT_TRUE(LogShows(practice, "\"aid\": \"F3\"")) << practice.Log();
}

}  // namespace
}  // namespace keswin::testing
