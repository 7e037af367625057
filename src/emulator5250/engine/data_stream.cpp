#include "emulator5250/engine/data_stream.h"

#include <algorithm>
#include <optional>

#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {

namespace {

constexpr std::uint16_t kRecordType = 0x12A0;
constexpr std::uint8_t kQueryClass = 0xD9;
constexpr std::uint8_t kQueryType = 0x70;

std::uint32_t ReadLe32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

int ReadLe16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutLe16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// EBCDIC of the digits and capital letters used by the query reply.
std::uint8_t EbcdicOf(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(0xF0 + (c - '0'));
    if (c >= 'A' && c <= 'I') return static_cast<std::uint8_t>(0xC1 + (c - 'A'));
    if (c >= 'J' && c <= 'R') return static_cast<std::uint8_t>(0xD1 + (c - 'J'));
    if (c >= 'S' && c <= 'Z') return static_cast<std::uint8_t>(0xE2 + (c - 'S'));
    return 0x40;
}

/// A byte of Write To Display that is neither an order nor the escape that ends the orders.
bool IsDataByte(std::uint8_t b) {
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

bool AidIncludesData(std::uint8_t aid_byte, const std::array<std::uint8_t, 3>& mask) {
    switch (aid_byte) {
        case 0x3F:
        case aid::kAutoEnter:
        case aid::kClear:
        case aid::kEnter:
        case aid::kRollDown:
        case aid::kRollUp:
            return true;
        default:
            break;
    }
    int key = 0;
    if (aid_byte >= 0x31 && aid_byte <= 0x3C) key = aid_byte - 0x30;
    if (aid_byte >= 0xB1 && aid_byte <= 0xBC) key = aid_byte - 0xB0 + 12;
    if (key == 0) return false;
    if (key >= 17) return !(mask[0] & (1u << (key - 17)));
    if (key >= 9) return !(mask[1] & (1u << (key - 9)));
    return !(mask[2] & (1u << (key - 1)));
}

int C5250DataStream::ProcessGdsRecord(std::span<const std::uint8_t> record) {
    // A record must hold its whole header; its header and reply lengths must lie inside it.
    if (record.size() < kGdsHeader) return 0;
    if (((record[2] << 8) | record[3]) != kRecordType || (record[4] & 0xF0) != 0) return 0;
    const std::size_t data_start = 6 + static_cast<std::size_t>(record[6]);
    if (data_start > record.size()) return 0;
    const std::uint8_t op = record[9];
    if (op > operation::kMessageLightOff || op == 7 || op == 9) return 0;
    auto data = record.subspan(data_start);
    if (record[8] & 0x80) {
        if (data.empty() || data[0] > data.size()) return 0;
        data = data.subspan(data[0]);
    }

    negative_responses_ = 0;
    auto& state = engine_.State();
    auto& ps = engine_.Space();
    bool answered = false;
    switch (op) {
        case operation::kInvite:
            state.invite = true;
            state.keyboard_state = kKeyboardUnlocked;
            engine_.SetIndicator(indicator::kKeyboardLocked, false);
            break;
        case operation::kPutGet:
            ps.pending_read = command::kReadMdtFields;
            ps.read_control_1 = ps.read_control_2 = 0;
            break;
        case operation::kSaveScreen:
            if (data.empty()) {
                const auto image = BuildSaveImage();
                SendGdsRecord(0, operation::kSaveScreen, image, true);
                answered = true;
            }
            break;
        case operation::kReadImmediate:
            if (data.empty()) {
                BuildReadReply(operation::kReadImmediate, 0, aid::kNone, {true, true, true, false});
                answered = true;
            }
            break;
        case operation::kReadScreen:
            if (engine_.AppcLink()) {
                std::vector<std::uint8_t> screen;
                for (int a = 0; a < ps.Size(); ++a) screen.push_back(ps.Character(a));
                SendGdsRecord(0, operation::kReadScreen, screen, true);
                answered = true;
            }
            break;
        case operation::kCancelInvite:
            state.invite = false;
            state.keyboard_state = kKeyboardLocked;
            engine_.SetIndicator(indicator::kKeyboardLocked, true);
            SendEmptyRecord(operation::kCancelInvite);
            break;
        case operation::kMessageLightOn:
            engine_.SetIndicator(indicator::kMessageWaiting, true);
            break;
        case operation::kMessageLightOff:
            engine_.SetIndicator(indicator::kMessageWaiting, false);
            break;
        default:
            break;
    }
    if (data.size() > 1 && !answered) ProcessCommands(op, data);
    if (op == operation::kOutputOnly && engine_.AppcLink()) SendEmptyRecord(operation::kOutputOnly);
    if (state.new_screen) {
        state.new_screen = false;
        engine_.Host().NewScreen();
    }
    engine_.Refresh();
    return negative_responses_ ? -1 : 0;
}

void C5250DataStream::ProcessCommands(std::uint8_t op, std::span<const std::uint8_t> data) {
    std::size_t pos = 0;
    while (pos + 1 < data.size() && data[pos] == command::kEscape) {
        const Step step = RunCommand(op, data.subspan(pos + 1));
        pos += 1 + step.consumed;
    }
    if (pos < data.size() && data[pos] != command::kEscape) SendNegativeResponse(sense::kNoEscape);
    if (!engine_.KeyboardLocked() && !engine_.State().type_ahead.empty())
        engine_.Keyboard().ProcessTypeAhead(nullptr, false);
    engine_.Refresh();
}

C5250DataStream::Step C5250DataStream::Fail(std::uint32_t sense_code, std::size_t consumed) {
    SendNegativeResponse(sense_code);
    return {consumed, false};
}

C5250DataStream::Step C5250DataStream::RunCommand(std::uint8_t op, std::span<const std::uint8_t> in) {
    auto& ps = engine_.Space();
    const std::uint8_t cmd = in[0];
    switch (cmd) {
        case command::kSaveScreen:
        case command::kSavePartialScreen: {
            const auto image = BuildSaveImage();
            SendGdsRecord(0, op, image, true);
            return {1, true};
        }
        case command::kWriteToDisplay:
            return WriteToDisplay(in);
        case command::kRestoreScreen:
        case command::kRestorePartialScreen:
            return RestoreScreen(in);
        case command::kClearUnitAlternate:
            return ClearUnitAlternate(in);
        case command::kWriteErrorCode:
            return WriteErrorCode(in);
        case command::kRoll:
            return Roll(in);
        case command::kClearUnit:
            if (engine_.State().alternate_mode) {
                engine_.RebuildSpace(kNormalColumns, kNormalRows);
                engine_.State().alternate_mode = false;
            } else {
                engine_.ClearScreen();
            }
            engine_.Space().pending_insert_cursor = -1;
            return {1, true};
        case command::kReadInputFields:
        case command::kReadMdtFields:
        case command::kReadMdtFieldsAlternate:
            if (in.size() < 3) return Fail(sense::kTooShort);
            ps.pending_read = cmd;
            ps.read_control_1 = in[1];
            ps.read_control_2 = in[2];
            return {3, true};
        case command::kClearFormatTable:
            ps.EmptyFormatTable();
            return {1, true};
        case command::kReadScreenImmediate: {
            std::vector<std::uint8_t> screen;
            screen.reserve(ps.Size());
            for (int a = 0; a < ps.Size(); ++a) screen.push_back(ps.Character(a));
            SendGdsRecord(0, op, screen, true, static_cast<std::uint8_t>(ps.RowOf(ps.cursor) + 1),
                          static_cast<std::uint8_t>(ps.ColumnOf(ps.cursor) + 1));
            return {1, true};
        }
        case command::kReadScreenExtended: {
            std::vector<std::uint8_t> screen;
            for (int a = 0; a < ps.Size(); ++a) {
                const auto& ext = ps.Extended(a);
                if (ext.primary_set) screen.insert(screen.end(), {0x10, 0x01, ext.primary_set});
                if (ext.colour_set) screen.insert(screen.end(), {0x10, 0x03, ext.colour_set});
                screen.push_back(ps.Character(a));
            }
            SendGdsRecord(0, op, screen, false);
            return {1, true};
        }
        case command::kReadImmediate:
            BuildReadReply(op, 0, aid::kNone, {true, true, true, false});
            return {1, true};
        case command::kReadImmediateAlternate:
            BuildReadReply(op, 0, aid::kNone, {true, false, true, true});
            return {1, true};
        case command::kWriteStructuredField:
            return WriteStructuredField(in);
        default:
            return {0, false};
    }
}

C5250DataStream::Step C5250DataStream::WriteToDisplay(std::span<const std::uint8_t> in) {
    if (in.size() < 3) return Fail(sense::kTooShort);
    // The host writes the screen that the system-request line lies on: the line closes first, so
    // that the fields written now are the ones that stay.
    engine_.LeaveSystemRequest();
    auto& ps = engine_.Space();
    ApplyControlCharacter1(in[1]);
    ps.write_address = 0;
    HostBytes orders(in.subspan(3));
    if (!ProcessOrders(orders, false)) return {3 + failed_at_, false};
    // The chain is checked once the whole screen is written: a chain names later fields.
    if (!ResequencingChainValid()) return Fail(sense::kResequencingChain, 3 + orders.Position());
    ApplyControlCharacter2(in[2]);
    return {3 + orders.Position(), true};
}

void C5250DataStream::ApplyControlCharacter1(std::uint8_t cc1) {
    const std::uint8_t bits = cc1 & 0xE0;
    if (bits == 0) return;
    engine_.Lock(true, -1, false, 0);
    engine_.State().pending_aid = 0;
    auto& ps = engine_.Space();
    auto& fields = ps.Fields();
    const auto reset = [&](bool all) {
        for (auto& f : fields)
            if (all || !f.Bypass()) f.format_word &= ~ffw::kModified;
    };
    const auto null = [&](bool only_modified) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!fields[i].Bypass() && (!only_modified || fields[i].Modified())) {
                for (int a = fields[i].start; a < fields[i].end; ++a) ps.PutCharacter(a, 0x00);
            }
    };
    switch (bits) {
        case 0x40:
            reset(false);
            break;
        case 0x60:
            reset(true);
            break;
        case 0x80:
            null(true);
            break;
        case 0xA0:
            reset(false);
            null(false);
            break;
        case 0xC0:
            null(true);
            reset(false);
            break;
        case 0xE0:
            reset(true);
            null(false);
            break;
        default:
            break;
    }
    ps.RecomputeModified();
}

void C5250DataStream::ApplyControlCharacter2(std::uint8_t cc2) {
    auto& state = engine_.State();
    if (!(cc2 & 0x40)) engine_.PlaceCursor();
    if (cc2 & 0x08) {
        state.new_screen = true;
        if (engine_.KeyboardLocked()) {
            state.pending_aid = 0;
            engine_.Unlock();
            if (cc2 & 0x40) engine_.PlaceCursor();
        }
    }
    if (cc2 & 0x04) engine_.Alarm();
    if (cc2 & 0x01)
        engine_.SetIndicator(indicator::kMessageWaiting, true);
    else if (cc2 & 0x02)
        engine_.SetIndicator(indicator::kMessageWaiting, false);
}

bool C5250DataStream::ResequencingChainValid() const {
    const auto& ps = engine_.Space();
    if (ps.resequence_start == 0) return true;
    const auto& fields = ps.Fields();
    const int count = static_cast<int>(fields.size());
    int index = ps.resequence_start - 1;
    if (index >= count) return false;
    for (int step = 0; step < count; ++step) {
        const auto next = fields[index].ControlArgument(fcw::kResequence);
        if (next) {
            if (*next == fcw::kEndOfChain) return true;
            if (*next == 0 || *next > count) return false;
            index = *next - 1;
        } else if (++index >= count) {
            return false;
        }
    }
    return false;
}

bool C5250DataStream::ProcessOrders(HostBytes& in, bool error_code) {
    auto& ps = engine_.Space();
    const auto fail = [&](std::uint32_t code, std::size_t at) {
        failed_at_ = at;
        SendNegativeResponse(code);
        return false;
    };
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
        if (b == command::kEscape) break;
        in.Next();
        int address = 0;
        switch (b) {
            case order::kStartOfHeader: {
                const auto length = in.Next();
                if (!length) return fail(sense::kTooShort, at);
                const auto header = in.Take(*length);
                if (!header) return fail(sense::kTooShort, at);
                ps.EmptyFormatTable();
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
                if (*length < 2 || *length > 5) return fail(sense::kTooShort, at);
                const auto types = in.Take(*length - 1);
                if (!types) return fail(sense::kTooShort, at);
                if (address < ps.write_address) return fail(sense::kAddressBeforeCurrent, at);
                bool characters = false, primary = false, colour = false;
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
                ps.write_address = std::min(address + 1, ps.Size() - 1);
                ps.order_flag = true;
                break;
            }
            case order::kTransparentData: {
                const auto length = in.NextWord();
                if (!length) return fail(sense::kTooShort, at);
                const auto bytes = in.Take(*length);
                if (!bytes) return fail(sense::kTooShort, at);
                if (ps.write_address + *length > ps.Size()) return fail(sense::kTransparentPastEnd, at);
                for (const std::uint8_t c : *bytes) {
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
                ps.pending_insert_cursor = address;
                engine_.MoveCursor(address, false);
                ps.write_address = address;
                ps.order_flag = true;
                break;
            case order::kStartField:
                if (!StartField(in)) {
                    failed_at_ = at;
                    return false;
                }
                break;
            default: {
                // Data: the byte and the data bytes that follow it go to the screen in one pass.
                const auto rest = in.Rest();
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
    const int minimum = ((*format_word >> 8) & 7) == shift::kSignedNumeric ? 2 : 1;
    if (*length < minimum) return SendNegativeResponse(sense::kFieldTooShort), false;
    if (start + *length > ps.Size()) return SendNegativeResponse(sense::kFieldPastEnd), false;
    auto& fields = ps.Fields();
    if (ps.FindField(start) < 0) {
        if (static_cast<int>(fields.size()) >= C5250PresentationSpace::kMaxFields)
            return SendNegativeResponse(sense::kFormatTableFull), false;
        fields.push_back({*format_word, start, start + *length, std::move(control_words)});
    }
    if (*format_word & ffw::kModified) ps.modified = true;
    ps.home = fields.front().start;
    ps.SetCell(at, static_cast<std::uint16_t>(0x0700 | *attribute));
    const std::uint16_t index = static_cast<std::uint16_t>((*attribute - 0x20) << 8);
    for (int a = start; a < start + *length; ++a)
        ps.SetCell(a, static_cast<std::uint16_t>(index | (ps.Cell(a) & 0xFF)));
    // A field that ends on the last cell has no closing attribute.
    if (start + *length < ps.Size()) ps.SetCell(start + *length, 0x0720);
    ps.written = true;
    ps.write_address = ps.Wrap(start);
    return true;
}

C5250DataStream::Step C5250DataStream::WriteErrorCode(std::span<const std::uint8_t> in) {
    if (in.size() < 2) return Fail(sense::kTooShort);
    auto& ps = engine_.Space();
    const bool in_system_request = engine_.State().system_request.active;
    engine_.Lock(true, indicator::kSystemWait, true, 0);
    if (!in_system_request) engine_.State().error_shown = true;
    HostBytes orders(in.subspan(1));
    if (orders.AtEnd() || *orders.Peek() == command::kEscape) return {1, true};
    const int saved_address = ps.write_address;
    if (*orders.Peek() == order::kInsertCursor) {
        HostBytes cursor(orders.Rest().subspan(0, std::min<std::size_t>(3, orders.Remaining())));
        if (!ProcessOrders(cursor, true)) return {1 + failed_at_, false};
        orders.Skip(3);
    }
    ps.write_address = ps.ErrorRow() * ps.Columns();
    const bool ok = ProcessOrders(orders, true);
    ps.write_address = saved_address;
    if (!ok) return {1 + failed_at_, false};
    return {1 + orders.Position(), true};
}

C5250DataStream::Step C5250DataStream::Roll(std::span<const std::uint8_t> in) {
    if (in.size() < 4) return Fail(sense::kTooShort);
    auto& ps = engine_.Space();
    const bool down = in[1] & 0x80;
    const int count = in[1] & 0x1F;
    const int top = in[2];
    const int bottom = in[3];
    if (top < 1 || bottom > ps.Rows() || top >= bottom || bottom - top < count)
        return Fail(sense::kRollParameters);
    if (count == 0) return {4, true};
    const int columns = ps.Columns();
    const auto copy_row = [&](int from, int to) {
        for (int c = 0; c < columns; ++c) {
            ps.SetCell((to - 1) * columns + c, ps.Cell((from - 1) * columns + c));
            ps.SetExtendedRaw((to - 1) * columns + c, ps.Extended((from - 1) * columns + c));
        }
    };
    if (!down) {
        for (int r = top; r <= bottom - count; ++r) copy_row(r + count, r);
    } else {
        for (int r = bottom; r >= top + count; --r) copy_row(r - count, r);
    }
    ps.MarkDirtyRange((top - 1) * columns, bottom * columns - 1);
    return {4, true};
}

C5250DataStream::Step C5250DataStream::ClearUnitAlternate(std::span<const std::uint8_t> in) {
    if (in.size() < 2) return Fail(sense::kTooShort);
    auto& ps = engine_.Space();
    if (in[1] == 0x00) {
        if (ps.Columns() != kAlternateColumns || ps.Rows() != kAlternateRows) {
            engine_.RebuildSpace(kAlternateColumns, kAlternateRows);
            engine_.State().alternate_mode = true;
        } else {
            engine_.ClearScreen();
        }
    } else if (in[1] == 0x80) {
        engine_.ClearScreen();
    } else {
        return Fail(sense::kClearUnitAlternateParameter);
    }
    return {2, true};
}

C5250DataStream::Step C5250DataStream::WriteStructuredField(std::span<const std::uint8_t> in) {
    if (in.size() < 4) return Fail(sense::kTooShort);
    const std::size_t length = (in[1] << 8) | in[2];
    if (length < 4 || length > in.size() - 1) return Fail(sense::kStructuredFieldLength);
    if (in[3] != kQueryClass) return Fail(sense::kStructuredFieldClass, length + 1);
    if (in[4] != kQueryType) return {1, true};
    SendQueryReply();
    return {length + 1, true};
}

void C5250DataStream::SendQueryReply() {
    std::vector<std::uint8_t> reply;
    const bool appc = engine_.AppcLink();
    if (!appc) reply = {0x00, 0x00, aid::kQueryReply};
    const std::size_t base = reply.size();
    reply.resize(base + 68, 0x00);
    const auto put = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), reply.begin() + base + at);
    };
    put(0, {0x00, 0x44, kQueryClass, kQueryType, 0x80, 0x00, 0x43, 0x04, 0x03, 0x10});
    put(26, {0x01});
    const auto& model = FindTerminalModel(engine_.Settings().oper_level);
    for (std::size_t i = 0; i < 4; ++i) reply[base + 27 + i] = EbcdicOf(model.device_type[i]);
    for (std::size_t i = 0; i < 3; ++i) reply[base + 31 + i] = EbcdicOf(model.model[i]);
    put(34, {0x82, 0xFF});
    put(41, {0x01});
    put(46, {0x21, 0x31, 0x46});
    SendGdsRecord(0, appc ? operation::kNoOperation : operation::kPutGet, reply, true, 0, 0, aid::kQueryReply,
                  true);
}

C5250DataStream::Step C5250DataStream::RestoreScreen(std::span<const std::uint8_t> in) {
    // `in` starts at the command byte, which is byte 1 of the saved image.
    if (in.size() < kSaveImageHeader - 1) return Fail(sense::kTooShort);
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
    for (int a = static_cast<int>(size) - 1, i = 0; a >= 0; --a, ++i) ps.PutCharacter(a, plane[i]);
    for (std::uint32_t i = 0; i < extended_count; ++i) {
        const int address = ReadLe16(extended, 4 * i + 2);
        if (extended[4 * i]) ps.SetPrimary(address, extended[4 * i]);
        if (extended[4 * i + 1]) ps.SetColour(address, extended[4 * i + 1]);
    }
    ps.write_address = static_cast<int>(write_address);
    ps.modified = word(42) != 0;
    ps.written = word(46) != 0;
    ps.order_flag = word(50) != 0;
    ps.MarkAllDirty();
    engine_.MoveCursor(static_cast<int>(cursor), false);
    engine_.Unlock();
    if (engine_.AppcLink()) SendEmptyRecord(operation::kRestoreScreen);
    return {pos + size + 4 * static_cast<std::size_t>(extended_count), true};
}

std::vector<std::uint8_t> C5250DataStream::BuildSaveImage() const {
    const auto& ps = engine_.Space();
    std::vector<std::uint8_t> image{command::kEscape, command::kRestoreScreen};
    PutLe32(image, kSaveImageMagic);
    PutLe32(image, static_cast<std::uint32_t>(ps.cursor));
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
    image.push_back(0);
    PutLe32(image, static_cast<std::uint32_t>(ps.pending_read));
    PutLe32(image, static_cast<std::uint32_t>(ps.read_control_1));
    PutLe32(image, static_cast<std::uint32_t>(ps.read_control_2));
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

std::vector<int> C5250DataStream::ReadOrder() const {
    const auto& ps = engine_.Space();
    const auto& fields = ps.Fields();
    const int count = static_cast<int>(fields.size());
    std::vector<int> order;
    if (ps.resequence_start == 0 || ps.resequence_start > count) {
        for (int i = 0; i < count; ++i) order.push_back(i);
        return order;
    }
    int index = ps.resequence_start - 1;
    for (int step = 0; step < count && index < count; ++step) {
        order.push_back(index);
        const auto next = fields[index].ControlArgument(fcw::kResequence);
        if (next && *next == fcw::kEndOfChain) break;
        index = next && *next >= 1 && *next <= count ? *next - 1 : index + 1;
    }
    return order;
}

void C5250DataStream::AppendFieldData(std::vector<std::uint8_t>& out, int index,
                                      const ReadReplyOptions& options) const {
    const auto& ps = engine_.Space();
    const auto segments = ps.Segments(index);
    const auto& first = ps.Fields()[segments.front()];
    if (!options.all_fields) {
        out.push_back(order::kSetBufferAddress);
        out.push_back(static_cast<std::uint8_t>(ps.RowOf(first.start) + 1));
        out.push_back(static_cast<std::uint8_t>(ps.ColumnOf(first.start) + 1));
    }
    auto cells = ps.FieldCells(index);
    const bool signed_numeric = first.Shift() == shift::kSignedNumeric;
    std::uint8_t sign = 0;
    if (signed_numeric && !cells.empty()) {
        sign = ps.Character(cells.back());
        cells.pop_back();
    }
    std::vector<std::uint8_t> characters;
    if (first.WordWrap()) {
        characters = ps.UnwrappedText(index);
    } else {
        for (const int a : cells) characters.push_back(ps.Character(a));
    }
    characters.resize(cells.size());
    std::vector<std::uint8_t> data;
    for (const std::uint8_t c : characters) {
        if (c != 0)
            data.push_back(c);
        else if (options.keep_nulls)
            data.push_back(0x00);
        else if (options.all_fields || engine_.Settings().null_handling)
            // Replies without addresses keep every position, or later fields would shift.
            data.push_back(0x40);
    }
    if (signed_numeric && sign == 0x60 && !data.empty()) data.back() = (data.back() & 0x0F) | 0xD0;
    if (options.keep_nulls)
        while (!data.empty() && data.back() == 0x00) data.pop_back();
    out.insert(out.end(), data.begin(), data.end());
}

void C5250DataStream::BuildReadReply(std::uint8_t op, std::uint16_t flags, std::uint8_t aid_byte,
                                     const ReadReplyOptions& options) {
    const auto& ps = engine_.Space();
    const bool appc = engine_.AppcLink();
    const auto row = static_cast<std::uint8_t>(ps.RowOf(ps.cursor) + 1);
    const auto column = static_cast<std::uint8_t>(ps.ColumnOf(ps.cursor) + 1);
    std::vector<std::uint8_t> data;
    bool aid_written = false;
    if (!(appc && options.immediate)) {
        data = {row, column, aid_byte};
        aid_written = true;
    }
    const bool position_only =
        !options.immediate && (aid_byte == aid::kPrint || aid_byte == aid::kRecordBackspace);
    if (options.include_fields && !position_only && (aid_written || options.immediate) &&
        (ps.modified || !options.all_fields) &&
        (options.immediate || AidIncludesData(aid_byte, ps.data_included))) {
        std::vector<bool> done(ps.Fields().size(), false);
        for (const int index : ReadOrder()) {
            const auto segments = ps.Segments(index);
            if (segments.empty() || done[segments.front()]) continue;
            for (int s : segments) done[s] = true;
            if (!options.all_fields && !ps.FieldModified(index)) continue;
            AppendFieldData(data, index, options);
        }
    }
    SendGdsRecord(flags, op, data, true, row, column, aid_byte);
}

void C5250DataStream::SendGdsRecord(std::uint16_t flags, std::uint8_t op, std::span<const std::uint8_t> data,
                                    bool carries_cursor, std::uint8_t row, std::uint8_t column,
                                    std::uint8_t aid_byte, bool keep_operation_code) {
    if (!engine_.State().sending_enabled) return;
    const bool appc = engine_.AppcLink();
    const bool extension = appc && carries_cursor;
    if (extension) flags |= gds_flag::kReplyExtension;
    if (carries_cursor && !keep_operation_code && (!appc || op == operation::kNoOperation))
        op = operation::kPutGet;
    std::vector<std::uint8_t> record{0,
                                     0,
                                     0x12,
                                     0xA0,
                                     0x00,
                                     0x00,
                                     0x04,
                                     static_cast<std::uint8_t>(flags >> 8),
                                     static_cast<std::uint8_t>(flags & 0xFF),
                                     op};
    if (extension) record.insert(record.end(), {0x06, row, column, aid_byte, 0x00, 0x00});
    record.insert(record.end(), data.begin(), data.end());
    // A record whose length does not fit its length field cannot be sent.
    if (record.size() > kMaxRecordLength) return;
    record[0] = static_cast<std::uint8_t>(record.size() >> 8);
    record[1] = static_cast<std::uint8_t>(record.size() & 0xFF);
    engine_.Host().SendData(record);
}

void C5250DataStream::SendNegativeResponse(std::uint32_t sense_code) {
    ++negative_responses_;
    const std::uint8_t data[4] = {
        static_cast<std::uint8_t>(sense_code >> 24), static_cast<std::uint8_t>(sense_code >> 16),
        static_cast<std::uint8_t>(sense_code >> 8), static_cast<std::uint8_t>(sense_code)};
    SendGdsRecord(gds_flag::kError, operation::kNoOperation, data);
}

void C5250DataStream::SendEmptyRecord(std::uint8_t op) {
    SendGdsRecord(0, op, {});
}

}  // namespace keswin::tn5250
