/*
 * Feeds Qt key events to a view and checks the key messages it receives: virtual key, scan code,
 * extended bit, modifiers and lock states. A recording view inside a real window collects the
 * messages, and the tests read them back by kind. Events come either through QTest, which lets
 * window shortcuts and focus changes compete for the key, or as raw events with an X11 key code
 * sent straight to the view. The last test is apart from this and checks that a document template
 * cleans up after a failed open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/document.h"
#include "platform/ui/document_template.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/view.h"
#include "ui_test_app.h"

namespace keswin::testing {
namespace {

using ui::View;

// A view that keeps every key message and consumes them all.
class RecordingView final : public View {
public:
    RecordingView() : View(nullptr) {}
    bool OnKeyMessage(KeyMessage& message) override {
        seen.push_back(message);
        return true;
    }
    std::vector<KeyMessage> seen;
    // Returns copies in order of arrival, so a result stays valid after seen is cleared.
    std::vector<KeyMessage> Of(KeyMessageKind kind) const {
        std::vector<KeyMessage> out;
        for (const auto& m : seen)
            if (m.kind == kind) out.push_back(m);
        return out;
    }
};

class KeyTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        UiLoop();
        auto* central = new QWidget(&window_);
        auto* layout = new QVBoxLayout(central);
        view_ = new RecordingView();
        view_->setParent(central);
        // Gives Tab another widget to move to; without it the focus would stay on the view in any
        // case.
        other_ = new QLineEdit(central);
        layout->addWidget(view_);
        layout->addWidget(other_);
        window_.setCentralWidget(central);
        f10_ = window_.addAction(QStringLiteral("menu"));
        // F10 collides with a key the view claims, Ctrl+S with one it leaves to the window.
        f10_->setShortcut(Qt::Key_F10);
        save_ = window_.addAction(QStringLiteral("save"));
        save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        connect_counts();
        window_.show();
        // Focus and window shortcuts work only in the active window.
        QApplication::setActiveWindow(&window_);
        view_->setFocus();
        QApplication::processEvents();
    }
    void connect_counts() {
        QObject::connect(f10_, &QAction::triggered, [this] { ++f10_hits_; });
        QObject::connect(save_, &QAction::triggered, [this] { ++save_hits_; });
    }
    // Sends a raw key event as the X11 window system would (with its key code).
    void Native(QEvent::Type type, int key, Qt::KeyboardModifiers mods, quint32 xcode,
                const QString& text = {}, bool repeat = false) {
        // The key code goes in as the native scan code. sendEvent returns after delivery, so the
        // messages are in seen at once, and it passes by the shortcut lookup.
        QKeyEvent event(type, key, mods, xcode, 0, 0, text, repeat);
        QApplication::sendEvent(view_, &event);
    }

    QMainWindow window_;
    // The window owns these widgets and actions through Qt's parent links, so they are not deleted
    // here.
    RecordingView* view_ = nullptr;
    QLineEdit* other_ = nullptr;
    QAction* f10_ = nullptr;
    QAction* save_ = nullptr;
    int f10_hits_ = 0;
    int save_hits_ = 0;
};

TEST_F(KeyTranslation, TabAndF10BeatTheFocusChainAndShortcutsOthersDoNot) {
    QTest::keyClick(view_, Qt::Key_Tab);
    EXPECT_TRUE(view_->hasFocus());
    auto downs = view_->Of(KeyMessageKind::KeyDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].virtual_key, vk::Tab);
    EXPECT_EQ(downs[0].scan_code, 0x0F);
    ASSERT_EQ(view_->Of(KeyMessageKind::Char).size(), 1u);
    EXPECT_EQ(view_->Of(KeyMessageKind::Char)[0].character, '\t');
    EXPECT_EQ(view_->Of(KeyMessageKind::KeyUp).size(), 1u);

    view_->seen.clear();
    QTest::keyClick(view_, Qt::Key_F10);
    EXPECT_EQ(f10_hits_, 0);
    // F10 arrives as a system key even without Alt.
    auto sys = view_->Of(KeyMessageKind::SysKeyDown);
    ASSERT_EQ(sys.size(), 1u);
    // Function keys are numbered in sequence, so F10 is F1 + 9.
    EXPECT_EQ(sys[0].virtual_key, vk::F1 + 9);
    EXPECT_EQ(sys[0].scan_code, 0x44);

    // A key that the view does not claim stays a shortcut of the window.
    view_->seen.clear();
    QTest::keyClick(view_, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(save_hits_, 1);
}

TEST_F(KeyTranslation, RightControlAloneIsRightAndExtended) {
    // The press reports no modifier and the release still reports Control, as X11 gives the state
    // before the event. The expected right_ctrl values therefore have to come from the key itself.
    Native(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 105);
    Native(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 105);
    ASSERT_EQ(view_->seen.size(), 2u);
    const KeyMessage& down = view_->seen[0];
    EXPECT_EQ(down.kind, KeyMessageKind::KeyDown);
    EXPECT_EQ(down.virtual_key, vk::Control);  // the side is in the extended bit
    EXPECT_EQ(down.scan_code, 0x1D);
    EXPECT_TRUE(down.extended);
    EXPECT_TRUE(down.modifiers.right_ctrl);
    EXPECT_FALSE(down.modifiers.left_ctrl);
    EXPECT_EQ(view_->seen[1].kind, KeyMessageKind::KeyUp);
    EXPECT_FALSE(view_->seen[1].modifiers.right_ctrl);

    // The left one has the same scan code without the extended bit.
    view_->seen.clear();
    Native(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 37);
    EXPECT_EQ(view_->seen[0].virtual_key, vk::Control);
    EXPECT_FALSE(view_->seen[0].extended);
}

TEST_F(KeyTranslation, AltGrTypesCharactersAltMakesSystemKeys) {
    Native(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier, 108);
    // AltGr with Q must give a plain character, not a system one, although the right Alt counts as
    // held.
    Native(QEvent::KeyPress, Qt::Key_Q, Qt::GroupSwitchModifier, 24, QStringLiteral("@"));
    Native(QEvent::KeyRelease, Qt::Key_Q, Qt::GroupSwitchModifier, 24, QStringLiteral("@"));
    Native(QEvent::KeyRelease, Qt::Key_AltGr, Qt::GroupSwitchModifier, 108);
    auto chars = view_->Of(KeyMessageKind::Char);
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].character, '@');
    EXPECT_TRUE(chars[0].modifiers.right_alt);
    EXPECT_TRUE(view_->Of(KeyMessageKind::SysChar).empty());

    view_->seen.clear();
    QTest::keyClick(view_, Qt::Key_X, Qt::AltModifier);
    auto sys = view_->Of(KeyMessageKind::SysKeyDown);
    // The Alt key may produce a system key-down of its own first, so X is looked for at the end.
    ASSERT_FALSE(sys.empty());
    EXPECT_EQ(sys.back().virtual_key, vk::KeyA + ('X' - 'A'));
    EXPECT_TRUE(view_->Of(KeyMessageKind::Char).empty());
}

TEST_F(KeyTranslation, LockKeysAreKeptHereAndTravelWithEveryMessage) {
    EXPECT_TRUE(view_->Keys().Locks().num_lock);
    EXPECT_FALSE(view_->Keys().Locks().caps_lock);
    QTest::keyClick(view_, Qt::Key_CapsLock);
    EXPECT_TRUE(view_->Keys().Locks().caps_lock);
    QTest::keyClick(view_, Qt::Key_A);
    // The last message is the key-up of A, so the lock state travels with that too.
    EXPECT_TRUE(view_->seen.back().locks.caps_lock);
    QTest::keyClick(view_, Qt::Key_CapsLock);
    QTest::keyClick(view_, Qt::Key_NumLock);
    EXPECT_FALSE(view_->Keys().Locks().caps_lock);
    EXPECT_FALSE(view_->Keys().Locks().num_lock);
    // A held key repeats as key-downs marked as already down, without key-ups between.
    view_->seen.clear();
    Native(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, 56, QStringLiteral("b"));
    // X11 repeats a held key as pairs of release and press. This release is flagged as a repeat
    // and must produce no key-up.
    Native(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, 56, QStringLiteral("b"), true);
    Native(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, 56, QStringLiteral("b"), true);
    auto downs = view_->Of(KeyMessageKind::KeyDown);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_FALSE(downs[0].was_down);
    EXPECT_TRUE(downs[1].was_down);
    EXPECT_EQ(downs[0].scan_code, 0x30);
    EXPECT_TRUE(view_->Of(KeyMessageKind::KeyUp).empty());
}

TEST_F(KeyTranslation, KeypadKeysAndCodesOfAUsKeyboard) {
    Native(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, 79, QStringLiteral("7"));
    Native(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, 104, QStringLiteral("\r"));
    // Home on the separate block shares scan code 0x47 with the keypad 7, and of the two codes
    // only the extended bit differs.
    Native(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier, 110);
    auto downs = view_->Of(KeyMessageKind::KeyDown);
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[0].virtual_key, vk::Numpad0 + 7);
    EXPECT_EQ(downs[0].scan_code, 0x47);
    EXPECT_FALSE(downs[0].extended);
    EXPECT_EQ(downs[1].virtual_key, vk::Return);
    EXPECT_TRUE(downs[1].extended);
    EXPECT_EQ(downs[2].virtual_key, vk::Home);
    EXPECT_EQ(downs[2].scan_code, 0x47);
    EXPECT_TRUE(downs[2].extended);

    // The scan codes do not follow the virtual keys by arithmetic: F10 is 0x44, nine after F1 at
    // 0x3B, but F12 is 0x58 and not 0x46.
    struct Row {
        std::uint16_t vk;
        std::uint16_t scan;
        bool extended;
    } rows[] = {{vk::Escape, 0x01, false}, {vk::KeyA, 0x1E, false},    {vk::Key0, 0x0B, false},
                {vk::F1, 0x3B, false},     {vk::F1 + 11, 0x58, false}, {vk::Delete, 0x53, true},
                {vk::Divide, 0x35, true},  {vk::RMenu, 0x38, true},    {vk::Oem102, 0x56, false}};
    for (const auto& row : rows) {
        const ui::KeyCode code = ui::KeyTranslator::DefaultCode(row.vk);
        EXPECT_EQ(code.scan_code, row.scan) << row.vk;
        EXPECT_EQ(code.extended, row.extended) << row.vk;
    }
}

// A document whose open fails; the frame and the document must go.
class FailingDocument final : public ui::Document {
public:
    bool OnOpenDocument(const std::filesystem::path&) override { return false; }
};

TEST(DocumentTemplate, AFailedOpenLeavesNoDocumentAndNoFrame) {
    UiLoop();
    // Turns null when the frame is deleted, which the test relies on below.
    QPointer<ui::FrameWindow> frame;
    ui::DocumentTemplate templ(1, QStringLiteral("\nThing\nThing"),
                               {[] { return std::make_unique<FailingDocument>(); },
                                [&frame](unsigned id) {
                                    frame = new ui::FrameWindow(id);
                                    return frame.data();
                                },
                                [](ui::Document* d, ui::FrameWindow*) { return new View(d); }});
    // The path need not exist, since the document refuses whatever it is given.
    EXPECT_EQ(templ.OpenDocumentFile("/nowhere/x.vlw"), nullptr);
    EXPECT_TRUE(templ.Documents().empty());
    // A frame removed with deleteLater lives until its deferred delete event is handled, and no
    // event loop runs here to do that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    // The string's parts are split at the line breaks; the name is not the empty part before the
    // first one.
    EXPECT_EQ(templ.GetDocString(ui::DocumentTemplate::DocName), QStringLiteral("Thing"));
}

}  // namespace
}  // namespace keswin::testing
