#include <gtest/gtest.h>

#include <QMainWindow>
#include <QStatusBar>
#include <array>
#include <memory>

#include "platform/ui/status_host.h"
#include "utility/string_tables.h"
#include "utility/ui/frame_object.h"
#include "utility/ui/pane_ctrl.h"
#include "utility/ui/stat_bar_child_base.h"
#include "utility/ui/status_text_window.h"

namespace keswin {
namespace {

constexpr std::string_view kKey = "Personality\\PaneTrial";
constexpr std::array<StringEntry, 1> kTexts{{{262, "Row"}}};

// A pane whose text is one label, reloaded with the child's language.
class LabelPane final : public CPaneCtrl {
public:
    using CPaneCtrl::CPaneCtrl;
    void ReloadTexts() override { SetText(Label(262)); }
};

class StatusBarBases : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStringTable(kKey, kTexts);
        window_.setStatusBar(bar_);
        ui::SetStatusBarHost(bar_);
    }
    void TearDown() override {
        ui::SetStatusBarHost(nullptr);
        SetTranslationHook({});
        UnregisterStringTable(kKey, kTexts);
    }
    QMainWindow window_;
    QStatusBar* bar_ = new QStatusBar;
};

TEST_F(StatusBarBases, PanesTakeTheChildsLabelsAndReloadThemOnALanguageChange) {
    SetTranslationHook(
        [](std::string_view, unsigned, LanguageId language, std::string_view) -> std::optional<std::string> {
            if (language == kLanguageGerman) return std::string("Zeile");
            return std::nullopt;
        });
    CStatBarChildBase child;
    EXPECT_FALSE(child.CreateBase("", kLanguageEnglish));
    ASSERT_TRUE(child.CreateBase(kKey, kLanguageEnglish));
    auto* first = new LabelPane(&child);
    auto* second = new LabelPane(&child);
    EXPECT_EQ(child.InsertPane(5, first), 0);  // clamped to the end
    EXPECT_EQ(child.InsertPane(0, second), 0);
    EXPECT_EQ(child.InsertPane(0, nullptr), -1);
    ASSERT_EQ(child.PaneCount(), 2);
    EXPECT_EQ(child.Pane(1), first);
    EXPECT_EQ(child.Pane(2), nullptr);
    first->ReloadTexts();
    EXPECT_EQ(first->Text(), "Row");
    child.SetLanguage(kLanguageGerman);
    EXPECT_EQ(first->Text(), "Zeile");
    EXPECT_EQ(second->Text(), "Zeile");
}

TEST_F(StatusBarBases, OneSessionsPanesShowAtATimeAndLeaveWithTheirChild) {
    auto one = std::make_unique<CStatBarChildBase>();
    CStatBarChildBase two;
    one->RegisterChild();
    EXPECT_TRUE(one->IsRegistered());
    two.RegisterChild();
    EXPECT_FALSE(one->IsRegistered());
    EXPECT_TRUE(two.IsRegistered());
    two.UnregisterChild();
    EXPECT_EQ(ui::CurrentStatusChild(), nullptr);
    one->RegisterChild();
    one.reset();  // destroyed while showing: the bar forgets it
    EXPECT_EQ(ui::CurrentStatusChild(), nullptr);
}

TEST_F(StatusBarBases, StatusTextWindowShowsPromptsOnlyWhileTheProgramHasABar) {
    StatusTextWindow* window = StatusTextWindow::Current();
    ASSERT_NE(window, nullptr);
    window->SetText("Stops the macro recorder");
    EXPECT_EQ(bar_->currentMessage(), "Stops the macro recorder");
    window->ShowIdlePrompt();
    EXPECT_EQ(window->Text(), "Ready");
    ui::SetStatusBarHost(nullptr);
    EXPECT_EQ(StatusTextWindow::Current(), nullptr);
}

TEST(FrameObject, ListsTheFramesWhoseObjectsLive) {
    QWidget first, second;
    {
        CFrameObject a(&first);
        auto b = std::make_unique<CFrameObject>(&second);
        EXPECT_EQ(CFrameObject::Frames(), (std::vector<QWidget*>{&first, &second}));
        b.reset();
        EXPECT_EQ(CFrameObject::Frames(), std::vector<QWidget*>{&first});
    }
    EXPECT_TRUE(CFrameObject::Frames().empty());
}

}  // namespace
}  // namespace keswin
