// The editor's commands without its window: the default map, saving and its failures, questions
// before edits could be lost, mapping and finding keys, and macros edited through the engine.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/emulator/builtin_keymaps.h"
#include "interfaces/host_application.h"
#include "keymapeditor/editor_document.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "temp_home.h"
#include "test_maps.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;
using namespace kbmed;

class Prompts : public EditorPrompts {
public:
    std::vector<unsigned> messages;
    int answer = mb::IdYes;
    std::optional<SaveChoice> save;
    int save_asked = 0;
    std::vector<std::uint8_t> block;

    int Message(const UiText& text, unsigned) override {
        messages.push_back(text.id);
        return answer;
    }
    void Status(const UiText&) override {}
    std::optional<SaveChoice> AskSavePath() override {
        ++save_asked;
        return save;
    }
    void DefaultMap(std::vector<std::uint8_t>* out, std::string* text) override {
        *out = block;
        text->clear();
    }
};

constexpr KeySelection kF5{116, 0, 0};
constexpr KeySelection kF3{114, 0, 0};

struct Editor {
    Prompts prompts;
    TempDir dir;
    EditorDocument document{kIbm3270, prompts, {}};
    Editor() {
        const auto map = Brantix3270DefaultMap().block;
        prompts.block.assign(map.begin(), map.end());
    }
    void MapF5ToClear() {
        // F5 shows its record, a terminal key; a click on another terminal key replaces it.
        document.Select(kF5);
        ASSERT_EQ(document.choice(), ActionChoice::TerminalKey);
        document.TerminalKeyClicked(26);
        ASSERT_TRUE(document.Map());
    }
};

const MapRecord* RecordOf(const EditorDocument& document, const KeySelection& key) {
    const auto it = FindRecord(document.map().records(), key);
    return it == document.map().records().end() ? nullptr : &*it;
}

TEST(EditorDocument, NewStartsFromTheSessionsDefaultMapAndKeepsItsOtherKeys) {
    Editor e;
    e.document.Start({}, false);
    EXPECT_TRUE(e.prompts.messages.empty());  // an empty path at the start takes the default quietly
    ASSERT_TRUE(e.document.New());
    EXPECT_EQ(e.prompts.messages, std::vector<unsigned>{t::NewMapDefaults.id});
    EXPECT_EQ(e.document.map().records().size(), 104u);
    EXPECT_EQ(e.document.map().Name(), "");

    e.MapF5ToClear();
    const MapRecord* f5 = RecordOf(e.document, kF5);
    ASSERT_TRUE(f5);
    EXPECT_EQ(f5->action, TerminalKeyAction(0, 26));
    EXPECT_EQ(&e.document.map().records().back(), f5);  // the new record goes to the end
    const MapRecord* f3 = RecordOf(e.document, kF3);
    ASSERT_TRUE(f3);
    EXPECT_EQ(f3->action, TerminalKeyAction(0, 3));

    // Without a path, Save is Save As; the file holds both keys.
    e.prompts.save = EditorPrompts::SaveChoice{e.dir.Path() / "mine.kbo", "mine"};
    ASSERT_TRUE(e.document.Save());
    EXPECT_EQ(e.prompts.save_asked, 1);
    EXPECT_EQ(e.document.path(), e.dir.Path() / "mine.kbo");
    EXPECT_FALSE(e.document.modified());
    KbdMap saved;
    ASSERT_FALSE(saved.Read(e.dir.Path() / "mine.kbo", {}, nullptr));
    EXPECT_EQ(saved.records().size(), 104u);
    EXPECT_EQ(saved.Name(), "mine");
}

TEST(EditorDocument, FailedSaveKeepsTheEditsAndTheEditorOpen) {
    Editor e;
    const fs::path path = e.dir.Path() / "map.kbo";
    ASSERT_FALSE([&] {
        KbdMap map;
        map.Reset(kIbm3270);
        return map.Write(path, kIbm3270, false);
    }());
    const std::string before = *files::ReadFile(path);
    e.document.Start(path, false);
    e.MapF5ToClear();
    e.document.SetMacroText(std::string(70000, 'x'));
    EXPECT_FALSE(e.document.Save());
    EXPECT_EQ(e.prompts.messages.back(), t::CannotWrite.id);
    EXPECT_EQ(*files::ReadFile(path), before);
    EXPECT_TRUE(e.document.modified());
    ASSERT_TRUE(RecordOf(e.document, kF5));
    // Yes to "save changes?" with a save that fails: New, Open and Exit stay in the editor.
    EXPECT_FALSE(e.document.QueryClose());
    EXPECT_FALSE(e.document.New());
    ASSERT_TRUE(RecordOf(e.document, kF5));
}

TEST(EditorDocument, RefusedSaveAsLeavesNameAndPath) {
    Editor e;
    e.document.Start({}, false);
    e.MapF5ToClear();
    e.prompts.save.reset();
    EXPECT_FALSE(e.document.Save());
    EXPECT_TRUE(e.document.path().empty());
    EXPECT_EQ(e.document.map().Name(), "");
    // Exit after "Yes" and a cancelled Save As stays.
    EXPECT_FALSE(e.document.QueryClose());
    e.prompts.answer = mb::IdNo;
    EXPECT_TRUE(e.document.QueryClose());
}

TEST(EditorDocument, UnreadableMapTakesTheDefaultAndNeedsANewName) {
    Editor e;
    const fs::path path = e.dir.Path() / "broken.kbo";
    std::ofstream(path, std::ios::binary) << std::string(300, '\x06');
    e.document.Start(path, false);
    EXPECT_EQ(e.prompts.messages, std::vector<unsigned>{t::NotValid.id});
    EXPECT_EQ(e.document.map().records().size(), 104u);
    EXPECT_TRUE(e.document.save_as_required());
    e.MapF5ToClear();
    e.prompts.save.reset();
    EXPECT_FALSE(e.document.Save());
    EXPECT_EQ(*files::ReadFile(path), std::string(300, '\x06'));

    Editor missing;
    missing.document.Start(missing.dir.Path() / "none.kbo", false);
    EXPECT_EQ(missing.prompts.messages, std::vector<unsigned>{t::DefaultUnreadable.id});
}

TEST(EditorDocument, MacroTextChangesAreEditsToo) {
    Editor e;
    e.prompts.block.clear();
    e.document.Start({}, false);
    EXPECT_TRUE(e.document.map().records().empty());
    e.document.SetMacroText(e.document.map().macro_text());
    EXPECT_FALSE(e.document.modified());
    e.document.SetMacroText("Sub A\nEnd Sub\n");
    EXPECT_TRUE(e.document.modified());
    e.prompts.answer = mb::IdNo;
    EXPECT_TRUE(e.document.QueryClose());
    EXPECT_EQ(e.prompts.messages, std::vector<unsigned>{t::SaveChanges.id});
}

TEST(EditorDocument, ChoosingAnActionStartsOverWithoutTheSelectedKey) {
    Editor e;
    e.prompts.block.clear();
    e.document.Start({}, false);
    e.document.ChooseAction(ActionChoice::Disable);
    e.document.Select({112, 0, 0});
    ASSERT_TRUE(e.document.Map());
    // The mapped key, selected anew, shows its record's action.
    e.document.ClearSelection();
    e.document.ChooseAction(ActionChoice::ToggleNumLock);
    e.document.Select({112, 0, 0});
    EXPECT_EQ(e.document.choice(), ActionChoice::Disable);
    // Another action drops the selected key and its pending action: nothing is mapped by it.
    e.document.ChooseAction(ActionChoice::ToggleNumLock);
    EXPECT_FALSE(e.document.selection());
    EXPECT_FALSE(e.document.Map());
    EXPECT_EQ(e.document.choice(), ActionChoice::ToggleNumLock);
    // The next key clicked gets it.
    e.document.Select({113, 0, 0});
    ASSERT_TRUE(e.document.Map());
    EXPECT_EQ(e.document.map().records().size(), 2u);
}

TEST(EditorDocument, FindingTheRecordOfASelection) {
    Editor e;
    e.prompts.block.clear();
    e.document.Start({}, false);
    // Coupled Shift keys: a record made with left Shift is found with right Shift.
    e.document.ChooseAction(ActionChoice::Disable);
    e.document.Select({112, 0, 0x1001});
    ASSERT_TRUE(e.document.Map());
    EXPECT_TRUE(RecordOf(e.document, {112, 0, 0x1002}));
    EXPECT_FALSE(RecordOf(e.document, {112, 0, 0}));
    // Independent Shift keys tell them apart.
    e.document.map().coupling().shift = false;
    e.document.ClearSelection();
    e.document.ChooseAction(ActionChoice::Disable);
    e.document.Select({113, 0, 0x1001});
    ASSERT_TRUE(e.document.Map());
    EXPECT_TRUE(RecordOf(e.document, {113, 0, 0x1001}));
    EXPECT_FALSE(RecordOf(e.document, {113, 0, 0x1002}));
    // A keypad 5 mapped with the PC Num Lock mode on is not found with Num Lock off.
    e.document.SetPcNumLock(true);
    e.document.ChooseAction(ActionChoice::ToggleNumLock);
    e.document.Select({101, 0, word::NumLock});
    ASSERT_TRUE(e.document.Map());
    const MapRecord& keypad = e.document.map().records().back();
    EXPECT_TRUE(keypad.keypad);
    EXPECT_EQ(keypad.state & 0x40000, 0x40000u);
    EXPECT_EQ(keypad.virtual_key, 101);
    EXPECT_TRUE(RecordOf(e.document, {101, 0, word::NumLock}));
    EXPECT_FALSE(RecordOf(e.document, {101, 0, 0}));
    // Clicking the selected key again clears the selection.
    e.document.Select({101, 0, word::NumLock});
    EXPECT_FALSE(e.document.selection());
}

void RegisterClass(const Guid& clsid, const fs::path& module) {
    const std::string key = InProcServerKey(clsid);
    Registry::CreateKey(RegistryRoot::ClassesRoot, key);
    Registry::SetValue(RegistryRoot::ClassesRoot, key, "", RegistryValue::String(module.string()));
}

TEST(EditorDocument, EditMacroAddsTheDefaultMacroOnceAndMapsIt) {
    TempHome home;
    const auto module = files::FindNoCase(KESWIN_SERVICE_MODULE_DIR, "ScriptEngine.so");
    ASSERT_TRUE(module) << "the script engine module is needed";
    RegisterClass(CLSID_MacroEngine, *module);
    Editor e;
    e.prompts.block.clear();
    e.document.Start({}, false);
    ASSERT_TRUE(e.document.macro_engine());
    e.document.ChooseAction(ActionChoice::RunMacro);
    e.document.Select({112, 0, 0x1001});
    int shown = 0;
    const auto user_edits = [&](const std::string& name,
                                const std::string& text) -> std::optional<std::string> {
        ++shown;
        EXPECT_EQ(name, "PCKey_Left_Shift_F1");
        if (shown == 1) return "Sub PCKey_Left_Shift_F1\n    Session.Send \"mine\"\nEnd Sub\n";
        EXPECT_NE(text.find("mine"), std::string::npos);  // the second press keeps the user's code
        return std::nullopt;
    };
    ASSERT_TRUE(e.document.EditMacro(user_edits, "' new"));
    EXPECT_TRUE(e.document.modified());
    ASSERT_TRUE(e.document.EditMacro(user_edits, "' new"));
    EXPECT_EQ(shown, 2);
    ASSERT_TRUE(e.document.Map());
    EXPECT_EQ(e.document.map().records().back().action, RunMacroAction("PCKey_Left_Shift_F1"));
    EXPECT_NE(e.document.map().macro_text().find("Session.Send \"mine\""), std::string::npos);
    // Unmap and edit again: the macro is still the user's.
    ASSERT_TRUE(e.document.Unmap());
    e.document.ChooseAction(ActionChoice::RunMacro);
    e.document.Select({112, 0, 0x1001});
    ASSERT_TRUE(e.document.EditMacro(user_edits, "' new"));
    EXPECT_NE(e.document.map().macro_text().find("mine"), std::string::npos);
}

}  // namespace
}  // namespace keswin::testing
