#pragma once

#include <cstdint>

#include "interfaces/event_manager.h"
#include "platform/com.h"

class QWidget;

namespace keswin {

/// The on-screen keyboard: a component, created by class identifier, that draws a PC keyboard or a
/// terminal keyboard (3270 or 5250), lets the user click its keys and reports what was clicked
/// through named events of the event manager it was initialised with. Two kinds of user: a
/// session's popup keyboard (a window of its own beside the session) and the keyboard map editor
/// (keyboards drawn inside its window). Window ids are unique in the process, so one session's
/// event manager can serve both users at once. Every operation answers 0 for success unless stated.
/// UI thread only; events are fired on that thread.
inline constexpr Guid CLSID_OnScreenKeyboard = MakeGuid("{F7EBBE61-AD81-11CE-95DA-0000C084830D}");

namespace osk {

/// Keyboard kinds.
inline constexpr int kPcKeyboard = 0;
inline constexpr int k3270Keyboard = 3;
inline constexpr int k5250Keyboard = 4;

/// Style bits of `CreateKeyboard`. A keyboard without kChild is a window of its own (with a
/// title, a status line and the user's own close box); with it, a widget inside the parent.
inline constexpr int kStyleChild = 0x40;
/// The keyboard can be disabled (drawn dimmed, clicks ignored) by its owner.
inline constexpr int kStyleCanDisable = 0x20;

/// State bits of a reported key (the high half of "VKPressed" and "VKMouseOver"): the side bits
/// with their group bit, then the locks. AltGr is reported with left Control and right Alt.
inline constexpr std::uint32_t kLeftShift = 0x1001, kRightShift = 0x1002, kLeftControl = 0x4010,
                               kRightControl = 0x4020, kLeftAlt = 0x2004, kRightAlt = 0x2008,
                               kNumLock = 0x0200, kCapsLock = 0x0400, kAltGr = 0x0800, kCommand = 0x0080;

/// Key flags: the key is an extended key of the PC keyboard (grey cursor keys, keypad Enter, ...).
inline constexpr std::uint32_t kExtendedKey = 0x8000;

/// The order of the ten modifier states of a state report.
enum ModifierState : int {
    kStateLeftShift,
    kStateRightShift,
    kStateLeftControl,
    kStateRightControl,
    kStateLeftAlt,
    kStateRightAlt,
    kStateNumLock,
    kStateCapsLock,
    kStateAltGr,
    kStateCommand,
    kModifierStates
};

/// The argument of "VKStateReport" (arg: its address; extra: the window id): the key clicked last,
/// its key flags and the ten modifier states (1 down or on, 0 up or off). 44 bytes.
struct StateReport {
    std::uint16_t key = 0;
    std::uint16_t key_flags = 0;
    std::int32_t modifiers[kModifierStates] = {};
};
static_assert(sizeof(StateReport) == 44);

/// Options of `SetKeyboardOption` (value 0 or 1).
inline constexpr int kOptionShiftCoupled = 0x8, kOptionControlCoupled = 0x100, kOptionAltCoupled = 0x80,
                     kOptionLeftShiftMappable = 0x200, kOptionRightShiftMappable = 0x400,
                     kOptionLeftControlMappable = 0x800, kOptionRightControlMappable = 0x1000,
                     kOptionLeftAltMappable = 0x2000, kOptionRightAltMappable = 0x4000;

/// Drawing states that a key-state callback answers (bits).
inline constexpr int kDrawMapped = 1, kDrawSelected = 2, kDrawMappableModifier = 4;

/// The names of the events that the component fires. Their argument blocks (`EventBlock`):
/// - "VKPressed": arg = window id | state bits << 16, extra = key number;
/// - "VKMouseOver": arg = key number (0 off the keys), extra = window id | state bits << 16;
/// - "VKStateReport": arg = address of a `StateReport`, extra = window id;
/// - "VKDestroyed": arg = window id (the user closed the keyboard's window);
/// - "VKUpdateLoc": arg = window id, extra = the window's left | top << 16 (16-bit signed each);
/// - "VKUpdateSize": arg = window id, extra = the new size;
/// - "VKDeadKey": arg = window id, extra = the key number of a key that cannot be chosen.
inline constexpr const char* kPressedEvent = "VKPressed";
inline constexpr const char* kMouseOverEvent = "VKMouseOver";
inline constexpr const char* kStateReportEvent = "VKStateReport";
inline constexpr const char* kDestroyedEvent = "VKDestroyed";
inline constexpr const char* kUpdateLocEvent = "VKUpdateLoc";
inline constexpr const char* kUpdateSizeEvent = "VKUpdateSize";
inline constexpr const char* kDeadKeyEvent = "VKDeadKey";

/// Packs a position for "VKUpdateLoc" and reads it back.
constexpr std::intptr_t PackPoint(int left, int top) {
    return static_cast<std::intptr_t>(static_cast<std::uint16_t>(left)) |
           static_cast<std::intptr_t>(static_cast<std::uint16_t>(top)) << 16;
}
constexpr int PointLeft(std::intptr_t packed) {
    return static_cast<std::int16_t>(packed & 0xFFFF);
}
constexpr int PointTop(std::intptr_t packed) {
    return static_cast<std::int16_t>((packed >> 16) & 0xFFFF);
}

/// The rectangle of `GetKeyboardExtent`, in the parent's coordinates.
struct Extent {
    int left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace osk

/// Asked by a PC keyboard how to draw each key: (window id, key number, key flags, modifier flags)
/// -> the `osk::kDraw...` bits.
class IKeyStateCallback {
public:
    virtual int KeyDrawingState(int window_id, int key, std::uint32_t key_flags, std::uint32_t modifiers) = 0;

protected:
    ~IKeyStateCallback() = default;
};

struct IOnScreenKeyboard : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F7EBBE62-AD81-11CE-95DA-0000C084830D}");

    /// Once, before anything else: the events go to this manager.
    virtual int Initialize(IEventManager* events) = 0;
    /// Makes a keyboard of `kind` (`osk::kPcKeyboard`, `k3270Keyboard`, `k5250Keyboard`) with the
    /// layout id (1 to the kind's count; other ids take 1) and a size from 1 (smallest) to 8. A
    /// child keyboard is placed at (x, y) in the parent; a window of its own at (x, y) on the
    /// screen. `callback` may be null. The window id goes to `out_id`.
    virtual int CreateKeyboard(QWidget* parent, int kind, int layout, int size, int x, int y, int style,
                               int* out_id, IKeyStateCallback* callback) = 0;
    virtual int DestroyKeyboard(int window_id) = 0;
    virtual int ShowKeyboard(int window_id) = 0;
    virtual int HideKeyboard(int window_id) = 0;
    /// The text of a keyboard window's status line (code page 1252; cut at 79 bytes).
    virtual int SetStatusText(int window_id, const char* text) = 0;
    /// 1 when the keyboard is shown, 0 when hidden or unknown.
    virtual int IsKeyboardVisible(int window_id) = 0;
    /// A size from 1 to 8; -1 switches between the large and the small size.
    virtual int SetKeyboardSize(int window_id, int size) = 0;
    virtual int EnableKeyboard(int window_id) = 0;
    virtual int DisableKeyboard(int window_id) = 0;
    virtual int GetKeyboardExtent(int window_id, osk::Extent* extent, int* height, int* width) = 0;
    /// The keyboard's widget; null for an unknown id.
    virtual QWidget* GetKeyboardWindow(int window_id) = 0;
    /// Redraws every key (mode 1) or one key (mode 0), asking the key-state callback again.
    virtual int RefreshKeys(int window_id, int mode, int key, std::uint32_t key_flags) = 0;
    virtual int SetKeyboardOption(int window_id, int option, int value) = 0;
    /// The number of layouts of a kind; 0 for an unknown kind.
    virtual int GetKeyboardCount(int kind) = 0;
    /// The name of layout `index` (from 1) of a kind into `buffer` (NUL-terminated, cut to fit);
    /// non-zero when a name was given.
    virtual int GetKeyboardName(int kind, int index, char* buffer, int size) = 0;
    /// Marks a terminal key as the chosen one (0, 0 clears the mark).
    virtual int SelectTerminalKey(int window_id, int key, std::uint32_t modifiers) = 0;
    virtual int SetNumLock(int window_id, int on) = 0;

protected:
    ~IOnScreenKeyboard() = default;
};

}  // namespace keswin
