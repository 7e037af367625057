/*
 * Turns the cells of the presentation space into the byte strings that answer a host read or an
 * attention key. ReadModified and ReadBuffer only compose a vector, and their Build counterparts
 * pass it to Send, the one way out to the engine. SSCP-LU input uses the same exit but carries
 * bare characters without AID or address, and then leaves that mode. The partition's AID must be
 * set before a reply is built, because it is the leading byte and can cut a Read Modified down to
 * that byte alone.
 */
#include "emulator3270/engine/inbound_replies.h"

#include "emulator3270/engine/buffer_address.h"
#include "emulator3270/engine/engine.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kSba = 0x11;
constexpr std::uint8_t kSf = 0x1D;
constexpr std::uint8_t kSfe = 0x29;
constexpr std::uint8_t kBlank = 0x40;

// The PA keys and Clear carry no field data, so a plain Read Modified answers them with the AID
// alone. Read Modified All ignores this test.
bool IsShortRead(std::uint8_t aid_byte) {
    return aid_byte == aid::kPa1 || aid_byte == aid::kPa2 || aid_byte == aid::kPa3 || aid_byte == aid::kClear;
}

void AppendAddress(std::vector<std::uint8_t>& out, int address) {
    const auto [b1, b2] = EncodeBufferAddress(address);
    out.push_back(b1);
    out.push_back(b2);
}

}  // namespace

void C3270InboundReplies::AppendCursor(std::vector<std::uint8_t>& out) {
    out.push_back(engine_.partition().aid);
    AppendAddress(out, engine_.cursor().address);
}

// The characters of `count` cells from `from` on, wrapping at the end of the buffer.
void C3270InboundReplies::AppendFieldData(std::vector<std::uint8_t>& out, int from, int count,
                                          bool null_handling) {
    auto& space = engine_.ps();
    // Nulls are only counted until a later character proves they lie inside the text, so leading
    // and trailing nulls never go out. Cells A, 0, 0, B, 0 give A, 0x40, 0x40, B with null
    // handling and A, B without it.
    std::size_t pending_nulls = 0;
    bool any = false;
    for (int i = 0, a = space.Wrap(from); i < count; ++i, a = space.Wrap(a + 1)) {
        const std::uint8_t ch = space.At(a).character;
        if (ch == 0) {
            ++pending_nulls;
            continue;
        }
        // Nulls between two characters of the field go as blanks when null handling is on.
        if (null_handling && any) out.insert(out.end(), pending_nulls, kBlank);
        pending_nulls = 0;
        out.push_back(ch);
        any = true;
    }
}

std::vector<std::uint8_t> C3270InboundReplies::ReadModified(bool all_fields) {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    std::vector<std::uint8_t> out;
    if (!all_fields && IsShortRead(partition.aid)) {
        out.push_back(partition.aid);
        return out;
    }
    AppendCursor(out);
    const bool null_handling = !all_fields && partition.null_handling;
    const int size = space.Size();
    int first = -1;
    if (space.formatted) {
        for (int a = 0; a < size; ++a) {
            if (space.At(a).IsFieldAttribute()) {
                first = a;
                break;
            }
        }
    }
    // Without a field attribute there is no field to address, so the whole buffer goes from cell 0
    // with no SBA, and only if something in it was modified.
    if (first < 0) {
        if (space.buffer_modified) AppendFieldData(out, 0, size, null_handling);
        return out;
    }
    for (int fa = first;;) {
        // The walk ends when the search comes round to the first attribute again. A lone attribute
        // counts as its own successor, so the loop body runs once.
        int next = space.FindFieldAttributeAfter(fa);
        if (next < 0) next = fa;
        if (space.At(fa).attributes & attr::kMdt) {
            const int data = space.Wrap(fa + 1);
            out.push_back(kSba);
            AppendAddress(out, data);
            // The added size handles a field that wraps. With 1920 cells, data at 1901 and the
            // next attribute at 10, the count is 29: 19 cells to the end and 10 from the top.
            // Adjacent attributes give 0, which leaves just the SBA and its address.
            const int count = next == fa ? size - 1 : (next - data + size) % size;
            AppendFieldData(out, data, count, null_handling);
        }
        if (next == first) break;
        fa = next;
    }
    return out;
}

std::vector<std::uint8_t> C3270InboundReplies::ReadBuffer() {
    auto& space = engine_.ps();
    const auto mode = engine_.partition().reply_mode;
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(space.Size()) + 3);
    AppendCursor(out);
    for (int a = 0; a < space.Size(); ++a) {
        const C3270Cell& cell = space.At(a);
        if (!cell.IsFieldAttribute()) {
            // Nulls go out as zero bytes here, so each character cell keeps its place in the
            // reply.
            out.push_back(cell.character);
            continue;
        }
        const std::uint8_t basic = kSixBitCode[FieldByteFromAttribute(cell.attributes) & 0x3F];
        if (mode == ReplyMode::Field) {
            out.push_back(kSf);
            out.push_back(basic);
            continue;
        }
        // Reply modes other than Field get type and value pairs. An underscored field with colour
        // 2 yields C0, the attribute, 42 F2, 41 F4: six bytes, hence a pair count of 3.
        std::vector<std::uint8_t> pairs = {0xC0, basic};
        const int colour = (cell.attributes & attr::kColourMask) >> attr::kColourShift;
        const int colour2 = (cell.attributes & attr::kColour2Mask) >> attr::kColour2Shift;
        if (colour != 0) pairs.insert(pairs.end(), {0x42, static_cast<std::uint8_t>(0xF0 + colour)});
        if (colour2 != 0) pairs.insert(pairs.end(), {0x43, static_cast<std::uint8_t>(0xF0 + colour2)});
        switch (cell.attributes & attr::kHighlightMask) {
            case attr::kBlink:
                pairs.insert(pairs.end(), {0x41, 0xF1});
                break;
            case attr::kReverse:
                pairs.insert(pairs.end(), {0x41, 0xF2});
                break;
            case attr::kUnderscore:
                pairs.insert(pairs.end(), {0x41, 0xF4});
                break;
            default:
                break;
        }
        out.push_back(kSfe);
        out.push_back(static_cast<std::uint8_t>(pairs.size() / 2));
        out.insert(out.end(), pairs.begin(), pairs.end());
    }
    return out;
}

void C3270InboundReplies::Send(const std::vector<std::uint8_t>& reply) {
    engine_.Host().NotifyEventWait(2);
    engine_.SendReply(reply);
}

void C3270InboundReplies::BuildReadModifiedReply(bool all_fields) {
    Send(ReadModified(all_fields));
}

void C3270InboundReplies::BuildReadBufferReply() {
    Send(ReadBuffer());
}

void C3270InboundReplies::SendSscpLuInput() {
    auto& state = engine_.State();
    auto& space = engine_.ps();
    std::vector<std::uint8_t> out;
    // A negative start reads from cell 0, and one past the end is cut to the size so that the loop
    // takes nothing.
    const int start = state.sscp_lu_input_start < 0 ? 0 : std::min(state.sscp_lu_input_start, space.Size());
    for (int a = start; a < space.Size(); ++a) {
        const std::uint8_t ch = space.At(a).character;
        if (ch >= 0x40) out.push_back(ch);
    }
    // The reply goes out even when it is empty, and the mode is left only after that.
    Send(out);
    engine_.LeaveSscpLuMode();
}

}  // namespace keswin::tn3270
