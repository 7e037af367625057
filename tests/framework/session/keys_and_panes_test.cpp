/*
 * Tests the path of a key press from the view through the document to the fake host, then the
 * status bar panes, the code page names, the menu hot keys and the new session dialog. The key
 * tests run on a connected session whose document records each key before passing it on, so they
 * can compare what the document saw with what was sent. Sending ends on the fake's hose thread, so
 * tests wait for the control's sent list and read it under its mutex. The pane and code page tests
 * need no session, only a running Qt application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "framework/session/all_em_doc.h"
#include "framework/session/personality_entry.h"
#include "framework/session/session_texts.h"
#include "framework/session/status_panes.h"
#include "framework/session/ui/new_session_dialog.h"
#include "session_fixture.h"
#include "utility/string_tables.h"

namespace keswin::testing {
namespace {

// A document that records the keys its view gives it.
class KeyDocument final : public TestDocument {
public:
    using TestDocument::TestDocument;
    void KeyboardReceive(CKey* key) override {
        // Stores a copy before the base class handles the key, so the record shows the key as the
        // view delivered it.
        keys.push_back(*key);
        TestDocument::KeyboardReceive(key);
    }
    bool fOverrideWinKey() override { return override_keys; }
    std::vector<CKey> keys;
    bool override_keys = false;
};

// Opens a session of its own through a second template whose document is a KeyDocument, and gives
// its view the focus before each test.
class SessionKeysTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        key_template_ = std::make_unique<ui::DocumentTemplate>(
            1499, QStringLiteral("\nKeys\nBrantix"),
            session::MakePersonalityClasses<KeyDocument, TestFrame, KeyView>(TestPersonalityRecord())
                .classes);
        key_template_->SetFrameHost([this](ui::FrameWindow* frame) { area_->addSubWindow(frame); });
        // A document of another type gives null here, and the assertion then ends the set-up and
        // skips the test body.
        document_ = dynamic_cast<KeyDocument*>(key_template_->OpenDocumentFile({}));
        ASSERT_NE(document_, nullptr);
        document_->SetStartupMode(2, true);
        // Keys typed before the connection stands could not be expected to reach the host.
        ASSERT_TRUE(WaitFor([&] { return document_->IsConnectedForOLEAutomation(); }));
        view_ = document_->GetView();
        // Focus takes effect only in the active window, so the window is activated before the view
        // asks for focus.
        QApplication::setActiveWindow(window_.get());
        view_->setFocus();
        ASSERT_TRUE(WaitFor([&] { return view_->hasFocus(); }, 2000));
    }
    // Also runs when the set-up failed half way, hence the null check. The template goes only
    // after waiting for its documents to close, and the base class, which the frames depend on, is
    // torn down last.
    void TearDown() override {
        if (document_ && !document_->IsClosed()) document_->OnCloseDocument();
        WaitFor([&] { return key_template_->Documents().empty(); }, 2000);
        key_template_.reset();
        SessionTest::TearDown();
    }
    std::vector<std::uint32_t> Messages() const {
        std::vector<std::uint32_t> out;
        for (const auto& k : document_->keys) out.push_back(k.message);
        return out;
    }
    // Gives the base view a constructor for KeyDocument, so the class can be handed to
    // MakePersonalityClasses.
    struct KeyView final : session::CVarnBaseView {
        using DocumentType = KeyDocument;
        KeyView(KeyDocument* d, QWidget* p) : CVarnBaseView(d, p) {}
    };
    std::unique_ptr<ui::DocumentTemplate> key_template_;
    KeyDocument* document_ = nullptr;
    session::CVarnBaseView* view_ = nullptr;
};

TEST_F(SessionKeysTest, CharactersAndTabGoToTheHostWindowKeysStayWithTheWindowSystem) {
    QTest::keyClick(view_, Qt::Key_A);
    QTest::keyClick(view_, Qt::Key_Tab);
    // The characters arrive on another thread; the list may still be short when keyClick returns.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(control_->mutex);
        return control_->sent.size() >= 2;
    }));
    {
        std::lock_guard lock(control_->mutex);
        EXPECT_EQ(control_->sent[0], std::vector<std::uint8_t>{'a'});
        EXPECT_EQ(control_->sent[1], std::vector<std::uint8_t>{'\t'});
    }
    EXPECT_TRUE(view_->hasFocus());  // Tab did not move the focus

    // F10 and Alt+F4 never reach the document unless it claims every key.
    document_->keys.clear();
    QTest::keyClick(view_, Qt::Key_F10);
    QTest::keyClick(view_, Qt::Key_F10, Qt::ShiftModifier);
    // 0x79 is the virtual-key code of F10.
    for (const auto& key : document_->keys) EXPECT_NE(key.wParam, 0x79u);
    // From here on the document claims the window system's keys, and the same press has to reach
    // it.
    document_->override_keys = true;
    QTest::keyClick(view_, Qt::Key_F10);
    ASSERT_FALSE(document_->keys.empty());
    EXPECT_EQ(document_->keys.back().wParam, 0x79u);
    // A click is a press and a release, so the last record is the release. F10 counts as a system
    // key even without Alt, hence SysKeyUp and not KeyUp.
    EXPECT_EQ(document_->keys.back().message, wm::SysKeyUp);
}

TEST_F(SessionKeysTest, AltF4ClosesTheWindowWithoutTheDocumentSeeingIt) {
    ASSERT_TRUE(window_->isVisible());
    document_->keys.clear();
    QTest::keyClick(view_, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window_->isVisible());
    // (Its release comes after the window lost the focus, with the modifiers let go.)
    for (const auto& key : document_->keys) {
        // Both kinds of press are checked, since with Alt held F4 would arrive as a system key.
        // 0x73 is the code of F4.
        const bool down = key.message == wm::KeyDown || key.message == wm::SysKeyDown;
        EXPECT_FALSE(down && key.wParam == 0x73u);
    }
}

TEST_F(SessionKeysTest, KeysReachTheSessionFromItsFrameAndAltLetterOpensTheProgramsMenu) {
    // The ampersand makes F the mnemonic that Alt+F looks for.
    QMenu* file = window_->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    auto* frame = view_->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    // Joins the blocks into one string, so the checks do not depend on how the characters were
    // split into packets.
    const auto sent_characters = [&] {
        std::lock_guard lock(control_->mutex);
        std::string out;
        for (const auto& block : control_->sent) out.append(block.begin(), block.end());
        return out;
    };
    // The view itself, then the frame with its view minimised away: the frame holds the focus.
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "frame" : "view");
        QWidget* target = view_;
        if (minimised) {
            frame->showMinimized();
            frame->setFocus();
            ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == frame; }, 2000));
            target = frame;
        }
        document_->keys.clear();
        // The sent list is not cleared between rounds, so each round looks only at what follows
        // this mark: with "b" already sent, the mark is 1 and the new part starts there.
        const std::size_t before = sent_characters().size();
        QTest::keyClick(target, Qt::Key_B);
        ASSERT_TRUE(WaitFor([&] { return sent_characters().size() > before; }));
        EXPECT_EQ(sent_characters().substr(before), "b");
        EXPECT_TRUE(std::any_of(document_->keys.begin(), document_->keys.end(),
                                [](const CKey& k) { return k.message == wm::Char && k.wParam == 'b'; }));

        // Alt+F is the menu bar's: its menu opens and the session sees no character for it.
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window_.get(); }, 2000));
        target->setFocus();
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == target; }, 2000));
        document_->keys.clear();
        // The menu is seen opening: a late activation change from the X server may close it again.
        bool opened = false;
        // The slot writes to a local variable of this round, which is why it is disconnected below
        // before the variable goes out of scope.
        const auto connection = QObject::connect(file, &QMenu::aboutToShow, [&] { opened = true; });
        // On a heavily loaded machine the menu bar has now and then let the first press pass as
        // plain keys; a few presses must open it (a view that claimed Alt+F never would).
        for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
            QTest::keyClick(target, Qt::Key_F, Qt::AltModifier);
            WaitFor([&] { return opened; }, 500);
        }
        EXPECT_TRUE(opened);
        QObject::disconnect(connection);
        // Alt with a letter would give the document a SysChar if the view had kept the key for the
        // session.
        for (const auto& key : document_->keys) EXPECT_NE(key.message, wm::SysChar);
        // An open popup would take the keys of the next round, so it is closed and waited for.
        file->hide();
        WaitFor([&] { return !file->isVisible(); }, 1000);
    }
}

TEST_F(SessionKeysTest, AKeyRecordCarriesScanCodeExtendedBitAndKeyState) {
    QTest::keyClick(view_, Qt::Key_Left, Qt::ShiftModifier);
    // Shift goes down first, then the arrow.
    ASSERT_GE(document_->keys.size(), 3u);
    EXPECT_EQ(document_->keys[0].wParam, 0x10u);  // Shift; the left one by its scan code
    const CKey& down = document_->keys[1];
    EXPECT_EQ(down.message, wm::KeyDown);
    EXPECT_EQ(down.wParam, 0x25u);
    // Bits 16 to 23 of lParam hold the scan code and bit 24 marks an extended key. A value of
    // 0x014B0001 shifted right by 16 is 0x014B, whose low byte is 0x4B, and its bit 24 is set.
    EXPECT_EQ((down.lParam >> 16) & 0xFF, 0x4B);
    EXPECT_TRUE(down.lParam & (1 << 24));
    EXPECT_TRUE(down.IsDown(0x10));
    // The key state holds Shift under its general code 0x10 and under that of the left key, 0xA0.
    EXPECT_TRUE(down.IsDown(0xA0));
    const CKey& up = document_->keys[2];
    EXPECT_EQ(up.message, wm::KeyUp);
    // Bit 31 is set on a release. The cast keeps the test in unsigned arithmetic, as this is the
    // sign bit.
    EXPECT_TRUE(static_cast<std::uint32_t>(up.lParam) & (1u << 31));
}

TEST(StatusPanes, ConnectTimeAndRowColumnTexts) {
    // Widgets need an application object, and a plain TEST has no fixture to make one.
    EnsureQt();
    session::CStatBarChild child;
    child.Create("Personality\\Brantix", 0x409, nullptr, nullptr);
    const int at = child.AddConnTimePane(0, nullptr, 0);
    ASSERT_EQ(at, 0);
    auto* time = static_cast<session::CPaneConnTime*>(child.Pane(at));
    // Wide enough for "00 hr 00 min" from the start, and it stays that wide as the minutes go by.
    const int width = time->sizeHint().width();
    // Eight pixels more than the short text takes shows that the width was not simply fitted to "0
    // hr 0 min".
    EXPECT_GT(width, time->fontMetrics().horizontalAdvance(QStringLiteral("0 hr 0 min")) + 8);
    for (const auto& [minutes, text] : std::vector<std::pair<int, QString>>{
             {125, "2 hr 5 min"}, {6000, "0 hr 0 min"}, {0, "0 hr 0 min"}, {59, "0 hr 59 min"}}) {
        // 125 minutes are 2 hours and 5 minutes. 6000 minutes are 100 hours, which the two-digit
        // hours wrap to 0.
        time->elapsed_minutes = minutes;
        EXPECT_EQ(time->FormatElapsed(), text);
    }
    time->elapsed_minutes = 0;
    time->ShowElapsed(false);
    EXPECT_EQ(time->Text(), QStringLiteral("Connect time"));
    EXPECT_TRUE(time->Dimmed());
    // The dimmed label follows a change of language too.
    SetTranslationHook([](std::string_view, unsigned id, LanguageId language,
                          std::string_view) -> std::optional<std::string> {
        // Only this one text is replaced; for others the hook returns no value.
        if (language == kLanguageGerman && id == 265) return std::string("Verbindungsdauer");
        return std::nullopt;
    });
    child.SetLanguage(kLanguageGerman);
    EXPECT_EQ(time->Text(), QStringLiteral("Verbindungsdauer"));
    // The hook was set through a free function and not on this child, so it is removed before the
    // language goes back.
    SetTranslationHook({});
    child.SetLanguage(0x409);
    EXPECT_EQ(time->Text(), QStringLiteral("Connect time"));
    // One tick adds one minute to the 0 set above, which gives the "0 hr 1 min" expected below.
    time->OnTimerTick();  // still counting while hidden
    time->ShowElapsed(true);
    EXPECT_EQ(time->Text(), QStringLiteral("0 hr 1 min"));
    EXPECT_EQ(time->sizeHint().width(), width);
    ASSERT_TRUE(time->StartTimer());
    time->StopTimer();
    EXPECT_EQ(time->sizeHint().width(), width);

    using Numbers = std::vector<QString>;
    EXPECT_EQ(session::CPaneRowCol::ScanNumbers("24,80"), (Numbers{"24", "80"}));
    // A number keeps at most three digits. The 4 is dropped and does not start a number of its
    // own, so "1234 5" gives 123 and 5.
    EXPECT_EQ(session::CPaneRowCol::ScanNumbers("1234 5"), (Numbers{"123", "5"}));
    EXPECT_EQ(session::CPaneRowCol::ScanNumbers("7"), (Numbers{"7"}));
    EXPECT_EQ(session::CPaneRowCol::ScanNumbers(""), Numbers{});
    // The connect time pane is at 0, so asking for position 5 lands at 1.
    EXPECT_EQ(child.AddRowColPane(5, nullptr, 0), 1);  // positions past the end append
}

TEST(StatusPanes, TextAndStatePanesShowTheirTextsAndTakeClicks) {
    EnsureQt();
    session::CStatBarChild child;
    ASSERT_TRUE(child.Create("Personality\\Brantix", 0x409, nullptr, nullptr));
    // Starts at a value the pane does not have, so the 5 below proves that the click handler ran.
    int clicked = -1;
    const int model = child.AddTextPane(
        0, [&](CPaneCtrl* pane) { clicked = pane->Value(); }, 5, "Unknown");
    ASSERT_EQ(model, 0);
    EXPECT_EQ(child.Pane(model)->Text(), "Unknown");
    EXPECT_GT(child.Pane(model)->sizeHint().width(), 0);
    QTest::mouseClick(child.Pane(model), Qt::LeftButton);
    EXPECT_EQ(clicked, 5);
    // States by index, from the framework's texts when the child's key has none.
    const int trace =
        child.AddStatePane(1, nullptr, 0, {session::text_id::TraceState, session::text_id::PausedState});
    ASSERT_EQ(trace, 1);
    auto* states = static_cast<session::CPaneStates*>(child.Pane(trace));
    EXPECT_EQ(states->Text(), "Trace");
    // Index 1 is the second text given when the pane was added.
    states->ShowState(1, false);
    EXPECT_EQ(states->Text(), "Paused");
    // A state pane without states is refused with -1 and nothing is added, so the count below
    // stays at 2.
    EXPECT_EQ(child.AddStatePane(2, nullptr, 0, {}), -1);
    EXPECT_EQ(child.PaneCount(), 2);
}

TEST(CodePageNames, GreekHasItsOwnNameAndUnknownPagesTheCurrentOne) {
    EnsureQt();
    struct Case {
        int code_page;
        const char* name;
    };
    // 737 and 1252 have no name of their own and show the fallback text; 869 checks that Greek
    // does not end up there.
    for (const Case& c : {Case{869, "Codepage 869 (Greek)"}, Case{866, "Codepage 866 (Russian)"},
                          Case{437, "U.S. PC-ASCII"}, Case{850, "Codepage 850 (International)"},
                          Case{852, "Codepage 852 (Slavic)"}, Case{863, "Codepage 863 (French Canadian)"},
                          Case{737, "Current Codepage"}, Case{1252, "Current Codepage"}})
        EXPECT_EQ(session::LoadText(session::CAllEmDoc::OemCodePageTextId(c.code_page)), QString(c.name))
            << c.code_page;
}

TEST_F(SessionTest, MenuHotKeysAreTheMnemonicsOfTheMenuBarAndThree) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    // Compares order as well as content: five letters followed by three further codes, eight bytes
    // in all.
    EXPECT_EQ(document->MenuHotKeys(), std::string("FECTO\x20\x6D\xBD"));
}

}  // namespace
}  // namespace keswin::testing

namespace keswin::testing {
namespace {

TEST_F(SessionTest, NewSessionDialogListsTheOfferedMethodsByTitleWithTelnetChosen) {
    // The added methods share one class id, so only their names and titles tell them apart.
    control_->methods.push_back({"Modem", CLSID_FakeCommMethod, "Modem connection"});
    control_->methods.push_back({"nwsna", CLSID_FakeCommMethod, "NetWare for SAA"});
    // The inventory copied the control's list earlier and would not show the two new methods
    // without this.
    inventory_->Refresh("", true);
    // With a preset the dialog would finish by itself, as the end of this test shows.
    host_.preset_method.clear();
    session::CNewSessionDialog dialog(inventory_.Get(), 0x409, TestPersonalityRecord());
    QStringList shown;
    for (int row = 0; row < dialog.List()->count(); ++row) shown << dialog.List()->item(row)->text();
    // Sorted; titles where the language has one; a method the personality does not offer is left out.
    EXPECT_EQ(shown, (QStringList{"MSSNA", "NetWare for SAA", "Telnet connection"}));
    ASSERT_NE(dialog.List()->currentItem(), nullptr);
    EXPECT_EQ(dialog.List()->currentItem()->text(), QStringLiteral("Telnet connection"));

    // Help (F1) knows the topics of the list and of both buttons.
    EXPECT_EQ(dialog.Help().HelpFileId(), session::text_id::HelpFile);
    EXPECT_EQ(dialog.Help().HelpIdFor(dialog.List()), 151006u);
    for (auto* button : dialog.findChildren<QPushButton*>())
        EXPECT_EQ(dialog.Help().HelpIdFor(button),
                  button->text() == QStringLiteral("&Next >") ? 151004u : 151001u);

    // "&Next >" ends the dialog with the chosen method's descriptor.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (auto* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Next >")) button->click();
    });
    EXPECT_EQ(dialog.exec(), session::CNewSessionDialog::kNextResult);
    ASSERT_NE(dialog.ChosenMethod(), nullptr);
    // The descriptor carries the inventory's name and not the title shown in the list, "Telnet
    // connection".
    EXPECT_EQ(dialog.ChosenMethod()->chosen_name, "Telnet");
    EXPECT_EQ(dialog.ChosenMethod()->clsid, CLSID_FakeCommMethod);

    // A preset completes the dialog at once, without a person.
    host_.preset_method = "mssna";
    session::CNewSessionDialog preset(inventory_.Get(), 0x409, TestPersonalityRecord());
    EXPECT_EQ(preset.exec(), session::CNewSessionDialog::kNextResult);
    ASSERT_NE(preset.ChosenMethod(), nullptr);
    EXPECT_EQ(preset.ChosenMethod()->chosen_name, "MSSNA");
}

}  // namespace
}  // namespace keswin::testing
