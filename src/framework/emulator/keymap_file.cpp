#include "framework/emulator/keymap_file.h"

#include <algorithm>

#include "platform/files.h"

namespace keswin::kbo {

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) return 0;
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

std::vector<RecordView> WalkRecords(std::span<const std::uint8_t> records) {
    std::vector<RecordView> out;
    std::size_t offset = 0;
    while (offset + 2 <= records.size()) {
        const std::uint16_t length = ReadU16(records, offset);
        if (length < kMinRecordSize || offset + length > records.size()) break;
        RecordView view;
        view.offset = offset;
        view.length = length;
        view.mask = ReadU16(records, offset + 2);
        view.character = ReadU16(records, offset + 4);
        view.virtual_key = ReadU16(records, offset + 6);
        view.state = ReadU32(records, offset + 8);
        view.scan_code = records[offset + 12];
        view.action = records.subspan(offset + kRecordFixedSize, length - kRecordFixedSize);
        out.push_back(view);
        offset += length;
    }
    return out;
}

bool RecordsOverrun(std::span<const std::uint8_t> records) {
    std::size_t offset = 0;
    while (offset + 2 <= records.size()) {
        const std::uint16_t length = ReadU16(records, offset);
        if (length < kMinRecordSize) return false;
        if (offset + length > records.size()) return true;
        offset += length;
    }
    return false;
}

namespace {

// Reads the text that starts at `offset` up to its terminator; false when there is none.
bool ReadText(std::span<const std::uint8_t> bytes, std::size_t& offset, std::string& out) {
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(offset, bytes.size()));
    const auto end = std::find(from, bytes.end(), std::uint8_t{0});
    if (end == bytes.end()) return false;
    out.assign(from, end);
    offset = static_cast<std::size_t>(end - bytes.begin()) + 1;
    return true;
}

// A nested list: items of kind 1 (one byte) and kind 4 (a text), ended by a zero byte.
bool ReadNested(std::span<const std::uint8_t> bytes, std::size_t& offset, ActionItem& item) {
    while (true) {
        if (offset >= bytes.size()) return false;
        const std::uint8_t kind = bytes[offset++];
        if (kind == 0) return true;
        ActionItem::Nested nested{kind, {}};
        if (kind == 1) {
            if (offset >= bytes.size()) return false;
            nested.text.assign(1, static_cast<char>(bytes[offset++]));
        } else if (kind == 4) {
            if (!ReadText(bytes, offset, nested.text)) return false;
            if (item.text.empty()) item.text = nested.text;
        } else {
            return false;
        }
        item.nested.push_back(std::move(nested));
    }
}

}  // namespace

std::optional<std::vector<ActionItem>> ParseActionList(std::span<const std::uint8_t> action,
                                                       bool* unknown_kind) {
    if (unknown_kind) *unknown_kind = false;
    std::vector<ActionItem> items;
    std::size_t offset = 0;
    while (offset < action.size()) {
        ActionItem item;
        item.kind = action[offset++];
        if (item.kind == 0) break;
        if (item.kind >= 11) {
            if (unknown_kind) *unknown_kind = true;
            break;
        }
        const std::size_t left = action.size() - offset;
        switch (item.kind) {
            case 1:
                if (left < 1) return std::nullopt;
                item.byte = action[offset++];
                break;
            case 2:
                if (left < 6) return std::nullopt;
                item.modifier_flags = ReadU32(action, offset);
                item.number = ReadU16(action, offset + 4);
                offset += 6;
                break;
            case 3:
                if (left < 2) return std::nullopt;
                item.number = ReadU16(action, offset);
                offset += 2;
                break;
            case 4:
            case 7:
                if (!ReadText(action, offset, item.text)) return std::nullopt;
                break;
            case 5:
                if (left < 1) return std::nullopt;
                item.byte = action[offset++];
                if (item.byte == 4) {
                    // The map name stands in place of the nested items.
                    if (!ReadText(action, offset, item.text)) return std::nullopt;
                    if (offset >= action.size() || action[offset] != 0) return std::nullopt;
                    ++offset;
                } else if (!ReadNested(action, offset, item)) {
                    return std::nullopt;
                }
                break;
            default:  // 6, 8, 9, 10: a nested list
                if (!ReadNested(action, offset, item)) return std::nullopt;
                break;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<KeymapFile> KeymapFile::Parse(std::span<const std::uint8_t> bytes, ReadError* error) {
    auto fail = [error](ReadError e) {
        if (error) *error = e;
        return std::nullopt;
    };
    if (bytes.size() < kHeaderSize) return fail(ReadError::ShortHeader);
    KeymapFile file;
    std::copy_n(bytes.begin(), kHeaderSize, file.header.begin());
    const std::size_t text_length = file.TextLength();
    if (text_length > bytes.size() - kHeaderSize) return fail(ReadError::TextDoesNotFit);
    const std::size_t record_bytes = bytes.size() - kHeaderSize - text_length;
    file.records.assign(bytes.begin() + kHeaderSize, bytes.begin() + kHeaderSize + record_bytes);
    file.macro_text.assign(reinterpret_cast<const char*>(bytes.data()) + kHeaderSize + record_bytes,
                           text_length);
    return file;
}

std::optional<KeymapFile> KeymapFile::Read(const std::filesystem::path& path, ReadError* error) {
    const auto bytes = files::ReadFile(path);
    if (!bytes) {
        if (error) *error = ReadError::CannotOpen;
        return std::nullopt;
    }
    return Parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), error);
}

std::uint16_t KeymapFile::TextLength() const {
    return ReadU16(header, kTextLengthOffset);
}

bool KeymapFile::HeaderValid() const {
    const std::uint8_t layout = header[kKeyboardTypeOffset];
    const bool layout_ok = (layout >= 1 && layout <= 5) || (layout >= 7 && layout <= 9) || layout == 255;
    auto lock_ok = [](std::uint8_t b) { return b == kLockOff || b == kLockOn || b == kLockLeave; };
    return layout_ok && lock_ok(header[kNumLockOffset]) && lock_ok(header[kCapsLockOffset]);
}

std::vector<std::uint8_t> KeymapFile::SessionBlock() const {
    std::vector<std::uint8_t> block(header.begin() + kHeaderHalf, header.end());
    block.insert(block.end(), records.begin(), records.end());
    // Room for the end mark, whatever the file held.
    block.push_back(0);
    block.push_back(0);
    return block;
}

std::optional<std::vector<std::uint8_t>> KeymapFile::Serialize() const {
    if (macro_text.size() > kMaxTextLength) return std::nullopt;
    std::vector<std::uint8_t> out(header.begin(), header.end());
    out[kTextLengthOffset] = static_cast<std::uint8_t>(macro_text.size() & 0xFF);
    out[kTextLengthOffset + 1] = static_cast<std::uint8_t>(macro_text.size() >> 8);
    out.insert(out.end(), records.begin(), records.end());
    out.insert(out.end(), macro_text.begin(), macro_text.end());
    return out;
}

std::error_code ReplaceMacroText(const std::filesystem::path& path, std::string_view text) {
    if (text.size() > kMaxTextLength) return std::make_error_code(std::errc::value_too_large);
    std::error_code error;
    const auto bytes = files::ReadFile(path, &error);
    if (!bytes) return error ? error : std::make_error_code(std::errc::io_error);
    auto file =
        KeymapFile::Parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!file) return std::make_error_code(std::errc::invalid_argument);
    file->macro_text.assign(text);
    const auto out = file->Serialize();
    if (!out) return std::make_error_code(std::errc::value_too_large);
    return files::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(out->data()), out->size()));
}

}  // namespace keswin::kbo
