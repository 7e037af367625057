// The VelkorMouse dialog over a mouse handler: the events a mouse has, the actions each event may
// take, the end-of-line rule, and an action chosen in the dialog running on a click.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include "framework/emulator/named_action_map.h"
#include "framework/emulator/ui/mouse_actions_dialog.h"

namespace keswin::testing {
namespace {

/// Notes the actions that run.
class RecordingMap final : public CNamedActionMap {
public:
    RecordingMap(int buttons) : CNamedActionMap({}, nullptr, buttons) {}
    std::vector<std::uint32_t> ran;

protected:
    int EnterAction(const MouseActionRecord& r) override { return Note(r); }
    int MoveCursorToClick(const MouseActionRecord& r, int, int) override { return Note(r); }
    int RunActionMacro(const MouseActionRecord& r, int, int) override { return Note(r); }

private:
    int Note(const MouseActionRecord& r) {
        ran.push_back(r.action);
        return 1;
    }
};

constexpr std::uint32_t kOffered[] = {
    mouseaction::None,     mouseaction::TypeWordAsKey, mouseaction::MoveCursor, mouseaction::TypeEnter,
    mouseaction::RunMacro, mouseaction::PopupMenu,     mouseaction::TypeRegion};

std::vector<std::uint32_t> Offered(CMouseActionsDialog& dialog, int row) {
    dialog.EventList()->setCurrentCell(row, 1);
    std::vector<std::uint32_t> types;
    for (int i = 0; i < dialog.ActionBox()->count(); ++i)
        types.push_back(dialog.ActionBox()->itemData(i).toUInt());
    return types;
}

bool Has(const std::vector<std::uint32_t>& types, std::uint32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

TEST(MouseActionsDialog, TheMouseDecidesTheEventsAndEachEventItsActions) {
    RecordingMap two(2), three(3);
    CMouseActionsDialog dialog2(&two, kOffered, false, nullptr, "Personality\\Brantix", 1033, nullptr);
    EXPECT_EQ(dialog2.Events(), (std::vector<int>{0, 1, 10, 11, 12, 13, 14, 15, 16, 17}));
    CMouseActionsDialog dialog3(&three, kOffered, false, nullptr, "Personality\\Brantix", 1033, nullptr);
    ASSERT_EQ(dialog3.Events().size(), 18u);
    for (int row = 0; row < 18; ++row) {
        const int event = dialog3.Events()[static_cast<std::size_t>(row)];
        const auto types = Offered(dialog3, row);
        EXPECT_EQ(Has(types, mouseaction::TypeRegion), event > 1) << event;
        EXPECT_EQ(Has(types, mouseaction::PopupMenu), event % 4 != 1) << event;
    }
    EXPECT_FALSE(dialog3.EndOfLineBox()->isVisibleTo(&dialog3));
    EXPECT_EQ(CMouseActionsDialog::ActionName(12), "<None>");
    EXPECT_EQ(CMouseActionsDialog::ActionName(mouseaction::TypeEnter), "Type Enter Key");
}

TEST(MouseActionsDialog, EnterThenMacroClearsTheEndOfLineAndCancelKeepsTheHandler) {
    RecordingMap map(2);
    const auto before = map.action(10);
    {
        CMouseActionsDialog dialog(&map, kOffered, true, nullptr, "Personality\\Brantix", 1033, nullptr);
        dialog.ChooseAction(2, mouseaction::TypeEnter);
        EXPECT_TRUE(dialog.Working(10).send_cr);
        EXPECT_FALSE(dialog.EndOfLineBox()->isEnabled());
        dialog.ChooseAction(2, mouseaction::RunMacro);
        EXPECT_FALSE(dialog.Working(10).send_cr);
        EXPECT_FALSE(dialog.EndOfLineBox()->isEnabled());
        EXPECT_EQ(dialog.EventList()->item(2, 1)->text(), "Run Macro");
        dialog.reject();
    }
    EXPECT_EQ(map.action(10), before);

    // A stored type that the list does not offer shows no item; leaving it stores nothing.
    map.action_at(11).action = 12;
    CMouseActionsDialog dialog(&map, kOffered, false, nullptr, "Personality\\Brantix", 1033, nullptr);
    dialog.EventList()->setCurrentCell(3, 1);
    EXPECT_EQ(dialog.ActionBox()->currentIndex(), -1);
    EXPECT_EQ(dialog.EventList()->item(3, 1)->text(), "<None>");
    dialog.EventList()->setCurrentCell(4, 1);
    EXPECT_EQ(dialog.Working(11).action, 12u);
}

TEST(MouseActionsDialog, AnActionAssignedInTheDialogRunsOnTheClick) {
    RecordingMap map(2);
    CMouseActionsDialog dialog(&map, kOffered, false, nullptr, "Personality\\Brantix", 1033, nullptr);
    dialog.ChooseAction(2, mouseaction::TypeEnter);   // Right Click
    dialog.ChooseAction(4, mouseaction::MoveCursor);  // Control Right Click
    dialog.accept();
    dialog.CommitActions();
    EXPECT_EQ(map.action(10).action, mouseaction::TypeEnter);
    map.OnMouseEvent({mouse::RightDown, 0, false, 5, 5});
    map.OnMouseEvent({mouse::RightDown, mouse::KeyControl, false, 5, 5});
    EXPECT_EQ(map.ran, (std::vector<std::uint32_t>{mouseaction::TypeEnter, mouseaction::MoveCursor}));
}

}  // namespace
}  // namespace keswin::testing
