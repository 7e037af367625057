/*
 * Takes a Write Structured Field record apart into length-prefixed fields and carries them out one
 * after another on the engine's shared state. ProcessStructuredFields cuts off a field and hands
 * it, length bytes included, to this class's handler for its identifier, so handlers find the
 * identifier at offset 2 and their operands from offset 3. A query runs from ReadPartition through
 * one of the Build methods, which let AppendReply collect the answers in one buffer for a single
 * SendReply. Erase/Reset, Set Reply Mode and Create Partition change screen or partition state and
 * return nothing, while Read Partition and Outbound 3270DS can end the walk with a nonzero result.
 */
#include "emulator3270/engine/structured_fields.h"

#include <algorithm>
#include <array>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/sense.h"
#include "framework/ibmhost/host_bytes.h"

namespace keswin::tn3270 {
namespace {

// Structured field identifiers.
namespace sfid {
constexpr std::uint8_t kResetPartition = 0x00;
constexpr std::uint8_t kReadPartition = 0x01;
constexpr std::uint8_t kEraseReset = 0x03;
constexpr std::uint8_t kLoadProgrammedSymbols = 0x06;
constexpr std::uint8_t kSetReplyMode = 0x09;
constexpr std::uint8_t kSetWindowOrigin = 0x0B;
constexpr std::uint8_t kCreatePartition = 0x0C;
constexpr std::uint8_t kDestroyPartition = 0x0D;
constexpr std::uint8_t kActivatePartition = 0x0E;
constexpr std::uint8_t kSkipped0F = 0x0F;
constexpr std::uint8_t kSkipped10 = 0x10;
constexpr std::uint8_t kOutbound3270Ds = 0x40;
constexpr std::uint8_t kScsData = 0x41;
constexpr std::uint8_t kSelectFormatGroup = 0x4A;
constexpr std::uint8_t kPresentAbsoluteFormat = 0x4B;
constexpr std::uint8_t kPresentRelativeFormat = 0x4C;
constexpr std::uint8_t kFileTransfer = 0xD0;
}  // namespace sfid

namespace check {
constexpr int kBadLength = 0x403;
// Takes the place of kBadLength when the state has sna_link set; bad_length makes that choice.
constexpr int kBadLengthSna = 0x759;
constexpr int kNotSupported = 0x471;
constexpr int kBadPartition = 0x761;
constexpr int kBadReadType = 0x771;
constexpr int kUnknownField = 0x756;
constexpr int kMissingOperand = 0x404;
}  // namespace check

constexpr std::uint8_t kQuery = 0x02;
constexpr std::uint8_t kQueryList = 0x03;
// Tested as a bit in byte 5 of a Query List field. When it is set, the codes behind it are ignored
// and the full Query reply goes out.
constexpr std::uint8_t kQueryAll = 0x80;
constexpr std::uint8_t kAllPartitions = 0xFF;
constexpr std::uint8_t kStructuredFieldAid = 0x88;
// Compared with the whole flags byte, unlike kQueryAll of the same value, so 0x81 is refused.
constexpr std::uint8_t kEraseResetAlternate = 0x80;

namespace qcode {
constexpr std::uint8_t kColor = 0x86;
constexpr std::uint8_t kDdm = 0x95;
constexpr std::uint8_t kFieldOutlining = 0x8C;
constexpr std::uint8_t kHighlighting = 0x87;
constexpr std::uint8_t kImplicitPartition = 0xA6;
constexpr std::uint8_t kReplyModes = 0x88;
constexpr std::uint8_t kAlphanumericPartitions = 0x84;
constexpr std::uint8_t kAuxiliaryDevice = 0x99;
constexpr std::uint8_t kSummary = 0x80;
constexpr std::uint8_t kUsableArea = 0x81;
constexpr std::uint8_t kCharacterSets = 0x85;
}  // namespace qcode

// The order in which a Query sends its replies.
constexpr std::array<std::uint8_t, 11> kReplyOrder = {
    qcode::kColor,
    qcode::kDdm,
    qcode::kFieldOutlining,
    qcode::kHighlighting,
    qcode::kImplicitPartition,
    qcode::kReplyModes,
    qcode::kAlphanumericPartitions,
    qcode::kAuxiliaryDevice,
    qcode::kSummary,
    qcode::kUsableArea,
    qcode::kCharacterSets,
};

// A fixed reply starts with its own total length, high byte first and counting itself: 0x0016 here
// for 22 bytes. Then come 0x81 and the reply's code. Append copies the bytes unchecked, so adding
// or dropping one means changing the length as well.
constexpr std::uint8_t kColorReply[] = {0x00, 0x16, 0x81, 0x86, 0x00, 0x08, 0x00, 0xF4, 0xF1, 0xF1, 0xF2,
                                        0xF2, 0xF3, 0xF3, 0xF4, 0xF4, 0xF5, 0xF5, 0xF6, 0xF6, 0xF7, 0xF7};
constexpr std::uint8_t kFieldOutliningReply[] = {0x00, 0x0A, 0x81, 0x8C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr std::uint8_t kHighlightingReply[] = {0x00, 0x0D, 0x81, 0x87, 0x04, 0x00, 0xF0,
                                               0xF1, 0xF1, 0xF2, 0xF2, 0xF4, 0xF4};
constexpr std::uint8_t kReplyModesReply[] = {0x00, 0x07, 0x81, 0x88, 0x00, 0x01, 0x02};
constexpr std::uint8_t kAlphanumericPartitionsReply[] = {0x00, 0x0F, 0x81, 0x84, 0x7F, 0xFF, 0xFF, 0xC6,
                                                         0x07, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00};
constexpr std::uint8_t kAuxiliaryDeviceReply[] = {0x00, 0x06, 0x81, 0x99, 0x00, 0x00};
constexpr std::uint8_t kCharacterSetsReply[] = {0x00, 0x14, 0x81, 0x85, 0x00, 0x00, 0x09, 0x0C, 0x00, 0x00,
                                                0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0xB9, 0x00, 0x25};
constexpr std::uint8_t kNullReply[] = {0x00, 0x04, 0x81, 0xFF};
// Used as the high byte of a limit whose low byte is 0, so it announces 0x2000, or 8192 bytes,
// when no packet size is known.
constexpr std::uint8_t kDdmNoTransfer = 0x20;

// The part of the Usable Area reply that depends on the model. The ratios and buffer_size go out
// as 16-bit words, but aw and ah as single bytes, so these two must stay below 256.
struct UsableArea {
    int xr_numerator, xr_denominator, yr_numerator, yr_denominator;
    int aw, ah, buffer_size;
};

// Models share a row in pairs, such as 22 and 30. A model without a case gets the default row, so
// the reply can be built for every number.
UsableArea UsableAreaOf(int model) {
    switch (model) {
        case 22:
        case 30:
            return {2, 137, 2, 137, 9, 16, 2560};
        case 23:
        case 31:
            return {2, 137, 2, 137, 9, 12, 3440};
        case 24:
        case 32:
            return {1, 113, 2, 137, 9, 12, 3564};
        case 25:
        case 33:
            return {10, 741, 1, 113, 9, 12, 1920};
        case 26:
        case 34:
            return {10, 741, 1, 113, 9, 12, 2560};
        default:
            return {2, 137, 2, 137, 9, 16, 1920};
    }
}

void Append(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Writes the high byte first and keeps the low 16 bits: 2560 is 0x0A00 and becomes 0A 00.
void AppendWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

}  // namespace

// Appends one complete reply, or nothing for an unknown code and for DDM on a model without it.
// Both Build methods lean on that silence: Query passes the whole order through unfiltered, and
// Query List sees from the size that no code was answered.
void C3270StructuredFields::AppendReply(std::vector<std::uint8_t>& out, std::uint8_t code) const {
    const auto& state = engine_.State();
    switch (code) {
        case qcode::kColor:
            Append(out, kColorReply);
            break;
        case qcode::kDdm: {
            if (!IsDdmModel(state.model)) break;
            // LIMIN and LIMOUT: the running transfer's packets, at most 32 K bytes.
            const int packet = state.transfer ? state.transfer->PacketSize() : 0;
            // n is the high byte of a 16-bit byte count, and 1 K is 0x0400, hence the factor 4. A
            // packet size of 8 gives 0x20, so 8192 bytes, and 32 gives 0x80, so 32768. Without the
            // cap, 64 would give 256, which becomes 0 in a byte.
            const std::uint8_t n =
                packet > 0 ? static_cast<std::uint8_t>(4 * std::min(packet, 32)) : kDdmNoTransfer;
            const std::uint8_t reply[] = {0x00, 0x0C, 0x81, 0x95, 0x00, 0x00, n, 0x00, n, 0x00, 0x00, 0x00};
            Append(out, reply);
            break;
        }
        case qcode::kFieldOutlining:
            Append(out, kFieldOutliningReply);
            break;
        case qcode::kHighlighting:
            Append(out, kHighlightingReply);
            break;
        case qcode::kImplicitPartition: {
            // The length 0x11 covers these 9 bytes and the four words appended below, 17 in all.
            const std::uint8_t head[] = {0x00, 0x11, 0x81, 0xA6, 0x00, 0x00, 0x0B, 0x01, 0x00};
            Append(out, head);
            AppendWord(out, state.default_size.columns);
            AppendWord(out, state.default_size.rows);
            AppendWord(out, state.alternate_size_dims.columns);
            AppendWord(out, state.alternate_size_dims.rows);
            break;
        }
        case qcode::kReplyModes:
            Append(out, kReplyModesReply);
            break;
        case qcode::kAlphanumericPartitions:
            Append(out, kAlphanumericPartitionsReply);
            break;
        case qcode::kAuxiliaryDevice:
            Append(out, kAuxiliaryDeviceReply);
            break;
        case qcode::kSummary: {
            std::vector<std::uint8_t> codes;
            for (const std::uint8_t c : kReplyOrder) {
                // This test has to agree with the one in the kDdm case, or the summary would name
                // a reply that a Query then leaves out.
                if (c != qcode::kDdm || IsDdmModel(state.model)) codes.push_back(c);
            }
            // The 4 stands for the length word, 0x81 and the code. All 11 codes give 15; without
            // DDM there are 10, which give 14.
            AppendWord(out, static_cast<int>(codes.size()) + 4);
            out.push_back(0x81);
            out.push_back(qcode::kSummary);
            Append(out, codes);
            break;
        }
        case qcode::kUsableArea: {
            const UsableArea area = UsableAreaOf(state.model);
            // The length 0x17 is 23: these 6 bytes, two size words, a zero byte, four ratio words,
            // two single bytes and the buffer size word. A change to the parts below must be
            // counted here.
            const std::uint8_t head[] = {0x00, 0x17, 0x81, 0x81, 0x03, 0x00};
            Append(out, head);
            AppendWord(out, state.default_size.columns);
            AppendWord(out, state.default_size.rows);
            out.push_back(0x00);
            AppendWord(out, area.xr_numerator);
            AppendWord(out, area.xr_denominator);
            AppendWord(out, area.yr_numerator);
            AppendWord(out, area.yr_denominator);
            out.push_back(static_cast<std::uint8_t>(area.aw));
            out.push_back(static_cast<std::uint8_t>(area.ah));
            AppendWord(out, area.buffer_size);
            break;
        }
        case qcode::kCharacterSets:
            Append(out, kCharacterSetsReply);
            break;
        default:
            break;
    }
}

std::vector<std::uint8_t> C3270StructuredFields::BuildQueryReply() const {
    std::vector<std::uint8_t> out{kStructuredFieldAid};
    for (const std::uint8_t code : kReplyOrder) AppendReply(out, code);
    return out;
}

std::vector<std::uint8_t> C3270StructuredFields::BuildQueryListReply(
    std::span<const std::uint8_t> codes) const {
    std::vector<std::uint8_t> out{kStructuredFieldAid};
    // Replies follow the order of the request, and a code that is named twice is answered twice.
    for (const std::uint8_t code : codes) AppendReply(out, code);
    // A size of 1 means that only the AID byte is there, because the list was empty or held no
    // code with a reply. The host then gets the null reply instead of a bare AID.
    if (out.size() == 1) Append(out, kNullReply);
    return out;
}

// Answers 0 when the walk reaches the end, otherwise the result that stopped it. Fields before the
// stop have already taken effect and are not rolled back. The record must hold at least its first
// byte, which is skipped here.
std::int32_t C3270StructuredFields::ProcessStructuredFields(std::span<const std::uint8_t> record) {
    const auto& state = engine_.State();
    HostBytes in(record.subspan(1));
    auto bad_length = [&] {
        return engine_.ReportProgramCheck(sense::kCommandReject,
                                          state.sna_link ? check::kBadLengthSna : check::kBadLength);
    };
    // A field needs two length bytes and an identifier, so one or two bytes left over end the walk
    // without a program check.
    while (in.Remaining() > 2) {
        const auto rest = in.Rest();
        std::size_t length = static_cast<std::size_t>((rest[0] << 8) | rest[1]);
        // A zero length makes the field take all that is left, so it is the last one of the
        // record.
        if (length == 0) length = rest.size();
        // The length counts its own two bytes, so 00 05 01 FF 02 is a complete field of 5. A
        // length below 3 would leave no identifier at field[2], and one beyond the record would
        // make first() reach outside it.
        if (length < 3 || length > rest.size()) return bad_length();
        const auto field = rest.first(length);
        // The reader moves past the field before it is handled, so a handler may leave operands
        // unread without upsetting the next field.
        for (std::size_t i = 0; i < length; ++i) in.Next();

        std::int32_t result = 0;
        switch (field[2]) {
            case sfid::kReadPartition:
                result = ReadPartition(field);
                if (result != 0) return result;
                break;
            case sfid::kEraseReset:
                EraseReset(field);
                break;
            case sfid::kSetReplyMode:
                SetReplyMode(field);
                break;
            case sfid::kCreatePartition:
                CreatePartition(field);
                break;
            case sfid::kOutbound3270Ds:
                result = Outbound3270Ds(field);
                if (result != 0) return result;
                break;
            case sfid::kFileTransfer:
                // Without the file transfer the field has no effect.
                if (state.transfer) state.transfer->ProcessDftStructuredField(field.subspan(3));
                break;
            case sfid::kSkipped0F:
            case sfid::kSkipped10:
                break;
            case sfid::kResetPartition:
            case sfid::kLoadProgrammedSymbols:
            case sfid::kSetWindowOrigin:
            case sfid::kDestroyPartition:
            case sfid::kActivatePartition:
            case sfid::kScsData:
            case sfid::kSelectFormatGroup:
            case sfid::kPresentAbsoluteFormat:
            case sfid::kPresentRelativeFormat:
                // A known but unsupported field is reported and the walk goes on with the next
                // one, whereas an unknown identifier ends the walk below.
                engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kNotSupported);
                break;
            default:
                return engine_.ReportProgramCheck(sense::kCommandReject, check::kUnknownField);
        }
    }
    return 0;
}

// Answers a query, and nothing else. The shortest form accepted is 5 bytes, as in 00 05 01 FF 02,
// a Query to pid 0xFF.
std::int32_t C3270StructuredFields::ReadPartition(std::span<const std::uint8_t> field) {
    if (field.size() < 5) return engine_.ReportProgramCheck(sense::kParameterError, check::kMissingOperand);
    const std::uint8_t pid = field[3];
    const std::uint8_t type = field[4];
    // The type is tested before the partition, so a field with both wrong is reported for its read
    // type.
    if (type != kQuery && type != kQueryList) {
        return engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kBadReadType);
    }
    if (pid != kAllPartitions) return engine_.ReportProgramCheck(sense::kCommandReject, check::kBadPartition);
    std::vector<std::uint8_t> reply;
    // In 00 07 01 FF 03 00 86 byte 5 lacks the 0x80 bit, so the codes from offset 6 count and the
    // color reply alone goes out. With 80 in byte 5 the host would get the full set.
    if (type == kQuery || (field.size() > 5 && (field[5] & kQueryAll))) {
        reply = BuildQueryReply();
    } else {
        // A list without codes becomes an empty span at the end of the field, which leads to the
        // null reply.
        reply = BuildQueryListReply(field.size() > 6 ? field.subspan(6) : field.subspan(field.size()));
    }
    engine_.Host().NotifyEventWait(2);
    engine_.SendReply(reply);
    return 0;
}

// A missing flags byte counts as 0, the default size. The flags are checked before anything
// changes, so a refused field leaves the screen as it was.
void C3270StructuredFields::EraseReset(std::span<const std::uint8_t> field) {
    const std::uint8_t flags = field.size() > 3 ? field[3] : 0;
    if (flags != 0 && flags != kEraseResetAlternate) {
        engine_.ReportProgramCheck(sense::kCommandReject, check::kNotSupported);
        return;
    }
    auto& state = engine_.State();
    const bool alternate = flags == kEraseResetAlternate;
    // The buffer is resized only when the size really switches. That happens before the clear and
    // the cursor reset, so both work on the buffer in its final size.
    if (alternate != state.alternate_size) {
        engine_.ResizeTo(alternate ? state.alternate_size_dims : state.default_size);
        state.alternate_size = alternate;
    }
    auto& space = engine_.ps();
    space.Clear();
    // The cursor and the start of SSCP-LU input must stay inside the new buffer.
    engine_.cursor().address = 0;
    engine_.DeriveCursor();
    if (state.sscp_lu_input_start >= space.Size()) state.sscp_lu_input_start = 0;
    space.buffer_modified = false;
    space.last_item_was_order = true;
}

// Every check comes before the first write to the partition, so a refused field leaves both the
// reply mode and the stored type list alone.
void C3270StructuredFields::SetReplyMode(std::span<const std::uint8_t> field) {
    if (field.size() < 5) {
        engine_.ReportProgramCheck(sense::kParameterError, check::kMissingOperand);
        return;
    }
    if (field[3] != 0) {
        engine_.ReportProgramCheck(sense::kCommandReject, check::kNotSupported);
        return;
    }
    const std::uint8_t mode = field[4];
    const auto types = field.subspan(5);
    auto& partition = engine_.partition();
    if (mode > 2) {
        engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kNotSupported);
        return;
    }
    // Only mode 2 may carry attribute types. A single type outside kAllowed refuses the whole
    // field, while an empty list passes and empties the stored one.
    if (mode == 2) {
        constexpr std::uint8_t kAllowed[] = {0x41, 0x42, 0x43, 0x45, 0x46};
        for (const std::uint8_t t : types) {
            if (std::find(std::begin(kAllowed), std::end(kAllowed), t) == std::end(kAllowed)) {
                engine_.ReportProgramCheck(sense::kCommandReject, check::kNotSupported);
                return;
            }
        }
        partition.character_mode_types.assign(types.begin(), types.end());
    } else if (!types.empty()) {
        // Modes 0 and 1 must come without types. The list kept from an earlier mode 2 then stays
        // stored.
        engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kNotSupported);
        return;
    }
    // The cast sees only 0, 1 or 2, because larger values have been refused above.
    partition.reply_mode = static_cast<ReplyMode>(mode);
    engine_.Keyboard().DropDisallowedInputAttributes();
}

// Collects the operands in a local description and copies it to the partition as the last step, so
// a refused field keeps the former description. The operands may break off early; those missing
// take their defaults.
void C3270StructuredFields::CreatePartition(std::span<const std::uint8_t> field) {
    HostBytes in(field.subspan(3));
    const auto& state = engine_.State();
    PartitionDescription d;
    d.height = state.default_size.rows;
    d.width = state.default_size.columns;
    bool ok = true;
    // Each call moves the reader on, so the calls below must stay in the order of the operands in
    // the field.
    auto word = [&](int fallback) {
        const auto w = in.NextWord();
        return w ? *w : fallback;
    };
    auto fail = [&] {
        engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kNotSupported);
        ok = false;
    };
    if (auto b = in.Next()) d.pid = *b;
    if (auto b = in.Next()) d.unit_and_addressing = *b;
    if (auto b = in.Next()) {
        // Either of the bits 0x10 and 0x08 refuses the field; of the rest, the low three bits are
        // kept.
        if (*b & 0x18) return fail();
        d.flags = *b & 0x07;
    }
    d.height = word(d.height);
    d.width = word(d.width);
    d.viewport_row = word(0);
    d.viewport_column = word(0);
    // The defaults are the height and width just read, so a field that ends here gets a viewport
    // as large as the partition.
    d.viewport_height = word(d.height);
    d.viewport_width = word(d.width);
    if (d.viewport_width != d.width) return fail();
    d.window_row = word(0);
    // With a height of 43 and a viewport height of 24, window_row may be 19 at most.
    if (d.window_row > d.height - d.viewport_height) return fail();
    if (word(0) != 0) return fail();
    d.scroll_row = word(0x0FFF);
    // 0x0FFF, which is also the default, is exempt from the range check.
    if (d.scroll_row != 0x0FFF &&
        (d.scroll_row > d.viewport_height || d.scroll_row > d.height - d.viewport_height)) {
        return fail();
    }
    const int reserved = word(0x0001);
    if (reserved != 0x0001 && reserved != 0x0FFF) return fail();
    // The default cell depends on the partition's size: 80 columns by 24 rows give 12 by 18, while
    // 132 columns give a width of 10 and 43 rows a height of 12.
    d.cell_width = word(d.width > 80 ? 10 : 12);
    d.cell_height = word(d.height == 43 ? 12 : d.height == 24 ? 18 : 16);
    while (!in.AtEnd()) {
        // What follows are parameters whose length byte counts itself and the type byte: 04 05 00
        // 02 is type 5 with the values 0 and 2. A length below 2, or one that runs past the field,
        // is refused.
        const auto length = in.Next();
        const auto type = in.Next();
        if (!length || !type || *length < 2 || in.Remaining() < static_cast<std::size_t>(*length - 2))
            return fail();
        int previous = -1;
        for (int i = 0; i < *length - 2; ++i) {
            // Next() can be dereferenced untested because Remaining() was compared with this count
            // above.
            const int value = *in.Next();
            if (*type == 5) {
                // Type 5 takes 0, 2 and 3 in strictly rising order, so a repeated value is
                // refused. Starting previous at -1 lets 0 come first. Values of other types are
                // read but not checked.
                if ((value != 0 && value != 2 && value != 3) || value <= previous) return fail();
                previous = value;
            }
        }
    }
    if (ok) engine_.partition().description = d;
}

std::int32_t C3270StructuredFields::Outbound3270Ds(std::span<const std::uint8_t> field) {
    if (field.size() < 4) return engine_.ReportProgramCheck(sense::kParameterError, check::kMissingOperand);
    const std::uint8_t pid = field[3];
    // The inner command must name the current partition, and a pid from 0x7F up is refused even if
    // it matches.
    if (pid >= 0x7F || pid != engine_.State().current_partition) {
        return engine_.ReportProgramCheck(sense::kParameterError, check::kBadPartition);
    }
    const auto command = field.subspan(4);
    auto& data_stream = engine_.DataStream();
    // A structured field inside an Outbound 3270DS would nest without end: refused.
    if (!command.empty() && (command[0] == command::kWriteStructuredField ||
                             command[0] == command::kWriteStructuredFieldEbcdic)) {
        return engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kNotSupported);
    }
    // The count is raised only while the inner command runs and is lowered before the result goes
    // back, whether that is 0 or not.
    ++data_stream.nesting;
    const std::int32_t result = data_stream.ProcessCommand(command);
    --data_stream.nesting;
    return result;
}

}  // namespace keswin::tn3270
