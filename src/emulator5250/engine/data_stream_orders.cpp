// C5250DataStream: the orders of Write To Display and Write Error Code.
#include "emulator5250/engine/data_stream.h"

#include <algorithm>
#include <optional>

#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {

namespace {

/// A byte of Write To Display that is neither an order nor the escape that ends the orders.
bool IsDataByte(std::uint8_t b) {
    // This list must hold each order that ProcessOrders handles. An order left out would be
    // written to the screen as text whenever it followed a data byte.
    switch (b) {
        case command::kEscape:
        case order::kStartOfHeader:
        case order::kRepeatToAddress:
        case order::kEraseToAddress:
        case order::kTransparentData:
        case order::kSetBufferAddress:
        case order::kWriteExtendedAttribute:
        case order::kInsertCursor:
        case order::kMoveCursor:
        case order::kStartField:
            return false;
        default:
            return true;
    }
}

}  // namespace

// Stops in front of an escape or at the end of the input. On failure the response has been sent
// and failed_at_ holds the offset of the order that failed; what earlier orders wrote stays on the
// screen. The error_code argument changes only how Insert Cursor behaves.
bool C5250DataStream::ProcessOrders(HostBytes& in, bool error_code) {
    auto& ps = engine_.Space();
    const auto fail = [&](std::uint32_t code, std::size_t at) {
        failed_at_ = at;
        SendNegativeResponse(code);
        return false;
    };
    // Turns a row and column that count from 1 into an address from 0: row 3, column 5 on 80
    // columns gives 2 * 80 + 4 = 164. It returns the sense code instead of sending it, so that
    // each order fails through the same path.
    const auto read_address = [&](std::size_t at, int& address) -> std::optional<std::uint32_t> {
        const auto row = in.Next();
        const auto column = in.Next();
        if (!row || !column) return sense::kTooShort;
        if (*row == 0 || *row > ps.Rows() || *column == 0 || *column > ps.Columns())
            return sense::kRowOrColumn;
        address = (*row - 1) * ps.Columns() + (*column - 1);
        (void)at;
        return std::nullopt;
    };
    while (!in.AtEnd()) {
        const std::size_t at = in.Position();
        const std::uint8_t b = *in.Peek();
        // The escape is only peeked at, because ProcessCommands must find it to start the next
        // command.
        if (b == command::kEscape) break;
        in.Next();
        int address = 0;
        switch (b) {
            case order::kStartOfHeader: {
                const auto length = in.Next();
                if (!length) return fail(sense::kTooShort, at);
                // The length does not count itself. Taking all bytes before the table is emptied
                // means that a truncated header changes nothing.
                const auto header = in.Take(*length);
                if (!header) return fail(sense::kTooShort, at);
                ps.EmptyFormatTable();
                // A header may stop early, and then this order stores no value for the parts it
                // lacks. A length of 3 gives just the resequencing start, 4 adds the error row,
                // and 7 adds the three mask bytes that AidIncludesData reads.
                if (header->size() >= 3) ps.resequence_start = (*header)[2];
                if (header->size() >= 4) ps.SetErrorRow((*header)[3]);
                if (header->size() >= 7) std::copy_n(header->begin() + 4, 3, ps.data_included.begin());
                ps.order_flag = true;
                break;
            }
            case order::kRepeatToAddress: {
                if (auto e = read_address(at, address)) return fail(*e, at);
                const auto c = in.Next();
                if (!c) return fail(sense::kTooShort, at);
                // The target cell is included, so a target equal to the current address writes one
                // character, and going from 100 to 104 writes five.
                if (address < ps.write_address) return fail(sense::kAddressBeforeCurrent, at);
                for (int a = ps.write_address; a <= address; ++a) ps.PutCharacter(a, *c);
                ps.write_address = ps.Wrap(address + 1);
                ps.order_flag = true;
                break;
            }
            case order::kEraseToAddress: {
                if (auto e = read_address(at, address)) return fail(*e, at);
                const auto length = in.Next();
                if (!length) return fail(sense::kTooShort, at);
                // This length counts itself, so 2 to 5 means one to four attribute types.
                if (*length < 2 || *length > 5) return fail(sense::kTooShort, at);
                const auto types = in.Take(*length - 1);
                if (!types) return fail(sense::kTooShort, at);
                if (address < ps.write_address) return fail(sense::kAddressBeforeCurrent, at);
                bool characters = false, primary = false, colour = false;
                // All types are checked before a cell is touched, so an invalid one late in the
                // list leaves the screen as it was. Types 0x02 and 0x05 are accepted but erase
                // nothing.
                for (const std::uint8_t t : *types) {
                    switch (t) {
                        case 0x00:
                            characters = true;
                            break;
                        case 0x01:
                            primary = true;
                            break;
                        case 0x03:
                            colour = true;
                            break;
                        case 0xFF:
                            characters = primary = colour = true;
                            break;
                        case 0x02:
                        case 0x05:
                            break;
                        default:
                            return fail(sense::kEraseAttributeType, at);
                    }
                }
                for (int a = ps.write_address; a <= address; ++a) {
                    if (characters) ps.PutCharacter(a, 0x00);
                    if (primary) ps.SetPrimary(a, 0);
                    if (colour) ps.SetColour(a, 0);
                }
                // Unlike Repeat To Address, this order does not wrap: after erasing up to the last
                // cell, the write address stays on that cell.
                ps.write_address = std::min(address + 1, ps.Size() - 1);
                ps.order_flag = true;
                break;
            }
            case order::kTransparentData: {
                const auto length = in.NextWord();
                if (!length) return fail(sense::kTooShort, at);
                const auto bytes = in.Take(*length);
                if (!bytes) return fail(sense::kTooShort, at);
                // Checked before the first write, so data that does not fit is refused as a whole.
                // On 1920 cells, five bytes from address 1915 just fit and six do not.
                if (ps.write_address + *length > ps.Size()) return fail(sense::kTransparentPastEnd, at);
                for (const std::uint8_t c : *bytes) {
                    // A 0xFF byte skips its cell: the old character stays and the address still
                    // moves on.
                    if (c != 0xFF) ps.PutCharacter(ps.write_address, c);
                    ps.write_address = ps.Wrap(ps.write_address + 1);
                }
                break;
            }
            case order::kSetBufferAddress:
                if (auto e = read_address(at, address)) return fail(*e, at);
                ps.write_address = address;
                ps.order_flag = true;
                break;
            case order::kWriteExtendedAttribute: {
                const auto type = in.Next();
                const auto value = in.Next();
                if (!type || !value) return fail(sense::kTooShort, at);
                // The attribute goes to the cell at the write address, which does not move, so the
                // next character lands on the same cell. Type 0x05 is accepted without effect.
                if (*type == 0x01)
                    ps.SetPrimary(ps.write_address, *value);
                else if (*type == 0x03)
                    ps.SetColour(ps.write_address, *value);
                else if (*type != 0x05)
                    return fail(sense::kInvalidAttribute, at);
                ps.order_flag = true;
                break;
            }
            case order::kInsertCursor:
                if (auto e = read_address(at, address)) return fail(*e, at);
                // In an error message the order moves the write address along with the cursor. In
                // Write To Display it leaves that address alone and records the position as home
                // and as the pending cursor.
                if (error_code) {
                    engine_.MoveCursor(address, false);
                    ps.write_address = address;
                } else {
                    ps.home = address;
                    ps.pending_insert_cursor = address;
                    engine_.MoveCursor(address, false);
                }
                ps.order_flag = true;
                break;
            case order::kMoveCursor:
                if (auto e = read_address(at, address)) return fail(*e, at);
                // Unlike Insert Cursor in Write To Display, this order moves the write address too
                // and does not change home.
                ps.pending_insert_cursor = address;
                engine_.MoveCursor(address, false);
                ps.write_address = address;
                ps.order_flag = true;
                break;
            case order::kStartField:
                if (!StartField(in)) {
                    // StartField has already sent the response, so only the offset is recorded;
                    // going through fail would send a second one.
                    failed_at_ = at;
                    return false;
                }
                break;
            default: {
                // Data: the byte and the data bytes that follow it go to the screen in one pass.
                const auto rest = in.Rest();
                // The byte b is already taken from the input, so the run counts only what follows
                // it, and only that count is skipped.
                std::size_t run = 0;
                while (run < rest.size() && IsDataByte(rest[run])) ++run;
                ps.WriteCharacter(b);
                ps.WriteCharacters(rest.first(run));
                in.Skip(run);
                ps.order_flag = false;
                break;
            }
        }
    }
    return true;
}

// Reads the whole order before it changes the space. The first byte of each leading word tells its
// kind: 0x40 to 0x7F is the format word, 0x80 to 0xBF a control word, and anything below 0x40 ends
// the words and must be the attribute. If several format words come, the last one counts.
bool C5250DataStream::StartField(HostBytes& in) {
    auto& ps = engine_.Space();
    std::optional<std::uint16_t> format_word;
    std::vector<std::uint16_t> control_words;
    while (in.Peek() && *in.Peek() >= 0x40) {
        const std::uint8_t first = *in.Peek();
        if (first >= 0xC0) return SendNegativeResponse(sense::kInvalidAttribute), false;
        const auto word = in.NextWord();
        if (!word) return SendNegativeResponse(sense::kTooShort), false;
        if (first < 0x80)
            format_word = static_cast<std::uint16_t>(*word);
        else
            control_words.push_back(static_cast<std::uint16_t>(*word));
    }
    const auto attribute = in.Next();
    if (!attribute) return SendNegativeResponse(sense::kTooShort), false;
    if (!C5250PresentationSpace::IsAttributeByte(*attribute))
        return SendNegativeResponse(sense::kInvalidAttribute), false;
    const auto length = in.NextWord();
    if (!length) return SendNegativeResponse(sense::kTooShort), false;

    // The attribute takes the current cell and the field's own cells begin one further on.
    const int at = ps.write_address;
    const int start = at + 1;
    ps.formatted = true;
    ps.order_flag = true;
    if (!format_word) {
        // Without a format word the field is output only: its attribute, and no table entry.
        ps.PutCharacter(at, *attribute);
        ps.write_address = ps.Wrap(at + 1);
        return true;
    }
    // A signed numeric field keeps its sign in the last cell, which AppendFieldData takes off
    // again, so it needs at least one more cell for a digit.
    const int minimum = ((*format_word >> 8) & 7) == shift::kSignedNumeric ? 2 : 1;
    if (*length < minimum) return SendNegativeResponse(sense::kFieldTooShort), false;
    if (start + *length > ps.Size()) return SendNegativeResponse(sense::kFieldPastEnd), false;
    auto& fields = ps.Fields();
    // If a field is already found at this start, no second entry is made: the stored format and
    // control words stay, while the attribute and cells below are still written. The table limit
    // therefore matters only for new fields.
    if (ps.FindField(start) < 0) {
        if (static_cast<int>(fields.size()) >= C5250PresentationSpace::kMaxFields)
            return SendNegativeResponse(sense::kFormatTableFull), false;
        fields.push_back({*format_word, start, start + *length, std::move(control_words)});
    }
    if (*format_word & ffw::kModified) ps.modified = true;
    ps.home = fields.front().start;
    // A cell holds an attribute index in its high byte and the character in its low byte.
    // Attribute 0x24 is stored as 0x0724 in its own cell and gives the field's cells index 0x04,
    // so a cell holding 0xC1 becomes 0x04C1. Characters already in the field are kept.
    ps.SetCell(at, static_cast<std::uint16_t>(0x0700 | *attribute));
    const std::uint16_t index = static_cast<std::uint16_t>((*attribute - 0x20) << 8);
    for (int a = start; a < start + *length; ++a)
        ps.SetCell(a, static_cast<std::uint16_t>(index | (ps.Cell(a) & 0xFF)));
    // A field that ends on the last cell has no closing attribute.
    if (start + *length < ps.Size()) ps.SetCell(start + *length, 0x0720);
    ps.written = true;
    // Writing goes on at the first cell of the field, so data that follows the order fills it.
    ps.write_address = ps.Wrap(start);
    return true;
}

}  // namespace keswin::tn5250
