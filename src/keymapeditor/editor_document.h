#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/emulator/ui_text.h"
#include "interfaces/script_engine.h"
#include "keymapeditor/kbd_map.h"
#include "keymapeditor/key_selection.h"
#include "platform/com.h"

namespace keswin::kbmed {

/// Action choices of the editor window, by their item data.
enum class ActionChoice : int {
    TerminalKey = 2,
    String = 4,
    Disable = 8,
    ToggleNumLock = 9,
    ActivateMap = 10,
    RunMacro = 12
};

/// What the editor document asks of its window: questions, messages, the file dialogs, and the
/// session's default map. A test gives answers of its own.
class EditorPrompts {
public:
    virtual ~EditorPrompts() = default;
    /// A message box with the caption "Keyboard Map Editor"; the button pressed (`mb`).
    virtual int Message(const UiText& text, unsigned type) = 0;
    virtual void Status(const UiText& text) = 0;
    /// The Save dialog: the chosen path and map name, or nothing when cancelled.
    struct SaveChoice {
        std::filesystem::path path;
        std::string name;
    };
    virtual std::optional<SaveChoice> AskSavePath() = 0;
    /// The session's default map: the header half and records (empty when the session gave none)
    /// and its macro text.
    virtual void DefaultMap(std::vector<std::uint8_t>* block, std::string* macro_text) = 0;
    /// The map, the selection or the pending action changed: redraw.
    virtual void Changed() {}
};

/// The state of one editor window without the window: the map and its file, the selected PC key,
/// the pending action and the macro engine over the map's macro text. Commands follow the editor
/// window's menu; each that could lose edits asks first and stays when a save fails.
class EditorDocument {
public:
    EditorDocument(int terminal_kind, EditorPrompts& prompts, ConversionContext context);
    ~EditorDocument();

    /// Opens the window's first map: no path takes the default map silently; a missing file says
    /// 4216 and takes the default map; an unreadable one says why, takes the default map and
    /// requires Save As.
    void Start(const std::filesystem::path& path, bool save_as);

    bool New();
    /// Loads a chosen map (an empty path: the session's default map).
    bool Open(const std::filesystem::path& path);
    bool Save();
    bool SaveAs();
    /// Asks about unsaved changes; false when the window must stay (a refused or failed save).
    bool QueryClose();

    // The selected PC key and the pending action.
    void Select(const KeySelection& selection);
    void ClearSelection();
    const std::optional<KeySelection>& selection() const { return selection_; }
    void ChooseAction(ActionChoice choice);
    ActionChoice choice() const { return choice_; }
    /// A terminal key clicked (keyboard flags in the high half, key number in the low half); a
    /// second click on the same key clears it.
    void TerminalKeyClicked(std::uint32_t value);
    void SetString(const std::string& text);
    void SetMapName(const std::string& map_name);
    bool pending() const;
    std::uint32_t terminal_value() const { return terminal_value_; }
    /// The map of an "Activate keyboard map" action (empty: the session's default map).
    const std::string& map_name() const { return map_name_; }
    /// The macro of a pending "Run Macro" action.
    const std::string& macro_name() const { return macro_name_; }
    /// Maps the selected key to the pending action; false when there is nothing to map.
    bool Map();
    bool Unmap();
    bool CanMap() const { return selection_ && pending() && !HasRecord(); }
    bool HasRecord() const;
    const MapRecord* SelectedRecord() const;

    /// Edit/Debug Macro: the selected key's macro, added with the default name when it has none.
    /// `edit` shows the macro's text to the user and gives the changed text, or nothing.
    bool EditMacro(const std::function<std::optional<std::string>(const std::string& name,
                                                                  const std::string& text)>& edit,
                   const std::string& new_macro_text);
    std::string DefaultMacroName() const;
    std::string MacroDescription(const std::string& name) const;
    IVBAScript* macro_engine() const { return engine_.Get(); }

    /// The map's macro text as the macro engine changes it: a changed text marks the map modified.
    void SetMacroText(const std::string& text);

    KbdMap& map() { return map_; }
    const KbdMap& map() const { return map_; }
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& last_saved() const { return last_saved_; }
    bool modified() const { return modified_; }
    void SetModified() { modified_ = true; }
    bool save_as_required() const { return save_as_required_ || path_.empty(); }
    bool older_format() const { return older_format_; }
    int terminal_kind() const { return terminal_kind_; }
    bool pc_num_lock() const { return pc_num_lock_; }
    void SetPcNumLock(bool on);
    NamingContext Naming() const;
    /// The PC keyboard chosen in the editor; its layout code goes into the map (header byte 183).
    void SetPcKeyboard(int keyboard);
    /// The PC keyboard that the editor starts with: it names keys, and leaves the map's layout
    /// code as the file has it.
    void UsePcKeyboard(int keyboard) { pc_keyboard_ = keyboard; }
    int pc_keyboard() const { return pc_keyboard_; }
    /// The map's display name: the file name without folder and extension; empty without a path.
    std::string DisplayName() const;

private:
    void StartNew();
    void TakeDefaultMap();
    bool Load(const std::filesystem::path& path, bool* missing);
    bool Write(const std::filesystem::path& path);
    void AskToMapSelected();
    std::vector<std::uint8_t> PendingAction() const;
    void ReplaceMacroEngine();

    int terminal_kind_;
    EditorPrompts& prompts_;
    ConversionContext context_;
    KbdMap map_;
    std::filesystem::path path_, last_saved_;
    bool modified_ = false, save_as_required_ = false, older_format_ = false;
    bool pc_num_lock_ = false;
    int pc_keyboard_ = 1;
    std::optional<KeySelection> selection_;
    ActionChoice choice_ = ActionChoice::TerminalKey;
    std::uint32_t terminal_value_ = 0;
    bool terminal_set_ = false, macro_set_ = false;
    std::string string_, map_name_, macro_name_;
    ComPtr<IScriptStorage> storage_;
    ComPtr<IVBAScript> engine_;
};

/// The PC layout code of header byte 183 for the editor's PC keyboard number.
std::uint8_t LayoutCodeOfKeyboard(int keyboard);

}  // namespace keswin::kbmed
