// C5250DataStream: the outgoing records: read replies, the query reply and responses.
#include "emulator5250/engine/data_stream.h"

#include <algorithm>

#include "emulator5250/engine/engine.h"

namespace keswin::tn5250 {

namespace {

// WriteStructuredField accepts a query by the same two values, defined separately in its own file.
constexpr std::uint8_t kQueryClass = 0xD9;
constexpr std::uint8_t kQueryType = 0x70;

// EBCDIC of the digits and capital letters used by the query reply.
std::uint8_t EbcdicOf(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(0xF0 + (c - '0'));
    if (c >= 'A' && c <= 'I') return static_cast<std::uint8_t>(0xC1 + (c - 'A'));
    if (c >= 'J' && c <= 'R') return static_cast<std::uint8_t>(0xD1 + (c - 'J'));
    if (c >= 'S' && c <= 'Z') return static_cast<std::uint8_t>(0xE2 + (c - 'S'));
    return 0x40;
}

}  // namespace

// The first group of keys carries data whatever the mask says. Function keys are numbered 1 to 24,
// and a set mask bit means that the key sends no data. The last mask byte holds keys 1 to 8: 0xB5
// gives key 17, which is bit 0 of mask[0].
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

void C5250DataStream::SendQueryReply() {
    std::vector<std::uint8_t> reply;
    const bool appc = engine_.AppcLink();
    // Without APPC the cursor position and AID lead the data itself. With APPC they travel in the
    // extension that SendGdsRecord adds, so the reply starts at offset 0.
    if (!appc) reply = {0x00, 0x00, aid::kQueryReply};
    const std::size_t base = reply.size();
    // The 68 bytes match the length 0x0044 written at the start of the reply and must change with
    // it. Positions that no later line fills stay zero.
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
    // Keeping the operation code matters with APPC, where a cursor-carrying record with
    // kNoOperation would otherwise go out as kPutGet.
    SendGdsRecord(0, appc ? operation::kNoOperation : operation::kPutGet, reply, true, 0, 0, aid::kQueryReply,
                  true);
}

std::vector<int> C5250DataStream::ReadOrder() const {
    const auto& ps = engine_.Space();
    const auto& fields = ps.Fields();
    const int count = static_cast<int>(fields.size());
    std::vector<int> order;
    // No chain, or a start beyond the table, falls back to table order.
    if (ps.resequence_start == 0 || ps.resequence_start > count) {
        for (int i = 0; i < count; ++i) order.push_back(i);
        return order;
    }
    int index = ps.resequence_start - 1;
    // Follows the links as ResequencingChainValid does, but never fails: a bad link leads to the
    // next field in the table. The step limit ends a circular chain, which may list a field twice;
    // BuildReadReply skips the repeats.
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
    // The caller has made sure that there is at least one segment, so front() is valid. The
    // address sent is that of the first segment.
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
        // The last cell holds the sign and not a digit, so it is taken out of the data before the
        // characters are collected.
        sign = ps.Character(cells.back());
        cells.pop_back();
    }
    std::vector<std::uint8_t> characters;
    if (first.WordWrap()) {
        characters = ps.UnwrappedText(index);
    } else {
        for (const int a : cells) characters.push_back(ps.Character(a));
    }
    // Unwrapped text can differ in length from the cells, so it is cut or filled with nulls to the
    // field's width.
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
    // A minus sign, 0x60, is folded into the zone of the last digit: 0xF5 becomes 0xD5.
    if (signed_numeric && sign == 0x60 && !data.empty()) data.back() = (data.back() & 0x0F) | 0xD0;
    // Only trailing nulls go. C1 00 C2 00 00 is sent as C1 00 C2.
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
    // An immediate read over APPC has its cursor position in the header extension, so the data
    // holds fields alone.
    if (!(appc && options.immediate)) {
        data = {row, column, aid_byte};
        aid_written = true;
    }
    const bool position_only =
        !options.immediate && (aid_byte == aid::kPrint || aid_byte == aid::kRecordBackspace);
    // A reply with all fields carries none of them while nothing on the screen is modified; a
    // reply with modified fields only decides field by field below. Immediate reads skip the key
    // mask, since no key was pressed.
    if (options.include_fields && !position_only && (aid_written || options.immediate) &&
        (ps.modified || !options.all_fields) &&
        (options.immediate || AidIncludesData(aid_byte, ps.data_included))) {
        // Segments of one field share a single entry in the reply, sent when the read order first
        // reaches one of them. Marking them all keeps the others from sending the same data again.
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
    // With sending disabled the record is dropped without a sign to the caller.
    if (!engine_.State().sending_enabled) return;
    const bool appc = engine_.AppcLink();
    const bool extension = appc && carries_cursor;
    if (extension) flags |= gds_flag::kReplyExtension;
    // Replies that carry the cursor go out as kPutGet unless APPC is used with a real operation
    // code or the caller asks to keep the code.
    if (carries_cursor && !keep_operation_code && (!appc || op == operation::kNoOperation))
        op = operation::kPutGet;
    // The first two bytes are filled in once the size is known. The 0x04 at offset 6 is the header
    // length that ProcessGdsRecord uses to find the data.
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
    // The extension begins with its own length of six bytes, the form that ProcessGdsRecord skips
    // on incoming records.
    if (extension) record.insert(record.end(), {0x06, row, column, aid_byte, 0x00, 0x00});
    record.insert(record.end(), data.begin(), data.end());
    // A record whose length does not fit its length field cannot be sent.
    if (record.size() > kMaxRecordLength) return;
    // The length covers the whole record, header included: a negative response has 10 + 4 bytes
    // and starts with 00 0E.
    record[0] = static_cast<std::uint8_t>(record.size() >> 8);
    record[1] = static_cast<std::uint8_t>(record.size() & 0xFF);
    engine_.Host().SendData(record);
}

void C5250DataStream::SendNegativeResponse(std::uint32_t sense_code) {
    // Counted before sending, so ProcessGdsRecord returns -1 even when sending is disabled.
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
