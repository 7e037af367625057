#include "keymapeditor/editor_document.h"

#include "framework/emulator/keymap_file.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"

namespace keswin::kbmed {

namespace {

/// The map's macro text as the macro engine reads and writes it.
class CScriptStorage final : public ComObject<IScriptStorage> {
public:
    explicit CScriptStorage(EditorDocument& document) : document_(&document) {}
    void Detach() { document_ = nullptr; }

    int GetText(int, int, std::string* out) override {
        if (out) *out = document_ ? document_->map().macro_text() : std::string();
        return 1;
    }
    int SetText(int, int, const char* text) override {
        if (document_ && text) document_->SetMacroText(text);
        return 1;
    }

private:
    EditorDocument* document_;
};

}  // namespace

std::uint8_t LayoutCodeOfKeyboard(int keyboard) {
    switch (keyboard) {
        case 2:
            return 2;
        case 3:
            return 7;
        case 4:
            return 8;
        case 5:
            return 9;
        case 6:
            return 5;
        case 7:
            return 4;
        default:
            return 3;
    }
}

EditorDocument::EditorDocument(int terminal_kind, EditorPrompts& prompts, ConversionContext context)
    : terminal_kind_(terminal_kind), prompts_(prompts), context_(std::move(context)) {
    context_.terminal_kind = terminal_kind;
    map_.Reset(terminal_kind);
}

EditorDocument::~EditorDocument() {
    if (storage_) static_cast<CScriptStorage*>(storage_.Get())->Detach();
}

NamingContext EditorDocument::Naming() const {
    return {pc_keyboard_, map_.PcLayoutCode(), map_.MappableModifiers()};
}

void EditorDocument::SetPcKeyboard(int keyboard) {
    pc_keyboard_ = keyboard;
    map_.header()[183] = LayoutCodeOfKeyboard(keyboard);
    ClearSelection();
}

void EditorDocument::SetPcNumLock(bool on) {
    pc_num_lock_ = on;
    ClearSelection();
}

std::string EditorDocument::DisplayName() const {
    return path_.empty() ? std::string() : path_.stem().string();
}

void EditorDocument::StartNew() {
    map_.Reset(terminal_kind_);
    modified_ = false;
    older_format_ = false;
    ClearSelection();
    choice_ = ActionChoice::TerminalKey;
}

void EditorDocument::TakeDefaultMap() {
    std::vector<std::uint8_t> block;
    std::string text;
    prompts_.DefaultMap(&block, &text);
    context_.naming = Naming();
    if (!block.empty()) map_.TakeDefault(block, std::move(text), context_);
    ReplaceMacroEngine();
}

void EditorDocument::ReplaceMacroEngine() {
    if (storage_) static_cast<CScriptStorage*>(storage_.Get())->Detach();
    engine_ = nullptr;
    storage_ = MakeComObject<CScriptStorage>(*this);
    auto engine = CreateInstance<IVBAScript>(CLSID_MacroEngine);
    if (engine && engine->AttachScriptStorage(nullptr, storage_.Get(), 0)) engine_ = std::move(engine);
}

bool EditorDocument::Load(const std::filesystem::path& path, bool* missing) {
    std::error_code error;
    *missing = !std::filesystem::exists(path, error);
    if (*missing) return false;
    context_.naming = Naming();
    bool older = false;
    if (const auto failure = map_.Read(path, context_, &older)) {
        prompts_.Message(failure == t::NotValid.id ? t::NotValid : t::CannotRead,
                         mb::Ok | mb::IconExclamation);
        return false;
    }
    older_format_ = older;
    ReplaceMacroEngine();
    return true;
}

void EditorDocument::Start(const std::filesystem::path& path, bool save_as) {
    StartNew();
    path_ = path;
    if (path.empty()) {
        TakeDefaultMap();
        return;
    }
    bool missing = false;
    if (Load(path, &missing)) {
        save_as_required_ = save_as;
        return;
    }
    if (missing) prompts_.Message(t::DefaultUnreadable, mb::Ok | mb::IconExclamation);
    // An unreadable map is never overwritten by the default map without the user naming a file.
    StartNew();
    TakeDefaultMap();
    if (!missing) path_.clear();
    save_as_required_ = true;
}

bool EditorDocument::QueryClose() {
    if (!modified_) return true;
    if (prompts_.Message(t::SaveChanges, mb::YesNo | mb::IconExclamation) != mb::IdYes) return true;
    return Save();
}

bool EditorDocument::New() {
    if (!QueryClose()) return false;
    StartNew();
    TakeDefaultMap();
    path_.clear();
    save_as_required_ = true;
    prompts_.Message(t::NewMapDefaults, mb::Ok | mb::IconInformation);
    prompts_.Changed();
    return true;
}

bool EditorDocument::Open(const std::filesystem::path& path) {
    if (!QueryClose()) return false;
    StartNew();
    path_ = path;
    save_as_required_ = false;
    if (path.empty()) {
        TakeDefaultMap();
    } else {
        bool missing = false;
        if (!Load(path, &missing)) {
            prompts_.Message(missing ? t::DefaultUnreadable : t::NotReadableDefaults,
                             mb::Ok | mb::IconExclamation);
            StartNew();
            TakeDefaultMap();
            if (!missing) path_.clear();
            save_as_required_ = true;
        }
    }
    prompts_.Changed();
    return true;
}

void EditorDocument::AskToMapSelected() {
    if (CanMap() && prompts_.Message(t::MapSelectedKey, mb::YesNo | mb::IconQuestion) == mb::IdYes) Map();
}

bool EditorDocument::Write(const std::filesystem::path& path) {
    if (const auto failure = map_.Write(path, terminal_kind_, older_format_)) {
        prompts_.Message(t::CannotWrite, mb::Ok | mb::IconStop);
        return false;
    }
    modified_ = false;
    last_saved_ = path;
    prompts_.Status(t::Saved);
    return true;
}

bool EditorDocument::Save() {
    if (save_as_required()) return SaveAs();
    AskToMapSelected();
    return Write(path_);
}

bool EditorDocument::SaveAs() {
    AskToMapSelected();
    const auto choice = prompts_.AskSavePath();
    if (!choice) return false;
    // Name and path change only with a saved file; a refused or failed save leaves them.
    const std::string old_name = map_.Name();
    map_.SetName(choice->name);
    if (!Write(choice->path)) {
        map_.SetName(old_name);
        return false;
    }
    path_ = choice->path;
    save_as_required_ = false;
    prompts_.Changed();
    return true;
}

void EditorDocument::ClearSelection() {
    selection_.reset();
    terminal_set_ = macro_set_ = false;
    terminal_value_ = 0;
}

void EditorDocument::Select(const KeySelection& selection) {
    if (selection_ && selection_->key == selection.key && selection_->key_flags == selection.key_flags) {
        ClearSelection();
        return;
    }
    selection_ = selection;
    terminal_set_ = macro_set_ = false;
    if (const MapRecord* record = SelectedRecord()) {
        // The record's action becomes the shown choice.
        const auto items = kbo::ParseActionList(record->action);
        if (items && items->empty()) choice_ = ActionChoice::Disable;
        if (items && !items->empty()) {
            const auto& item = items->front();
            switch (item.kind) {
                case 2:
                    choice_ = ActionChoice::TerminalKey;
                    terminal_value_ = (KeyboardFlagsFromRecord(item.modifier_flags) << 16) | item.number;
                    terminal_set_ = true;
                    break;
                case 4:
                    choice_ = ActionChoice::String;
                    string_ = item.text;
                    break;
                case 5:
                    choice_ = item.byte == 4 ? ActionChoice::ActivateMap : ActionChoice::ToggleNumLock;
                    if (item.byte == 4) map_name_ = item.text;
                    break;
                case 9:
                    choice_ = ActionChoice::RunMacro;
                    macro_name_ = item.text;
                    macro_set_ = true;
                    break;
                default:
                    break;
            }
        }
    }
}

void EditorDocument::ChooseAction(ActionChoice choice) {
    // Another action starts over: the selected key and what was pending for it go, and the next
    // key clicked gets the new action (a key with a record shows that record instead).
    if (selection_) ClearSelection();
    choice_ = choice;
}

void EditorDocument::TerminalKeyClicked(std::uint32_t value) {
    if (choice_ != ActionChoice::TerminalKey) return;
    if (terminal_set_ && terminal_value_ == value) {
        terminal_set_ = false;
        terminal_value_ = 0;
        return;
    }
    terminal_value_ = value;
    terminal_set_ = true;
}

void EditorDocument::SetString(const std::string& text) {
    string_ = text.substr(0, 260);
}

void EditorDocument::SetMapName(const std::string& map_name) {
    map_name_ = map_name;
}

bool EditorDocument::pending() const {
    switch (choice_) {
        case ActionChoice::TerminalKey:
            return terminal_set_;
        case ActionChoice::String:
            return !string_.empty();
        case ActionChoice::Disable:
        case ActionChoice::ToggleNumLock:
            return true;
        case ActionChoice::ActivateMap:
            return true;
        case ActionChoice::RunMacro:
            return macro_set_ && !macro_name_.empty();
    }
    return false;
}

std::vector<std::uint8_t> EditorDocument::PendingAction() const {
    switch (choice_) {
        case ActionChoice::TerminalKey:
            return TerminalKeyAction(RecordFlagsFromKeyboard(terminal_value_ >> 16),
                                     terminal_value_ & 0xFFFF);
        case ActionChoice::String:
            return StringAction(string_);
        case ActionChoice::Disable:
            return DisableAction();
        case ActionChoice::ToggleNumLock:
            return ToggleNumLockAction();
        case ActionChoice::ActivateMap:
            return ActivateMapAction(map_name_);
        case ActionChoice::RunMacro:
            return RunMacroAction(macro_name_);
    }
    return {};
}

const MapRecord* EditorDocument::SelectedRecord() const {
    if (!selection_) return nullptr;
    const auto it = FindRecord(map_.records(), *selection_);
    return it == map_.records().end() ? nullptr : &*it;
}

bool EditorDocument::HasRecord() const {
    return SelectedRecord() != nullptr;
}

bool EditorDocument::Map() {
    if (!selection_ || !pending()) return false;
    const auto action = PendingAction();
    if (action.empty()) return false;
    const auto it = FindRecord(map_.records(), *selection_);
    if (it != map_.records().end()) map_.records().erase(it);
    MapRecord record =
        BuildRecord(*selection_, map_.coupling(), map_.MappableModifiers(), pc_num_lock_, action);
    const int key = record.key_number;
    const bool keypad = record.keypad;
    map_.AddRecord(std::move(record), context_);
    // The list keeps the key the user chose, also for keys whose codes change with Num Lock.
    map_.records().back().key_number = key;
    map_.records().back().keypad = keypad;
    modified_ = true;
    prompts_.Status(t::KeyMapped);
    prompts_.Changed();
    return true;
}

bool EditorDocument::Unmap() {
    if (!selection_) return false;
    const auto it = FindRecord(map_.records(), *selection_);
    if (it == map_.records().end()) return false;
    map_.records().erase(it);
    ClearSelection();
    modified_ = true;
    prompts_.Status(t::KeyUnmapped);
    prompts_.Changed();
    return true;
}

std::string EditorDocument::DefaultMacroName() const {
    if (!selection_) return {};
    std::string name =
        Text(t::MacroPrefix) + " " +
        DescribeSelection(selection_->key, selection_->key_flags, selection_->modifiers, Naming());
    for (char& c : name)
        if (c == ' ') c = '_';
    // Another key's macro keeps its own: a name that a record of a different key runs gets a number.
    const auto used_by_other = [&](const std::string& candidate) {
        for (const MapRecord& r : map_.records()) {
            const auto items = kbo::ParseActionList(r.action);
            if (items && !items->empty() && items->front().kind == 9 && items->front().text == candidate &&
                &r != SelectedRecord())
                return true;
        }
        return false;
    };
    if (!used_by_other(name)) return name;
    for (int n = 2;; ++n)
        if (!used_by_other(name + std::to_string(n))) return name + std::to_string(n);
}

std::string EditorDocument::MacroDescription(const std::string& name) const {
    std::string description;
    if (engine_ && !name.empty() && engine_->FindMacro(name, nullptr, nullptr, &description))
        return description;
    return Text(t::UndefinedMacro);
}

bool EditorDocument::EditMacro(
    const std::function<std::optional<std::string>(const std::string&, const std::string&)>& edit,
    const std::string& new_macro_text) {
    if (!engine_ || !selection_) return false;
    if (engine_->IsMacroRunning()) {
        if (prompts_.Message(t::StopRunningMacro, mb::YesNo | mb::IconQuestion) != mb::IdYes) return false;
        engine_->StopMacro(1);
    }
    std::string name;
    if (const MapRecord* record = SelectedRecord()) {
        const auto items = kbo::ParseActionList(record->action);
        if (items && !items->empty() && items->front().kind == 9) name = items->front().text;
    }
    if (name.empty() || !engine_->FindMacro(name, nullptr, nullptr, nullptr)) {
        name = DefaultMacroName();
        // Adding replaces a macro of the same name: only a missing one is added.
        if (!engine_->FindMacro(name, nullptr, nullptr, nullptr)) {
            const std::string body = new_macro_text;
            engine_->AddMacro(name, "", &body);
        }
    }
    std::string text;
    if (engine_->GetMacroText(name, &text) && edit) {
        if (auto changed = edit(name, text)) engine_->ReplaceMacroText(name, *changed);
    }
    if (engine_->FindMacro(name, nullptr, nullptr, nullptr)) {
        choice_ = ActionChoice::RunMacro;
        macro_name_ = name;
        macro_set_ = true;
    }
    prompts_.Changed();
    return true;
}

void EditorDocument::SetMacroText(const std::string& text) {
    if (text == map_.macro_text()) return;
    map_.macro_text() = text;
    modified_ = true;
}

}  // namespace keswin::kbmed
