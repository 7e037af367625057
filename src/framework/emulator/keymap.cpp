/*
 * Holds the keyboard map in use, finds the record that fits a key and carries out its action. A
 * loaded file's block takes precedence over the built-in default block, and both are walked as a
 * chain of variable-length records in which the first match wins. A key goes through LookupKeys,
 * ResolveAction and RunKeymapAction, which reaches the host through the sink and the lock keys
 * through the site. Loading a map drops its macro engine, so CreateScriptEngine has to follow.
 * GetMappedPcKeyName goes the other way, from an action back to a key label.
 */
#include "framework/emulator/keymap.h"

#include <algorithm>
#include <cstring>

#include "framework/emulator/keymap_file.h"
#include "platform/files.h"
#include "platform/text.h"

namespace keswin {

namespace {

// Terminal key numbers and characters that the engines' key tables can take.
constexpr std::uint32_t kKeyNumberLimit = 200, kCharacterLimit = 256;

constexpr std::size_t kFirstRecord = kbo::kHeaderHalf;
// A block starts at the second half of the file header, so offsets counted from the start of the
// file drop by kHeaderHalf, and the records begin where that half ends.
constexpr std::size_t kNumLockByte = kbo::kNumLockOffset - kbo::kHeaderHalf;
constexpr std::size_t kCapsLockByte = kbo::kCapsLockOffset - kbo::kHeaderHalf;

// Mask bits above the three field bits compare one state bit each.
struct StateCompare {
    std::uint16_t mask_bit;
    std::uint32_t state_bit;
};
// Mask and state bits part after 0x20, because Caps Lock (state 0x40) has no mask bit: mask 0x40
// compares state 0x80, the left Ctrl key. Caps Lock, Release and Repeat can therefore not decide a
// match.
constexpr std::array<StateCompare, 11> kStateCompares = {{{0x8, 0x8},
                                                          {0x10, 0x10},
                                                          {0x20, 0x20},
                                                          {0x40, 0x80},
                                                          {0x80, 0x100},
                                                          {0x100, 0x200},
                                                          {0x200, 0x400},
                                                          {0x400, 0x800},
                                                          {0x800, 0x1000},
                                                          {0x1000, 0x10000},
                                                          {0x2000, 0x40000}}};

// Key numbers of the unmapped modifier keys, tried in order.
struct ModifierKey {
    std::int32_t virtual_key;
    std::uint32_t flags;
    std::uint16_t number;
};
// The first row with the pressed key and at least one of its flags wins. Control's 0x380 covers
// the left, right and general Ctrl flags.
constexpr std::array<ModifierKey, 5> kModifierKeys = {{{vk::Shift, 0x8, 114},
                                                       {vk::Shift, 0x10, 120},
                                                       {vk::Control, 0x380, 0},
                                                       {vk::Shift, 0x400, 116},
                                                       {vk::Shift, 0x800, 118}}};

// Stops at a zero byte or at the end of the span, so an action without a terminator is read no
// further than its record. A start past the end gives an empty string.
std::string TextAt(std::span<const std::uint8_t> bytes, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < bytes.size() && bytes[i] != 0; ++i)
        out.push_back(static_cast<char>(bytes[i]));
    return out;
}

// Compares just what the mask at byte 2 selects: the character at 4, the virtual key at 6, the
// state bits at 8 and the scan code at 12. A mask of 0 fits every key. A selected state bit must
// be equal in both, so it can also demand that a modifier is up: mask 0x22 with state 0x20 needs
// the virtual key with Shift, with state 0 the same key without Shift.
bool RecordMatches(std::span<const std::uint8_t> record, const KeyRecord& key) {
    const std::uint16_t mask = kbo::ReadU16(record, 2);
    if ((mask & 0x1) && (!(key.flags & keyflag::Char) || kbo::ReadU16(record, 4) != key.character))
        return false;
    if ((mask & 0x2) && (!(key.flags & keyflag::VirtualKey) || kbo::ReadU16(record, 6) != key.virtual_key))
        return false;
    if ((mask & 0x4) &&
        (!(key.flags & keyflag::ScanCode) || record[12] != static_cast<std::uint8_t>(key.scan_code & 0xFF)))
        return false;
    const std::uint32_t state = kbo::ReadU32(record, 8);
    for (const auto& compare : kStateCompares)
        if ((mask & compare.mask_bit) && (state & compare.state_bit) != (key.flags & compare.state_bit))
            return false;
    return true;
}

// Names of the keys for the popup keyboard's labels, by virtual key.
struct KeyName {
    std::uint16_t virtual_key;
    UiText text;
};
constexpr unsigned kKeyNameBase = 41000;
constexpr std::array<KeyName, 36> kKeyNames = {{
    {vk::Back, {kKeyNameBase + vk::Back, "Backspace"}},
    {vk::Tab, {kKeyNameBase + vk::Tab, "Tab"}},
    {vk::Clear, {kKeyNameBase + vk::Clear, "Keypad Center"}},
    {vk::Return, {kKeyNameBase + vk::Return, "Enter"}},
    {vk::Control, {kKeyNameBase + vk::Control, "Control"}},
    {vk::Pause, {kKeyNameBase + vk::Pause, "Pause"}},
    {vk::Capital, {kKeyNameBase + vk::Capital, "Caps Lock"}},
    {vk::Escape, {kKeyNameBase + vk::Escape, "Escape"}},
    {vk::Space, {kKeyNameBase + vk::Space, "Space"}},
    {vk::Prior, {kKeyNameBase + vk::Prior, "PageUp"}},
    {vk::Next, {kKeyNameBase + vk::Next, "PageDown"}},
    {vk::End, {kKeyNameBase + vk::End, "End"}},
    {vk::Home, {kKeyNameBase + vk::Home, "Home"}},
    {vk::Left, {kKeyNameBase + vk::Left, "Left"}},
    {vk::Up, {kKeyNameBase + vk::Up, "Up"}},
    {vk::Right, {kKeyNameBase + vk::Right, "Right"}},
    {vk::Down, {kKeyNameBase + vk::Down, "Down"}},
    {vk::Snapshot, {kKeyNameBase + vk::Snapshot, "PrintScreen"}},
    {vk::Insert, {kKeyNameBase + vk::Insert, "Insert"}},
    {vk::Delete, {kKeyNameBase + vk::Delete, "Delete"}},
    {vk::Multiply, {kKeyNameBase + vk::Multiply, "Keypad *"}},
    {vk::Add, {kKeyNameBase + vk::Add, "Keypad +"}},
    {vk::Separator, {kKeyNameBase + vk::Separator, "Separator"}},
    {vk::Subtract, {kKeyNameBase + vk::Subtract, "Keypad -"}},
    {vk::Decimal, {kKeyNameBase + vk::Decimal, "Keypad ."}},
    {vk::Divide, {kKeyNameBase + vk::Divide, "Keypad /"}},
    {vk::NumLock, {kKeyNameBase + vk::NumLock, "NumLock"}},
    {vk::Scroll, {kKeyNameBase + vk::Scroll, "ScrollLock"}},
    {vk::Oem1, {kKeyNameBase + vk::Oem1, ";"}},
    {vk::OemPlus, {kKeyNameBase + vk::OemPlus, "+"}},
    {vk::OemComma, {kKeyNameBase + vk::OemComma, ","}},
    {vk::OemMinus, {kKeyNameBase + vk::OemMinus, "-"}},
    {vk::OemPeriod, {kKeyNameBase + vk::OemPeriod, "."}},
    {vk::Oem2, {kKeyNameBase + vk::Oem2, "/"}},
    {vk::Oem3, {kKeyNameBase + vk::Oem3, "`"}},
    {vk::Oem5, {kKeyNameBase + vk::Oem5, "\\"}},
}};
constexpr UiText kOem4Name{kKeyNameBase + vk::Oem4, "["}, kOem6Name{kKeyNameBase + vk::Oem6, "]"},
    kOem7Name{kKeyNameBase + vk::Oem7, "'"};
constexpr UiText kLeftShift{41300, "LeftShift"}, kRightShift{41301, "RightShift"}, kShift{41302, "Shift"},
    kLeftControl{41303, "LeftControl"}, kRightControl{41304, "RightControl"}, kControl{41305, "Control"},
    kLeftAlt{41306, "LeftAlt"}, kRightAlt{41307, "RightAlt"}, kAlt{41308, "Alt"},
    kAuxKeypad{41309, "Auxiliary Keypad"}, kKeypad{41310, "Keypad"};

// Gives an empty string for a key without a name, which the caller's word helper leaves out.
// Digits and letters have their ASCII codes as virtual keys, so they name themselves; 0x7B, eleven
// after F1, gives "F12".
std::string VirtualKeyName(std::int32_t key) {
    if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
    if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key));
    if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9)
        return LoadText({41200u + static_cast<unsigned>(key - vk::Numpad0), "Keypad"}) + " " +
               std::to_string(key - vk::Numpad0);
    if (key >= vk::F1 && key < vk::F1 + 16) return "F" + std::to_string(key - vk::F1 + 1);
    if (key == vk::Oem4) return LoadText(kOem4Name);
    if (key == vk::Oem6) return LoadText(kOem6Name);
    if (key == vk::Oem7) return LoadText(kOem7Name);
    for (const auto& name : kKeyNames)
        if (name.virtual_key == key) return LoadText(name.text);
    return {};
}

bool IsNavigationKey(std::int32_t key) {
    // Relies on the virtual keys from Prior to Down being consecutive: the paging keys, End, Home
    // and the four arrows.
    return (key >= vk::Prior && key <= vk::Down) || key == vk::Insert || key == vk::Delete;
}

}  // namespace

std::string KeymapScriptStorage::GetText() const {
    return keymap_.has_loaded_map() ? keymap_.macro_text() : "";
}

// Writes the file first and changes the text in memory only after that worked, so both stay equal
// after a failure. Without a map file there is nowhere to write, and the result is false.
bool KeymapScriptStorage::SetText(std::string_view text) {
    const std::string path = keymap_.GetMapName();
    if (path.empty()) return false;
    if (kbo::ReplaceMacroText(path, text)) return false;
    keymap_.set_macro_text(std::string(text));
    return true;
}

CKeymap::CKeymap() {
    SetDefaultMap(nullptr);
}

CKeymap::~CKeymap() {
    Unload();
}

// Copies the block and leaves a loaded map in force; null selects the enhanced keyboard map.
void CKeymap::SetDefaultMap(const BuiltInKeymap* map) {
    const BuiltInKeymap& chosen = map ? *map : EnhancedKeyboardMap();
    default_block_.assign(chosen.block.begin(), chosen.block.end());
}

const std::vector<std::uint8_t>& CKeymap::current_block() const {
    return loaded_.empty() ? default_block_ : loaded_;
}

void CKeymap::Unload() {
    loaded_.clear();
    // The engine was created with a reference to the storage, so it has to go first.
    macro_engine_.reset();
    storage_.reset();
    macro_text_.clear();
    map_path_.clear();
}

// Unloads before loading, so a map that fails to load leaves the built-in one active.
// LoadKeymapFile called directly keeps the current map in that case.
bool CKeymap::SelectMap(const std::string& name) {
    Unload();
    if (name.empty()) return true;
    return LoadKeymapFile(name);
}

// A name with a folder keeps its extension and gets ".kbo" only if it has none. A bare name always
// ends in ".kbo": "my.map" becomes "my.kbo" in the site's folder. A file that is not found still
// yields a path, so that the read reports the error; an empty result means that the site has no
// such folder.
std::filesystem::path CKeymap::ResolvePath(const std::string& name, bool second_folder,
                                           bool* has_folder) const {
    const std::filesystem::path given(name);
    *has_folder = given.has_parent_path();
    if (*has_folder) {
        std::filesystem::path path = given;
        if (!given.has_extension()) path += ".kbo";
        if (auto found = files::FindNoCase(path.parent_path(), path.filename().string())) return *found;
        return path;
    }
    const std::filesystem::path folder =
        site_ ? site_->MapFolder(second_folder ? 2 : 1) : std::filesystem::path(".");
    if (folder.empty()) return {};
    const std::string file = given.stem().string() + ".kbo";
    if (auto found = files::FindNoCase(folder, file)) return *found;
    return folder / file;
}

bool CKeymap::LoadKeymapFile(const std::string& name) {
    if (name.empty()) {
        Unload();
        return true;
    }
    bool has_folder = false;
    std::filesystem::path path = ResolvePath(name, false, &has_folder);
    std::optional<kbo::KeymapFile> file;
    // Starts as CannotOpen so that an empty first folder, where nothing is read, also leads on to
    // the second.
    kbo::ReadError error = kbo::ReadError::CannotOpen;
    if (!path.empty()) file = kbo::KeymapFile::Read(path, &error);
    // Only a file that cannot be opened sends the search to the second folder; one that opens but
    // fails to read ends it.
    if (!file && error == kbo::ReadError::CannotOpen && !has_folder) {
        path = ResolvePath(name, true, &has_folder);
        if (!path.empty()) file = kbo::KeymapFile::Read(path, &error);
    }
    if (!file) return false;
    InstallMap(std::move(*file), path.string());
    return true;
}

// Replaces block, macro text and path together and drops the old map's engine before its storage.
// The lock keys come last because ApplyLockKeyStates reads the new block.
void CKeymap::InstallMap(kbo::KeymapFile file, std::string path) {
    loaded_ = file.SessionBlock();
    macro_text_ = std::move(file.macro_text);
    map_path_ = std::move(path);
    macro_engine_.reset();
    storage_.reset();
    ApplyLockKeyStates();
}

// Counts the presses that the site accepted. Each comes back as a keyboard message, and
// ConsumeSimulatedLockPress takes it off the count; without that, an action on Caps Lock would
// request another press each time.
void CKeymap::RequestLock(LockKey key, bool force) {
    if (site_ && site_->RequestLockToggle(key, force)) ++pending_lock_presses_[static_cast<int>(key)];
}

bool CKeymap::ConsumeSimulatedLockPress(std::int32_t virtual_key) {
    int index = -1;
    if (virtual_key == vk::Capital) index = static_cast<int>(LockKey::CapsLock);
    if (virtual_key == vk::NumLock) index = static_cast<int>(LockKey::NumLock);
    if (virtual_key == vk::Scroll) index = static_cast<int>(LockKey::ScrollLock);
    // Other keys leave the index at -1. With a count of 0 the press is the user's own and goes on
    // to the lookup.
    if (index < 0 || pending_lock_presses_[index] <= 0) return false;
    --pending_lock_presses_[index];
    return true;
}

void CKeymap::ApplyLockKeyStates() {
    if (!site_) return;
    const auto& block = current_block();
    if (block.size() <= kCapsLockByte) return;
    const LockKeyState locks = site_->CurrentLocks();
    auto apply = [this](std::uint8_t wanted, bool on, LockKey key) {
        // Requests a press only where the lock differs from the map's wish; a byte that is neither
        // kLockOn nor kLockOff leaves the lock alone.
        if ((wanted == kbo::kLockOn && !on) || (wanted == kbo::kLockOff && on)) RequestLock(key, true);
    };
    apply(block[kNumLockByte], locks.num_lock, LockKey::NumLock);
    apply(block[kCapsLockByte], locks.caps_lock, LockKey::CapsLock);
}

// Returns true when there is no site or no macro engine installed. If creating the engine fails,
// the loaded map goes too and the built-in one takes over. The parameter is kept because the
// LoadMap action calls this again with it.
bool CKeymap::CreateScriptEngine(IVBAScript* script, std::uint32_t parameter) {
    macro_engine_parameter_ = parameter;
    if (!site_ || !site_->MacroEnginesInstalled()) return true;  // maps work without macros
    auto storage = std::make_unique<KeymapScriptStorage>(*this);
    auto engine = site_->CreateMacroEngine(script, *storage, parameter);
    if (!engine) {
        Unload();
        return false;
    }
    // Moving the pointer leaves the storage object where it is, so the engine's reference to it
    // stays valid.
    storage_ = std::move(storage);
    macro_engine_ = std::move(engine);
    return true;
}

// Returns the offset of the action, not of the record, or 0 for no match, which no action can have
// because the header half comes first. The order of records matters: a general record placed early
// hides a more specific one after it.
std::size_t CKeymap::FindKeymapRecord(const std::vector<std::uint8_t>& block, const KeyRecord& key) {
    std::size_t offset = kFirstRecord;
    const std::span<const std::uint8_t> bytes(block);
    while (offset + 2 <= bytes.size()) {
        const std::uint16_t length = kbo::ReadU16(bytes, offset);
        // Ends the walk at a damaged or cut-off record. A length of 0 would otherwise keep the
        // loop at the same offset forever.
        if (length < kbo::kMinRecordSize || offset + length > bytes.size()) break;
        if (RecordMatches(bytes.subspan(offset, length), key)) return offset + kbo::kRecordFixedSize;
        offset += length;
    }
    return 0;
}

// Fills one result per key. A match points into the current block, so the result is usable only
// until that block changes. After a batch, last_lookup_matched_ speaks for the last key alone.
void CKeymap::LookupKeys(const KeyRecord* keys, KeyLookupResult* results, int count) {
    const auto& block = current_block();
    for (int i = 0; i < count; ++i) {
        const KeyRecord& key = keys[i];
        KeyLookupResult& result = results[i];
        last_lookup_matched_ = false;
        result = {};
        if (const std::size_t offset = FindKeymapRecord(block, key)) {
            result.block = &block;
            result.action_offset = offset;
            last_lookup_matched_ = true;
        } else if ((key.flags & keyflag::VirtualKey) &&
                   (key.virtual_key == vk::Shift || key.virtual_key == vk::Control ||
                    key.virtual_key == vk::Menu)) {
            std::uint16_t number = 0;
            for (const auto& row : kModifierKeys)
                if (row.virtual_key == key.virtual_key && (row.flags & key.flags)) {
                    number = row.number;
                    break;
                }
            // Builds the same bytes as a stored terminal key action. Left Shift with flags 0x2E
            // gives 2, 2E 00 00 00, 72 00: the kind, the flags and key number 114, low bytes
            // first. last_lookup_matched_ stays false, so the action runs though the map is not
            // reported to have taken the key.
            result.inline_action[0] = action::TerminalKey;
            for (int b = 0; b < 4; ++b)
                result.inline_action[1 + b] = static_cast<std::uint8_t>(key.flags >> (8 * b));
            result.inline_action[5] = static_cast<std::uint8_t>(number & 0xFF);
            result.inline_action[6] = static_cast<std::uint8_t>(number >> 8);
        }
        result.repeat = key.repeat;
    }
}

// The span points into the block or into the result itself, so the result must outlive it. Without
// a match it covers the whole inline action, whose first byte tells whether there is anything to
// do.
std::span<const std::uint8_t> CKeymap::ResolveAction(const KeyLookupResult& result) const {
    if (result.block && result.action_offset) {
        const std::span<const std::uint8_t> block(*result.block);
        // The action ends with its record.
        const std::size_t record = result.action_offset - kbo::kRecordFixedSize;
        const std::uint16_t length = kbo::ReadU16(block, record);
        return block.subspan(result.action_offset, length - kbo::kRecordFixedSize);
    }
    return result.inline_action;
}

// Replaces each control from 0x80 to 0x9F with ESC and the byte less 0x40: 0x9B becomes 1B 5B.
// Other bytes pass unchanged. When the destination is too small the result is empty, but the bytes
// before that point have been written.
std::optional<std::size_t> ConvertTo7BitControls(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> destination) {
    std::size_t written = 0;
    for (const std::uint8_t byte : source) {
        if (byte >= 0x80 && byte <= 0x9F) {
            if (destination.size() - written < 2) return std::nullopt;
            destination[written++] = 0x1B;
            destination[written++] = static_cast<std::uint8_t>(byte - 0x40);
        } else {
            if (destination.size() - written < 1) return std::nullopt;
            destination[written++] = byte;
        }
    }
    return written;
}

int CKeymap::RunSpecial(std::uint8_t function, std::string_view argument, std::int32_t virtual_key) {
    switch (function) {
        case special::NumLock:
            // The physical Num Lock key has toggled the lock already.
            if (virtual_key != vk::NumLock) RequestLock(LockKey::NumLock, false);
            return 0;
        case special::LoadMap:
            LoadKeymapFile(std::string(argument));
            // Installing a map dropped its engine, so a new one is made here with the parameter of
            // the last call.
            CreateScriptEngine(sink_ ? sink_->GetSessionScript() : nullptr, macro_engine_parameter_);
            return 0;
        default:
            return 0;
    }
}

// Runs one action, whose first byte is the kind and whose layout depends on it. The size checks
// make a short action do nothing. Returns 0 for known kinds, even when nothing could be done, and
// -1 for the rest, among them the old kinds 6 to 8.
int CKeymap::RunKeymapAction(std::span<const std::uint8_t> act, std::int32_t virtual_key) {
    if (act.empty()) return 0;
    const std::uint8_t kind = act[0];
    const bool num_lock_special = kind == action::Special && act.size() > 1 && act[1] == special::NumLock;
    // A physical lock key has toggled its lock by the time its action runs, so a second toggle is
    // requested. The Num Lock special is left out below because there the toggle is the wanted
    // effect.
    if (virtual_key == vk::Capital) RequestLock(LockKey::CapsLock, false);
    if (virtual_key == vk::NumLock && !num_lock_special) RequestLock(LockKey::NumLock, false);
    if (virtual_key == vk::Scroll) RequestLock(LockKey::ScrollLock, false);
    switch (kind) {
        case action::TypeCharacter: {
            if (act.size() < 2 || !sink_) return 0;
            const std::uint8_t character = act[1];
            std::array<std::uint8_t, 2> bytes{character, 0};
            std::size_t count = 1;
            // With a host word other than 0 the character goes out in 7-bit form, so 0x9B is sent
            // as two bytes; otherwise it is sent as it is.
            if (sink_->GetHostWord() != 0)
                count = ConvertTo7BitControls(std::span(&character, 1), bytes).value_or(0);
            if (count) sink_->SendToHost(bytes.data(), static_cast<int>(count));
            return 0;
        }
        case action::TerminalKey: {
            if (act.size() < 7 || !sink_) return 0;
            const std::uint32_t shift = kbo::ReadU32(act, 1);
            const std::uint16_t number = kbo::ReadU16(act, 5);
            // Keeps the number within the engines' key tables: 199 is the last one passed on.
            if (number >= kKeyNumberLimit) return 0;
            sink_->ExecuteKeyAction({0, number, static_cast<std::int32_t>(shift), 1});
            return 0;
        }
        case action::KeyPathCharacter: {
            if (act.size() < 3 || !sink_) return 0;
            const std::uint16_t character = kbo::ReadU16(act, 1);
            // Characters from 256 up are dropped, so 0x20AC, built by the handler as 3, AC, 20, 0,
            // sends nothing.
            if (character >= kCharacterLimit) return 0;
            sink_->ExecuteKeyAction({character, 0, kKeyActionCharacter, 1});
            return 0;
        }
        case action::SendText: {
            if (!sink_) return 0;
            const std::string text = TextAt(act, 1);
            sink_->SendString(text.c_str());
            return 0;
        }
        case action::Special: {
            if (act.size() < 2) return 0;
            const std::uint8_t function = act[1];
            if (function == 0 || function >= 5) return 0;
            // TextAt copies the argument out of the block first; LoadMap replaces that block, and
            // act must not be read afterwards.
            return RunSpecial(function, TextAt(act, 2), virtual_key);
        }
        case action::RunMacro: {
            if (!macro_engine_) return 0;
            if (macro_engine_->IsBusy()) {
                if (site_) site_->ShowMessage(texts::AnotherMacroActive);
                return 0;
            }
            macro_engine_->SetParentWindow(sink_ ? sink_->GetView() : nullptr);
            // The macro's name starts at byte 2; byte 1 is not used.
            macro_engine_->RunMacro(TextAt(act, 2));
            return 0;
        }
        case action::Nothing:
        case action::Toolbar:
            return 0;
        default:
            return -1;
    }
}

// Finds the first record that carries the given action. Unlike FindKeymapRecord it returns the
// offset of the record itself, because the caller needs its mask and state; 0 means none.
std::size_t CKeymap::FindRecordByAction(const std::vector<std::uint8_t>& block,
                                        const KeyActionRecord& record) const {
    const std::span<const std::uint8_t> bytes(block);
    std::size_t offset = kFirstRecord;
    while (offset + 2 <= bytes.size()) {
        const std::uint16_t length = kbo::ReadU16(bytes, offset);
        if (length < kbo::kMinRecordSize || offset + length > bytes.size()) break;
        const auto act = bytes.subspan(offset + kbo::kRecordFixedSize, length - kbo::kRecordFixedSize);
        if (record.shift_state & 0x1) {
            if (act.size() >= 4 && act[0] == action::KeyPathCharacter &&
                kbo::ReadU16(act, 1) == record.character && act[3] == 0)
                return offset;
        } else if (record.shift_state & 0x2) {
            // Clears bits 0x1, 0x2, 0x10 and 0x400 before comparing with the stored flags: a shift
            // state of 0x22 looks for 0x20.
            const std::uint32_t wanted = static_cast<std::uint32_t>(record.shift_state) & ~0x413u;
            if (act.size() >= 8 && act[0] == action::TerminalKey &&
                kbo::ReadU16(act, 5) == record.key_number && act[7] == 0 && kbo::ReadU32(act, 1) == wanted)
                return offset;
        }
        offset += length;
    }
    return 0;
}

// Finds a record for the action, rebuilds the key that would trigger it and writes that key's
// label. Each word is followed by a space, so the result ends in one. It is empty if no key leads
// to the action.
std::string CKeymap::GetMappedPcKeyName(const KeyActionRecord& record) {
    const std::vector<std::uint8_t>* block = nullptr;
    std::size_t offset = 0;
    if (!loaded_.empty() && (offset = FindRecordByAction(loaded_, record))) block = &loaded_;
    if (!block && (offset = FindRecordByAction(default_block_, record))) block = &default_block_;
    KeyRecord key;
    if (!block) {
        // A character without a record is typed as itself by the keyboard handler, so it serves as
        // its own label; a terminal key has no such fallback.
        if (!(record.shift_state & 0x1)) return {};
        key.character = record.character;
        key.flags = keyflag::Char;
    } else {
        const std::span<const std::uint8_t> rec(block->data() + offset, block->size() - offset);
        const std::uint16_t mask = kbo::ReadU16(rec, 2);
        const std::uint32_t state = kbo::ReadU32(rec, 8);
        key.character = kbo::ReadU16(rec, 4);
        key.virtual_key = kbo::ReadU16(rec, 6);
        key.scan_code = rec[12];
        key.repeat = 1;
        // Takes just one field, the character before the virtual key before the scan code. A
        // record that demands two of them fails the lookup below and gets no label.
        key.flags = (mask & 0x1)   ? keyflag::Char
                    : (mask & 0x2) ? keyflag::VirtualKey
                    : (mask & 0x4) ? keyflag::ScanCode
                                   : 0;
        for (const auto& compare : kStateCompares)
            if (compare.state_bit != keyflag::NumLock && (mask & compare.mask_bit) &&
                (state & compare.state_bit))
                key.flags |= compare.state_bit;
        // A key that an earlier record of the current map takes is shadowed.
        const auto& current = current_block();
        const std::size_t forward = FindKeymapRecord(current, key);
        // The lookup must lead back to this very record. While a map is loaded, a record found
        // only in the default block fails here, since that block is not in use.
        if (&current != block || forward != offset + kbo::kRecordFixedSize) return {};
    }
    if (key.flags & keyflag::ScanCode) return {};
    std::string out;
    auto word = [&out](const std::string& w) {
        if (w.empty()) return;
        out += w;
        out += ' ';
    };
    const std::uint32_t f = key.flags;
    if (f & keyflag::LeftShift) word(LoadText(kLeftShift));
    if (f & keyflag::RightShift) word(LoadText(kRightShift));
    // The general word appears only when neither side is known, which avoids "LeftShift Shift".
    if ((f & keyflag::Shift) && !(f & (keyflag::LeftShift | keyflag::RightShift))) word(LoadText(kShift));
    if (f & keyflag::LeftCtrl) word(LoadText(kLeftControl));
    if (f & keyflag::RightCtrl) word(LoadText(kRightControl));
    if ((f & keyflag::Ctrl) && !(f & (keyflag::LeftCtrl | keyflag::RightCtrl))) word(LoadText(kControl));
    if (f & keyflag::LeftAlt) word(LoadText(kLeftAlt));
    if (f & keyflag::RightAlt) word(LoadText(kRightAlt));
    if ((f & keyflag::Alt) && !(f & (keyflag::LeftAlt | keyflag::RightAlt))) word(LoadText(kAlt));
    if (f & keyflag::Char) {
        // Control characters are shown as the letter 64 above them: 3 gives "Control C ".
        if (key.character < 32) {
            word(LoadText(kControl));
            word(std::string(1, static_cast<char>(key.character + 64)));
        } else {
            word(std::string(1, static_cast<char>(key.character)));
        }
        return out;
    }
    const bool extended = f & keyflag::Extended;
    // The extended flag separates the two sets of navigation keys: Home with it reads "Auxiliary
    // Keypad Home ", without it "Keypad Home ".
    if (IsNavigationKey(key.virtual_key)) word(LoadText(extended ? kAuxKeypad : kKeypad));
    if (key.virtual_key == vk::Return && extended) word(LoadText(kKeypad));
    if (key.virtual_key == vk::Control && extended) {
        // Returns early, since the name table would add a plain "Control" after it.
        word(LoadText(kRightControl));
        return out;
    }
    word(VirtualKeyName(key.virtual_key));
    return out;
}

}  // namespace keswin
