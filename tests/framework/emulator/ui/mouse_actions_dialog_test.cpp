// The VelkorMouse dialog over a mouse handler: the events a mouse has, the actions each event may
// take, the end-of-line rule, and an action chosen in the dialog running on a click.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <set>

#include "framework/emulator/named_action_map.h"
#include "framework/emulator/ui/mouse_actions_dialog.h"
#include "interfaces/script_engine.h"
#include "stub_host.h"
#include "utility/message_box.h"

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

/// A session script that holds a set of macro names; editing one notes it and drops "Gone".
class NamedMacros final : public ComObject<IVBAScript> {
public:
    int AttachScriptStorage(IVBAScript*, IScriptStorage*, std::intptr_t) override { return 0; }
    int FindMacro(std::string_view name, int*, int*, std::string* description) override {
        if (description) description->clear();
        return names.count(std::string(name)) ? 1 : 0;
    }
    int EditMacro(std::string_view name, int, int* done) override {
        edited.emplace_back(name);
        owner_while_editing = owner;
        names.erase("Gone");
        if (done) *done = 0;
        return 1;
    }
    int RunMacro(std::string_view, int, int*) override { return 0; }
    int AddMacro(std::string_view heading, std::string_view description, const std::string*) override {
        names.insert(std::string(heading));
        descriptions.emplace_back(description);
        return 1;
    }
    int ReplaceMacroText(std::string_view, std::string_view) override { return 0; }
    int GetMacroText(std::string_view, std::string*) override { return 0; }
    int ListMacros(std::vector<std::string>*) override { return 0; }
    int IsMacroRunning() override { return 0; }
    void SetParentWindow(TargetId window) override { owner = window; }
    int StopMacro(int) override { return 0; }
    int RegisterSite(IMacroListSite*, std::uint32_t*) override { return 0; }
    int UnregisterSite(std::uint32_t) override { return 0; }
    int GetLastError(int*, std::string*) override { return 0; }
    std::set<std::string> names{"Gone"};
    std::vector<std::string> edited, descriptions;
    TargetId owner = 0, owner_while_editing = 0;
};

/// The program as the dialog asks it: the description that a new macro gets.
class DescribingHost final : public StubHostApplication {
public:
    std::string GetDefaultMacroDescription(int mode) override {
        return mode == 0 ? "Created by the user" : "Recorded";
    }
};

TEST(MouseActionsDialog, EditMacroCreatesTheEventsMacroAndNamesTheMacrosThatWentAway) {
    const DescribingHost host;
    std::vector<std::string> shown;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        shown.push_back(request.text);
        return IDOK;
    });
    RecordingMap map(2);
    map.action_at(11) = {mouseaction::RunMacro, false, false, false, "Gone"};
    auto script = MakeComObject<NamedMacros>();
    CMouseActionsDialog dialog(&map, kOffered, false, script.Get(), "Personality\\Brantix", 1033, nullptr);
    dialog.ChooseAction(2, mouseaction::RunMacro);  // Right Click, no macro yet
    ASSERT_TRUE(dialog.EditMacroButton()->isEnabled());
    dialog.OnEditMacro();
    SetMessageBoxHook({});
    EXPECT_EQ(script->edited, (std::vector<std::string>{"Session_Mouse_RightClick"}));
    EXPECT_TRUE(script->names.count("Session_Mouse_RightClick"));
    EXPECT_EQ(script->descriptions, (std::vector<std::string>{"Created by the user"}));
    EXPECT_EQ(dialog.Working(10).macro, "Session_Mouse_RightClick");
    EXPECT_NE(script->owner_while_editing, 0u);
    EXPECT_EQ(script->owner, 0u);
    // Shift Right Click's macro went away while the editor was open: named, and cleared.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Warning: The following previously defined macros no longer exist\nGone");
    EXPECT_EQ(dialog.Working(11).macro, "");
}

}  // namespace
}  // namespace keswin::testing
