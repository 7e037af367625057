/*
 * Turns the host's byte stream into 3270 commands and carries them out on the presentation space.
 * AssembleTn3270Record strips the telnet framing and hands whole records to ProcessCommand, which
 * picks the command; Write and EraseWrite run ProcessOrders between the two halves of the write
 * control character, and reads and structured fields go to other parts of the engine. The write
 * address, the field and character templates and the last-item flag live in the presentation
 * space, and orders pass state to one another through them. A result of 0 means success; after
 * another result a write leaves out the second half.
 */
#include "emulator3270/engine/data_stream.h"

#include "emulator3270/engine/buffer_address.h"
#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/sense.h"

namespace keswin::tn3270 {
namespace {

// Telnet framing: IAC EOR closes a record, and a data byte 0xFF comes doubled as IAC IAC.
constexpr std::uint8_t kIac = 0xFF;
constexpr std::uint8_t kEor = 0xEF;

// Program-check numbers shown for errors of the outbound stream.
namespace check {
// The number for an unknown command depends on the link: this one without SNA, the next one with
// it.
constexpr int kUnknownCommand = 0x727;
constexpr int kUnknownCommandSna = 0x771;
constexpr int kShortEraseWrite = 0x401;
constexpr int kBadValue = 0x401;
// This number and the next are both 0x402 and are told apart by the sense code: parameter error
// for a stop address past the screen, data error for a modify order that is not at a field
// attribute.
constexpr int kStopAddress = 0x402;
constexpr int kNotFieldAttribute = 0x402;
constexpr int kUnknownType = 0x403;
constexpr int kMissingOperand = 0x404;
constexpr int kSbaAddress = 0x752;
constexpr int kEauWithData = 0x753;
}  // namespace check

// Attribute types of SFE, MF and SA.
namespace type {
constexpr std::uint8_t kAllReset = 0x00;
constexpr std::uint8_t kHighlighting = 0x41;
constexpr std::uint8_t kColour = 0x42;
constexpr std::uint8_t kColour2 = 0x43;
constexpr std::uint8_t kTransparency = 0x45;
constexpr std::uint8_t kValidation = 0x46;
constexpr std::uint8_t kBasic = 0xC0;
constexpr std::uint8_t kOutlining = 0xC1;
constexpr std::uint8_t kInputControl = 0xC2;
}  // namespace type

// Decides what a pair may do: the basic, outlining and input control types belong to whole fields
// and are refused for SetAttribute, and the kind also selects the meaning of the reset type.
enum class PairKind { StartFieldExtended, ModifyField, SetAttribute };

// Control codes that take up a screen position as data. Apart from 0xFF they lie below 0x40, where
// ProcessOrders would otherwise refuse them as invalid orders.
bool IsDataControl(std::uint8_t byte) {
    switch (byte) {
        case 0x00:
        case 0x0C:
        case 0x0D:
        case 0x15:
        case 0x19:
        case 0x1C:
        case 0x1E:
        case 0x3F:
        case 0xFF:
            return true;
        default:
            return false;
    }
}

// Highlighting value to attribute bits; -1 when the value is not one of ours.
int HighlightBits(std::uint8_t value) {
    switch (value) {
        case 0xF0:
            return 0;  // explicitly none: the value our own query reply offers
        case 0xF1:
            return static_cast<int>(attr::kBlink);
        case 0xF2:
            return static_cast<int>(attr::kReverse);
        case 0xF4:
            return static_cast<int>(attr::kUnderscore);
        default:
            return -1;
    }
}

// The low four bits become the colour, 1 to 7. The callers deal with 0x00 before they ask, so a
// value such as 0xF0 ends in a program check.
bool IsColourValue(std::uint8_t value) {
    return value >= 0xF1 && value <= 0xF7;
}

// The field bit is taken off so that a data byte cannot be stored as the start of a field,
// whatever template it comes from.
C3270Cell DataCell(std::uint8_t byte, const C3270Cell& tmpl) {
    return {byte, tmpl.char_set, tmpl.attributes & ~attr::kFieldAttribute};
}

// Turns a field attribute cell into the pattern for what follows it: the same attributes, without
// the bit that would make each cell a field start.
C3270Cell TemplateOf(const C3270Cell& cell) {
    return {0, cell.char_set, cell.attributes & ~attr::kFieldAttribute};
}

}  // namespace

void C3270DataStream::StoreRecordByte(std::uint8_t byte) {
    auto& state = engine_.State();
    // Too much data sets a flag rather than ending the record, because the bytes up to its end
    // still have to be consumed; the end of record then drops it all.
    if (state.record_buffer.size() >= kMaxRecordBytes) {
        state.record_overflow = true;
        return;
    }
    state.record_buffer.push_back(byte);
}

void C3270DataStream::AssembleTn3270Record(std::span<const std::uint8_t> bytes) {
    auto& state = engine_.State();
    std::size_t i = 0;
    while (i < bytes.size()) {
        // The pending IAC is kept in the engine state, since a buffer can end between IAC and the
        // byte that explains it.
        if (!state.record_iac) {
            // Plain bytes up to the next IAC go in as one run.
            std::size_t end = i;
            while (end < bytes.size() && bytes[end] != kIac) ++end;
            // The run is cut to the room left. With room for 10 bytes and a run of 25, 10 are
            // stored and the overflow flag marks the record as refused.
            const std::size_t room = kMaxRecordBytes - std::min(kMaxRecordBytes, state.record_buffer.size());
            const std::size_t run = end - i;
            state.record_buffer.insert(state.record_buffer.end(),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(i),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(i + std::min(run, room)));
            if (run > room) state.record_overflow = true;
            i = end;
            if (i < bytes.size()) {
                state.record_iac = true;
                ++i;
            }
            continue;
        }
        const std::uint8_t byte = bytes[i++];
        state.record_iac = false;
        if (byte == kEor) {
            // An overlong record is refused whole; an empty one (IAC EOR twice) is no command.
            if (!state.record_overflow && !state.record_buffer.empty()) {
                // The record moves into a local vector, so the span that ProcessCommand works on
                // does not change if the shared buffer is written to meanwhile. Swapping back
                // afterwards keeps the allocated capacity for the next record.
                std::vector<std::uint8_t> record;
                record.swap(state.record_buffer);
                ProcessCommand(record);
                record.clear();
                if (state.record_buffer.empty()) state.record_buffer.swap(record);
            }
            state.record_buffer.clear();
            state.record_overflow = false;
        } else if (byte == kIac) {
            StoreRecordByte(kIac);
        } else {
            // Another byte after IAC is not treated as framing here: both bytes are kept as data.
            StoreRecordByte(kIac);
            StoreRecordByte(byte);
        }
    }
}

std::int32_t C3270DataStream::ProcessCommand(std::span<const std::uint8_t> record) {
    if (record.empty()) return 0;
    auto& state = engine_.State();
    const bool transfer_running = state.transfer && state.transfer->Running();
    // The scroll-back is captured before the command can erase or overwrite the screen, and not
    // while a transfer is running. A nested command leaves it out, as it does the key replay and
    // the refresh below.
    if (!transfer_running && nesting == 0) engine_.Host().CaptureScrollBack();

    std::int32_t result = 0;
    bool was_write = false;
    switch (record[0]) {
        case command::kWrite:
        case command::kWriteEbcdic:
            result = Write(record);
            was_write = true;
            break;
        case command::kEraseWrite:
        case command::kEraseWriteEbcdic:
            result = EraseWrite(record, false);
            was_write = true;
            break;
        case command::kEraseWriteAlternate:
        case command::kEraseWriteAlternateEbcdic:
            result = EraseWrite(record, true);
            was_write = true;
            break;
        case command::kEraseAllUnprotected:
        case command::kEraseAllUnprotectedEbcdic:
            result = EraseAllUnprotected(record);
            break;
        case command::kReadBuffer:
        case command::kReadBufferEbcdic:
            engine_.Replies().BuildReadBufferReply();
            break;
        case command::kReadModified:
        case command::kReadModifiedEbcdic:
            engine_.Replies().BuildReadModifiedReply(false);
            break;
        case command::kReadModifiedAll:
            engine_.Replies().BuildReadModifiedReply(true);
            break;
        case command::kWriteStructuredField:
        case command::kWriteStructuredFieldEbcdic:
            result = engine_.structured_fields_.ProcessStructuredFields(record);
            break;
        case command::kNoOperation:
            break;
        default:
            result = engine_.ReportProgramCheck(
                sense::kCommandReject, state.sna_link ? check::kUnknownCommandSna : check::kUnknownCommand);
            break;
    }

    if (nesting == 0) {
        // The command may have unlocked the keyboard. Keys queued until then are replayed before
        // the refresh, so that one refresh covers the write and the keys.
        if (state.partition.keyboard_lock == kKeyboardFree && state.partition.queue_count > 0) {
            engine_.Keyboard().ReplayQueue();
        }
        engine_.Refresh();
        if (was_write && state.transfer) state.transfer->ScreenWritten(record.size());
        if (was_write && state.pause_after_write) engine_.Host().WaitForEscape();
    }
    return result;
}

// Runs before the orders: the tags are cleared first, so a field that the same write creates with
// its modified tag on keeps it.
void C3270DataStream::ApplyWccBefore(std::uint8_t wcc_byte) {
    engine_.partition().aid = kNoAid;
    if (wcc_byte & wcc::kResetMdt) engine_.ps().ResetAllMdt();
}

// Runs after the orders have succeeded, so the operator gets the keyboard back when the new screen
// is complete.
void C3270DataStream::ApplyWccAfter(std::uint8_t wcc_byte) {
    if (wcc_byte & (wcc::kRestore | wcc::kResetAndRestore)) engine_.RestoreKeyboard();
    if (wcc_byte & wcc::kAlarm) engine_.SoundAlarm();
    if (wcc_byte & wcc::kResetAndRestore) engine_.ps().write_address = 0;
}

std::int32_t C3270DataStream::Write(std::span<const std::uint8_t> record) {
    // A record of the command byte alone counts as control character 0 with no orders. Unlike
    // EraseWrite, this command neither clears the screen nor moves the cursor home.
    const std::uint8_t wcc_byte = record.size() > 1 ? record[1] : 0;
    ApplyWccBefore(wcc_byte);
    engine_.ps().last_item_was_order = true;
    const std::int32_t result =
        ProcessOrders(record.size() > 2 ? record.subspan(2) : record.subspan(record.size()));
    if (result == 0) ApplyWccAfter(wcc_byte);
    engine_.Host().NewScreen();
    return result;
}

std::int32_t C3270DataStream::EraseWrite(std::span<const std::uint8_t> record, bool alternate) {
    // Checked before the erase, so a record without its control character does not cost the
    // operator the screen.
    if (record.size() < 2)
        return engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kShortEraseWrite);
    auto& state = engine_.State();
    auto& space = engine_.ps();
    const ScreenSize wanted = alternate ? state.alternate_size_dims : state.default_size;
    // Resizing takes the place of clearing when the size differs or the write switches between
    // default and alternate. With 24 by 80 and 32 by 80, the first alternate write resizes and the
    // next one just clears.
    if (state.alternate_size != alternate || space.Columns() != wanted.columns ||
        space.Rows() != wanted.rows) {
        engine_.ResizeTo(wanted);
        state.alternate_size = alternate;
        engine_.Host().CaptureScrollBack();
    } else {
        space.Clear();
    }
    space.buffer_modified = false;
    space.last_item_was_order = true;
    ApplyWccBefore(record[1]);
    // The cursor goes home before the orders run, so an insert-cursor order among them can still
    // move it.
    engine_.cursor().address = 0;
    engine_.DeriveCursor();
    const std::int32_t result = ProcessOrders(record.subspan(2));
    if (result == 0) ApplyWccAfter(record[1]);
    engine_.Host().NewScreen();
    return result;
}

// Clears the unprotected fields, keeps the protected ones and puts the cursor into the first field
// it cleared. A screen without field attributes has no protection and is cleared whole.
std::int32_t C3270DataStream::EraseAllUnprotected(std::span<const std::uint8_t> record) {
    if (record.size() > 1) return engine_.ReportProgramCheck(sense::kCommandReject, check::kEauWithData);
    auto& space = engine_.ps();
    int first_field = -1;
    if (!space.formatted || !space.AnyFieldAttribute()) {
        space.Clear();
        space.formatted = false;
    } else {
        const int size = space.Size();
        for (int a = 0; a < size; ++a) {
            C3270Cell fa = space.At(a);
            if (!fa.IsFieldAttribute() || (fa.attributes & attr::kProtected)) continue;
            fa.attributes &= ~attr::kMdt;
            space.Set(a, fa);
            if (first_field < 0) first_field = a;
            const C3270Cell blank{0x40, 0, fa.attributes & ~attr::kFieldAttribute};
            // The loop follows a field past the end of the screen. If the attribute at 1900 is the
            // only one on 1920 positions, it runs from 1901 to 1919 and from 0 to 1899, and `b !=
            // a` ends it.
            for (int b = space.Wrap(a + 1); b != a && !space.At(b).IsFieldAttribute();
                 b = space.Wrap(b + 1)) {
                space.Set(b, blank);
            }
        }
    }
    engine_.partition().aid = kNoAid;
    engine_.RestoreKeyboard();
    // The cell after the attribute is the first input position; when all fields are protected the
    // cursor goes to 0.
    engine_.cursor().address = first_field < 0 ? 0 : space.Wrap(first_field + 1);
    engine_.DeriveCursor();
    space.buffer_modified = false;
    return 0;
}

// Moves the write address to the first position of the next unprotected field. Straight after data
// it first clears the rest of the current field, up to the next attribute; straight after an order
// it leaves those cells alone. The search does not wrap: if it meets the end of the screen, the
// write address becomes 0.
std::int32_t C3270DataStream::ProgramTab() {
    auto& space = engine_.ps();
    const int size = space.Size();
    if (!space.last_item_was_order) {
        int a = space.write_address;
        while (a < size && !space.At(a).IsFieldAttribute()) {
            space.Set(a, {0, 0, space.field_template.attributes});
            ++a;
        }
        if (a >= size) {
            space.write_address = 0;
            return 0;
        }
        space.write_address = a;
    }
    for (int a = space.write_address; a < size; ++a) {
        const C3270Cell& cell = space.At(a);
        if (cell.IsFieldAttribute() && !(cell.attributes & attr::kProtected)) {
            // A field whose attribute is in the last cell, 1919 of 1920, has its first position at
            // 0.
            space.write_address = a + 1 >= size ? 0 : a + 1;
            space.field_template = TemplateOf(cell);
            return 0;
        }
    }
    space.write_address = 0;
    return 0;
}

std::int32_t C3270DataStream::ProcessOrders(std::span<const std::uint8_t> data) {
    auto& space = engine_.ps();
    space.field_template = {};
    space.char_template = {};
    const int size = space.Size();
    HostBytes in(data);

    auto missing = [&] { return engine_.ReportProgramCheck(sense::kParameterError, check::kMissingOperand); };
    auto read_address = [&]() -> std::optional<int> {
        const auto b1 = in.Next();
        const auto b2 = in.Next();
        if (!b1 || !b2) return std::nullopt;
        return DecodeBufferAddress(*b1, *b2);
    };
    // Applies one attribute pair of SFE, MF or SA to `word`; `field` is what 0x00 values take.
    auto apply_pair = [&](PairKind kind, std::uint8_t t, std::uint8_t v, std::uint32_t& word,
                          std::uint32_t field) -> std::int32_t {
        const bool sfe = kind == PairKind::StartFieldExtended;
        switch (t) {
            case type::kAllReset:
                // For SetAttribute the reset goes back to the field's attributes. For the field
                // orders it takes the current field template but keeps the bit that says whether
                // the word is a field attribute.
                if (kind == PairKind::SetAttribute) {
                    word = field;
                } else {
                    word = (word & attr::kFieldAttribute) |
                           (space.field_template.attributes & ~attr::kFieldAttribute);
                }
                return 0;
            case type::kBasic:
                if (kind == PairKind::SetAttribute) break;
                // The basic byte replaces the field-only bits and leaves colour and highlighting
                // alone, so it can come before or after those pairs. A byte of 0x20 gives
                // protected and clears the other field-only bits.
                word = (word & ~attr::kFieldOnlyMask) | AttributeFromFieldByte(v);
                return 0;
            case type::kHighlighting: {
                const int bits =
                    v == 0x00 ? static_cast<int>(field & attr::kHighlightMask) : HighlightBits(v);
                // The error mark is -1 because 0 is a valid result, meaning no highlighting.
                if (bits < 0) {
                    return engine_.ReportProgramCheck(sfe ? sense::kFunctionNotSupported : sense::kDataError,
                                                      check::kBadValue);
                }
                word = (word & ~attr::kHighlightMask) | static_cast<std::uint32_t>(bits);
                return 0;
            }
            case type::kColour:
                if (v == 0x00) {
                    word = (word & ~(attr::kColourMask | attr::kColourExplicit)) |
                           (field & (attr::kColourMask | attr::kColourExplicit));
                    return 0;
                }
                if (!IsColourValue(v)) return engine_.ReportProgramCheck(sense::kDataError, check::kBadValue);
                // 0xF2 keeps its 2, which is shifted to 0x200. The explicit bit records that the
                // host named a colour; the 0x00 case above copies that bit along with the colour.
                word = (word & ~attr::kColourMask) |
                       (static_cast<std::uint32_t>(v & 0x0F) << attr::kColourShift) | attr::kColourExplicit;
                return 0;
            case type::kColour2:
                if (v == 0x00) {
                    word = (word & ~(attr::kColour2Mask | attr::kColour2Explicit)) |
                           (field & (attr::kColour2Mask | attr::kColour2Explicit));
                    return 0;
                }
                if (!IsColourValue(v)) return engine_.ReportProgramCheck(sense::kDataError, check::kBadValue);
                word = (word & ~attr::kColour2Mask) |
                       (static_cast<std::uint32_t>(v & 0x0F) << attr::kColour2Shift) | attr::kColour2Explicit;
                return 0;
            case type::kTransparency:
            case type::kValidation:
                // Accepted without effect, so a stream that uses these types goes on instead of
                // ending in a program check.
                return 0;
            case type::kOutlining:
            case type::kInputControl:
                if (kind == PairKind::SetAttribute) break;
                return 0;
            default:
                break;
        }
        return engine_.ReportProgramCheck(sense::kFunctionNotSupported, check::kUnknownType);
    };
    // The field orders pass 0 as the fallback, so a 0x00 value clears the attribute instead of
    // inheriting one. A count of 0 is valid and leaves the word as it came in.
    auto read_pairs = [&](PairKind kind, std::uint32_t& word) -> std::int32_t {
        const auto count = in.Next();
        if (!count) return missing();
        for (int i = 0; i < *count; ++i) {
            const auto t = in.Next();
            const auto v = in.Next();
            if (!t || !v) return missing();
            const std::int32_t r = apply_pair(kind, *t, *v, word, 0);
            if (r != 0) return r;
        }
        return 0;
    };

    while (!in.AtEnd()) {
        const std::uint8_t byte = *in.Next();
        std::int32_t result = 0;
        switch (byte) {
            case order::kSetBufferAddress: {
                const auto address = read_address();
                if (!address) return missing();
                if (*address >= size)
                    return engine_.ReportProgramCheck(sense::kParameterError, check::kSbaAddress);
                space.write_address = *address;
                // A jump can land in another field, so the field template is taken afresh from the
                // attribute found before the new address; if there is none it is empty.
                if (space.formatted) {
                    const int fa = space.FindFieldAttributeBefore(*address);
                    space.field_template = fa < 0 ? C3270Cell{} : TemplateOf(space.At(fa));
                }
                break;
            }
            case order::kStartField: {
                const auto value = in.Next();
                if (!value) return missing();
                const std::uint32_t word = AttributeFromFieldByte(*value);
                space.field_template = {0, 0, word};
                // A new field ends the effect of earlier SetAttribute orders: the character
                // template starts again from the field's own attributes.
                space.char_template = space.field_template;
                space.StoreCell({0, 0, word | attr::kFieldAttribute});
                space.formatted = true;
                break;
            }
            case order::kStartFieldExtended: {
                // Starts from 0, so attributes that no pair names stay off.
                std::uint32_t word = 0;
                result = read_pairs(PairKind::StartFieldExtended, word);
                if (result != 0) return result;
                space.field_template = {0, 0, word};
                space.char_template = space.field_template;
                space.StoreCell({0, 0, word | attr::kFieldAttribute});
                space.formatted = true;
                break;
            }
            case order::kModifyField: {
                if (!space.At(space.write_address).IsFieldAttribute()) {
                    // The pairs are still read so the error names the right cause when they are short.
                    const auto count = in.Next();
                    if (!count || in.Remaining() < static_cast<std::size_t>(*count) * 2) return missing();
                    return engine_.ReportProgramCheck(sense::kDataError, check::kNotFieldAttribute);
                }
                // Starts from the attribute on the screen, so what the pairs do not name stays as
                // it was.
                std::uint32_t word = space.At(space.write_address).attributes;
                result = read_pairs(PairKind::ModifyField, word);
                if (result != 0) return result;
                space.StoreCell({0, 0, word | attr::kFieldAttribute});
                space.field_template = {0, 0, word & ~attr::kFieldAttribute};
                space.char_template = space.field_template;
                break;
            }
            case order::kSetAttribute: {
                const auto t = in.Next();
                const auto v = in.Next();
                if (!t || !v) return missing();
                // A pair builds on the template as it stands, so a colour set after highlighting
                // leaves the highlighting in force.
                std::uint32_t word = space.char_template.attributes;
                result = apply_pair(PairKind::SetAttribute, *t, *v, word, space.field_template.attributes);
                if (result != 0) return result;
                // Only the template changes: the cell at the write address keeps what it holds.
                if (*t == type::kAllReset) {
                    space.char_template = space.field_template;
                } else {
                    space.char_template.attributes = word | attr::kCharAttributes;
                }
                break;
            }
            case order::kInsertCursor:
                // Just the address changes here. Later orders may still alter the fields, so the
                // governing field is derived once, after the last order.
                engine_.cursor().address = space.write_address;
                break;
            case order::kProgramTab:
                ProgramTab();
                break;
            case order::kEraseUnprotectedToAddress: {
                const auto stop = read_address();
                if (!stop) return missing();
                if (*stop >= size)
                    return engine_.ReportProgramCheck(sense::kParameterError, check::kStopAddress);
                std::uint32_t field = space.GoverningAttributes(space.write_address);
                int a = space.write_address;
                // The test comes last so that a stop address equal to the start covers the whole
                // screen. From 1918 to 2 on 1920 positions the loop visits 1918, 1919, 0 and 1.
                do {
                    const C3270Cell& cell = space.At(a);
                    if (cell.IsFieldAttribute()) {
                        // Protection changes at each attribute the loop passes, while the
                        // attribute itself stays in place.
                        field = cell.attributes;
                        space.field_template = TemplateOf(cell);
                    } else if (!(field & attr::kProtected)) {
                        space.Set(a, {0, 0, field & ~attr::kFieldAttribute});
                    }
                    a = space.Wrap(a + 1);
                } while (a != *stop);
                space.write_address = *stop;
                break;
            }
            case order::kRepeatToAddress: {
                const auto stop = read_address();
                auto character = in.Next();
                // A graphic escape may stand before the character; the byte after it is then the
                // one repeated.
                if (character && *character == order::kGraphicEscape) character = in.Next();
                if (!stop || !character) return missing();
                if (*stop >= size)
                    return engine_.ReportProgramCheck(sense::kParameterError, check::kStopAddress);
                // StoreCell moves the write address on, and the loop relies on that to end. From 0
                // with a stop of 80, cells 0 to 79 are filled; equal addresses fill the whole
                // screen.
                do {
                    space.StoreCell(DataCell(*character, space.char_template));
                } while (space.write_address != *stop);
                break;
            }
            case order::kGraphicEscape: {
                const auto character = in.Next();
                if (!character) return missing();
                space.StoreCell(DataCell(*character, space.char_template));
                space.last_item_was_order = false;
                // Skips the assignment below the switch, which would make the next program tab
                // take this character for an order.
                continue;
            }
            default:
                if (IsDataControl(byte)) {
                    space.StoreCell(DataCell(byte, space.field_template));
                    space.last_item_was_order = false;
                    continue;
                }
                // The length of an unknown order cannot be told, so the rest of the data is not
                // read; what came before it stays on the screen.
                if (byte < 0x40) {
                    engine_.DeriveCursor();
                    return kInvalidOrder;
                }
                space.StoreCell(DataCell(byte, space.char_template));
                space.last_item_was_order = false;
                continue;
        }
        // ProgramTab reads this flag before it is set here, and so learns what came before the tab
        // itself.
        space.last_item_was_order = true;
    }
    engine_.DeriveCursor();
    return 0;
}

// Writes plain text with line controls instead of orders. The write address carries over between
// calls, and the cursor is placed where the text ends.
std::int32_t C3270DataStream::WriteSscpLuText(std::span<const std::uint8_t> text) {
    auto& space = engine_.ps();
    const int size = space.Size();
    const int columns = space.Columns();
    for (const std::uint8_t byte : text) {
        int& wa = space.write_address;
        // Brought back to 0 first, since the row arithmetic and the cell accesses below need an
        // address on the screen.
        if (wa < 0 || wa >= size) wa = 0;
        switch (byte) {
            case 0x0C:
                wa = 0;
                break;
            case 0x0D:
                wa -= wa % columns;
                break;
            case 0x15: {
                // Clears what is left of the row. At 85 with 80 columns it empties 85 to 159 and
                // goes on at 160; after the last row it goes on at 0.
                const int row_end = std::min(wa - wa % columns + columns, size);
                for (int a = wa; a < row_end; ++a) space.Set(a, {});
                wa = row_end >= size ? 0 : row_end;
                break;
            }
            case 0x16:
                wa = std::max(0, wa - 1);
                break;
            case 0x25:
                // Moves down one row in the same column but stops at the last cell: from 1900 of
                // 1920 it goes to 1919.
                wa = std::min(size - 1, wa + columns);
                break;
            default:
                // Other bytes below 0x40 are stored as blanks, each taking one position.
                space.StoreCell(DataCell(byte < 0x40 ? 0x40 : byte, space.char_template));
                space.last_item_was_order = false;
                break;
        }
    }
    engine_.cursor().address = space.write_address;
    engine_.DeriveCursor();
    engine_.Refresh();
    return 0;
}

}  // namespace keswin::tn3270
