// The on-screen keyboard module as its two users drive it: created by class identifier, keyboards
// opened as windows or inside a parent, clicks and pointer moves reported through the named
// events of the session's event manager, with latching modifiers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "components/on_screen_keyboard/keyboard_layout.h"
#include "interfaces/on_screen_keyboard.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"

namespace keswin::testing {
namespace {

struct Fired {
    std::string name;
    std::intptr_t arg = 0, extra = 0;
    osk::StateReport report;
};

/// Records every "VK..." event that the component fires.
class Recorder final : public CEventHandler {
public:
    Recorder(IEventManager* events, const char* name, std::vector<Fired>& log) : name_(name), log_(log) {
        events->AddHandler(&handle_, name, 0, this);
        events_ = ComPtr<IEventManager>(events);
    }
    ~Recorder() override { events_->RemoveHandler(handle_, this); }
    int Dispatch(EVENT_RECORD* record) override {
        auto* block = static_cast<EventBlock*>(record->param);
        Fired fired{name_, block->arg, block->extra, {}};
        if (name_ == osk::kStateReportEvent) fired.report = *reinterpret_cast<osk::StateReport*>(block->arg);
        log_.push_back(fired);
        return 0;
    }

private:
    std::string name_;
    std::vector<Fired>& log_;
    ComPtr<IEventManager> events_;
    EventHandle handle_ = 0;
};

class OskModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "osk_module_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(RegisterBuiltModule("Wendle"), S_OK);
        ASSERT_EQ(RegisterBuiltModule("OnScreenKeyboard"), S_OK);
        events_ = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(events_);
        keyboard_ = CreateInstance<IOnScreenKeyboard>(CLSID_OnScreenKeyboard);
        ASSERT_TRUE(keyboard_);
        ASSERT_EQ(keyboard_->Initialize(events_.Get()), 0);
        for (const char* name : {osk::kPressedEvent, osk::kMouseOverEvent, osk::kStateReportEvent,
                                 osk::kDestroyedEvent, osk::kUpdateLocEvent, osk::kUpdateSizeEvent})
            recorders_.push_back(std::make_unique<Recorder>(events_.Get(), name, log_));
    }
    void TearDown() override {
        recorders_.clear();
        keyboard_ = nullptr;
    }

    /// Clicks the key at the centre of grid cell (column, row) of a keyboard's keys.
    static void Click(QWidget* keys, const osk::KeyboardLayout& layout, double column, double row) {
        const osk::KeySpec* key = osk::KeyAt(layout, column, row);
        ASSERT_NE(key, nullptr);
        QTest::mouseClick(keys, Qt::LeftButton, {}, CentreOf(keys, layout, *key));
    }
    /// The centre of a key: the keys fill the widget but for a margin of 4 pixels.
    static QPoint CentreOf(QWidget* keys, const osk::KeyboardLayout& layout, const osk::KeySpec& key) {
        const double unit_x = (keys->width() - 8.0) / layout.columns;
        const double unit_y = (keys->height() - 8.0) / layout.rows;
        return QPoint(static_cast<int>(4 + (key.column + key.width / 2.0) * unit_x),
                      static_cast<int>(4 + (key.row + key.height / 2.0) * unit_y));
    }

    std::vector<Fired> Named(const std::string& name) const {
        std::vector<Fired> out;
        for (const Fired& f : log_)
            if (f.name == name) out.push_back(f);
        return out;
    }

    TempHome home_;
    ComPtr<IEventManager> events_;
    ComPtr<IOnScreenKeyboard> keyboard_;
    std::vector<Fired> log_;
    std::vector<std::unique_ptr<Recorder>> recorders_;
};

TEST_F(OskModuleTest, PopupTerminalKeyboardReportsKeysWithLatchedShiftAndPointerMoves) {
    QWidget owner;
    owner.show();
    int id = -1;
    ASSERT_EQ(keyboard_->CreateKeyboard(&owner, osk::k3270Keyboard, 5, 3, 10, 20, 23, &id, nullptr), 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(keyboard_->IsKeyboardVisible(id), 1);
    QWidget* window = keyboard_->GetKeyboardWindow(id);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    QWidget* keys = window->findChild<QWidget*>("osk_keys");
    ASSERT_NE(keys, nullptr);
    const osk::KeyboardLayout& layout = *osk::FindLayout(osk::k3270Keyboard, 1);

    Click(keys, layout, 1, 5.5);  // left Shift
    Click(keys, layout, 8, 4.5);  // a
    Click(keys, layout, 8, 4.5);  // a again, Shift has let go
    Click(keys, layout, 1, 0.5);  // PF1
    const auto pressed = Named(osk::kPressedEvent);
    ASSERT_EQ(pressed.size(), 3u);
    EXPECT_EQ(pressed[0].arg, id | (osk::kLeftShift << 16));
    EXPECT_EQ(pressed[0].extra, 64);
    EXPECT_EQ(pressed[1].arg, id);
    EXPECT_EQ(pressed[2].extra, 0x01);

    log_.clear();
    const auto move = [keys](QPoint point) {
        QMouseEvent event(QEvent::MouseMove, point, keys->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(keys, &event);
    };
    move(CentreOf(keys, layout, *osk::KeyAt(layout, 5, 0.5)));  // PF2
    move(QPoint(1, 1));                                         // the margin
    const auto over = Named(osk::kMouseOverEvent);
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[0].arg, 0x02);
    EXPECT_EQ(over[0].extra & 0xFFFF, id);
    EXPECT_EQ(over[1].arg, 0);

    // The status line holds 79 bytes at most.
    EXPECT_EQ(keyboard_->SetStatusText(id, std::string(120, 'x').c_str()), 0);
    auto* status = window->findChild<QWidget*>("osk_status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->property("text").toString().size(), 79);

    // Size -1 switches between large and small and says so.
    EXPECT_EQ(keyboard_->SetKeyboardSize(id, -1), 0);
    EXPECT_EQ(keyboard_->SetKeyboardSize(id, -1), 0);
    const auto sizes = Named(osk::kUpdateSizeEvent);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].extra, 2);
    EXPECT_EQ(sizes[1].extra, 3);

    EXPECT_EQ(keyboard_->HideKeyboard(id), 0);
    EXPECT_EQ(keyboard_->IsKeyboardVisible(id), 0);
    EXPECT_EQ(keyboard_->ShowKeyboard(id), 0);
    // The user closes the window: the keyboard is gone and its owner hears of it.
    window->close();
    const auto destroyed = Named(osk::kDestroyedEvent);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].arg, id);
    EXPECT_EQ(keyboard_->IsKeyboardVisible(id), 0);
    EXPECT_NE(keyboard_->ShowKeyboard(id), 0);
}

TEST_F(OskModuleTest, PcKeyboardInsideAParentReportsStatesAndAsksHowToDrawKeys) {
    struct Callback final : IKeyStateCallback {
        int asked = 0;
        int KeyDrawingState(int, int key, std::uint32_t, std::uint32_t) override {
            ++asked;
            return key == 65 ? osk::kDrawMapped : 0;
        }
    } callback;
    QWidget parent;
    parent.resize(1200, 400);
    parent.show();
    int pc = -1, terminal = -1;
    ASSERT_EQ(keyboard_->CreateKeyboard(&parent, osk::kPcKeyboard, 1, 3, 5, 5, 64, &pc, &callback), 0);
    // A second component (the popup keyboard of the same session) never gets the same id.
    const auto other = CreateInstance<IOnScreenKeyboard>(CLSID_OnScreenKeyboard);
    ASSERT_TRUE(other);
    ASSERT_EQ(other->Initialize(events_.Get()), 0);
    ASSERT_EQ(other->CreateKeyboard(&parent, osk::k5250Keyboard, 1, 3, 5, 200, 112, &terminal, nullptr), 0);
    EXPECT_NE(pc, terminal);
    QWidget* keys = keyboard_->GetKeyboardWindow(pc);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->parentWidget(), &parent);
    QTest::qWait(20);
    EXPECT_GT(callback.asked, 0);

    const osk::KeyboardLayout& layout = *osk::FindLayout(osk::kPcKeyboard, 1);
    Click(keys, layout, 47, 5.5);  // AltGr
    Click(keys, layout, 7, 2.5);   // Q
    const auto reports = Named(osk::kStateReportEvent);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].report.key, 18);
    EXPECT_EQ(reports[0].report.key_flags, osk::kExtendedKey);
    EXPECT_EQ(reports[1].report.key, 81);
    EXPECT_EQ(reports[1].extra, pc);
    EXPECT_EQ(reports[1].report.modifiers[osk::kStateLeftControl], 1);
    EXPECT_EQ(reports[1].report.modifiers[osk::kStateRightAlt], 1);
    EXPECT_EQ(reports[1].report.modifiers[osk::kStateAltGr], 1);
    EXPECT_EQ(reports[1].report.modifiers[osk::kStateLeftShift], 0);

    // A mappable left Shift is a key of its own: it reports 16 and latches nothing.
    log_.clear();
    EXPECT_EQ(keyboard_->SetKeyboardOption(pc, osk::kOptionLeftShiftMappable, 1), 0);
    Click(keys, layout, 1, 4.5);
    Click(keys, layout, 10, 4.5);  // Z
    const auto mapped = Named(osk::kStateReportEvent);
    ASSERT_EQ(mapped.size(), 2u);
    EXPECT_EQ(mapped[0].report.key, 16);
    EXPECT_EQ(mapped[1].report.modifiers[osk::kStateLeftShift], 0);

    // A disabled keyboard takes no clicks.
    log_.clear();
    QWidget* terminal_keys = other->GetKeyboardWindow(terminal);
    ASSERT_EQ(other->DisableKeyboard(terminal), 0);
    Click(terminal_keys, *osk::FindLayout(osk::k5250Keyboard, 1), 1, 0.5);
    EXPECT_TRUE(Named(osk::kPressedEvent).empty());
    ASSERT_EQ(other->EnableKeyboard(terminal), 0);
    Click(terminal_keys, *osk::FindLayout(osk::k5250Keyboard, 1), 1, 0.5);
    ASSERT_EQ(Named(osk::kPressedEvent).size(), 1u);
    EXPECT_EQ(Named(osk::kPressedEvent)[0].extra, 1);

    char name[80] = {};
    EXPECT_EQ(keyboard_->GetKeyboardCount(osk::kPcKeyboard), 1);
    EXPECT_NE(keyboard_->GetKeyboardName(osk::kPcKeyboard, 1, name, sizeof name), 0);
    EXPECT_STRNE(name, "");
    EXPECT_EQ(keyboard_->GetKeyboardName(osk::kPcKeyboard, 2, name, sizeof name), 0);
    EXPECT_EQ(keyboard_->DestroyKeyboard(pc), 0);
    EXPECT_EQ(keyboard_->GetKeyboardWindow(pc), nullptr);
    EXPECT_NE(keyboard_->DestroyKeyboard(pc), 0);
}

}  // namespace
}  // namespace keswin::testing
