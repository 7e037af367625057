#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keymapeditor/editor_texts.h"
#include "keymapeditor/record_converter.h"

namespace keswin::kbmed {

/// Terminal kinds the editor is started with: 1, 5 and 6 the VT family, 2 Data General, 3 IBM 3270,
/// 4 IBM 5250, 7 WYSE.
enum TerminalKind : int {
    kVt = 1,
    kDataGeneral = 2,
    kIbm3270 = 3,
    kIbm5250 = 4,
    kAnsi = 5,
    kSco = 6,
    kWyse = 7
};

/// The terminal family byte (header offset 189) written for a terminal kind.
std::uint8_t TerminalFamilyByte(int terminal_kind);

/// One key record of the map being edited: the fixed fields, its own action list, the on-screen
/// key it stands for, and the summary's deletion mark.
struct MapRecord {
    std::uint16_t mask = 0;
    std::uint16_t character = 0;
    std::uint16_t virtual_key = 0;
    std::uint32_t state = 0;
    std::uint8_t scan_code = 0;
    std::vector<std::uint8_t> action;
    int key_number = 0;  ///< the on-screen PC key
    bool keypad = false;
    bool marked = false;

    std::uint16_t Length() const { return static_cast<std::uint16_t>(13 + action.size()); }
};

/// The coupling of the three modifier pairs (header byte 191 inverted: a pair is coupled when its
/// independence bit is clear).
struct Coupling {
    bool shift = true, control = true, alt = true;
};

/// The map being edited: the 256-byte header, the records in file order and the embedded macro
/// text. Owned by the editor window; read and written here, with no window of its own. Failures
/// are the text ids of the messages that the window shows.
class KbdMap {
public:
    KbdMap();

    /// A new empty map: name empty, label "KbdMap", layout 3, locks left as they are, the family byte
    /// of `terminal_kind`.
    void Reset(int terminal_kind);

    /// Reads a map file. On failure the map is left as it was and the text id of the message is
    /// returned: 4329 (cannot be read, or shorter than a header), 4330 (not a valid map: a bad
    /// header, a macro text longer than the file holds, or a record or text that runs past its end).
    /// `older_format` tells whether the file was of the older format (header byte 194 = 0).
    /// Records are converted as they are added (`context`); an older-format map's own macro text
    /// goes through the converter as a whole.
    std::optional<unsigned> Read(const std::filesystem::path& path, const ConversionContext& context,
                                 bool* older_format);
    /// Takes the session's default map (header half and records, then its macro text): map name
    /// and label cleared.
    void TakeDefault(std::span<const std::uint8_t> block, std::string macro_text,
                     const ConversionContext& context);

    /// Writes the map to `path` through a file beside it and one rename; with `keep_backup` the
    /// previous file is first copied to the ".bak" name. On any failure nothing is replaced and
    /// 4507 is returned.
    std::optional<unsigned> Write(const std::filesystem::path& path, int terminal_kind, bool keep_backup);
    /// The bytes of the whole file as `Write` would store them; nothing when the macro text is too
    /// long for the 16-bit length field.
    std::optional<std::vector<std::uint8_t>> Serialize(int terminal_kind) const;

    std::array<std::uint8_t, 256>& header() { return header_; }
    const std::array<std::uint8_t, 256>& header() const { return header_; }
    std::list<MapRecord>& records() { return records_; }
    const std::list<MapRecord>& records() const { return records_; }
    std::string& macro_text() { return macro_text_; }
    const std::string& macro_text() const { return macro_text_; }
    Coupling& coupling() { return coupling_; }
    const Coupling& coupling() const { return coupling_; }

    std::string Name() const;
    void SetName(const std::string& name);
    std::uint8_t PcLayoutCode() const { return header_[183]; }
    std::uint8_t MappableModifiers() const { return header_[190]; }

    /// Adds a record read from a file or made by the editor: special functions 2 and 3 alone are
    /// dropped; others go through the conversion of older actions and are appended.
    void AddRecord(MapRecord record, const ConversionContext& context);

    /// The macro text is still in the older script language (the converter was missing or failed):
    /// the map is then saved with the older-format marker, so that a later read converts it.
    bool text_unconverted() const { return text_unconverted_; }

private:
    std::optional<unsigned> LoadRecords(std::span<const std::uint8_t> records,
                                        const ConversionContext& context);
    void CouplingFromHeader();

    bool text_unconverted_ = false;

    std::array<std::uint8_t, 256> header_{};
    std::list<MapRecord> records_;
    std::string macro_text_;
    Coupling coupling_;
};

/// Translation between on-screen PC key numbers and the virtual-key codes of records.
/// `num_lock` and `shift`: the PC Num Lock mode and whether a Shift key is down; `control` whether a
/// Control key is down. `extended` is set for Pause with Control.
std::uint16_t KeyToVirtualKey(int key, bool num_lock, bool shift, bool control, bool* extended);
/// The on-screen key of a record's virtual-key code, and whether it is a keypad key with Num Lock.
int VirtualKeyToKey(std::uint16_t virtual_key, std::uint32_t state, bool* keypad);

/// Whether the key is one of the 22 keypad codes (digits, point, and their navigation twins).
bool IsKeypadCode(int key);

}  // namespace keswin::kbmed
