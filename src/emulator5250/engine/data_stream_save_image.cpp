// C5250DataStream: the saved screen image of Save Screen and Restore Screen.
#include "emulator5250/engine/data_stream.h"

#include <algorithm>

#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {

namespace {

// Builds the value lowest byte first, so 80 07 00 00 gives 0x780 = 1920. Each byte is widened to
// 32 unsigned bits before its shift, because a byte of 0x80 or more shifted by 24 as an int would
// run into the sign bit. There is no bounds check, so callers compare the size first.
std::uint32_t ReadLe32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The result is 0 to 65535 and never negative, so the casts to unsigned in RestoreScreen's range
// checks keep its value.
int ReadLe16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Keeps the low 16 bits, low byte first: address 1919 (0x77F) becomes 7F 07.
void PutLe16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

}  // namespace

// Reads the layout that BuildSaveImage writes: header, field records, character plane, extended
// attributes. A new check belongs above the RebuildSpace call, which discards the old screen.
C5250DataStream::Step C5250DataStream::RestoreScreen(std::span<const std::uint8_t> in) {
    // `in` starts at the command byte, which is byte 1 of the saved image.
    if (in.size() < kSaveImageHeader - 1) return Fail(sense::kTooShort);
    // Offsets count from the escape byte that BuildSaveImage writes first. `in` lacks that byte,
    // hence the minus one: word(2), the magic, is read at in[1].
    const auto word = [&](std::size_t image_offset) { return ReadLe32(in, image_offset - 1); };
    if (word(2) != kSaveImageMagic) return Fail(sense::kTooShort);
    const std::uint32_t size = word(14), columns = word(18), rows = word(22);
    const bool normal = columns == kNormalColumns && rows == kNormalRows;
    const bool alternate = columns == kAlternateColumns && rows == kAlternateRows;
    if ((!normal && !alternate) || size != columns * rows) return Fail(sense::kTooShort);
    const std::uint32_t cursor = word(6), write_address = word(30), home = word(58);
    const std::uint32_t pending_read = word(66), extended_count = word(78), field_count = word(82);
    if (cursor >= size || write_address >= size || home >= size) return Fail(sense::kTooShort);
    if (pending_read != 0 && pending_read != command::kReadInputFields &&
        pending_read != command::kReadMdtFields && pending_read != command::kReadMdtFieldsAlternate)
        return Fail(sense::kTooShort);
    // Both counts come from the image, so they are bounded before they drive the loops and the
    // size sum below. BuildSaveImage writes at most one extended entry per cell.
    if (field_count > C5250PresentationSpace::kMaxFields || extended_count > size)
        return Fail(sense::kTooShort);

    // Check the whole image before anything changes.
    std::vector<FormatTableEntry> fields;
    std::size_t pos = kSaveImageHeader - 1;
    for (std::uint32_t i = 0; i < field_count; ++i) {
        if (in.size() < pos + 8) return Fail(sense::kTooShort);
        FormatTableEntry f;
        f.format_word = static_cast<std::uint16_t>(ReadLe16(in, pos));
        f.start = ReadLe16(in, pos + 2);
        f.end = ReadLe16(in, pos + 4);
        // Zero here means that no list follows; otherwise further control words run up to a
        // closing zero. A field without control words takes 8 bytes, one with two takes 8 + 2 + 2
        // = 12.
        const int first = ReadLe16(in, pos + 6);
        pos += 8;
        if (f.start > f.end || static_cast<std::uint32_t>(f.end) > size) return Fail(sense::kTooShort);
        if (first != 0) {
            f.control_words.push_back(static_cast<std::uint16_t>(first));
            for (;;) {
                if (in.size() < pos + 2) return Fail(sense::kTooShort);
                const int next = ReadLe16(in, pos);
                pos += 2;
                if (next == 0) break;
                f.control_words.push_back(static_cast<std::uint16_t>(next));
            }
        }
        fields.push_back(std::move(f));
    }
    if (in.size() < pos + size + 4 * static_cast<std::size_t>(extended_count)) return Fail(sense::kTooShort);
    const auto plane = in.subspan(pos, size);
    const auto extended = in.subspan(pos + size, 4 * static_cast<std::size_t>(extended_count));
    for (std::uint32_t i = 0; i < extended_count; ++i)
        if (static_cast<std::uint32_t>(ReadLe16(extended, 4 * i + 2)) >= size) return Fail(sense::kTooShort);

    // Replaces the presentation space and clears it, cursor and write address included, so `ps` is
    // taken and the saved values are put back only after this call.
    engine_.RebuildSpace(static_cast<int>(columns), static_cast<int>(rows));
    engine_.State().alternate_mode = alternate;
    auto& ps = engine_.Space();
    ps.words[0] = static_cast<int>(word(26));
    ps.formatted = word(34) != 0;
    ps.words[1] = static_cast<int>(word(38));
    ps.words[2] = static_cast<int>(word(54));
    ps.home = static_cast<int>(home);
    std::copy_n(in.begin() + 61, 3, ps.data_included.begin());
    ps.pending_read = static_cast<int>(pending_read);
    ps.read_control_1 = static_cast<int>(word(70) & 0xFF);
    ps.read_control_2 = static_cast<int>(word(74) & 0xFF);
    ps.Fields() = std::move(fields);
    // The plane holds the last cell first: with 1920 cells, plane[0] goes to address 1919 and
    // plane[1919] to address 0.
    for (int a = static_cast<int>(size) - 1, i = 0; a >= 0; --a, ++i) ps.PutCharacter(a, plane[i]);
    for (std::uint32_t i = 0; i < extended_count; ++i) {
        const int address = ReadLe16(extended, 4 * i + 2);
        // A zero byte means that this attribute was not set at the address; an entry may carry
        // just one of the two.
        if (extended[4 * i]) ps.SetPrimary(address, extended[4 * i]);
        if (extended[4 * i + 1]) ps.SetColour(address, extended[4 * i + 1]);
    }
    ps.write_address = static_cast<int>(write_address);
    ps.modified = word(42) != 0;
    ps.written = word(46) != 0;
    ps.order_flag = word(50) != 0;
    ps.MarkAllDirty();
    // Needs the fields and characters in place, since MoveCursor looks up the field at the cursor
    // and may change the attribute byte before it for a highlight.
    engine_.MoveCursor(static_cast<int>(cursor), false);
    engine_.Unlock();
    if (engine_.AppcLink()) SendEmptyRecord(operation::kRestoreScreen);
    return {pos + size + 4 * static_cast<std::size_t>(extended_count), true};
}

// The order and width of the values here fix the offsets that RestoreScreen reads. After the two
// lead bytes the magic is at 2, the cursor at 6 and the size at 14; a value added or dropped moves
// everything behind it.
std::vector<std::uint8_t> C5250DataStream::BuildSaveImage() const {
    const auto& ps = engine_.Space();
    std::vector<std::uint8_t> image{command::kEscape, command::kRestoreScreen};
    PutLe32(image, kSaveImageMagic);
    PutLe32(image, static_cast<std::uint32_t>(ps.cursor));
    // RestoreScreen does not read this word at offset 10, but the offsets after it count on its
    // four bytes.
    PutLe32(image, static_cast<std::uint32_t>(ps.FindInputField(ps.cursor)));
    PutLe32(image, static_cast<std::uint32_t>(ps.Size()));
    PutLe32(image, static_cast<std::uint32_t>(ps.Columns()));
    PutLe32(image, static_cast<std::uint32_t>(ps.Rows()));
    PutLe32(image, static_cast<std::uint32_t>(ps.words[0]));
    PutLe32(image, static_cast<std::uint32_t>(ps.write_address));
    PutLe32(image, ps.formatted ? 1 : 0);
    PutLe32(image, static_cast<std::uint32_t>(ps.words[1]));
    PutLe32(image, ps.modified ? 1 : 0);
    PutLe32(image, ps.written ? 1 : 0);
    PutLe32(image, ps.order_flag ? 1 : 0);
    PutLe32(image, static_cast<std::uint32_t>(ps.words[2]));
    PutLe32(image, static_cast<std::uint32_t>(ps.home));
    image.insert(image.end(), ps.data_included.begin(), ps.data_included.end());
    // Pads the three bytes before it to four, so that the pending read starts at 62 + 3 + 1 = 66.
    image.push_back(0);
    PutLe32(image, static_cast<std::uint32_t>(ps.pending_read));
    PutLe32(image, static_cast<std::uint32_t>(ps.read_control_1));
    PutLe32(image, static_cast<std::uint32_t>(ps.read_control_2));
    // The count precedes the entries, so the cells are walked twice. Both walks must use the same
    // condition, or the count would not match the entries written at the end.
    std::uint32_t extended_count = 0;
    for (int a = 0; a < ps.Size(); ++a)
        if (ps.Extended(a).primary_set || ps.Extended(a).colour_set) ++extended_count;
    PutLe32(image, extended_count);
    PutLe32(image, static_cast<std::uint32_t>(ps.Fields().size()));
    for (const auto& f : ps.Fields()) {
        PutLe16(image, f.format_word);
        PutLe16(image, f.start);
        PutLe16(image, f.end);
        PutLe16(image, f.control_words.empty() ? 0 : f.control_words.front());
        // Further control words follow the record, closed by a zero word, only when the
        // record's own is not zero.
        if (!f.control_words.empty() && f.control_words.front() != 0) {
            for (std::size_t i = 1; i < f.control_words.size(); ++i)
                if (f.control_words[i] != 0) PutLe16(image, f.control_words[i]);
            PutLe16(image, 0);
        }
    }
    for (int a = ps.Size() - 1; a >= 0; --a) image.push_back(ps.Character(a));
    for (int a = 0; a < ps.Size(); ++a) {
        const auto& ext = ps.Extended(a);
        if (!ext.primary_set && !ext.colour_set) continue;
        image.push_back(ext.primary_set);
        image.push_back(ext.colour_set);
        PutLe16(image, a);
    }
    return image;
}

}  // namespace keswin::tn5250
