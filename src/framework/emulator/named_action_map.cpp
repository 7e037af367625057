#include "framework/emulator/named_action_map.h"

#include <fstream>
#include <iterator>

#include <algorithm>
#include <cstdio>

#include "interfaces/config.h"
#include "platform/text.h"

namespace keswin {

namespace {

constexpr int kDragSlop = 16;
constexpr std::size_t kMaxMacroName = 259;
constexpr const char* kMouseSection = "Mouse";

constexpr std::array<MouseEventInfo, kMouseEventCount> kEvents = {{
    {{283, "Left Double Click"}, "LeftButtonDblClick", {320, "Session_Mouse_LeftDoubleClick"}},
    {{284, "Alt Left Double Click"}, "AltLeftButtonDblClick", {321, "Session_Mouse_AltLeftDoubleClick"}},
    {{286, "Middle Click"}, "MiddleButtonClick", {322, "Session_Mouse_MiddleClick"}},
    {{287, "Shift Middle Click"}, "ShiftMiddleButtonClick", {323, "Session_Mouse_ShiftMiddleClick"}},
    {{289, "Control Middle Click"}, "CtlMiddleButtonClick", {324, "Session_Mouse_ControlMiddleClick"}},
    {{290, "Alt Middle Click"}, "AltMiddleButtonClick", {325, "Session_Mouse_AltMiddleClick"}},
    {{291, "Middle Double Click"}, "MiddleButtonDblClick", {326, "Session_Mouse_MiddleDoubleClick"}},
    {{292, "Shift Middle Double Click"},
     "ShiftMiddleButtonDblClick",
     {327, "Session_Mouse_ShiftMiddleDoubleClick"}},
    {{293, "Control Middle Double Click"},
     "CtlMiddleButtonDblClick",
     {328, "Session_Mouse_ControlMiddleDoubleClick"}},
    {{294, "Alt Middle Double Click"},
     "AltMiddleButtonDblClick",
     {329, "Session_Mouse_AltMiddleDoubleClick"}},
    {{295, "Right Click"}, "RightButtonClick", {330, "Session_Mouse_RightClick"}},
    {{296, "Shift Right Click"}, "ShiftRightButtonClick", {331, "Session_Mouse_ShiftRightClick"}},
    {{297, "Control Right Click"}, "CtlRightButtonClick", {332, "Session_Mouse_ControlRightClick"}},
    {{298, "Alt Right Click"}, "AltRightButtonClick", {333, "Session_Mouse_AltRightClick"}},
    {{299, "Right Double Click"}, "RightButtonDblClick", {334, "Session_Mouse_RightDoubleClick"}},
    {{300, "Shift Right Double Click"},
     "ShiftRightButtonDblClick",
     {335, "Session_Mouse_ShiftRightDoubleClick"}},
    {{301, "Control Right Double Click"},
     "CtlRightButtonDblClick",
     {336, "Session_Mouse_ControlRightDoubleClick"}},
    {{302, "Alt Right Double Click"}, "AltRightButtonDblClick", {337, "Session_Mouse_AltRightDoubleClick"}},
}};

constexpr std::array<UiText, 12> kActionNames = {{{303, "<None>"},
                                                  {310, "Type Selected Character"},
                                                  {308, "Type First Character of Selected Word"},
                                                  {311, "Type Selected Word"},
                                                  {309, "Type Marked Region"},
                                                  {305, "Move Cursor to Selected Location"},
                                                  {305, "Move Cursor to Selected Location"},
                                                  {307, "Type End-of-line Character"},
                                                  {306, "Run Macro"},
                                                  {304, "Display Pop-up Menu"},
                                                  {312, "Type Selected Word as Key"},
                                                  {313, "Type Enter Key"}}};

// The names that the dialog shows, each number once (two action types share one).
constexpr auto kMouseNameEntries = [] {
    std::array<StringEntry, kMouseEventCount + kActionNames.size() - 1> entries{};
    std::size_t count = 0;
    for (const auto& event : kEvents) entries[count++] = {event.name.id, event.name.english.data()};
    for (const auto& name : kActionNames) {
        bool seen = false;
        for (std::size_t i = kMouseEventCount; i < count; ++i) seen = seen || entries[i].id == name.id;
        if (!seen) entries[count++] = {name.id, name.english.data()};
    }
    // Fails to compile when the table's size no longer matches the names.
    if (count != entries.size()) throw "the mouse names do not fill their table";
    return entries;
}();

// Default action types of the events when the session file names none.
constexpr std::array<std::uint32_t, kMouseEventCount> kDefaultTypes = {0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                       0, 9, 3, 5, 0, 0, 7, 0, 0};

// Event by button (1 left, 2 middle, 3 right) and modifiers (1 double, 2 Shift, 4 Ctrl, 8 Alt).
struct EventChoice {
    int modifiers;
    int left, middle, right;
};
constexpr std::array<EventChoice, 8> kEventChoices = {{{0, -1, 2, 10},
                                                       {1, 0, 6, 14},
                                                       {2, -1, 3, 11},
                                                       {3, -1, 7, 15},
                                                       {4, -1, 4, 12},
                                                       {5, -1, 8, 16},
                                                       {8, -1, 5, 13},
                                                       {9, 1, 9, 17}}};

std::string Upper(std::string_view name) {
    return text::ToUpper(name);
}

}  // namespace

const std::array<MouseEventInfo, kMouseEventCount>& MouseEvents() {
    return kEvents;
}
const std::array<UiText, 12>& MouseActionNames() {
    return kActionNames;
}
std::span<const StringEntry> MouseNameTexts() {
    return kMouseNameEntries;
}

CNamedActionMap::CNamedActionMap(std::span<const NamedEntry> table, NamedActionSite* site,
                                 int system_mouse_buttons)
    : site_(site) {
    for (const auto& entry : table) names_.emplace(Upper(entry.name), entry);
    // A mouse with more than three buttons offers the three events it has.
    mouse_buttons_ = std::clamp(system_mouse_buttons, 0, 3);
}

const NamedEntry* CNamedActionMap::LookupName(std::string_view name) const {
    const auto it = names_.find(Upper(name));
    return it == names_.end() ? nullptr : &it->second;
}

std::uint32_t CNamedActionMap::SetAction(int event, std::uint32_t type) {
    if (event < 0 || event >= kMouseEventCount) return type;
    auto& record = actions_[static_cast<std::size_t>(event)];
    record = {};
    record.action = type;
    record.send_cr = type == mouseaction::TypeEndOfLine || type == mouseaction::TypeEnter;
    record.key_name = type >= mouseaction::TypeCharacter && type <= mouseaction::TypeWord;
    return type;
}

void CNamedActionMap::ReadAction(IConfigReadWrite* config, int event, std::uint32_t default_type,
                                 const int* overrides) {
    const std::uint32_t type =
        overrides && overrides[event] >= 0 ? static_cast<std::uint32_t>(overrides[event]) : default_type;
    SetAction(event, type);
    std::string value;
    config->String(std::string(kEvents[static_cast<std::size_t>(event)].key).c_str(), &value);
    if (value.empty()) return;
    auto& record = actions_[static_cast<std::size_t>(event)];
    record.action = static_cast<std::uint32_t>(text::ParseLeadingInt(value));
    std::size_t pos = 0;
    for (int field = 0; field < 4; ++field) {
        pos = value.find(',', pos);
        if (pos == std::string::npos) return;
        ++pos;
        const std::string_view rest = std::string_view(value).substr(pos);
        switch (field) {
            case 0:
                record.send_cr = text::ParseLeadingInt(rest) != 0;
                break;
            case 1:
                record.palette = text::ParseLeadingInt(rest) != 0;
                break;
            case 2:
                record.key_name = text::ParseLeadingInt(rest) != 0;
                break;
            case 3: {
                std::size_t start = rest.find_first_not_of(" \t");
                record.macro =
                    start == std::string_view::npos ? "" : std::string(rest.substr(start, kMaxMacroName));
                break;
            }
        }
    }
}

void CNamedActionMap::WriteAction(IConfigReadWrite* config, int event) {
    const auto& record = actions_[static_cast<std::size_t>(event)];
    std::string value = std::to_string(record.action) + ", " + (record.send_cr ? "1" : "0") + ", " +
                        (record.palette ? "1" : "0") + ", " + (record.key_name ? "1" : "0");
    if (!record.macro.empty()) value += ", " + record.macro;
    config->String(std::string(kEvents[static_cast<std::size_t>(event)].key).c_str(), &value);
}

int CNamedActionMap::ExchangeMouseSettings(IConfigReadWrite* config, const int* overrides) {
    if (config) {
        config->SelectSection(kMouseSection);
        if (!config->IsWriteMode()) {
            query_popup_menu_ = true;
            convert_all_ = false;
        }
        int query = query_popup_menu_ ? 1 : 0, slow = mouse_move_slow_ ? 1 : 0;
        config->Int("QueryPopupMenu", &query);
        config->Int("MouseMoveSlow", &slow);
        query_popup_menu_ = query != 0;
        mouse_move_slow_ = slow != 0;
    } else {
        query_popup_menu_ = mouse_move_slow_ = false;
    }
    for (int event = 0; event < kMouseEventCount; ++event) {
        const std::uint32_t default_type = kDefaultTypes[static_cast<std::size_t>(event)];
        if (config && config->IsWriteMode())
            WriteAction(config, event);
        else if (config)
            ReadAction(config, event, default_type, overrides);
        else
            SetAction(event, overrides && overrides[event] >= 0 ? static_cast<std::uint32_t>(overrides[event])
                                                                : default_type);
    }
    return 1;
}

void CNamedActionMap::ApplyActionChange(int event) {
    if (event == -1) {
        const std::weak_ptr<int> alive = alive_;
        for (int e = 0; e < kMouseEventCount && !alive.expired(); ++e) ConvertOldScriptAction(e);
    } else if (event >= 0 && event < kMouseEventCount) {
        const bool asked = convert_all_;
        convert_all_ = true;
        ConvertOldScriptAction(event);
        convert_all_ = asked;
    }
}

void CNamedActionMap::ConvertOldScriptAction(int event) {
    if (event < 0 || event >= kMouseEventCount) return;
    MouseActionRecord& record = actions_[static_cast<std::size_t>(event)];
    if (record.action == mouseaction::MoveCursorOld) record.action = mouseaction::MoveCursor;
    if (!text::ContainsNoCase(record.macro, ".vsl") || !site_) return;
    if (!convert_all_) {
        const std::weak_ptr<int> alive = alive_;
        const auto answer = site_->AskConvertOldScript(texts::ConvertOldScript);
        if (alive.expired()) return;  // the session closed while it asked
        switch (answer) {
            case NamedActionSite::ConvertAnswer::YesToAll:
                convert_all_ = true;
                break;
            case NamedActionSite::ConvertAnswer::No:
                record.action = mouseaction::None;
                record.macro.clear();
                return;
            case NamedActionSite::ConvertAnswer::Yes:
                break;
        }
    }
    const auto path = site_->FindOldScript(record.macro);
    if (!path) return;  // a missing script leaves the action as it was
    std::ifstream file(*path, std::ios::binary);
    if (!file) return;
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string text = "::'! Converted from VSL file: " + path->string() + "\n" + script;
    const auto converted = site_->ConvertOldScript(text);
    if (!converted) return;  // no converter: as it was
    StoreEventMacro(record, event, *converted);
}

void CNamedActionMap::StoreEventMacro(MouseActionRecord& record, int event, const std::string& text) {
    const std::string name = LoadText(MouseEvents()[static_cast<std::size_t>(event)].macro);
    if (!site_ || !site_->StoreEventMacro(name, text)) {
        record.action = mouseaction::None;
        record.macro.clear();
        return;
    }
    record.macro = name;
}

int CNamedActionMap::DecodeEvent(const MouseEvent& e) {
    const bool shift = e.keys & mouse::KeyShift, ctrl = e.keys & mouse::KeyControl;
    switch (e.message) {
        case mouse::LeftDouble:
            return e.alt ? 1 : (!shift && !ctrl ? 0 : -1);
        case mouse::RightDown:
            return ctrl ? 12 : shift ? 11 : e.alt ? 13 : 10;
        case mouse::RightDouble:
            return ctrl ? 16 : shift ? 15 : e.alt ? 17 : 14;
        case mouse::MiddleDown:
            return ctrl ? 4 : shift ? 3 : e.alt ? 5 : 2;
        case mouse::MiddleDouble:
            return ctrl ? 8 : shift ? 7 : e.alt ? 9 : 6;
        default:
            return -1;
    }
}

CNamedActionMap::DropEffect CNamedActionMap::DropEffectFor(bool has_text, bool ctrl, bool shift) {
    if (!has_text) return DropEffect::None;
    if (ctrl && shift) return DropEffect::Link;
    return ctrl ? DropEffect::Copy : DropEffect::Move;
}

int CNamedActionMap::OnDrop(const std::string& text) {
    EndSelection();
    if (site_) site_->PasteDroppedText(text);
    return 1;
}

int CNamedActionMap::RunAction(const MouseActionRecord& record, int x, int y) {
    switch (record.action) {
        case mouseaction::TypeCharacter:
            return SendCharAction(record, x, y);
        case mouseaction::TypeInitial:
            return SendInitialAction(record, x, y);
        case mouseaction::TypeWord:
            return SendWordAction(record, x, y);
        case mouseaction::TypeRegion:
            return SendSelectionAction(record, x, y);
        case mouseaction::MoveCursor:
        case mouseaction::MoveCursorOld:
            return MoveCursorToClick(record, x, y);
        case mouseaction::TypeEndOfLine:
            return EndOfLineAction(record);
        case mouseaction::RunMacro:
            return RunActionMacro(record, x, y);
        case mouseaction::PopupMenu:
            return ShowContextMenu(record, x, y);
        case mouseaction::TypeWordAsKey:
            return WordAsKeyAction(record, x, y);
        case mouseaction::TypeEnter:
            return EnterAction(record);
        default:
            return 0;
    }
}

int CNamedActionMap::OnMouseEvent(const MouseEvent& event) {
    const int index = DecodeEvent(event);
    if (index < 0) return 0;
    auto& record = actions_[static_cast<std::size_t>(index)];
    if (index == 10 && record.action != mouseaction::PopupMenu && query_popup_menu_ && site_) {
        const std::weak_ptr<int> alive = alive_;
        const auto answer = site_->AskYesNoCancel(texts::QueryPopupMenus);
        if (alive.expired()) return 0;  // the session closed while it asked
        switch (answer) {
            case NamedActionSite::Answer::Yes:
                record.action = mouseaction::PopupMenu;
                site_->MarkModified();
                query_popup_menu_ = false;
                break;
            case NamedActionSite::Answer::No:
                query_popup_menu_ = false;
                break;
            case NamedActionSite::Answer::Cancel:
                return 0;
        }
    }
    return RunAction(record, event.x, event.y);
}

int CNamedActionMap::OnMouseMessage(const MouseEvent& event) {
    if (OnMouseEvent(event)) return 1;
    switch (event.message) {
        case mouse::Move:
            Move(event);
            return 1;
        case mouse::LeftDown:
            LeftPress(event);
            return 1;
        case mouse::LeftUp:
            LeftRelease(event);
            return 1;
        case mouse::LeftDouble:
            if (event.keys & (mouse::KeyShift | mouse::KeyControl)) return 0;
            SelectWord(event.x, event.y);
            return 1;
        default:
            return 0;
    }
}

void CNamedActionMap::LeftPress(const MouseEvent& event) {
    drag_candidate_.reset();
    if (HasSelection()) {
        drag_candidate_ = GetSelectionTextAt(event.x, event.y);
        if (drag_candidate_)
            drag_box_ = {event.x - kDragSlop, event.y - kDragSlop, event.x + kDragSlop, event.y + kDragSlop};
    }
    button_down_ = true;
    if (site_) site_->Capture(true);
    if (drag_candidate_) return;
    if (event.keys & mouse::KeyShift) {
        TrackSelection(event.x, event.y, false);
    } else {
        ctrl_held_ = event.keys & mouse::KeyControl;
        TrackSelection(event.x, event.y, true);
    }
}

void CNamedActionMap::Move(const MouseEvent& event) {
    if (drag_candidate_) {
        if (event.x >= drag_box_.left && event.x < drag_box_.right && event.y >= drag_box_.top &&
            event.y < drag_box_.bottom)
            return;
        button_down_ = false;
        if (site_) site_->Capture(false);
        const bool dropped = site_ && site_->StartDrag(*drag_candidate_);
        if (!dropped) EndSelection();
        drag_candidate_.reset();
        return;
    }
    if (button_down_) TrackSelection(event.x, event.y, false);
}

void CNamedActionMap::LeftRelease(const MouseEvent& event) {
    button_down_ = false;
    ClearPointerOutside();
    if (site_) site_->Capture(false);
    if (drag_candidate_ || !HasSelection()) {
        EndSelection();
        if (site_) site_->RunHotLink(event.x, event.y);
        drag_candidate_.reset();
    }
}

int CNamedActionMap::RunContextAction(std::uint32_t type) {
    MouseActionRecord record;
    record.action = type;
    record.palette = true;
    record.key_name = true;
    return RunAction(record, context_x_, context_y_);
}

void CNamedActionMap::SetMouseAction(int button, int modifiers, std::uint32_t type, std::string_view macro,
                                     bool send_cr, bool palette, bool key_name, std::string_view script) {
    if (button == 0) {
        for (auto& record : actions_) record = {};
        return;
    }
    if (button < 1 || button > 3 || modifiers < 0 || modifiers > 15 || type > mouseaction::Last) return;
    int event = -1;
    for (const auto& choice : kEventChoices)
        if (choice.modifiers == modifiers)
            event = button == 1 ? choice.left : button == 2 ? choice.middle : choice.right;
    if (event < 0) return;
    auto& record = actions_[static_cast<std::size_t>(event)];
    record = {type, send_cr, palette, key_name, std::string(macro.substr(0, kMaxMacroName))};
    if (macro.empty() && !script.empty()) StoreEventMacro(record, event, std::string(script));
    ApplyActionChange(event);
    if (site_) site_->MarkModified();
}

}  // namespace keswin
