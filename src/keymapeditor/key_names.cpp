/*
 * Builds the readable names of PC and terminal keys from key numbers and modifier bits. Each
 * describing function first reduces its own form of modifier flags to a combo value, then KeyName
 * looks up the key and that value in the table of the keyboard family. Modifier words are made
 * separately by ModifierWords or from the action flags, since some table entries already depend on
 * the modifiers. PC keys go through NamePcKey, which applies layout remaps and side names before
 * the lookup.
 */
#include "keymapeditor/key_names.h"

#include <span>
#include <string_view>

#include "keymapeditor/editor_texts.h"
#include "keymapeditor/kbd_map.h"

namespace keswin::kbmed {

namespace {

// An entry applies to one key with one exact set of combo bits; 0 marks the plain name used as a
// fallback. The order of entries matters, because KeyName scans from the front and treats the
// first entry of some PC keys specially.
struct KeyNameEntry {
    std::int16_t key;
    std::int16_t combination;
    std::string_view name;
};

#include "keymapeditor/key_name_tables.inc"

struct KeyRemap {
    std::uint8_t layout_code;
    int key, combination, new_key, new_combination;
};
// With layout code 2, key 106 without modifiers is named as key 44 with Alt.
constexpr KeyRemap kRemaps[] = {{2, 106, 0, 44, combo::Alt}};

std::span<const KeyNameEntry> FamilyTable(KeyFamily family) {
    switch (family) {
        case KeyFamily::Pc:
            return kPcNames;
        case KeyFamily::Vt:
            return kVtNames;
        case KeyFamily::Ibm3270:
            return k3270Names;
        case KeyFamily::DataGeneral:
            return kDgNames;
        case KeyFamily::Ibm5250:
            return k5250Names;
        case KeyFamily::Wyse:
            return kWyseNames;
    }
    // Reached only by a value outside the enumeration; the empty table then leads to an empty
    // name.
    return {};
}

// The PC keys whose first table entry is passed over (their plain entries lie further on, or none).
bool PassedOver(int key) {
    return key == 19 || (key >= 124 && key <= 127) || (key >= 227 && key <= 229);
}

struct Pair {
    std::uint32_t left, right;
    const UiText& word;
};

int CombinationOfSelection(int key, std::uint32_t key_flags, std::uint32_t modifiers) {
    int combination = 0;
    // Either side or the group bit is enough, because table entries do not tell left from right.
    if (modifiers & (word::LeftShift | word::RightShift | word::ShiftGroup)) combination |= combo::Shift;
    if (modifiers & (word::LeftControl | word::RightControl | word::ControlGroup))
        combination |= combo::Control;
    if (modifiers & (word::LeftAlt | word::RightAlt | word::AltGroup)) combination |= combo::Alt;
    if (modifiers & word::AltGr) combination |= combo::AltGr;
    if (modifiers & word::NumLock) combination |= combo::NumLock;
    // Enter is the only key whose extended flag takes part in the lookup, which lets the keypad
    // Enter have its own name.
    if (key == 13 && (key_flags & 0x8000)) combination |= combo::Extended;
    return combination;
}

std::string SideName(int key, std::uint8_t mappable) {
    // A mappable Shift, Control or Alt key is a key of its own: its side goes before its name.
    struct Row {
        int key;
        std::uint8_t left, right;
    };
    constexpr Row kRows[] = {{16, 0x02, 0x01}, {17, 0x08, 0x04}, {18, 0x20, 0x10}};
    for (const Row& row : kRows) {
        // Keys other than 16, 17 and 18 match no row and get no side. With `mappable` 0x04, key 17
        // gets the word for right.
        if (row.key != key) continue;
        if (mappable & row.left) return Text(t::Left) + " ";
        if (mappable & row.right) return Text(t::Right) + " ";
    }
    return {};
}

std::string NamePcKey(int key, int combination, const NamingContext& context) {
    for (const KeyRemap& remap : kRemaps) {
        // The combination has to match as a whole, so key 106 with Shift keeps its own number. The
        // side name is then chosen for the key after remapping.
        if (remap.layout_code == context.layout_code && remap.key == key &&
            remap.combination == combination) {
            key = remap.new_key;
            combination = remap.new_combination;
        }
    }
    return SideName(key, context.mappable) + KeyName(KeyFamily::Pc, context.pc_keyboard, key, combination);
}

}  // namespace

KeyFamily FamilyOfTerminal(int terminal_kind) {
    switch (terminal_kind) {
        case kVt:
        case kAnsi:
        case kSco:
            return KeyFamily::Vt;
        case kDataGeneral:
            return KeyFamily::DataGeneral;
        case kIbm3270:
            return KeyFamily::Ibm3270;
        case kIbm5250:
            return KeyFamily::Ibm5250;
        case kWyse:
            return KeyFamily::Wyse;
        default:
            return KeyFamily::Pc;
    }
}

// Words come out in a fixed order: AltGr, Command, Shift, Control, Alt. Flags 0x0031 hold left
// Shift and both Control sides, giving "Left Shift Ctrl " in English. Num Lock and the group bits
// produce no word.
std::string ModifierWords(std::uint32_t flags, bool shift_alone, bool control_alone, bool alt_alone) {
    std::string out;
    if (flags & word::AltGr) out += "AltGR ";
    if (flags & word::Command) out += Text(t::Command) + " ";
    const Pair pairs[] = {{word::LeftShift, word::RightShift, t::Shift},
                          {word::LeftControl, word::RightControl, t::Ctrl},
                          {word::LeftAlt, word::RightAlt, t::Alt}};
    // The order must match that of `pairs`, since one index serves both arrays.
    const bool alone[] = {shift_alone, control_alone, alt_alone};
    for (int i = 0; i < 3; ++i) {
        const bool left = flags & pairs[i].left, right = flags & pairs[i].right;
        const std::string name = Text(pairs[i].word);
        // Both sides down read as the bare word, even without the switch; DescribeRecord relies on
        // this to show a record that accepts either side.
        if (alone[i] || (left && right)) {
            if (left || right) out += name + " ";
        } else if (left) {
            out += Text(t::Left) + " " + name + " ";
        } else if (right) {
            out += Text(t::Right) + " " + name + " ";
        }
    }
    return out;
}

// The lookup goes from the national table, to an entry with the exact combination, to the plain
// entry, to an empty string. Callers therefore have to cope with an empty name.
std::string KeyName(KeyFamily family, int pc_keyboard, int key, int combination) {
    const bool has_override = family == KeyFamily::Pc || family == KeyFamily::Ibm5250;
    if (has_override && (pc_keyboard == 5 || pc_keyboard == 7)) {
        // Keyboard 7 uses one table for both families that have overrides, while keyboard 5 has a
        // table for each.
        std::span<const KeyNameEntry> table = kLayout7;
        if (pc_keyboard == 5)
            table = family == KeyFamily::Pc ? std::span<const KeyNameEntry>(kPcLayout5)
                                            : std::span<const KeyNameEntry>(k5250Layout5);
        // An override matches on the key alone, so its name is returned whatever the modifiers
        // are. Keys missing from the table go on to the family table.
        for (const KeyNameEntry& entry : table)
            if (entry.key == key) return std::string(entry.name);
    }
    // For PC keys Num Lock displaces the other modifiers: Shift with Num Lock, 1 | 8, is looked up
    // as 8.
    if (family == KeyFamily::Pc && (combination & combo::NumLock)) combination = combo::NumLock;
    bool passed = false;
    std::string_view plain;
    bool have_plain = false;
    for (const KeyNameEntry& entry : FamilyTable(family)) {
        if (entry.key != key) continue;
        // Only the first entry of such a key is skipped; `passed` lets its later entries take part
        // as usual.
        if (family == KeyFamily::Pc && PassedOver(key) && !passed) {
            passed = true;
            continue;
        }
        // An exact match ends the search even when a plain entry was met earlier, so a plain entry
        // may stand before the specific ones.
        if (entry.combination == combination) return std::string(entry.name);
        // When the search falls back, PC keys take the first plain entry left after skipping,
        // while for the other families a later plain entry replaces an earlier one.
        if (entry.combination == 0 && (family != KeyFamily::Pc || !have_plain)) {
            plain = entry.name;
            have_plain = true;
        }
    }
    return std::string(plain);
}

std::string DescribeRecord(const MapRecord& record, const NamingContext& context) {
    const std::uint32_t state = record.state;
    int combination = 0;
    // Each pair has three state bits, left, right and either. 0x38 is 0x8 | 0x10 | 0x20, and the
    // Control and Alt masks are built the same way.
    if (state & 0x38) combination |= combo::Shift;
    if (state & 0x380) combination |= combo::Control;
    if (state & 0x1C00) combination |= combo::Alt;
    if (state & 0x20000) combination |= combo::AltGr;
    if (state & 0x40000) combination |= combo::NumLock;
    // A record whose on-screen key was never set is named by its virtual-key code instead.
    const int key = record.key_number ? record.key_number : record.virtual_key;
    if (key == 13 && (state & 0x10000)) combination |= combo::Extended;
    const std::string name = NamePcKey(key, combination, context);

    struct PairBits {
        std::uint16_t mask_left, mask_right, mask_either;
        std::uint32_t state_left, state_right, state_either;
        std::uint32_t word_left, word_right;
    };
    // Mask and state bits agree only for Shift. Control's left bit is 0x40 in the mask but 0x80 in
    // the state, so the two sets cannot be interchanged.
    constexpr PairBits kPairs[] = {
        {0x0008, 0x0010, 0x0020, 0x8, 0x10, 0x20, word::LeftShift, word::RightShift},
        {0x0040, 0x0080, 0x0100, 0x80, 0x100, 0x200, word::LeftControl, word::RightControl},
        {0x0200, 0x0400, 0x0800, 0x400, 0x800, 0x1000, word::LeftAlt, word::RightAlt},
    };
    std::uint32_t words = 0;
    for (const PairBits& p : kPairs) {
        const bool left = record.mask & p.mask_left, right = record.mask & p.mask_right,
                   either = record.mask & p.mask_either;
        // The mask decides which state bits count. A coupled Shift has mask 0x20 and state 0x20,
        // so both word bits are set and "Shift" appears without a side.
        if (either && !left) {
            if (state & p.state_either) words |= p.word_left | p.word_right;
        } else if (left && !right && !either) {
            if (state & p.state_left) words |= p.word_left;
        } else if (right && !left && !either) {
            if (state & p.state_right) words |= p.word_right;
        } else {
            // This branch takes independent pairs. Left Shift made by BuildRecord has mask bits
            // 0x38 and state bits 0x28: the left mask bit rules out the first branch, and state
            // bit 0x8 gives "Left Shift".
            if (state & p.state_left) words |= p.word_left;
            if (state & p.state_right) words |= p.word_right;
        }
    }
    if (state & 0x20000) words |= word::AltGr;
    return ModifierWords(words) + name;
}

std::string DescribeSelection(int key, std::uint32_t key_flags, std::uint32_t modifiers,
                              const NamingContext& context) {
    const std::string name = NamePcKey(key, CombinationOfSelection(key, key_flags, modifiers), context);
    // The group bits count towards the key's name through the combination, but are cut off here
    // because words are made from the side bits.
    return ModifierWords(modifiers & 0x0FFF & ~word::NumLock) + name;
}

std::string DescribeActionTerminalKey(int terminal_kind, int pc_keyboard, std::uint32_t action_flags,
                                      std::uint16_t key_number) {
    int combination = 0;
    std::string words;
    // Action flags have their own layout and know no sides: 0x24 gives the words for Shift and
    // Ctrl, and combination 3.
    if (action_flags & 0x04) {
        combination |= combo::Shift;
        words += Text(t::Shift) + " ";
    }
    if (action_flags & 0x20) {
        combination |= combo::Control;
        words += Text(t::Ctrl) + " ";
    }
    if (action_flags & 0x40) {
        combination |= combo::Alt;
        words += Text(t::Alt) + " ";
    }
    return words + KeyName(FamilyOfTerminal(terminal_kind), pc_keyboard, key_number, combination);
}

bool DescribesTerminalKey(int terminal_kind, int key_number) {
    struct Silent {
        int kinds_mask;  ///< bit n: terminal kind n
        int key;
    };
    constexpr int kVtDg = 1 << kVt | 1 << kDataGeneral | 1 << kAnsi | 1 << kSco;
    constexpr int kIbm = 1 << kIbm3270 | 1 << kIbm5250;
    // The same number can be silent on one terminal and described on another: 57 is left out for
    // WYSE only.
    constexpr Silent kSilent[] = {{kVtDg, 72}, {kVtDg, 74},      {kVtDg, 75},      {kVtDg, 76},
                                  {kVtDg, 77}, {1 << kWyse, 57}, {1 << kWyse, 59}, {1 << kWyse, 67},
                                  {kIbm, 114}, {kIbm, 116},      {kIbm, 118},      {kIbm, 120}};
    // The kind is used as a shift count below, so values that would not fit a 32-bit int are
    // answered first, as described.
    if (terminal_kind < 0 || terminal_kind > 30) return true;
    for (const Silent& silent : kSilent)
        if ((silent.kinds_mask & (1 << terminal_kind)) && silent.key == key_number) return false;
    return true;
}

std::string TerminalKeyName(int terminal_kind, int pc_keyboard, std::uint32_t flags, int key_number,
                            std::string* words) {
    // For these kinds `words` is left untouched as well, so the caller's string keeps its earlier
    // content.
    if (terminal_kind < 1 || terminal_kind > 7) return {};
    int combination = 0;
    if (flags & (word::LeftShift | word::RightShift)) combination |= combo::Shift;
    if (flags & (word::LeftAlt | word::RightAlt)) combination |= combo::Alt;
    if (flags & (word::LeftControl | word::RightControl)) combination |= combo::Control;
    // 0x003F keeps the six side bits and drops Command and AltGr. With all switches on, right
    // Shift reads simply as "Shift". The words are handed back apart from the name, and replace
    // what the string held.
    if (words) *words = ModifierWords(flags & 0x003F, true, true, true);
    return KeyName(FamilyOfTerminal(terminal_kind), pc_keyboard, key_number, combination);
}

}  // namespace keswin::kbmed
