#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace keswin::kbo {

// Layout of a keyboard map file (".kbo"): a 256-byte header, key records, an end mark of two zero
// bytes, and the embedded macro text, whose length the header gives. Little-endian.
inline constexpr std::size_t kHeaderSize = 256;
inline constexpr std::size_t kHeaderHalf = 128;  ///< the part of the header that sessions keep
inline constexpr std::size_t kNameOffset = 128, kNameSize = 33;
inline constexpr std::size_t kLabelOffset = 161, kLabelSize = 22;
inline constexpr std::size_t kKeyboardTypeOffset = 183;
inline constexpr std::size_t kNumLockOffset = 185, kCapsLockOffset = 186;
inline constexpr std::size_t kTerminalFamilyOffset = 189, kModifierKeysOffset = 190,
                             kIndependenceOffset = 191;
inline constexpr std::size_t kTextLengthOffset = 192, kFormatOffset = 194;
inline constexpr std::size_t kRecordFixedSize = 13;  ///< length, mask, character, key, state, scan code
inline constexpr std::size_t kMinRecordSize = kRecordFixedSize + 1;
inline constexpr std::size_t kMaxTextLength = 0xFFFF;

/// Lock condition bytes at load: 0 off, 1 on, 255 leave as it is.
inline constexpr std::uint8_t kLockOff = 0, kLockOn = 1, kLockLeave = 255;

/// One key record as it stands in the file; the action bytes lie inside the record.
struct RecordView {
    std::size_t offset = 0;  ///< from the first record
    std::uint16_t length = 0;
    std::uint16_t mask = 0;
    std::uint16_t character = 0;
    std::uint16_t virtual_key = 0;
    std::uint32_t state = 0;
    std::uint8_t scan_code = 0;
    std::span<const std::uint8_t> action;
};

/// Walks the records of `records` (the bytes from the first record on) in order. The walk ends at
/// the end mark, at a record shorter than a fixed part and one action byte, and at a record that
/// would run past the bytes given; nothing outside `records` is read.
std::vector<RecordView> WalkRecords(std::span<const std::uint8_t> records);

/// Walks the records as `WalkRecords` does and says whether the walk was cut short by a record
/// that runs past the bytes given (a damaged file rather than an end).
bool RecordsOverrun(std::span<const std::uint8_t> records);

/// One item of an action list, read by layout. Texts are the bytes up to their terminator; for the
/// kinds with a nested list (5, 6, 8, 9, 10) `nested` holds the nested items and `text` the first
/// text among them (for kind 5 with code 4, the map name).
struct ActionItem {
    std::uint8_t kind = 0;
    std::uint8_t byte = 0;             ///< kind 1: the character; kind 5: the function code
    std::uint32_t modifier_flags = 0;  ///< kind 2
    std::uint16_t number = 0;          ///< kind 2: terminal key number; kind 3: key code
    std::string text;                  ///< kinds 4 and 7: the text; nested kinds: the first text
    struct Nested {
        std::uint8_t kind;
        std::string text;  ///< kind 4: the text; kind 1: its one character
    };
    std::vector<Nested> nested;
};

/// The items of an action list up to its end: a kind byte 0, the end of the bytes, or a kind byte
/// of 11 and above (`*unknown_kind` is then set). Nothing when an item runs past the bytes or a text
/// has no terminator inside them.
std::optional<std::vector<ActionItem>> ParseActionList(std::span<const std::uint8_t> action,
                                                       bool* unknown_kind = nullptr);

/// Why a file was refused.
enum class ReadError { CannotOpen, ShortHeader, TextDoesNotFit };

/// A keyboard map file in memory, read through a bounded reader. Shared by the session's keyboard
/// map engine and the keyboard map editor: the engine keeps the header half and the record bytes,
/// the editor the records one by one.
struct KeymapFile {
    std::array<std::uint8_t, kHeaderSize> header{};
    std::vector<std::uint8_t> records;  ///< every byte between the header and the macro text
    std::string macro_text;             ///< code page 1252 bytes, no terminator

    /// Refuses bytes shorter than a header and a text length that does not fit behind it.
    static std::optional<KeymapFile> Parse(std::span<const std::uint8_t> bytes, ReadError* error = nullptr);
    static std::optional<KeymapFile> Read(const std::filesystem::path& path, ReadError* error = nullptr);

    std::uint16_t TextLength() const;
    std::uint8_t Byte(std::size_t offset) const { return header[offset]; }
    /// The editor's test of a header: a known keyboard layout code and lock bytes 0, 1 or 255.
    bool HeaderValid() const;
    std::vector<RecordView> Records() const { return WalkRecords(records); }
    /// The header half followed by the record bytes and an end mark, as the session keeps a map.
    std::vector<std::uint8_t> SessionBlock() const;
    /// The whole file; the text length in the header is set from the text. Nothing when the text is
    /// longer than the 16-bit length field can say.
    std::optional<std::vector<std::uint8_t>> Serialize() const;
};

/// Replaces the embedded macro text of the map file at `path` and keeps everything before it. The
/// file is rewritten beside itself and renamed, so that a failure leaves it whole. Errors: the file
/// cannot be read or is not a map file, the text is longer than 65535 bytes, or the write failed.
std::error_code ReplaceMacroText(const std::filesystem::path& path, std::string_view text);

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset);

}  // namespace keswin::kbo
