// The Keyboard Maps dialog: which map files a session's family lists from the user's and the
// workgroup folder, and what Delete may touch.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "framework/emulator/keyboard_map_list.h"
#include "framework/emulator/ui/emulation_texts.h"
#include "framework/emulator/ui/keyboard_maps_dialog.h"
#include "interfaces/kbd_map_editor.h"
#include "temp_home.h"
#include "utility/host_services.h"
#include "utility/message_box.h"

namespace keswin::testing {
namespace {

/// A map file: a 256-byte header with the family byte and the map name, and the end mark.
void WriteMap(const std::filesystem::path& path, int family, const std::string& name = "map") {
    std::array<char, 258> bytes{};
    bytes[189] = static_cast<char>(family);
    std::copy(name.begin(), name.end(), bytes.begin() + 128);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

TEST(KeyboardMapList, FamilyByteAndNameDecideWhoListsAMap) {
    struct Case {
        int family;
        const char* name;
        std::vector<int> modes;
    };
    const Case cases[] = {{0, "plain", {1, 5, 6}},
                          {0, "[DG410]", {2}},
                          {0, "[VT220]", {1, 5, 6}},
                          {0, "[XX]", {}},
                          {1, "", {1, 5, 6}},
                          {4, "", {1, 5, 6}},
                          {2, "", {3}},
                          {3, "", {2}},
                          {5, "", {4}},
                          {6, "", {7}},
                          {7, "", {}},
                          {200, "", {}}};
    for (const Case& c : cases) {
        std::array<std::uint8_t, 256> header{};
        header[189] = static_cast<std::uint8_t>(c.family);
        std::copy(c.name, c.name + std::strlen(c.name), header.begin() + 128);
        for (int mode = 1; mode <= 7; ++mode)
            EXPECT_EQ(KeyboardMapSuitsMode(header, mode),
                      std::find(c.modes.begin(), c.modes.end(), mode) != c.modes.end())
                << c.family << " " << c.name << " mode " << mode;
    }
}

class KeyboardMapsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        user_ = Host().GetFolder(HostFolder::UserKeyboardMaps);
        workgroup_ = Host().GetFolder(HostFolder::WorkgroupKeyboardMaps);
        WriteMap(user_ / "SALES.kbo", 2);
        WriteMap(workgroup_ / "sales.KBO", 2);
        WriteMap(workgroup_ / "Team.kbo", 2);
        WriteMap(user_ / "Other.kbo", 5);  // a 5250 map
        std::ofstream(user_ / "broken.kbo") << "short";
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            questions.push_back(request.text);
            return answer;
        });
    }
    void TearDown() override { SetMessageBoxHook({}); }
    static QStringList Names(QListWidget* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    TempHome home_;
    std::filesystem::path user_, workgroup_;
    std::vector<std::string> questions;
    int answer = IDYES;
};

TEST_F(KeyboardMapsDialogTest, ListsTheFamilysMapsOfBothFoldersAndTheUserMapHidesItsNamesake) {
    CKeyboardMapsDialog dialog(nullptr, 3, "Personality\\Brantix", 1033, nullptr);
    dialog.SetMapPath(workgroup_ / "Team.kbo");
    dialog.show();
    EXPECT_EQ(Names(dialog.MapList()), (QStringList{"<Default keyboard map>", "SALES", "Team"}));
    EXPECT_EQ(dialog.Listed().PathOf("sales"), user_ / "SALES.kbo");
    EXPECT_EQ(dialog.MapList()->currentItem()->text(), "Team");
    ASSERT_EQ(questions.size(), 1u);  // the broken file
    EXPECT_EQ(questions[0], "Unable to Initialize.");
    EXPECT_TRUE(dialog.DeleteButton()->isEnabled());

    dialog.ShowBox()->setCurrentIndex(2);
    dialog.RebuildList();
    EXPECT_EQ(Names(dialog.MapList()), (QStringList{"<Default keyboard map>", "sales", "Team"}));
    // A 5250 session lists its own family.
    CKeyboardMapsDialog five(nullptr, 4, "Personality\\Corvane", 1033, nullptr);
    five.show();
    EXPECT_EQ(Names(five.MapList()), (QStringList{"<Default keyboard map>", "Other"}));
    EXPECT_EQ(five.MapList()->currentItem()->text(), "<Default keyboard map>");
    EXPECT_FALSE(five.DeleteButton()->isEnabled());
}

TEST_F(KeyboardMapsDialogTest, DeleteNamesTheSelectedFileAndTouchesTheSessionOnlyForItsOwnMap) {
    int deleted = 0;
    CKeyboardMapsDialog dialog(nullptr, 3, "Personality\\Brantix", 1033, nullptr);
    dialog.SetMapPath(user_ / "SALES.kbo");
    dialog.map_deleted = [&] { ++deleted; };
    dialog.show();
    questions.clear();
    // A map that is not the session's: the question names it, No keeps it.
    dialog.MapList()->setCurrentRow(2);
    ASSERT_EQ(dialog.MapList()->currentItem()->text(), "Team");
    answer = IDNO;
    dialog.OnDelete();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Permanently delete Team?");
    EXPECT_TRUE(std::filesystem::exists(workgroup_ / "Team.kbo"));
    answer = IDYES;
    dialog.OnDelete();
    EXPECT_FALSE(std::filesystem::exists(workgroup_ / "Team.kbo"));
    EXPECT_EQ(deleted, 0);
    // The session's own map: gone from the list, the session on the default map.
    dialog.MapList()->setCurrentRow(1);
    dialog.OnDelete();
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(dialog.MapPath().empty());
    EXPECT_EQ(dialog.MapList()->currentRow(), 0);
    EXPECT_EQ(Names(dialog.MapList()), (QStringList{"<Default keyboard map>", "sales"}));
    QTest::qWait(150);
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
    // The default map has no file to delete.
    questions.clear();
    dialog.OnDelete();
    EXPECT_TRUE(questions.empty());
}

TEST_F(KeyboardMapsDialogTest, AFileThatCannotBeDeletedKeepsTheSessionsMap) {
    int deleted = 0;
    CKeyboardMapsDialog dialog(nullptr, 3, "Personality\\Brantix", 1033, nullptr);
    dialog.SetMapPath(user_ / "SALES.kbo");
    dialog.map_deleted = [&] { ++deleted; };
    dialog.show();
    // The listed file turns into a folder with contents, which cannot be removed as a file.
    std::filesystem::remove(user_ / "SALES.kbo");
    std::filesystem::create_directories(user_ / "SALES.kbo" / "inside");
    dialog.OnDelete();
    EXPECT_TRUE(std::filesystem::exists(user_ / "SALES.kbo" / "inside"));
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(dialog.MapPath(), user_ / "SALES.kbo");
    EXPECT_EQ(questions.back(), "The keyboard map SALES could not be deleted.");
}

/// A keyboard map editor that notes each call and "saves" the map it is told to.
class ScriptedEditor final : public ComObject<IKbdMapEditor> {
public:
    struct Call {
        int mode;
        std::string path;
        bool new_map;
    };
    int SetSite(IEventManager*) override { return 0; }
    int Edit(TargetId, int mode, std::string* path, bool new_map, void*) override {
        calls.push_back({mode, *path, new_map});
        if (!saved.empty()) *path = saved;
        return 1;
    }
    std::vector<Call> calls;
    std::string saved;
};

TEST_F(KeyboardMapsDialogTest, EditAndNewTakeTheSavedMapAndAPathTooLongForTheEditorIsRefused) {
    auto editor = MakeComObject<ScriptedEditor>();
    const std::string sales = (user_ / "SALES.kbo").string();
    struct Case {
        bool new_map;
        std::string saved;  ///< what the editor saved; empty: nothing
        std::string result;
    };
    const std::string fresh = (user_ / "Fresh.kbo").string();
    for (const Case& c : {Case{false, "", sales}, Case{false, (user_ / "gone.kbo").string(), sales},
                          Case{false, (workgroup_ / "Team.kbo").string(), (workgroup_ / "Team.kbo").string()},
                          Case{true, "", sales}, Case{true, fresh, fresh}}) {
        CKeyboardMapsDialog dialog(editor.Get(), 3, "Personality\\Brantix", 1033, nullptr);
        dialog.SetMapPath(sales);
        dialog.show();
        editor->saved = c.saved;
        dialog.OnEdit(c.new_map);
        ASSERT_FALSE(editor->calls.empty());
        EXPECT_EQ(editor->calls.back().mode, 3);
        EXPECT_EQ(editor->calls.back().path, c.new_map ? "" : sales);
        EXPECT_EQ(editor->calls.back().new_map, c.new_map);
        EXPECT_TRUE(dialog.Changed());
        EXPECT_EQ(dialog.MapPath().string(), c.result) << c.saved;
    }
    // The editor's buffer holds 259 bytes and the NUL: a longer path is refused, never cut.
    editor->calls.clear();
    CKeyboardMapsDialog dialog(editor.Get(), 3, "Personality\\Brantix", 1033, nullptr);
    const std::filesystem::path deep = user_ / (std::string(300, 'm') + ".kbo");
    dialog.SetMapPath(deep);
    dialog.show();
    questions.clear();  // the unreadable map file of the folder
    dialog.OnEdit(false);
    EXPECT_TRUE(editor->calls.empty());
    EXPECT_EQ(questions, (std::vector<std::string>{"Unable to Initialize."}));
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(dialog.MapPath(), deep);
}

}  // namespace
}  // namespace keswin::testing
