#pragma once

#include <cstdint>
#include <list>
#include <span>

#include "keymapeditor/kbd_map.h"

namespace keswin::kbmed {

/// The PC key chosen on the editor's PC keyboard: its number, key flags (0x8000 extended) and the
/// modifier flags of the key-name words (with the group bits 0x1000, 0x2000, 0x4000).
struct KeySelection {
    int key = 0;
    std::uint32_t key_flags = 0;
    std::uint32_t modifiers = 0;
};

/// The ten modifier states of a PC keyboard report, in report order.
struct ModifierStates {
    bool left_shift = false, right_shift = false, left_control = false, right_control = false;
    bool left_alt = false, right_alt = false, num_lock = false, caps_lock = false, alt_gr = false,
         command = false;
};

/// The modifier flags of a selection from a state report. A modifier key configured as mappable
/// (header byte 190) is a key of its own and gives no bit.
std::uint32_t ModifierFlags(const ModifierStates& states, std::uint8_t mappable);

/// Whether a reported key is a modifier that only changes the modifier flags (not mappable).
bool IsPlainModifierKey(int key, std::uint32_t key_flags, std::uint8_t mappable);

/// The record that the session would use for the selected key (first match in list order).
std::list<MapRecord>::iterator FindRecord(std::list<MapRecord>& records, const KeySelection& selection);
std::list<MapRecord>::const_iterator FindRecord(const std::list<MapRecord>& records,
                                                const KeySelection& selection);

/// A record for the selected key with the given action, as the editor maps it: match mask and key
/// state from the coupling and mappable settings, the virtual-key code translated from the key.
MapRecord BuildRecord(const KeySelection& selection, const Coupling& coupling, std::uint8_t mappable,
                      bool pc_num_lock, std::vector<std::uint8_t> action);

/// Action lists of the editor's choices.
std::vector<std::uint8_t> TerminalKeyAction(std::uint32_t modifier_flags, std::uint16_t key_number);
std::vector<std::uint8_t> StringAction(const std::string& text);
std::vector<std::uint8_t> DisableAction();
std::vector<std::uint8_t> ToggleNumLockAction();
std::vector<std::uint8_t> ActivateMapAction(const std::string& map_name);

/// The on-screen keyboard reports terminal-key modifiers as Shift 0x1 and Alt 0x4 (and Control
/// 0x10); records store Shift 0x04, Control 0x20 and Alt 0x40.
std::uint32_t RecordFlagsFromKeyboard(std::uint32_t keyboard_flags);
std::uint32_t KeyboardFlagsFromRecord(std::uint32_t record_flags);

}  // namespace keswin::kbmed
