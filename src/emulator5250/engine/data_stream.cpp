/*
 * Takes one complete record from the host apart and runs the commands in it against the
 * presentation space. ProcessGdsRecord checks the header, handles what the operation code alone
 * asks for, then passes the remaining data to ProcessCommands, which walks it escape by escape
 * through RunCommand. Each command handler gets the bytes from its command byte on and returns a
 * Step whose consumed count, without the escape, tells the loop where the next escape must lie.
 * Negative responses are counted during the walk and decide the final result. State set by one
 * command, such as pending_read and new_screen, outlives it and is used once the commands are done
 * or when a reply is built.
 */
#include "emulator5250/engine/data_stream.h"

#include <algorithm>

#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {

namespace {

// The same two bytes that SendGdsRecord puts at offsets 2 and 3 of each outgoing record.
constexpr std::uint16_t kRecordType = 0x12A0;
// SendQueryReply answers with this class and type pair from its own constants, so the two
// definitions must stay equal.
constexpr std::uint8_t kQueryClass = 0xD9;
constexpr std::uint8_t kQueryType = 0x70;

}  // namespace

// A record with a malformed header or an operation code outside the accepted set is dropped: the
// result is 0 and no negative response goes out. Codes 7 and 9 are gaps in the range and are
// dropped too.
int C5250DataStream::ProcessGdsRecord(std::span<const std::uint8_t> record) {
    // A record must hold its whole header; its header and reply lengths must lie inside it.
    if (record.size() < kGdsHeader) return 0;
    if (((record[2] << 8) | record[3]) != kRecordType || (record[4] & 0xF0) != 0) return 0;
    // Byte 6 holds the length of the header part that starts at offset 6. The usual value 4 gives
    // 6 + 4 = 10, which is kGdsHeader.
    const std::size_t data_start = 6 + static_cast<std::size_t>(record[6]);
    if (data_start > record.size()) return 0;
    const std::uint8_t op = record[9];
    if (op > operation::kMessageLightOff || op == 7 || op == 9) return 0;
    auto data = record.subspan(data_start);
    // This bit announces a header extension in front of the data. Its first byte is its length,
    // itself included, so a leading 0x06 skips six bytes.
    if (record[8] & 0x80) {
        if (data.empty() || data[0] > data.size()) return 0;
        data = data.subspan(data[0]);
    }

    // SendNegativeResponse raises this count wherever a failure is found, so it must start at zero
    // for each record or an old failure would turn the result into -1.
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
            // Set before the commands run, so that a read command in the same record can replace
            // this default read.
            ps.pending_read = command::kReadMdtFields;
            ps.read_control_1 = ps.read_control_2 = 0;
            break;
        case operation::kSaveScreen:
            // With no data the operation itself is the request and is answered here. With data,
            // the request comes as a command and RunCommand answers it.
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
    // A command needs at least an escape and a command byte, so a single byte is not run. The
    // answered flag keeps a request from being answered twice.
    if (data.size() > 1 && !answered) ProcessCommands(op, data);
    if (op == operation::kOutputOnly && engine_.AppcLink()) SendEmptyRecord(operation::kOutputOnly);
    // Control character 2 sets this flag while commands run. Handling it here gives the host one
    // notice per record, even if several Write To Display commands set it, and gives it after all
    // their writes.
    if (state.new_screen) {
        state.new_screen = false;
        engine_.Host().NewScreen();
    }
    engine_.Refresh();
    return negative_responses_ ? -1 : 0;
}

// The loop needs two bytes at pos, so RunCommand can read its command byte unchecked. A lone
// escape at the end is ignored without a response.
void C5250DataStream::ProcessCommands(std::uint8_t op, std::span<const std::uint8_t> data) {
    std::size_t pos = 0;
    while (pos + 1 < data.size() && data[pos] == command::kEscape) {
        const Step step = RunCommand(op, data.subspan(pos + 1));
        pos += 1 + step.consumed;
    }
    if (pos < data.size() && data[pos] != command::kEscape) SendNegativeResponse(sense::kNoEscape);
    // Typed-ahead keys are played only now, when all commands have run and have left the keyboard
    // unlocked; earlier they could land on a half-written screen.
    if (!engine_.KeyboardLocked() && !engine_.State().type_ahead.empty())
        engine_.Keyboard().ProcessTypeAhead(nullptr, false);
    engine_.Refresh();
}

// With the default of zero, consumed leaves the position on the command byte itself. A caller that
// knows where the faulty part ends passes a larger count.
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
            // Leaving alternate mode needs a space of the normal size, while otherwise clearing is
            // enough. The cursor reset below fetches the space again instead of using ps, which
            // was bound before the rebuild.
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
            // The read commands send nothing now. They store the command and its two control
            // bytes, and the reply is built later.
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
            // The cursor address counts from 0, the row and column on the wire from 1.
            SendGdsRecord(0, op, screen, true, static_cast<std::uint8_t>(ps.RowOf(ps.cursor) + 1),
                          static_cast<std::uint8_t>(ps.ColumnOf(ps.cursor) + 1));
            return {1, true};
        }
        case command::kReadScreenExtended: {
            std::vector<std::uint8_t> screen;
            for (int a = 0; a < ps.Size(); ++a) {
                const auto& ext = ps.Extended(a);
                // Each attribute that is set goes out as three bytes before its character, so a
                // cell with both takes seven bytes and a plain cell one.
                if (ext.primary_set) screen.insert(screen.end(), {0x10, 0x01, ext.primary_set});
                if (ext.colour_set) screen.insert(screen.end(), {0x10, 0x03, ext.colour_set});
                screen.push_back(ps.Character(a));
            }
            SendGdsRecord(0, op, screen, false);
            return {1, true};
        }
        case command::kReadImmediate:
            // This read returns all fields without addresses. The alternate form below returns
            // only modified fields, each with its address, and keeps embedded nulls.
            BuildReadReply(op, 0, aid::kNone, {true, true, true, false});
            return {1, true};
        case command::kReadImmediateAlternate:
            BuildReadReply(op, 0, aid::kNone, {true, false, true, true});
            return {1, true};
        case command::kWriteStructuredField:
            return WriteStructuredField(in);
        default:
            // An unknown command consumes nothing and sends nothing here. ProcessCommands then
            // stands on the command byte and answers it with kNoEscape, unless that byte is itself
            // an escape.
            return {0, false};
    }
}

C5250DataStream::Step C5250DataStream::WriteToDisplay(std::span<const std::uint8_t> in) {
    if (in.size() < 3) return Fail(sense::kTooShort);
    // The host writes the screen that the system-request line lies on: the line closes first, so
    // that the fields written now are the ones that stay.
    engine_.LeaveSystemRequest();
    auto& ps = engine_.Space();
    // Runs before the orders, so that it clears the fields already in the table and not those this
    // command is about to write.
    ApplyControlCharacter1(in[1]);
    ps.write_address = 0;
    HostBytes orders(in.subspan(3));
    // failed_at_ counts from the first order, so the command byte and the two control characters
    // are added. Control character 2 is not applied after a failure.
    if (!ProcessOrders(orders, false)) return {3 + failed_at_, false};
    // The chain is checked once the whole screen is written: a chain names later fields.
    if (!ResequencingChainValid()) return Fail(sense::kResequencingChain, 3 + orders.Position());
    ApplyControlCharacter2(in[2]);
    return {3 + orders.Position(), true};
}

void C5250DataStream::ApplyControlCharacter1(std::uint8_t cc1) {
    // Only the top three bits choose an action. When all are zero nothing happens, not even the
    // keyboard lock.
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
            // Nulling comes first because it picks fields by their modified flag, which the reset
            // then clears. In the reverse order nothing would be nulled.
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
    // BuildReadReply looks at the space's modified state before it adds fields, so that state must
    // follow the flags just cleared.
    ps.RecomputeModified();
}

void C5250DataStream::ApplyControlCharacter2(std::uint8_t cc2) {
    auto& state = engine_.State();
    // Bit 0x40 holds the cursor where it is unless this command unlocks the keyboard. So 0x08
    // places it once here, 0x48 places it only after an unlock, and 0x40 alone leaves it.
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
    // If both bits are set, switching the light on wins.
    if (cc2 & 0x01)
        engine_.SetIndicator(indicator::kMessageWaiting, true);
    else if (cc2 & 0x02)
        engine_.SetIndicator(indicator::kMessageWaiting, false);
}

// Field numbers in the chain count from 1, and a start of 0 means no chain. A field without a
// resequencing word leads to the next one in the table. With three fields, start 2 and links 2 to
// 3, 3 to 1 and 1 to the end mark, the third step finds the end. If field 1 led back to 2, the
// steps would run out and the chain would be refused.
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

C5250DataStream::Step C5250DataStream::WriteErrorCode(std::span<const std::uint8_t> in) {
    if (in.size() < 2) return Fail(sense::kTooShort);
    auto& ps = engine_.Space();
    const bool in_system_request = engine_.State().system_request.active;
    engine_.Lock(true, indicator::kSystemWait, true, 0);
    if (!in_system_request) engine_.State().error_shown = true;
    HostBytes orders(in.subspan(1));
    // Without orders the command only locks the keyboard and marks the error.
    if (orders.AtEnd() || *orders.Peek() == command::kEscape) return {1, true};
    const int saved_address = ps.write_address;
    // A leading Insert Cursor runs apart from the rest because, in error mode, it also moves the
    // write address. The error row is set afterwards, so the message text still starts there.
    if (*orders.Peek() == order::kInsertCursor) {
        HostBytes cursor(orders.Rest().subspan(0, std::min<std::size_t>(3, orders.Remaining())));
        if (!ProcessOrders(cursor, true)) return {1 + failed_at_, false};
        orders.Skip(3);
    }
    ps.write_address = ps.ErrorRow() * ps.Columns();
    const bool ok = ProcessOrders(orders, true);
    // The error text must not move the point where normal writing goes on, so the address is put
    // back even after a failure.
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
    // Rows count from 1 and both ends belong to the area. The count may not exceed the distance
    // between them, so at least one row has a source.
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
    // The copy direction keeps rows from being overwritten before they are read. With top 3,
    // bottom 10 and count 2, rolling up copies rows 5 to 10 onto 3 to 8, and rows 9 and 10 keep
    // their content.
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
    // 0x00 asks for the alternate size and rebuilds the space only if it has another size; 0x80
    // clears the screen at its present size.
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
    // The length counts its own two bytes but not the command byte. Together the two limits prove
    // at least five bytes in the span, so reading in[4] below is in range.
    if (length < 4 || length > in.size() - 1) return Fail(sense::kStructuredFieldLength);
    // The whole field is consumed, so a command that follows it can still run.
    if (in[3] != kQueryClass) return Fail(sense::kStructuredFieldClass, length + 1);
    if (in[4] != kQueryType) return {1, true};
    SendQueryReply();
    return {length + 1, true};
}

}  // namespace keswin::tn5250
