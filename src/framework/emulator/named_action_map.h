#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/emulator/ui_text.h"
#include "utility/string_tables.h"

namespace keswin {

struct IConfigReadWrite;

/// Mouse messages as the window system of the session files knew them.
namespace mouse {
inline constexpr std::uint32_t Move = 0x200, LeftDown = 0x201, LeftUp = 0x202, LeftDouble = 0x203,
                               RightDown = 0x204, RightUp = 0x205, RightDouble = 0x206, MiddleDown = 0x207,
                               MiddleUp = 0x208, MiddleDouble = 0x209;
inline constexpr std::uint32_t KeyShift = 0x4, KeyControl = 0x8;
}  // namespace mouse

/// One mouse message: which, the Shift and Ctrl bits, whether Alt is held, and the point.
struct MouseEvent {
    std::uint32_t message = 0;
    std::uint32_t keys = 0;  ///< mouse::KeyShift, mouse::KeyControl
    bool alt = false;
    int x = 0, y = 0;
};

/// A named terminal function (key names of scripts, hot spots and menus).
struct NamedEntry {
    std::string_view name;
    std::int32_t kind;  ///< 1: terminal key
    std::int32_t value;
};

/// What one mouse event does: an action type, whether a carriage return follows the text, whether
/// the word under the pointer goes to the button palette or is tried as a key name, and a macro.
struct MouseActionRecord {
    std::uint32_t action = 0;
    bool send_cr = false;
    bool palette = false;
    bool key_name = false;
    std::string macro;  ///< at most 259 bytes
    friend bool operator==(const MouseActionRecord&, const MouseActionRecord&) = default;
};

/// Mouse action types.
namespace mouseaction {
inline constexpr std::uint32_t None = 0, TypeCharacter = 1, TypeInitial = 2, TypeWord = 3, TypeRegion = 4,
                               MoveCursor = 5, MoveCursorOld = 6, TypeEndOfLine = 7, RunMacro = 8,
                               PopupMenu = 9, TypeWordAsKey = 10, TypeEnter = 11, Last = 11;
}  // namespace mouseaction

inline constexpr int kMouseEventCount = 18;

/// A mouse event's names: shown, in the session file, and of a converted script's macro.
struct MouseEventInfo {
    UiText name;
    std::string_view key;
    UiText macro;
};
const std::array<MouseEventInfo, kMouseEventCount>& MouseEvents();
/// The names of the action types, by type.
const std::array<UiText, 12>& MouseActionNames();
/// The names of the mouse events and actions, once each, as the string tables take them.
std::span<const StringEntry> MouseNameTexts();

/// What the mouse-action engine asks of its session view.
class NamedActionSite {
public:
    virtual ~NamedActionSite() = default;
    enum class Answer { Yes, No, Cancel };
    virtual Answer AskYesNoCancel(const UiText& question) = 0;
    virtual void MarkModified() {}
    virtual void Capture(bool on) {}
    /// Starts dragging the text; true when any drop effect resulted.
    virtual bool StartDrag(const std::string& text) { return false; }
    virtual void RunHotLink(int x, int y) {}
    /// Pastes text dropped on the view into the session, as the clipboard's text is pasted.
    virtual void PasteDroppedText(const std::string& text) {}

    // Mouse actions that still name a script of the older language (".vsl").
    enum class ConvertAnswer { Yes, No, YesToAll };
    /// The Yes/No/Yes-to-All question whether such a script is to be converted.
    virtual ConvertAnswer AskConvertOldScript(const UiText& question) { return ConvertAnswer::No; }
    /// The file of an older script named in a mouse action; none when it cannot be found.
    virtual std::optional<std::filesystem::path> FindOldScript(std::string_view name) { return std::nullopt; }
    /// The converted text; none without a converter.
    virtual std::optional<std::string> ConvertOldScript(const std::string& text) { return std::nullopt; }
    /// Adds a session macro of that name with the text, or replaces its text; false when the
    /// session script cannot take it.
    virtual bool StoreEventMacro(std::string_view macro_name, const std::string& text) { return false; }
};

/// The base of every session view's mouse handler: keeps the named terminal functions, maps the
/// eighteen mouse events to configurable actions ("Mouse" section of the session file) and runs
/// the left-button protocol of selection and dragging. The text display's mouse handler supplies
/// the selection and the actions.
class CNamedActionMap {
public:
    CNamedActionMap(std::span<const NamedEntry> table, NamedActionSite* site, int system_mouse_buttons);
    virtual ~CNamedActionMap() = default;

    virtual std::uint32_t SetAction(int event, std::uint32_t type);
    virtual void ReadAction(IConfigReadWrite* config, int event, std::uint32_t default_type,
                            const int* overrides);
    virtual void WriteAction(IConfigReadWrite* config, int event);
    /// Runs the action configured for a click or double click; nonzero when it took the event.
    virtual int OnMouseEvent(const MouseEvent& event);
    /// Every mouse message of the view; 1 when taken.
    virtual int OnMouseMessage(const MouseEvent& event);
    virtual std::optional<std::string> GetSelectionTextAt(int x, int y) { return std::nullopt; }
    virtual bool TrackSelection(int x, int y, bool start) { return false; }
    virtual void SelectWord(int x, int y) {}
    virtual void EndSelection() {}
    virtual void ClearPointerOutside() {}
    virtual bool SendKeyByName(std::string_view name, bool keys_only) { return false; }
    virtual bool HasSelection() { return selection_state_; }
    int MoveCursorHere() { return RunContextAction(mouseaction::MoveCursor); }
    int SendWordHere() { return RunContextAction(mouseaction::TypeWord); }
    int SendSelectionHere() { return RunContextAction(mouseaction::TypeRegion); }
    /// Sets one event's action by button (0 clears every event, 1 left, 2 middle, 3 right) and
    /// modifiers (1 double click, 2 Shift, 4 Ctrl, 8 Alt). Without a macro name a script text
    /// becomes the event's session macro.
    void SetMouseAction(int button, int modifiers, std::uint32_t type, std::string_view macro, bool send_cr,
                        bool palette, bool key_name, std::string_view script = {});
    const NamedEntry* LookupName(std::string_view name) const;
    int ExchangeMouseSettings(IConfigReadWrite* config, const int* overrides);
    /// -1: converts every event's older script, asking first; 0-17: that event's, without asking.
    void ApplyActionChange(int event);
    /// Turns an action that names an older script into a session macro named after the event.
    void ConvertOldScriptAction(int event);

    /// The event of a mouse message, or -1.
    static int DecodeEvent(const MouseEvent& event);
    /// What dropping dragged data on the view does: nothing without text; with text, Ctrl and
    /// Shift held link, Ctrl copies, anything else moves.
    enum class DropEffect { None, Move, Copy, Link };
    static DropEffect DropEffectFor(bool has_text, bool ctrl, bool shift);
    /// Text dropped on the view: the selection ends and the site pastes the text; 1.
    int OnDrop(const std::string& text);
    /// Runs an action type's operation.
    int RunAction(const MouseActionRecord& record, int x, int y);

    const MouseActionRecord& action(int event) const { return actions_[static_cast<std::size_t>(event)]; }
    MouseActionRecord& action_at(int event) { return actions_[static_cast<std::size_t>(event)]; }
    int mouse_buttons() const { return mouse_buttons_; }
    bool mouse_move_slow() const { return mouse_move_slow_; }
    bool query_popup_menu() const { return query_popup_menu_; }
    bool ctrl_held() const { return ctrl_held_; }
    void set_context_point(int x, int y) { context_x_ = x, context_y_ = y; }

protected:
    virtual int SendCharAction(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int SendInitialAction(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int SendWordAction(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int SendSelectionAction(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int MoveCursorToClick(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int EndOfLineAction(const MouseActionRecord&) { return 0; }
    virtual int RunActionMacro(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int ShowContextMenu(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int WordAsKeyAction(const MouseActionRecord&, int x, int y) { return 0; }
    virtual int EnterAction(const MouseActionRecord&) { return 0; }
    void set_selection_state(bool state) { selection_state_ = state; }

    NamedActionSite* site_;

private:
    int RunContextAction(std::uint32_t type);
    /// Keeps a text as the event's session macro and names it in the record; a session script
    /// that cannot take it clears the action.
    void StoreEventMacro(MouseActionRecord& record, int event, const std::string& text);
    void LeftPress(const MouseEvent& event);
    void LeftRelease(const MouseEvent& event);
    void Move(const MouseEvent& event);

    bool button_down_ = false;
    bool ctrl_held_ = false;
    bool selection_state_ = false;
    struct DragBox {
        int left = 0, top = 0, right = 0, bottom = 0;
    } drag_box_;
    std::optional<std::string> drag_candidate_;
    int mouse_buttons_ = 0;
    bool mouse_move_slow_ = false;
    bool query_popup_menu_ = false;
    std::unordered_map<std::string, NamedEntry> names_;
    std::array<MouseActionRecord, kMouseEventCount> actions_{};
    int context_x_ = 0, context_y_ = 0;
    bool convert_all_ = false;
    // The questions run nested loops in which the session, and this handler with it, can go; a
    // weak reference to this token tells afterwards.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace keswin
