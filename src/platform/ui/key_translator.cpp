/*
 * Turns each Qt key event into a virtual key, a set 1 scan code and an extended bit, and wraps
 * these in the key-down, character and key-up messages that stand for it. The virtual key follows
 * the symbol Qt reports, while the scan code follows the physical key when an X key code is
 * present and a US layout otherwise. Press and Release both start from CodeOf, then update the
 * modifier state, and only then build messages, because Base copies the state held at that moment
 * into each one. Lock states change on presses alone.
 */
#include "platform/ui/key_translator.h"

#include <array>

#include "platform/text.h"

namespace keswin::ui {

namespace {

// One Qt key and the virtual key it stands for. Several Qt keys may share a virtual key, since Qt
// names the symbol and Windows names the key: both Semicolon and Colon map to Oem1.
struct QtKeyRow {
    int qt_key;
    std::uint16_t vk;
};

// Keys whose virtual key does not follow from a letter or digit.
constexpr QtKeyRow kQtKeys[] = {
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_Print, vk::Snapshot},
    {Qt::Key_SysReq, vk::Snapshot},
    {Qt::Key_Clear, vk::Clear},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_End, vk::End},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_PageUp, vk::Prior},
    {Qt::Key_PageDown, vk::Next},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Menu},
    {Qt::Key_AltGr, vk::Menu},
    {Qt::Key_Meta, vk::LWin},
    {Qt::Key_Super_L, vk::LWin},
    {Qt::Key_Super_R, vk::RWin},
    {Qt::Key_Menu, vk::Apps},
    {Qt::Key_CapsLock, vk::Capital},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::Scroll},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_Semicolon, vk::Oem1},
    {Qt::Key_Colon, vk::Oem1},
    {Qt::Key_Equal, vk::OemPlus},
    {Qt::Key_Plus, vk::OemPlus},
    {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Less, vk::OemComma},
    {Qt::Key_Minus, vk::OemMinus},
    {Qt::Key_Underscore, vk::OemMinus},
    {Qt::Key_Period, vk::OemPeriod},
    {Qt::Key_Greater, vk::OemPeriod},
    {Qt::Key_Slash, vk::Oem2},
    {Qt::Key_Question, vk::Oem2},
    {Qt::Key_QuoteLeft, vk::Oem3},
    {Qt::Key_AsciiTilde, vk::Oem3},
    {Qt::Key_BracketLeft, vk::Oem4},
    {Qt::Key_BraceLeft, vk::Oem4},
    {Qt::Key_Backslash, vk::Oem5},
    {Qt::Key_Bar, vk::Oem5},
    {Qt::Key_BracketRight, vk::Oem6},
    {Qt::Key_BraceRight, vk::Oem6},
    {Qt::Key_Apostrophe, vk::Oem7},
    {Qt::Key_QuoteDbl, vk::Oem7},
    {Qt::Key_Exclam, vk::Key0 + 1},
    {Qt::Key_At, vk::Key0 + 2},
    {Qt::Key_NumberSign, vk::Key0 + 3},
    {Qt::Key_Dollar, vk::Key0 + 4},
    {Qt::Key_Percent, vk::Key0 + 5},
    {Qt::Key_AsciiCircum, vk::Key0 + 6},
    {Qt::Key_Ampersand, vk::Key0 + 7},
    {Qt::Key_Asterisk, vk::Key0 + 8},
    {Qt::Key_ParenLeft, vk::Key0 + 9},
    {Qt::Key_ParenRight, vk::Key0},
};

// Keys of the numeric keypad (Qt marks them with the keypad modifier).
constexpr QtKeyRow kKeypadKeys[] = {
    {Qt::Key_0, vk::Numpad0},      {Qt::Key_1, vk::Numpad0 + 1},     {Qt::Key_2, vk::Numpad0 + 2},
    {Qt::Key_3, vk::Numpad0 + 3},  {Qt::Key_4, vk::Numpad0 + 4},     {Qt::Key_5, vk::Numpad0 + 5},
    {Qt::Key_6, vk::Numpad0 + 6},  {Qt::Key_7, vk::Numpad0 + 7},     {Qt::Key_8, vk::Numpad0 + 8},
    {Qt::Key_9, vk::Numpad0 + 9},  {Qt::Key_Asterisk, vk::Multiply}, {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract}, {Qt::Key_Period, vk::Decimal},    {Qt::Key_Comma, vk::Decimal},
    {Qt::Key_Slash, vk::Divide},
};

// The scan code and extended bit of one virtual key.
struct ScanRow {
    std::uint16_t vk;
    std::uint8_t scan;
    // Tells apart keys that share a scan code: 0x1D is the left Ctrl without this bit and the
    // right Ctrl with it.
    bool extended;
};

// Set 1 scan codes of a US keyboard by virtual key.
constexpr ScanRow kScanCodes[] = {
    {vk::Escape, 0x01, false},    {vk::Back, 0x0E, false},     {vk::Tab, 0x0F, false},
    {vk::Return, 0x1C, false},    {vk::Control, 0x1D, false},  {vk::LControl, 0x1D, false},
    {vk::RControl, 0x1D, true},   {vk::Shift, 0x2A, false},    {vk::LShift, 0x2A, false},
    {vk::RShift, 0x36, false},    {vk::Menu, 0x38, false},     {vk::LMenu, 0x38, false},
    {vk::RMenu, 0x38, true},      {vk::Space, 0x39, false},    {vk::Capital, 0x3A, false},
    {vk::NumLock, 0x45, true},    {vk::Scroll, 0x46, false},   {vk::Pause, 0x45, false},
    {vk::Home, 0x47, true},       {vk::Up, 0x48, true},        {vk::Prior, 0x49, true},
    {vk::Left, 0x4B, true},       {vk::Right, 0x4D, true},     {vk::End, 0x4F, true},
    {vk::Down, 0x50, true},       {vk::Next, 0x51, true},      {vk::Insert, 0x52, true},
    {vk::Delete, 0x53, true},     {vk::Clear, 0x4C, false},    {vk::Snapshot, 0x37, true},
    {vk::LWin, 0x5B, true},       {vk::RWin, 0x5C, true},      {vk::Apps, 0x5D, true},
    {vk::Multiply, 0x37, false},  {vk::Add, 0x4E, false},      {vk::Subtract, 0x4A, false},
    {vk::Decimal, 0x53, false},   {vk::Divide, 0x35, true},    {vk::Oem1, 0x27, false},
    {vk::OemPlus, 0x0D, false},   {vk::OemComma, 0x33, false}, {vk::OemMinus, 0x0C, false},
    {vk::OemPeriod, 0x34, false}, {vk::Oem2, 0x35, false},     {vk::Oem3, 0x29, false},
    {vk::Oem4, 0x1A, false},      {vk::Oem5, 0x2B, false},     {vk::Oem6, 0x1B, false},
    {vk::Oem7, 0x28, false},      {vk::Oem102, 0x56, false},   {vk::F1 + 10, 0x57, false},
    {vk::F1 + 11, 0x58, false},
};

// Indexed by virtual key less KeyA, so the entries must stay in alphabetical order even though the
// codes follow the rows of the keyboard.
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Indexed by keypad digit. The navigation keys in kScanCodes have the same codes with the extended
// bit set: keypad 7 is 0x47 plain, Home is 0x47 extended.
constexpr std::uint8_t kNumpadScan[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

// Linux input key codes (the X key code less 8) from 96 on; below 89 they equal set 1 scan codes.
struct LinuxRow {
    std::uint16_t code;
    std::uint8_t scan;
    bool extended;
};
// X key code 113, for example, is Linux code 105 and gives 0x4B extended, the Left arrow.
constexpr LinuxRow kLinuxExtended[] = {
    {96, 0x1C, true},   {97, 0x1D, true},  {98, 0x35, true},  {99, 0x37, true},  {100, 0x38, true},
    {102, 0x47, true},  {103, 0x48, true}, {104, 0x49, true}, {105, 0x4B, true}, {106, 0x4D, true},
    {107, 0x4F, true},  {108, 0x50, true}, {109, 0x51, true}, {110, 0x52, true}, {111, 0x53, true},
    {119, 0x45, false}, {125, 0x5B, true}, {126, 0x5C, true}, {127, 0x5D, true},
};

// X key codes of the modifier keys, left and right.
constexpr std::uint32_t kXLeftShift = 50, kXRightShift = 62, kXLeftCtrl = 37, kXRightCtrl = 105,
                        kXLeftAlt = 64, kXRightAlt = 108;

// Finds the virtual key from Qt's key value, ignoring the physical position. Shift, Ctrl and Alt
// come back without a side; CodeOf adds it.
std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // The keypad table has to come first, or a keypad 5 would be taken for the 5 of the top row.
    // Keypad keys that it lacks, such as Enter and Home, go on to the general lookups below.
    if (event.modifiers() & Qt::KeypadModifier) {
        for (const auto& row : kKeypadKeys)
            if (row.qt_key == key) return row.vk;
    }
    // Qt reports the same key value for a letter with or without Shift, so the distance from A is
    // enough: Key_C is 2 further and gives KeyA + 2.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>(vk::KeyA + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint16_t>(vk::Key0 + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(vk::F1 + (key - Qt::Key_F1));
    for (const auto& row : kQtKeys)
        if (row.qt_key == key) return row.vk;
    // A letter of another alphabet: Windows gives such keys an OEM code; keep the character's
    // upper-case code page 1252 byte when it has one.
    const QString text = event.text();
    if (!text.isEmpty()) {
        // Only a result from A to Z is accepted as a virtual key. The local variable does not hide
        // the namespace of the same name, because a name before :: is looked up among namespaces
        // and types only.
        const int byte = text::UnicodeToCp1252(text.toUpper().at(0).unicode());
        if (byte >= 0x41 && byte <= 0x5A) return static_cast<std::uint16_t>(byte);
    }
    // Zero means that no virtual key was found; the key can still get a scan code from its X key
    // code.
    return 0;
}

}  // namespace

// Tries the contiguous ranges by arithmetic or array, then searches kScanCodes. A virtual key
// found nowhere keeps scan code 0 and no extended bit.
KeyCode KeyTranslator::DefaultCode(std::uint16_t virtual_key) {
    KeyCode code{virtual_key, 0, false};
    if (virtual_key >= vk::KeyA && virtual_key < vk::KeyA + 26) {
        code.scan_code = kLetterScan[virtual_key - vk::KeyA];
    } else if (virtual_key >= vk::Key0 + 1 && virtual_key <= vk::Key0 + 9) {
        // The top row starts with 1 at 0x02, so 5 gives 0x02 + 5 - 1 = 0x06.
        code.scan_code = static_cast<std::uint16_t>(0x02 + virtual_key - vk::Key0 - 1);
    } else if (virtual_key == vk::Key0) {
        // The 0 key lies after the 9 (0x0A) on the keyboard, although its virtual key comes before
        // the 1, so it needs a case of its own.
        code.scan_code = 0x0B;
    } else if (virtual_key >= vk::Numpad0 && virtual_key <= vk::Numpad0 + 9) {
        code.scan_code = kNumpadScan[virtual_key - vk::Numpad0];
    } else if (virtual_key >= vk::F1 && virtual_key <= vk::F1 + 9) {
        // Covers F1 to F10 (0x3B to 0x44). F11 and F12 do not continue this run and are found in
        // kScanCodes.
        code.scan_code = static_cast<std::uint16_t>(0x3B + virtual_key - vk::F1);
    } else if (virtual_key >= vk::F1 + 12 && virtual_key <= vk::F24) {
        // F13 gives 0x64 and F23 gives 0x6E; F24 breaks the run with 0x76.
        code.scan_code =
            static_cast<std::uint16_t>(virtual_key == vk::F24 ? 0x76 : 0x64 + virtual_key - vk::F1 - 12);
    } else {
        for (const auto& row : kScanCodes) {
            if (row.vk == virtual_key) {
                code.scan_code = row.scan;
                code.extended = row.extended;
                break;
            }
        }
    }
    return code;
}

// Settles the virtual key first, then takes the US scan code as a starting value and replaces it
// when the X key code tells the physical key.
KeyCode KeyTranslator::CodeOf(const QKeyEvent& event) {
    std::uint16_t virtual_key = VirtualKeyOf(event);
    const std::uint32_t xcode = event.nativeScanCode();
    // Left and right modifiers apart, as the map files store them.
    switch (xcode) {
        case kXLeftShift:
            virtual_key = vk::LShift;
            break;
        case kXRightShift:
            virtual_key = vk::RShift;
            break;
        case kXLeftCtrl:
            virtual_key = vk::LControl;
            break;
        case kXRightCtrl:
            virtual_key = vk::RControl;
            break;
        case kXLeftAlt:
            virtual_key = vk::LMenu;
            break;
        case kXRightAlt:
            virtual_key = vk::RMenu;
            break;
        default:
            break;
    }
    // Catches an AltGr that arrives under another X key code or under none.
    if (event.key() == Qt::Key_AltGr) virtual_key = vk::RMenu;
    // A modifier whose side is unknown counts as the left one. TrackModifier and the modifier test
    // in Press know only the sided codes, so a plain Shift, Control or Menu must not get past
    // here.
    if (virtual_key == vk::Shift) virtual_key = vk::LShift;
    if (virtual_key == vk::Control) virtual_key = vk::LControl;
    if (virtual_key == vk::Menu) virtual_key = vk::LMenu;

    KeyCode code = DefaultCode(virtual_key);
    // X key codes are 8 above the Linux ones, so smaller values, including the 0 of a synthetic
    // event, name no key and leave the US default to be adjusted below.
    if (xcode > 8) {
        const std::uint32_t linux_code = xcode - 8;
        if (linux_code < 89) {
            // The position decides here, not the symbol: on a French keyboard the key that types Q
            // has X key code 38, which gives 30 = 0x1E, while the virtual key stays Q.
            code.scan_code = static_cast<std::uint16_t>(linux_code);
            code.extended = false;
            // Num Lock and Pause share scan code 0x45; the extended bit marks Num Lock, as in
            // kScanCodes.
            if (virtual_key == vk::NumLock) code.extended = true;
        } else {
            // A code without a row keeps the values from DefaultCode.
            for (const auto& row : kLinuxExtended) {
                if (row.code == linux_code) {
                    code.scan_code = row.scan;
                    code.extended = row.extended;
                    break;
                }
            }
        }
    } else if (event.key() == Qt::Key_Enter) {
        code.extended = true;  // the keypad's Enter
    } else if ((event.modifiers() & Qt::KeypadModifier) && virtual_key >= vk::Prior &&
               virtual_key <= vk::Delete) {
        // DefaultCode describes the separate navigation block, so its extended bit has to go: Home
        // on the keypad becomes plain 0x47, the code of keypad 7.
        code.extended = false;  // keypad navigation with Num Lock off
    }
    return code;
}

// Fills in what all messages of one key share. It copies the modifier and lock state as it is now,
// so callers update that state first.
KeyMessage KeyTranslator::Base(KeyMessageKind kind, const KeyCode& code) const {
    KeyMessage message;
    message.kind = kind;
    // As the window system reports them, a modifier's message names Shift, Ctrl or Alt; which of the
    // two keys it was is in the scan code and the extended bit (and in the modifier state).
    switch (code.virtual_key) {
        case vk::LShift:
        case vk::RShift:
            message.virtual_key = vk::Shift;
            break;
        case vk::LControl:
        case vk::RControl:
            message.virtual_key = vk::Control;
            break;
        case vk::LMenu:
        case vk::RMenu:
            message.virtual_key = vk::Menu;
            break;
        default:
            message.virtual_key = code.virtual_key;
            break;
    }
    message.scan_code = code.scan_code;
    message.extended = code.extended;
    message.modifiers = modifiers_;
    message.locks = locks_;
    return message;
}

// Records a sided modifier as held or released; other keys change nothing.
void KeyTranslator::TrackModifier(const KeyCode& code, bool down) {
    switch (code.virtual_key) {
        case vk::LShift:
            modifiers_.left_shift = down;
            break;
        case vk::RShift:
            modifiers_.right_shift = down;
            break;
        case vk::LControl:
            modifiers_.left_ctrl = down;
            break;
        case vk::RControl:
            modifiers_.right_ctrl = down;
            break;
        case vk::LMenu:
            modifiers_.left_alt = down;
            break;
        case vk::RMenu:
            modifiers_.right_alt = down;
            break;
        default:
            break;
    }
}

// Returns the key-down first and then one message for each character typed. The key-down is there
// even when the key has no text or no known virtual key.
std::vector<KeyMessage> KeyTranslator::Press(const QKeyEvent& event) {
    const KeyCode code = CodeOf(event);
    std::vector<KeyMessage> out;
    const bool repeat = event.isAutoRepeat();
    // Set before the checks below, which use it to keep the right Alt held and to keep AltGr from
    // making system keys.
    if (event.key() == Qt::Key_AltGr) altgr_down_ = true;
    // Auto-repeat must not reach the lock toggles, or holding Caps Lock would flip it again with
    // each repeat.
    if (!repeat) {
        TrackModifier(code, true);
        switch (code.virtual_key) {
            case vk::Capital:
                locks_.caps_lock = !locks_.caps_lock;
                break;
            case vk::NumLock:
                locks_.num_lock = !locks_.num_lock;
                break;
            case vk::Scroll:
                locks_.scroll_lock = !locks_.scroll_lock;
                break;
            default:
                break;
        }
    }
    // The window system's own view of the modifiers wins where it says a modifier is up (its
    // release went to another window) or down without a key of its own (a test, a remote client).
    const auto mods = event.modifiers();
    // A modifier's own press skips the correction, since the event's flags need not include that
    // key yet and would undo what TrackModifier just recorded.
    const bool is_modifier = code.virtual_key >= vk::LShift && code.virtual_key <= vk::RMenu;
    if (!is_modifier) {
        if (!(mods & Qt::ShiftModifier)) modifiers_.left_shift = modifiers_.right_shift = false;
        if (!(mods & Qt::ControlModifier)) modifiers_.left_ctrl = modifiers_.right_ctrl = false;
        // AltGr may be held without Qt reporting AltModifier, so a missing flag does not release
        // Alt while altgr_down_ is set.
        if (!(mods & Qt::AltModifier) && !altgr_down_) modifiers_.left_alt = modifiers_.right_alt = false;
        // The flags do not tell the side, so the left key is assumed: a synthetic Ctrl+C without
        // an earlier Ctrl press sets left_ctrl.
        if ((mods & Qt::ShiftModifier) && !modifiers_.Shift()) modifiers_.left_shift = true;
        if ((mods & Qt::ControlModifier) && !modifiers_.Ctrl()) modifiers_.left_ctrl = true;
        if ((mods & Qt::AltModifier) && !modifiers_.Alt()) modifiers_.left_alt = true;
    }

    // Alt without AltGr makes system keys, and F10 is one on its own.
    const bool system = (modifiers_.left_alt || (modifiers_.right_alt && !altgr_down_)) ||
                        code.virtual_key == vk::F1 + 9 || code.virtual_key == vk::LMenu;
    KeyMessage down = Base(system ? KeyMessageKind::SysKeyDown : KeyMessageKind::KeyDown, code);
    // True for each auto-repeat, which lets a receiver tell a held key from a new press.
    down.was_down = repeat;
    out.push_back(down);

    const QString text = event.text();
    for (const QChar c : text) {
        const int byte = text::UnicodeToCp1252(c.unicode());
        // A character outside code page 1252 is dropped, and the key-down already queued stands
        // alone.
        if (byte < 0) continue;
        // Qt gives Delete as 0x7F and Escape as 0x1B like Windows; Tab, Return and Backspace too.
        KeyMessage ch = Base(system && !altgr_down_ ? KeyMessageKind::SysChar : KeyMessageKind::Char, code);
        ch.character = static_cast<std::uint8_t>(byte);
        ch.was_down = repeat;
        out.push_back(ch);
    }
    return out;
}

// Gives a single key-up, or nothing for auto-repeat, so a held key appears as a run of key-downs
// ended by one key-up.
std::vector<KeyMessage> KeyTranslator::Release(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return {};
    const KeyCode code = CodeOf(event);
    if (event.key() == Qt::Key_AltGr) altgr_down_ = false;
    const bool system =
        modifiers_.left_alt || code.virtual_key == vk::F1 + 9 || code.virtual_key == vk::LMenu;
    // Done before Base, so that the key-up of a modifier no longer lists that modifier as held.
    TrackModifier(code, false);
    KeyMessage up = Base(system ? KeyMessageKind::SysKeyUp : KeyMessageKind::KeyUp, code);
    up.was_down = true;
    return {up};
}

}  // namespace keswin::ui
