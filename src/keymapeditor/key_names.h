#pragma once

#include <cstdint>
#include <string>

namespace keswin::kbmed {

struct MapRecord;

/// The key-name tables of the editor: which family of keyboard a key number belongs to.
enum class KeyFamily { Pc, Vt, Ibm3270, DataGeneral, Ibm5250, Wyse };

/// Modifier-word flags (also the selection's modifier flags).
namespace word {
inline constexpr std::uint32_t LeftShift = 0x0001, RightShift = 0x0002, LeftAlt = 0x0004, RightAlt = 0x0008,
                               LeftControl = 0x0010, RightControl = 0x0020, Command = 0x0080,
                               NumLock = 0x0200, AltGr = 0x0800, ShiftGroup = 0x1000, AltGroup = 0x2000,
                               ControlGroup = 0x4000;
}  // namespace word

/// Modifier combinations of a key-name table entry.
namespace combo {
inline constexpr int Shift = 1, Control = 2, Alt = 4, NumLock = 8, Extended = 16, AltGr = 32;
}  // namespace combo

/// The family whose keys a terminal kind's keyboard shows; kinds outside 1 to 7 have none (the PC
/// family stands in where a name is needed anyway).
KeyFamily FamilyOfTerminal(int terminal_kind);

/// The modifier words of `flags`, each followed by a space ("Left Shift Ctrl "). With a pair's
/// switch on, the pair's word stands alone whichever side is down.
std::string ModifierWords(std::uint32_t flags, bool shift_alone = false, bool control_alone = false,
                          bool alt_alone = false);

/// The name of a key of a family (may be empty). `pc_keyboard` is the editor's PC keyboard number,
/// which chooses the national overrides (5 French, 7 Spanish).
std::string KeyName(KeyFamily family, int pc_keyboard, int key, int combination);

/// What the editor knows of the map when it names a PC key.
struct NamingContext {
    int pc_keyboard = 1;           ///< the editor's PC keyboard number
    std::uint8_t layout_code = 3;  ///< header byte 183
    std::uint8_t mappable = 0;     ///< header byte 190
};

/// A record's PC key: modifier words and the key's name ("Left Shift F1"). The key is named by the
/// on-screen key that the record stands for, so keypad, Break and backslash keys keep their names.
std::string DescribeRecord(const MapRecord& record, const NamingContext& context);
/// The selected PC key of the editor window in the same form.
std::string DescribeSelection(int key, std::uint32_t key_flags, std::uint32_t modifiers,
                              const NamingContext& context);
/// The terminal key of a "Terminal key" action (summary lines): the words of its flags (0x04 Shift,
/// 0x20 Ctrl, 0x40 Alt) and its name.
std::string DescribeActionTerminalKey(int terminal_kind, int pc_keyboard, std::uint32_t action_flags,
                                      std::uint16_t key_number);
/// Whether a terminal key clicked on the terminal keyboard is described: the terminals' own
/// Control, Shift and Alt keys are not.
bool DescribesTerminalKey(int terminal_kind, int key_number);
/// The name of a terminal key clicked on the terminal keyboard with the keyboard's modifier flags;
/// empty for terminal kinds outside 1 to 7.
std::string TerminalKeyName(int terminal_kind, int pc_keyboard, std::uint32_t flags, int key_number,
                            std::string* words);

}  // namespace keswin::kbmed
