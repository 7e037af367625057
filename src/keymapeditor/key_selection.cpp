/*
 * Links the key selected in the editor to the map's records: it finds the record that answers to a
 * selection, builds a new one, and makes the byte lists of actions. FindRecord and BuildRecord
 * have to agree on the mask and state bits, since a built record is later looked up by the same
 * selection. Both work pair by pair through the PairBits constants, which translate between the
 * bit layouts of selections, records and the mappable byte.
 */
#include "keymapeditor/key_selection.h"

#include "keymapeditor/key_names.h"

namespace keswin::kbmed {

namespace {

// The bits of one modifier pair in the three places they appear.
struct PairBits {
    // One side has a different bit in each layout. Left Control is 0x10 in a selection, 0x80 in a
    // record's state, 0x40 in its mask and 0x08 in the mappable byte.
    std::uint32_t word_left, word_right, group;
    std::uint32_t state_left, state_right, state_either;
    std::uint16_t mask_left, mask_right, mask_either;
    std::uint8_t mappable_left, mappable_right;
};
constexpr PairBits kShift{
    word::LeftShift, word::RightShift, word::ShiftGroup, 0x8, 0x10, 0x20, 0x8, 0x10, 0x20, 0x02, 0x01};
constexpr PairBits kControl{word::LeftControl,
                            word::RightControl,
                            word::ControlGroup,
                            0x80,
                            0x100,
                            0x200,
                            0x40,
                            0x80,
                            0x100,
                            0x08,
                            0x04};
constexpr PairBits kAlt{word::LeftAlt, word::RightAlt, word::AltGroup, 0x400, 0x800, 0x1000,
                        0x200,         0x400,          0x800,          0x20,  0x10};

// This is the extended flag of a selection's key flags. Records hold the same fact as state bit
// 0x10000, so BuildRecord translates it instead of copying it.
constexpr std::uint32_t kExtendedKey = 0x8000;

// Whether a record's state bits of a pair fit the selection's (left, right, group) bits.
bool PairFits(const MapRecord& record, const KeySelection& selection, const PairBits& p) {
    const bool left = selection.modifiers & p.word_left, right = selection.modifiers & p.word_right;
    const bool r_left = record.state & p.state_left, r_right = record.state & p.state_right,
               r_either = record.state & p.state_either;
    // The either bit decides only when no side bit is set. State 0x28 fits left Shift alone, while
    // 0x20 fits left, right or both; a state with no bits needs both sides up.
    if (!r_left && !r_right && !r_either) return !left && !right;
    if (r_left && r_right) return left && right;
    if (r_right) return right && !left;
    if (r_left) return left && !right;
    return left || right;  // either only
}

void ApplyPair(const KeySelection& s, bool coupled, std::uint8_t mappable, const PairBits& p, MapRecord& r) {
    const bool left = s.modifiers & p.word_left, right = s.modifiers & p.word_right;
    if (coupled) {
        // A coupled pair stores no side, so the record fits whichever side is pressed. Its either
        // bit in the mask is already set by BuildRecord.
        if (left || right) r.state |= p.state_either;
    } else if (left && !right) {
        // An independent left Shift adds 0x28 to the state and 0x18 to the mask. Both side bits
        // enter the mask, so the side that is up counts too.
        r.state |= p.state_left | p.state_either;
        r.mask |= p.mask_left | p.mask_right;
    } else if (right && !left) {
        r.state |= p.state_right | p.state_either;
        r.mask |= p.mask_left | p.mask_right;
    } else if (left && right) {
        r.state |= p.state_either;
    }
    // A mappable side is a key of its own and must not count as a modifier, so the mask is left
    // with the other side. For Shift with only the left side mappable, a coupled mask of 0x1922
    // becomes 0x1912.
    if (mappable & p.mappable_left) {
        r.mask &= static_cast<std::uint16_t>(~(p.mask_either | p.mask_left));
        r.mask |= p.mask_right;
    }
    if (mappable & p.mappable_right) {
        r.mask &= static_cast<std::uint16_t>(~(p.mask_either | p.mask_right));
        r.mask |= p.mask_left;
    }
}

// The iterator type is a parameter so that one search serves both constant and editable lists. The
// first fitting record in list order wins, and the list's end means that none fits.
template <typename It, typename List>
It Find(List& records, const KeySelection& selection) {
    const bool extended = selection.key_flags & kExtendedKey;
    for (auto it = records.begin(); it != records.end(); ++it) {
        const MapRecord& r = *it;
        // Records without mask bit 0x2 are never matched. The comparison uses the on-screen key,
        // because one keypad key has two virtual-key codes depending on Num Lock.
        if (!(r.mask & 0x2) || r.key_number != selection.key) continue;
        if (IsKeypadCode(selection.key) && !extended) {
            // Keypad records for Num Lock on and off share a key number and differ in `keypad`, so
            // that mark has to agree with the selection. Extended navigation keys skip this test.
            if ((selection.modifiers & word::NumLock) ? !r.keypad : r.keypad) continue;
        }
        if (!PairFits(r, selection, kShift) || !PairFits(r, selection, kControl) ||
            !PairFits(r, selection, kAlt))
            continue;
        if (bool(r.state & 0x20000) != bool(selection.modifiers & word::AltGr)) continue;
        // The extended state counts only when mask bit 0x1000 is set; otherwise the record fits
        // both forms of the key.
        if (r.mask & 0x1000) {
            const bool r_extended = r.state & 0x10000;
            const bool control = selection.modifiers & (word::LeftControl | word::RightControl);
            // Control with Pause is let through because BuildRecord marks its record extended
            // although the selected key need not carry the flag.
            if (r_extended && !(extended || (selection.key == 19 && control))) continue;
            if (!r_extended && extended) continue;
        }
        return it;
    }
    return records.end();
}

// Writes the low byte first, whatever the byte order of the machine: 0x24 becomes 24 00 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::uint32_t ModifierFlags(const ModifierStates& s, std::uint8_t mappable) {
    std::uint32_t flags = 0;
    // Each side sets its own bit and its group's: 0x1001 is LeftShift | ShiftGroup. A mappable
    // side sets neither, since pressing it selects a key and does not modify one.
    if (s.left_shift && !(mappable & 0x02)) flags |= 0x1001;
    if (s.right_shift && !(mappable & 0x01)) flags |= 0x1002;
    if (s.left_control && !(mappable & 0x08)) flags |= 0x4010;
    if (s.right_control && !(mappable & 0x04)) flags |= 0x4020;
    if (s.left_alt && !(mappable & 0x20)) flags |= 0x2004;
    if (s.right_alt && !(mappable & 0x10)) flags |= 0x2008;
    if (s.num_lock) flags |= word::NumLock;
    if (s.alt_gr) flags |= word::AltGr;
    if (s.command) flags |= word::Command;
    return flags;
}

bool IsPlainModifierKey(int key, std::uint32_t key_flags, std::uint8_t mappable) {
    // Left keys are the plain codes, right keys carry the extended flag (as the keyboard reports).
    const bool right = key_flags & kExtendedKey;
    switch (key) {
        case 16:
            return !(mappable & (right ? 0x01 : 0x02));
        case 17:
            return !(mappable & (right ? 0x04 : 0x08));
        case 18:
            return !(mappable & (right ? 0x10 : 0x20));
        case 228:
            // Key 228 depends on its own key flag and not on the mappable byte.
            return key_flags & 0x800;
        default:
            return false;
    }
}

std::list<MapRecord>::iterator FindRecord(std::list<MapRecord>& records, const KeySelection& selection) {
    return Find<std::list<MapRecord>::iterator>(records, selection);
}

std::list<MapRecord>::const_iterator FindRecord(const std::list<MapRecord>& records,
                                                const KeySelection& selection) {
    return Find<std::list<MapRecord>::const_iterator>(records, selection);
}

MapRecord BuildRecord(const KeySelection& selection, const Coupling& coupling, std::uint8_t mappable,
                      bool pc_num_lock, std::vector<std::uint8_t> action) {
    MapRecord r;
    // The starting mask is 0x2, which Find requires, the either bits 0x20, 0x100 and 0x800 of
    // Shift, Control and Alt, and 0x1000, which makes the extended state count. ApplyPair then
    // adjusts the pair bits, so it has to run after this.
    r.mask = 0x1922;
    ApplyPair(selection, coupling.shift, mappable, kShift, r);
    ApplyPair(selection, coupling.control, mappable, kControl, r);
    if (selection.modifiers & word::AltGr) r.state |= 0x20000;
    ApplyPair(selection, coupling.alt, mappable, kAlt, r);
    const bool extended = selection.key_flags & kExtendedKey;
    if (extended) r.state |= 0x10000;
    const bool shift = selection.modifiers & (word::LeftShift | word::RightShift);
    const bool control = selection.modifiers & (word::LeftControl | word::RightControl);
    bool pause_extended = false;
    // The extended flag rules out the navigation block, whose codes IsKeypadCode also accepts.
    if (IsKeypadCode(selection.key) && !extended) {
        r.mask |= 0x2000;
        if (pc_num_lock) {
            r.state |= 0x40000;
            r.keypad = true;
        }
    }
    // Key 97 with Num Lock on and Shift up is stored as 97, and with Num Lock off as 35.
    r.virtual_key = KeyToVirtualKey(selection.key, pc_num_lock, shift, control, &pause_extended);
    // Control with Pause yields code 3, which Control with Scroll Lock yields too. The extended
    // bit lets VirtualKeyToKey turn it back into 19.
    if (pause_extended) r.state |= 0x10000;
    r.key_number = selection.key;
    r.action = std::move(action);
    return r;
}

// The item is always eight bytes: kind 2, four flag bytes, two key bytes and the end of the list.
// Flags 0x24 and key 0x0105 give 02 24 00 00 00 05 01 00.
std::vector<std::uint8_t> TerminalKeyAction(std::uint32_t modifier_flags, std::uint16_t key_number) {
    std::vector<std::uint8_t> a{2};
    Put32(a, modifier_flags);
    a.push_back(static_cast<std::uint8_t>(key_number & 0xFF));
    a.push_back(static_cast<std::uint8_t>(key_number >> 8));
    a.push_back(0);
    return a;
}

std::vector<std::uint8_t> StringAction(const std::string& text) {
    // Empty text gives no bytes at all, not even an end byte, which differs from the two zeros of
    // DisableAction.
    if (text.empty()) return {};
    std::vector<std::uint8_t> a;
    a.reserve(text.size() + 3);
    a.push_back(4);
    for (char c : text) a.push_back(static_cast<std::uint8_t>(c));
    // One zero ends the text and one ends the list: "AB" becomes 04 41 42 00 00.
    a.resize(a.size() + 2, 0);
    return a;
}

std::vector<std::uint8_t> DisableAction() {
    // The record's action list is the end byte alone; the second zero is the end of the file's
    // item list as the editor has always written it.
    return {0, 0};
}

std::vector<std::uint8_t> ToggleNumLockAction() {
    // Kind 5 with byte 1 is not among the special functions that AddRecord drops, so the record is
    // kept.
    return {5, 1, 0, 0};
}

std::vector<std::uint8_t> ActivateMapAction(const std::string& map_name) {
    std::vector<std::uint8_t> a;
    a.reserve(map_name.size() + 5);
    a.push_back(5);
    a.push_back(4);
    for (char c : map_name) a.push_back(static_cast<std::uint8_t>(c));
    // Three zeros follow the name: "A" becomes 05 04 41 00 00 00. An empty name still gives a
    // complete five-byte action.
    a.resize(a.size() + 3, 0);
    return a;
}

// Sides are lost here, as action flags have one bit for each modifier; flags other than the six
// side bits are ignored.
std::uint32_t RecordFlagsFromKeyboard(std::uint32_t keyboard_flags) {
    std::uint32_t flags = 0;
    if (keyboard_flags & (word::LeftShift | word::RightShift)) flags |= 0x04;
    if (keyboard_flags & (word::LeftControl | word::RightControl)) flags |= 0x20;
    if (keyboard_flags & (word::LeftAlt | word::RightAlt)) flags |= 0x40;
    return flags;
}

// A modifier comes back as its left side, so right Shift 0x0002 becomes 0x04 and returns as
// 0x0001. Group bits are not set.
std::uint32_t KeyboardFlagsFromRecord(std::uint32_t record_flags) {
    std::uint32_t flags = 0;
    if (record_flags & 0x04) flags |= word::LeftShift;
    if (record_flags & 0x20) flags |= word::LeftControl;
    if (record_flags & 0x40) flags |= word::LeftAlt;
    return flags;
}

}  // namespace keswin::kbmed
