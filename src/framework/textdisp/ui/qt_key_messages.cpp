#include "framework/textdisp/ui/qt_key_messages.h"

#include <array>

#include "platform/text.h"

namespace keswin::ui {

namespace {

struct KeyRow {
    int qt_key;
    std::uint16_t vk;
    std::uint16_t scan;
    bool extended;
};

// Keys off the keypad; scan codes of a US keyboard.
constexpr std::array<KeyRow, 40> kKeys = {{
    {Qt::Key_Escape, vk::Escape, 0x01, false},     {Qt::Key_Tab, vk::Tab, 0x0F, false},
    {Qt::Key_Backtab, vk::Tab, 0x0F, false},       {Qt::Key_Backspace, vk::Back, 0x0E, false},
    {Qt::Key_Return, vk::Return, 0x1C, false},     {Qt::Key_Enter, vk::Return, 0x1C, true},
    {Qt::Key_Insert, vk::Insert, 0x52, true},      {Qt::Key_Delete, vk::Delete, 0x53, true},
    {Qt::Key_Home, vk::Home, 0x47, true},          {Qt::Key_End, vk::End, 0x4F, true},
    {Qt::Key_PageUp, vk::Prior, 0x49, true},       {Qt::Key_PageDown, vk::Next, 0x51, true},
    {Qt::Key_Left, vk::Left, 0x4B, true},          {Qt::Key_Up, vk::Up, 0x48, true},
    {Qt::Key_Right, vk::Right, 0x4D, true},        {Qt::Key_Down, vk::Down, 0x50, true},
    {Qt::Key_Shift, vk::Shift, 0x2A, false},       {Qt::Key_Control, vk::Control, 0x1D, false},
    {Qt::Key_Alt, vk::Menu, 0x38, false},          {Qt::Key_AltGr, vk::Menu, 0x38, true},
    {Qt::Key_CapsLock, vk::Capital, 0x3A, false},  {Qt::Key_NumLock, vk::NumLock, 0x45, true},
    {Qt::Key_ScrollLock, vk::Scroll, 0x46, false}, {Qt::Key_Pause, vk::Pause, 0x45, false},
    {Qt::Key_Print, vk::Snapshot, 0x37, true},     {Qt::Key_Space, vk::Space, 0x39, false},
    {Qt::Key_Clear, vk::Clear, 0x4C, false},       {Qt::Key_Menu, vk::Apps, 0x5D, true},
    {Qt::Key_Semicolon, vk::Oem1, 0x27, false},    {Qt::Key_Equal, vk::OemPlus, 0x0D, false},
    {Qt::Key_Comma, vk::OemComma, 0x33, false},    {Qt::Key_Minus, vk::OemMinus, 0x0C, false},
    {Qt::Key_Period, vk::OemPeriod, 0x34, false},  {Qt::Key_Slash, vk::Oem2, 0x35, false},
    {Qt::Key_QuoteLeft, vk::Oem3, 0x29, false},    {Qt::Key_BracketLeft, vk::Oem4, 0x1A, false},
    {Qt::Key_Backslash, vk::Oem5, 0x2B, false},    {Qt::Key_BracketRight, vk::Oem6, 0x1B, false},
    {Qt::Key_Apostrophe, vk::Oem7, 0x28, false},   {Qt::Key_Less, vk::Oem102, 0x56, false},
}};

// Keypad keys: with Num Lock on they are digits, with it off the navigation keys (not extended).
struct PadRow {
    int qt_key;
    std::uint16_t vk;
    std::uint16_t scan;
    bool extended;
};
constexpr std::array<PadRow, 26> kPad = {{
    {Qt::Key_0, vk::Numpad0, 0x52, false},         {Qt::Key_1, vk::Numpad0 + 1, 0x4F, false},
    {Qt::Key_2, vk::Numpad0 + 2, 0x50, false},     {Qt::Key_3, vk::Numpad0 + 3, 0x51, false},
    {Qt::Key_4, vk::Numpad0 + 4, 0x4B, false},     {Qt::Key_5, vk::Numpad0 + 5, 0x4C, false},
    {Qt::Key_6, vk::Numpad0 + 6, 0x4D, false},     {Qt::Key_7, vk::Numpad0 + 7, 0x47, false},
    {Qt::Key_8, vk::Numpad0 + 8, 0x48, false},     {Qt::Key_9, vk::Numpad0 + 9, 0x49, false},
    {Qt::Key_Asterisk, vk::Multiply, 0x37, false}, {Qt::Key_Minus, vk::Subtract, 0x4A, false},
    {Qt::Key_Plus, vk::Add, 0x4E, false},          {Qt::Key_Slash, vk::Divide, 0x35, true},
    {Qt::Key_Period, vk::Decimal, 0x53, false},    {Qt::Key_Comma, vk::Decimal, 0x53, false},
    {Qt::Key_Enter, vk::Return, 0x1C, true},       {Qt::Key_Insert, vk::Insert, 0x52, false},
    {Qt::Key_End, vk::End, 0x4F, false},           {Qt::Key_Down, vk::Down, 0x50, false},
    {Qt::Key_PageDown, vk::Next, 0x51, false},     {Qt::Key_Left, vk::Left, 0x4B, false},
    {Qt::Key_Clear, vk::Clear, 0x4C, false},       {Qt::Key_Right, vk::Right, 0x4D, false},
    {Qt::Key_Home, vk::Home, 0x47, false},         {Qt::Key_Up, vk::Up, 0x48, false},
}};

constexpr std::array<std::uint8_t, 26> kLetterScans = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
constexpr std::array<std::uint8_t, 10> kDigitScans = {0x0B, 0x02, 0x03, 0x04, 0x05,
                                                      0x06, 0x07, 0x08, 0x09, 0x0A};
constexpr std::array<std::uint8_t, 12> kFunctionScans = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                                         0x41, 0x42, 0x43, 0x44, 0x57, 0x58};

// X key codes and key symbols of the right-hand modifiers.
constexpr quint32 kXRightShift = 62, kXRightCtrl = 105, kXRightAlt = 108;
constexpr quint32 kSymRightShift = 0xffe2, kSymRightCtrl = 0xffe4, kSymRightAlt = 0xffea, kSymAltGr = 0xfe03;

}  // namespace

QtKeyMessages::Code QtKeyMessages::CodeOf(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier)
        for (const auto& row : kPad)
            if (row.qt_key == key) return {row.vk, row.scan, row.extended};
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return {static_cast<std::uint16_t>('A' + key - Qt::Key_A),
                kLetterScans[static_cast<std::size_t>(key - Qt::Key_A)], false};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return {static_cast<std::uint16_t>('0' + key - Qt::Key_0),
                kDigitScans[static_cast<std::size_t>(key - Qt::Key_0)], false};
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        const int n = key - Qt::Key_F1;
        return {
            static_cast<std::uint16_t>(vk::F1 + n),
            static_cast<std::uint16_t>(n < 12 ? kFunctionScans[static_cast<std::size_t>(n)] : 0x64 + n - 12),
            false};
    }
    const quint32 x_code = event.nativeScanCode(), symbol = event.nativeVirtualKey();
    if (key == Qt::Key_Shift && (x_code == kXRightShift || symbol == kSymRightShift))
        return {vk::Shift, 0x36, false};
    if (key == Qt::Key_Control && (x_code == kXRightCtrl || symbol == kSymRightCtrl))
        return {vk::Control, 0x1D, true};
    if (key == Qt::Key_Alt && (x_code == kXRightAlt || symbol == kSymRightAlt || symbol == kSymAltGr))
        return {vk::Menu, 0x38, true};
    for (const auto& row : kKeys)
        if (row.qt_key == key) return {row.vk, row.scan, row.extended};
    return {};
}

void QtKeyMessages::Track(const Code& code, bool down) {
    if (code.virtual_key == vk::Shift)
        (code.scan_code == 0x36 ? modifiers_.right_shift : modifiers_.left_shift) = down;
    if (code.virtual_key == vk::Control)
        (code.extended ? modifiers_.right_ctrl : modifiers_.left_ctrl) = down;
    if (code.virtual_key == vk::Menu) (code.extended ? modifiers_.right_alt : modifiers_.left_alt) = down;
}

void QtKeyMessages::Sync(const QKeyEvent& event) {
    // Modifiers pressed while another window had the focus count as the left ones.
    const auto mods = event.modifiers();
    if (!(mods & Qt::ShiftModifier))
        modifiers_.left_shift = modifiers_.right_shift = false;
    else if (!modifiers_.Shift())
        modifiers_.left_shift = true;
    if (!(mods & Qt::ControlModifier))
        modifiers_.left_ctrl = modifiers_.right_ctrl = false;
    else if (!modifiers_.Ctrl())
        modifiers_.left_ctrl = true;
    if (!(mods & (Qt::AltModifier | Qt::GroupSwitchModifier)) && !modifiers_.right_alt)
        modifiers_.left_alt = false;
    else if ((mods & Qt::AltModifier) && !modifiers_.Alt())
        modifiers_.left_alt = true;
}

KeyMessage QtKeyMessages::Base(KeyMessageKind kind, const Code& code) const {
    KeyMessage m;
    m.kind = kind;
    m.virtual_key = code.virtual_key;
    m.scan_code = code.scan_code;
    m.extended = code.extended;
    m.modifiers = modifiers_;
    m.locks = locks_;
    return m;
}

std::vector<KeyMessage> QtKeyMessages::Press(const QKeyEvent& event) {
    std::vector<KeyMessage> out;
    const Code code = CodeOf(event);
    const bool is_modifier =
        code.virtual_key == vk::Shift || code.virtual_key == vk::Control || code.virtual_key == vk::Menu;
    if (!is_modifier) Sync(event);
    if (is_modifier && !event.isAutoRepeat()) Track(code, true);
    if (!event.isAutoRepeat()) {
        if (code.virtual_key == vk::NumLock) locks_.num_lock = !locks_.num_lock;
        if (code.virtual_key == vk::Capital) locks_.caps_lock = !locks_.caps_lock;
        if (code.virtual_key == vk::Scroll) locks_.scroll_lock = !locks_.scroll_lock;
    }
    if (code.virtual_key != 0) {
        const bool system = (modifiers_.Alt() && !modifiers_.Ctrl()) || code.virtual_key == vk::F1 + 9;
        KeyMessage down = Base(system ? KeyMessageKind::SysKeyDown : KeyMessageKind::KeyDown, code);
        down.was_down = event.isAutoRepeat();
        out.push_back(down);
    }
    const QString text = event.text();
    if (!text.isEmpty() && !is_modifier) {
        const std::string bytes = text::Utf8ToCp1252(text.toStdString());
        for (const char c : bytes) {
            KeyMessage ch = Base(KeyMessageKind::Char, code);
            ch.character = static_cast<std::uint8_t>(c);
            out.push_back(ch);
        }
    }
    return out;
}

std::vector<KeyMessage> QtKeyMessages::Release(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return {};
    const Code code = CodeOf(event);
    if (code.virtual_key == 0) return {};
    Track(code, false);
    const bool system = modifiers_.Alt() && !modifiers_.Ctrl();
    KeyMessage up = Base(system ? KeyMessageKind::SysKeyUp : KeyMessageKind::KeyUp, code);
    up.was_down = true;
    return {up};
}

}  // namespace keswin::ui
