/*
 * Turns each keyboard message into a KeyRecord, looks it up in the keyboard map and runs the
 * action found. TranslateKeyMessages drives this one message at a time: TranslateKey, then the
 * auto-repeat filter, then ProcessKeyRecord, after which the map's last lookup gives the handled
 * value. The modifier state and last_lookup_matched live in the keymap and carry over between
 * messages, so messages must come in the order they happened. QueryKey shares the translation and
 * lookup but runs no action.
 */
#include "framework/emulator/keyboard_handler.h"

#include "interfaces/config.h"

namespace keswin {

namespace {
constexpr const char* kDec = "Dec";
constexpr const char* kAutoRepeat = "AutoRepeat";
constexpr const char* kUseWinStdKeys = "UseWinStdKeys";
constexpr std::uint8_t kShiftScanCode = 0x2A;
}  // namespace

int CKeyboardOptions::ReadWriteConfig(IConfigReadWrite* config) {
    if (!config) return 1;
    config->SelectSection(kDec);
    config->Int(kAutoRepeat, &auto_repeat);
    config->Int(kUseWinStdKeys, &use_win_std_keys);
    return 1;
}

CKeyboardHandler::CKeyboardHandler() : keymap_(std::make_unique<CKeymap>()) {}

CKeyboardHandler::~CKeyboardHandler() = default;

// Handler and map each keep the pointer without owning it, so both have to be set together: the
// handler notifies the sink, the map sends actions to it.
void CKeyboardHandler::SetKeySink(CEngineHost* sink) {
    sink_ = sink;
    keymap_->SetKeySink(sink);
}

int CKeyboardHandler::ExchangeSettings(IConfigReadWrite* config) {
    if (config) options_.ReadWriteConfig(config);
    return 1;
}

// Folds the message into the tracked modifiers first and builds the flags from the result, so a
// Shift press already carries its own Shift flags.
KeyRecord CKeyboardHandler::TranslateKey(const CKey& key) {
    auto& m = keymap_->modifiers();
    const bool down = !key.IsRelease();
    switch (key.wParam) {
        case vk::Shift:
            // Both Shift keys arrive as the same virtual key; bits 16 to 23 of lParam tell them
            // apart. 0x002A0001 has scan code 0x2A and is the left one.
            if (((key.lParam >> 16) & 0xFF) == kShiftScanCode)
                m.left_shift = down;
            else
                m.right_shift = down;
            // Derived from both sides, so releasing one Shift while the other is down keeps it
            // set.
            m.shift = m.left_shift || m.right_shift;
            break;
        case vk::Control:
            (key.IsExtended() ? m.right_ctrl : m.left_ctrl) = down;
            m.ctrl = m.left_ctrl || m.right_ctrl;
            break;
        case vk::Menu:
            (key.IsExtended() ? m.right_alt : m.left_alt) = down;
            m.alt = m.left_alt || m.right_alt;
            break;
        default:
            break;
    }
    // Repairs a release that the window never saw.
    auto held = [&key](std::uint16_t vkey) { return (key.keyState[vkey] & 0x80) != 0; };
    // keyState must already include this message: a Shift press whose state still shows the key up
    // would lose its tracking here.
    if (!held(vk::Shift) && m.shift) m.left_shift = m.right_shift = m.shift = false;
    if (!held(vk::Control) && m.ctrl) m.left_ctrl = m.right_ctrl = m.ctrl = false;
    if (!held(vk::Menu) && m.alt) m.left_alt = m.right_alt = m.alt = false;

    KeyRecord record;
    switch (key.message) {
        case wm::Char:
            record.character = static_cast<std::int32_t>(key.wParam);
            record.flags = keyflag::Char;
            break;
        case wm::KeyDown:
        case wm::KeyUp:
        case wm::SysKeyDown:
        case wm::SysKeyUp:
            record.virtual_key = static_cast<std::int32_t>(key.wParam);
            record.flags = keyflag::VirtualKey | keyflag::ScanCode;
            if (key.IsExtended()) record.flags |= keyflag::Extended;
            if (key.message == wm::KeyUp || key.message == wm::SysKeyUp) record.flags |= keyflag::Release;
            record.scan_code = key.ScanCode();
            break;
        default:
            break;
    }
    if (held(vk::Shift)) {
        if (m.left_shift) record.flags |= keyflag::LeftShift;
        if (m.right_shift) record.flags |= keyflag::RightShift;
        if (m.shift) record.flags |= keyflag::Shift;
    }
    if (held(vk::Control)) {
        if (m.left_ctrl) record.flags |= keyflag::LeftCtrl;
        if (m.right_ctrl) record.flags |= keyflag::RightCtrl;
        if (m.ctrl) record.flags |= keyflag::Ctrl;
    }
    if (held(vk::Menu)) {
        if (m.left_alt) record.flags |= keyflag::LeftAlt;
        if (m.right_alt) record.flags |= keyflag::RightAlt;
        if (m.alt) record.flags |= keyflag::Alt;
    }
    if (key.keyState[vk::Capital] & 0x01) record.flags |= keyflag::CapsLock;
    if (key.keyState[vk::NumLock] & 0x01) record.flags |= keyflag::NumLock;
    if (key.WasDown()) record.flags |= keyflag::Repeat;
    // The low word of lParam is the repeat count; the signed cast turns 0x8000 and above negative.
    record.repeat = static_cast<std::int16_t>(key.lParam & 0xFFFF);
    return record;
}

void CKeyboardHandler::ProcessKeyRecord(const KeyRecord& record, const CKey& key) {
    if (record.flags & keyflag::Release) return;
    // Must precede the lookup: a lock press the map itself asked for would otherwise run its
    // action again. Releases have returned above, so each press uses up one count.
    if ((record.flags & keyflag::VirtualKey) && keymap_->ConsumeSimulatedLockPress(record.virtual_key))
        return;
    if ((record.flags & (keyflag::LeftAlt | keyflag::RightAlt | keyflag::Alt)) &&
        options_.use_win_std_keys == 0) {
        // Characters of 0x80 and above become negative here and so match no virtual key.
        for (const char c : keymap_->menu_hot_keys())
            if (static_cast<std::int32_t>(static_cast<signed char>(c)) == record.virtual_key) return;
    }
    if (sink_) sink_->NotifyKeyWaitKey(key);
    // Saved before LookupKeys overwrites it: for a character message it still tells whether the
    // lookup before it matched.
    const bool previous_matched = keymap_->last_lookup_matched();
    KeyLookupResult result;
    keymap_->LookupKeys(&record, &result, 1);
    auto act = keymap_->ResolveAction(result);
    std::array<std::uint8_t, 4> character_action{};
    if ((act.empty() || act[0] == action::Nothing) && (record.flags & keyflag::Char) && !previous_matched) {
        // An unmapped character enters through the key path; a character whose key-down the map
        // took is not typed again.
        character_action = {action::KeyPathCharacter, static_cast<std::uint8_t>(record.character & 0xFF),
                            static_cast<std::uint8_t>((record.character >> 8) & 0xFF), 0};
        act = character_action;
    }
    if (!act.empty() && act[0] != action::Nothing) keymap_->RunKeymapAction(act, record.virtual_key);
}

void CKeyboardHandler::TranslateKeyMessages(CKey* keys, int count, std::int32_t) {
    for (int i = 0; i < count; ++i) {
        KeyRecord record = TranslateKey(keys[i]);
        if (options_.auto_repeat == 0) {
            // Tested after TranslateKey, so a dropped repeat still updates the modifiers; its
            // handled field stays as the caller left it.
            if (keys[i].WasDown()) continue;
            record.repeat = 1;
        }
        ProcessKeyRecord(record, keys[i]);
        keys[i].handled = keymap_->last_lookup_matched() ? 1 : 0;
    }
}

int CKeyboardHandler::QueryKey(CKey* key) {
    // Returns before any lookup, so last_lookup_matched keeps the preceding key's result for
    // ProcessKeyRecord.
    if (key->message == wm::Char) return 1;
    KeyRecord record = TranslateKey(*key);
    record.repeat = 1;
    KeyLookupResult result;
    keymap_->LookupKeys(&record, &result, 1);
    const auto act = keymap_->ResolveAction(result);
    // An unmapped Shift, Ctrl or Alt also gives 3, since LookupKeys makes up a terminal key action
    // for it.
    return !act.empty() && act[0] != action::Nothing ? 3 : 0;
}

}  // namespace keswin
