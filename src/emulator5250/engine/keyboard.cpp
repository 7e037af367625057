/*
 * Runs the operator's keys against the 5250 screen: it queues them while the host holds the
 * keyboard, edits the fields and sends the replies. A key record enters at ProcessTypeAhead, goes
 * through RunRecord to RunKey, which applies the lock, error and system-request rules, and reaches
 * its handler in Dispatch; text takes the same way through TypeText. Handlers share the engine's
 * state and presentation space, above all the cursor, pending_read and field_exit_required. An AID
 * key locks the keyboard, which stops the draining of the queue until the keyboard is unlocked.
 */
#include "emulator5250/engine/keyboard.h"

#include <algorithm>
#include <string>

#include "emulator5250/engine/data_stream.h"
#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {

namespace {

constexpr int kRowStep = 1000;  // a cursor-move argument of +-1000 is one row
constexpr std::uint8_t kDupCharacter = 0x1C;
constexpr std::uint8_t kFieldMarkCharacter = 0x1E;
// Null marks an empty cell, while a blank counts as content. FieldEmpty, insert mode and
// RightAdjust depend on the difference, so erasing writes nulls and not blanks.
constexpr std::uint8_t kNull = 0x00;
constexpr std::uint8_t kBlank = 0x40;
constexpr std::uint8_t kMinusSign = 0x60;
constexpr std::uint8_t kZero = 0xF0;

bool IsDigit(std::uint8_t c) {
    return c >= 0xF0 && c <= 0xF9;
}
bool IsBlankOrNull(std::uint8_t c) {
    return c == kNull || c == kBlank;
}

}  // namespace

// A null key adds nothing and just runs what is already queued, if the keyboard is open. With a
// key and an open keyboard, the key still passes through the queue, so that earlier keys run
// before it.
void C5250Keyboard::ProcessTypeAhead(const KeyRecord* key, bool refresh) {
    auto& state = engine_.State();
    auto& queue = state.type_ahead;
    // Keys for the system-request line go there at once; keys queued for the host's screen wait.
    if (key && state.system_request.active) {
        RunRecord(*key);
        if (refresh) engine_.Refresh();
        return;
    }
    bool queued = false;
    if (key && queue.size() < kTypeAheadCapacity) {
        queue.push_back(*key);
        queued = true;
    }
    if (engine_.KeyboardLocked()) {
        // System Request is for a keyboard that waits on the host: it opens its line at once, and
        // leaving the line locks the keyboard again.
        if (key && !(key->shift_state & kCharacterKey) &&
            LookUpKey(SelectBank(key->shift_state), key->key_number).function ==
                KeyFunction::kSystemRequest) {
            // Takes back this key's own copy, as it runs at once. With a full queue nothing was
            // pushed, and an unconditional pop would remove somebody else's key. Earlier keys stay
            // queued.
            if (queued) queue.pop_back();
            RunRecord(*key);
            if (refresh) engine_.Refresh();
            return;
        }
        // The mask 0xFC covers all the bits that SelectBank tests, so zero means the plain bank
        // and the lookup can name that bank directly.
        if (key && !(key->shift_state & kCharacterKey) && (key->shift_state & 0xFC) == 0) {
            const auto function = LookUpKey(Bank::kPlain, key->key_number).function;
            // Reset always gets through, also with a full queue, and Help gets through to send
            // the error that locked the keyboard.
            if (function == KeyFunction::kReset) {
                // Keys typed before Reset are discarded together with Reset's own copy, so none of
                // them run on the screen once it is unlocked.
                queue.clear();
                RunRecord(*key);
                if (refresh) engine_.Refresh();
                return;
            }
            if (function == KeyFunction::kHelp && ErrorState()) {
                if (queued) queue.pop_back();
                RunRecord(*key);
                if (refresh) engine_.Refresh();
                return;
            }
        }
        // While locked, a key stays in the queue only if there was room and type-ahead is switched
        // on. Otherwise its copy is removed again and the host is told to signal the loss, if that
        // sound is enabled.
        if (key && (!queued || !engine_.Settings().type_ahead)) {
            if (queued) queue.pop_back();
            if (state.key_dropped_sound) engine_.Host().KeyDropped();
        }
        if (refresh) engine_.Refresh();
        return;
    }
    // The lock is tested again before each key because a key can close the keyboard. With Enter
    // and then 'A' queued, Enter sends its AID and locks, and 'A' waits for the next call.
    while (!queue.empty() && !engine_.KeyboardLocked()) {
        // A copy, not a reference: pop_front destroys the queue's element before the record is
        // run.
        const KeyRecord next = queue.front();
        queue.pop_front();
        RunRecord(next);
    }
    if (refresh) engine_.Refresh();
}

// Runs one record, character or key code, as often as its repeat count says; zero or a negative
// count still runs it once. Character records go through TypeText, which does its own recording,
// while key codes are recorded here.
void C5250Keyboard::RunRecord(const KeyRecord& key) {
    const int repeat = std::max(1, key.repeat_count);
    if (key.shift_state & kCharacterKey) {
        std::uint8_t c = static_cast<std::uint8_t>(key.character);
        // Replaces the caret by 0xAC, the same byte that the second bank holds for key code 95.
        if (c == '^' && engine_.Host().EnglishUiLanguage()) c = 0xAC;
        TypeText(std::string(repeat, static_cast<char>(c)), false, false);
        return;
    }
    const KeyRow& row = LookUpKey(SelectBank(key.shift_state), key.key_number);
    if (row.function == KeyFunction::kNone) return;
    // Recording comes before RunKey because FieldHidden looks at the cell under the cursor, and
    // running the key may move the cursor into a field with another attribute.
    for (int i = 0; i < repeat; ++i) {
        if (!row.name.empty())
            engine_.Host().RecordKey(row.name);
        else if (row.function == KeyFunction::kCharacter)
            engine_.Host().RecordOutgoingData(FieldHidden(), std::string(1, static_cast<char>(row.argument)));
        RunKey(row, false);
    }
}

// True while an error from the host screen can be answered with Help or Reset: it is shown, the
// line beneath it is saved, and the system-request line is not using the same row.
bool C5250Keyboard::ErrorState() const {
    return engine_.State().error_shown && engine_.Space().ErrorLineSaved() &&
           !engine_.State().system_request.active;
}

// The order of the tests is the rule here. Help for an error, Reset and System Request must be
// tried before the lock check, since they are the keys that work on a locked keyboard; the
// automatic reset comes after it, so it cannot open a keyboard that waits on the host.
void C5250Keyboard::RunKey(const KeyRow& row, bool silent) {
    auto& state = engine_.State();
    if (!state.sending_enabled) return;
    // Help in an error state sends the error before AutoReset could clear it.
    if (row.function == KeyFunction::kHelp && ErrorState()) return SendHelpError();
    if (row.function == KeyFunction::kReset) return Reset();
    if (row.function == KeyFunction::kSystemRequest && engine_.KeyboardLocked() &&
        !state.system_request.active)
        return engine_.EnterSystemRequest();
    if (engine_.KeyboardLocked()) {
        if (state.key_dropped_sound && !silent) engine_.Host().KeyDropped();
        return;
    }
    // With auto_reset the next key clears the error and restores the saved line before it acts, so
    // the operator need not press Reset first. The system-request line is left out, because it
    // occupies the error row itself.
    if (engine_.Settings().auto_reset && state.indicators != 0 && !state.system_request.active) {
        engine_.SetIndicator(indicator::kInhibited, false);
        engine_.SetIndicator(indicator::kInhibitedQuiet, false);
        engine_.SetIndicator(indicator::kOperatorError, false);
        engine_.Space().RestoreErrorLine();
        engine_.SetOperatorError(0);
        state.error_shown = false;
    }
    if (state.system_request.active && !RunInSystemRequest(row, silent)) return;
    Dispatch(row, silent);
}

// Returns true when the key should go on to Dispatch as ordinary editing of the line, and false
// when it has been dealt with here. Enter, Field Exit and Field Plus send the line; a second
// System Request sends it and opens a new one.
bool C5250Keyboard::RunInSystemRequest(const KeyRow& row, bool silent) {
    switch (row.function) {
        case KeyFunction::kCharacter:
        case KeyFunction::kErase:
        case KeyFunction::kDelete:
        case KeyFunction::kDeleteWord:
        case KeyFunction::kCursorMove:
        case KeyFunction::kInsert:
        case KeyFunction::kHome:
        case KeyFunction::kFieldAdvance:
        case KeyFunction::kFieldBackspace:
        case KeyFunction::kEraseField:
        case KeyFunction::kEraseToEnd:
        case KeyFunction::kEraseInput:
        case KeyFunction::kFieldMark:
            return true;
        case KeyFunction::kAid:
            if (row.argument != aid::kEnter) break;
            [[fallthrough]];
        case KeyFunction::kFieldExit:
        case KeyFunction::kFieldPlus:
            SendSystemRequestLine();
            return false;
        case KeyFunction::kSystemRequest:
            SendSystemRequestLine();
            // Must follow the sending, which closes the line; in the other order the new line
            // would be closed at once.
            engine_.EnterSystemRequest();
            return false;
        case KeyFunction::kHelp:
            // Help does nothing on the input line, and the line stays open.
            return false;
        default:
            break;
    }
    // Reached by keys without a meaning on the line, such as an AID other than Enter, Dup or Field
    // Minus. The line is left first, because ErrorState does not count an error while the line is
    // active.
    engine_.LeaveSystemRequest();
    Error(operator_error::kKeyNotValidInSystemRequest, silent);
    return false;
}

void C5250Keyboard::Dispatch(const KeyRow& row, bool silent) {
    auto& state = engine_.State();
    switch (row.function) {
        case KeyFunction::kNone:
        // RunKey has already handled Reset before it calls Dispatch.
        case KeyFunction::kReset:
            break;
        case KeyFunction::kCharacter:
            TypeCharacter5250(static_cast<std::uint8_t>(row.argument), silent);
            break;
        case KeyFunction::kAid:
            SendAidKey(static_cast<std::uint8_t>(row.argument), silent);
            break;
        case KeyFunction::kAttention:
            // Attention goes out as a flagged record without data. Unlike SendAidKey, this path
            // neither answers the pending read nor locks the keyboard.
            engine_.DataStream().SendGdsRecord(gds_flag::kAttention, operation::kNoOperation, {});
            break;
        case KeyFunction::kEraseInput:
            EraseInput();
            break;
        case KeyFunction::kEraseToEnd:
            EraseToEnd(silent);
            break;
        case KeyFunction::kFieldBackspace:
            FieldBackspace();
            break;
        case KeyFunction::kInsert:
            state.insert_mode = !state.insert_mode;
            engine_.SetIndicator(indicator::kInsert, state.insert_mode);
            break;
        case KeyFunction::kDelete:
            Delete(silent);
            break;
        case KeyFunction::kCursorMove:
            CursorMove(row.argument, silent);
            break;
        case KeyFunction::kFieldAdvance:
            FieldAdvance(silent);
            break;
        case KeyFunction::kNewLine:
            NewLine();
            break;
        case KeyFunction::kErase:
            Erase(silent);
            break;
        case KeyFunction::kHome:
            Home(silent);
            break;
        case KeyFunction::kEraseField:
            EraseField(silent);
            break;
        case KeyFunction::kDeleteWord:
            DeleteWord(silent);
            break;
        case KeyFunction::kSystemRequest:
            engine_.EnterSystemRequest();
            break;
        case KeyFunction::kDup:
            Dup(silent);
            break;
        case KeyFunction::kFieldMark:
            // The mark is already an EBCDIC code, so it skips the code page conversion, and the
            // shift check is off so that numeric and alphabetic fields accept it too.
            TypeEbcdic(kFieldMarkCharacter, silent, false);
            break;
        case KeyFunction::kAlternateCursor:
            state.alternate_cursor = !state.alternate_cursor;
            engine_.Host().SetAlternateCursor(state.alternate_cursor);
            break;
        case KeyFunction::kBlinkingCursor:
            state.blinking_cursor = !state.blinking_cursor;
            engine_.Host().SetBlinkingCursor(state.blinking_cursor);
            break;
        case KeyFunction::kClick:
            state.key_dropped_sound = !state.key_dropped_sound;
            break;
        case KeyFunction::kFieldMinus:
            FieldExit(ExitKind::kMinus, silent);
            break;
        case KeyFunction::kFieldExit:
            FieldExit(ExitKind::kExit, silent);
            break;
        case KeyFunction::kFieldPlus:
            FieldExit(ExitKind::kPlus, silent);
            break;
        case KeyFunction::kHelp:
            if (!state.system_request.active) SendAidKey(aid::kHelp, silent);
            break;
    }
}

void C5250Keyboard::Error(int code, bool silent) {
    engine_.OperatorError(code, silent);
}

int C5250Keyboard::FieldAtCursor() const {
    return engine_.Space().FindInputField(engine_.Space().cursor);
}

// Tells the recorder whether the text at the cursor is on a non-display field. It must be asked
// before the key runs, as the answer follows the cursor.
bool C5250Keyboard::FieldHidden() const {
    return (engine_.DisplayCellAt(engine_.Space().cursor).attribute & attribute_word::kNonDisplay) != 0;
}

bool C5250Keyboard::Move(int address) {
    return engine_.MoveCursor(address, true);
}

bool C5250Keyboard::TypeCharacter5250(std::uint8_t windows_character, bool silent) {
    const std::uint8_t ebcdic = engine_.CodePage().ToEbcdic(windows_character);
    // A character that converts to 0 is passed over without an error; typing it would otherwise
    // store a null and make the cell look empty.
    if (ebcdic == 0) return true;
    return TypeEbcdic(ebcdic, silent, true);
}

// Puts one EBCDIC character at the cursor and then decides where the cursor goes. False means the
// character was refused, with an operator error raised and the field unchanged. The checks come
// before any write for that reason. With check_shift false the field's data type is not tested,
// but protection, the pending exit key and the sign position still are.
bool C5250Keyboard::TypeEbcdic(std::uint8_t c, bool silent, bool check_shift) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent), false;
    // The field is full and waits for an exit key. Accepting another character would overwrite the
    // last one, where the cursor still stands.
    if (ps.field_exit_required) return Error(operator_error::kExitKeyNotValid, silent), false;
    const auto segments = ps.Segments(f);
    // A continued field has several table entries. The first one carries the settings for filling,
    // adjusting and wrapping, while the entry under the cursor decides which characters are
    // allowed.
    const FormatTableEntry head = ps.Fields()[segments.front()];
    const FormatTableEntry& field = ps.Fields()[f];
    if (check_shift) {
        switch (field.Shift()) {
            case shift::kDigitsOnly:
            case shift::kSignedNumeric:
                if (!IsDigit(c)) return Error(operator_error::kNumericOnly, silent), false;
                break;
            case shift::kInputOutput:
                return Error(operator_error::kDataNotAllowed, silent), false;
            case shift::kNumericOnly:
                // Besides digits this takes the EBCDIC blank, plus, comma, minus and period.
                if (!IsDigit(c) && c != 0x40 && c != 0x4E && c != 0x6B && c != 0x60 && c != 0x4B)
                    return Error(operator_error::kDecimalField, silent), false;
                break;
            case shift::kAlphabeticOnly:
                if (!engine_.CodePage().IsLetter(c) && c != 0x40 && c != 0x6B && c != 0x60 && c != 0x4B)
                    return Error(operator_error::kAlphabeticOnly, silent), false;
                break;
            default:
                break;
        }
    }
    if (field.Has(ffw::kMonocase)) c = engine_.CodePage().ToUpper(c);
    const bool signed_numeric = field.Shift() == shift::kSignedNumeric;
    auto cells = ps.FieldCells(f);
    // The last cell of a signed numeric field is kept for the sign, which FieldExit writes; a
    // one-cell field of this type therefore stops here, and the size minus two below cannot go
    // under zero.
    if (signed_numeric && ps.cursor == cells.back())
        return Error(operator_error::kSignPosition, silent), false;
    const auto at = std::find(cells.begin(), cells.end(), ps.cursor) - cells.begin();
    if (engine_.State().insert_mode) {
        const std::size_t last = signed_numeric ? cells.size() - 2 : cells.size() - 1;
        // Insertion needs a null in the last usable cell; a blank there is content and blocks it.
        // Copying runs from the end so that no character is overwritten before it is moved: with
        // A, B, null and the cursor on A, the cells become A, A, B, and then X replaces the first
        // A.
        if (ps.Character(cells[last]) != kNull) return Error(operator_error::kNoRoomToInsert, silent), false;
        for (std::size_t i = last; i > static_cast<std::size_t>(at); --i)
            ps.PutCharacter(cells[i], ps.Character(cells[i - 1]));
    }
    ps.PutCharacter(ps.cursor, c);
    ps.SetFieldModified(f, true);
    if (head.WordWrap()) {
        int cursor = ps.cursor;
        // Wrapping can carry the current word to another place and changes the local cursor with
        // it. The cell list is then fetched again, as the tests below look the new position up in
        // it.
        ps.WrapWords(f, cursor);
        if (cursor != ps.cursor) {
            ps.cursor = cursor;
            cells = ps.FieldCells(f);
        }
    }

    // The last digit has been typed. In a field of five cells this is the fourth; the cursor stays
    // there, and an exit key must supply the sign.
    if (signed_numeric && cells.size() >= 2 && ps.cursor == cells[cells.size() - 2]) {
        ps.field_exit_required = true;
        return true;
    }
    // The character went into the last cell, so the field decides what follows. Auto-enter comes
    // first, then auto-enter on fill with its own AID, then waiting for an exit key, and otherwise
    // the cursor advances. Adjust values 5 and 6 have to wait because the shifting to the right
    // happens in FieldExit.
    if (ps.cursor == cells.back()) {
        if (head.Has(ffw::kAutoEnter)) {
            SendAidKey(aid::kEnter, silent);
        } else if (head.HasControlWord(fcw::kAutoEnterOnFill) ||
                   field.HasControlWord(fcw::kAutoEnterOnFill)) {
            SendAidKey(aid::kAutoEnter, silent);
        } else if (head.Has(ffw::kFieldExitRequired) || signed_numeric || head.Adjust() == 5 ||
                   head.Adjust() == 6) {
            ps.field_exit_required = true;
        } else {
            FieldAdvance(silent);
        }
        return true;
    }
    const auto now = std::find(cells.begin(), cells.end(), ps.cursor) - cells.begin();
    // The next cell is taken from the list and not as the address plus one, so that typing follows
    // a field across its segments. The last cell has returned above, so the index stays in range.
    Move(cells[now + 1]);
    return true;
}

bool C5250Keyboard::FieldEmpty(int f) const {
    const auto& ps = engine_.Space();
    for (int a : ps.FieldCells(f))
        if (ps.Character(a) != kNull) return false;
    return true;
}

// Checks the rule of adjust value 7: the field is either left empty or filled to its end. Just the
// last cell is tested, so four cells with AB and two nulls fail, while ABCD and four nulls pass.
// With null_handling on, a blank in the last cell counts as unfilled. A negative index, meaning no
// field, passes.
bool C5250Keyboard::MandatoryFillOk(int f) const {
    const auto& ps = engine_.Space();
    if (f < 0) return true;
    const auto segments = ps.Segments(f);
    if (ps.Fields()[segments.front()].Adjust() != 7) return true;
    const auto cells = ps.FieldCells(f);
    if (cells.empty() || FieldEmpty(f)) return true;
    const std::uint8_t last = ps.Character(cells.back());
    return !(last == kNull || (last == kBlank && engine_.Settings().null_handling));
}

// Answers the host with an AID and locks the keyboard. The entry checks come first, so a refused
// key leaves the pending read and the lock as they were and the operator can correct the field and
// try again.
void C5250Keyboard::SendAidKey(std::uint8_t aid_byte, bool silent) {
    auto& ps = engine_.Space();
    auto& state = engine_.State();
    if (!MandatoryFillOk(FieldAtCursor())) return Error(operator_error::kMustFill, silent);
    // Mandatory entry matters just when the host is waiting for a read. A field counts as entered
    // by its modified flag, not by its content, and the cursor goes to the first one that fails so
    // that the error points at it.
    if (ps.pending_read != 0) {
        for (std::size_t i = 0; i < ps.Fields().size(); ++i) {
            const auto& f = ps.Fields()[i];
            if (f.Has(ffw::kMandatoryEnter) && !ps.FieldModified(static_cast<int>(i))) {
                engine_.MoveCursor(f.start, false);
                return Error(operator_error::kMandatoryEntry, silent);
            }
        }
    }
    engine_.SetIndicator(indicator::kSystemWait, true);
    engine_.SetIndicator(indicator::kAidSent, true);
    engine_.SetIndicator(indicator::kReady, false);
    state.insert_mode = false;
    engine_.SetIndicator(indicator::kInsert, false);
    state.pending_aid = aid_byte;
    ReadReplyOptions options;
    // The kind of read that the host asked for selects the reply options; with another value, or
    // no read pending, the defaults stay.
    switch (ps.pending_read) {
        case command::kReadInputFields:
            options = {true, true, false, false};
            break;
        case command::kReadMdtFields:
            options = {true, false, false, false};
            break;
        case command::kReadMdtFieldsAlternate:
            options = {true, false, false, true};
            break;
        default:
            break;
    }
    engine_.DataStream().BuildReadReply(operation::kNoOperation, 0, aid_byte, options);
    // Cleared after the switch has used it, so that one read gets one reply. The lock then holds
    // further keys in the type-ahead queue.
    ps.pending_read = 0;
    state.keyboard_state = kKeyboardLocked;
    engine_.SetIndicator(indicator::kKeyboardLocked, true);
    engine_.Host().AidSent(aid_byte);
}

// Unlocking comes last because leaving the system-request line locks the keyboard again; in the
// other order Reset would end with a locked keyboard.
void C5250Keyboard::Reset() {
    auto& state = engine_.State();
    if (state.system_request.active) engine_.LeaveSystemRequest();
    state.insert_mode = false;
    engine_.SetIndicator(indicator::kInsert, false);
    engine_.Space().RestoreErrorLine();
    engine_.Unlock();
}

void C5250Keyboard::SendHelpError() {
    const auto& ps = engine_.Space();
    const int base = ps.ErrorRow() * ps.Columns();
    // The error number stands in columns 2-5 of the error line.
    std::uint8_t data[4];
    for (int i = 0; i < 4; ++i) {
        // Offset 1 is column 2. Bytes 0x00 and 0xFF are sent as blanks, so the record has four
        // bytes even if the number is shorter.
        const std::uint8_t c = ps.Character(base + 1 + i);
        data[i] = (c == 0x00 || c == 0xFF) ? kBlank : c;
    }
    engine_.DataStream().SendGdsRecord(gds_flag::kHelp, operation::kNoOperation, data);
}

void C5250Keyboard::SendSystemRequestLine() {
    const auto& ps = engine_.Space();
    const int base = ps.ErrorRow() * ps.Columns();
    std::vector<std::uint8_t> line;
    // Starts at column 2 of the error row. Unused nulls at the end are cut, but typed blanks stay;
    // a line without input is sent as an empty record. The cells must be read before
    // LeaveSystemRequest gives the row back.
    for (int c = 1; c < ps.Columns(); ++c) line.push_back(ps.Character(base + c));
    while (!line.empty() && line.back() == kNull) line.pop_back();
    engine_.DataStream().SendGdsRecord(gds_flag::kSystemRequest, operation::kNoOperation, line);
    engine_.LeaveSystemRequest();
}

// Searches by screen position, not by table order, and wraps to the top: with fields at 100 and
// 300, address 200 gives 300 and address 350 gives 100. A field that starts exactly at the address
// does not count as after it. Protected fields and the later segments of continued fields are
// passed over; -1 means that nothing is left.
int C5250Keyboard::FirstFieldStartAfter(int address) const {
    const auto& fields = engine_.Space().Fields();
    int best = -1, lowest = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& f = fields[i];
        const Segment s = f.ContinuedSegment();
        if (f.Bypass() || s == Segment::kMiddle || s == Segment::kLast) continue;
        if (f.start > address && (best < 0 || f.start < best)) best = f.start;
        if (lowest < 0 || f.start < lowest) lowest = f.start;
    }
    return best >= 0 ? best : lowest;
}

// The mirror image: the nearest start strictly before the address, or else the last one on the
// screen, or -1.
int C5250Keyboard::LastFieldStartBefore(int address) const {
    const auto& fields = engine_.Space().Fields();
    int best = -1, highest = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& f = fields[i];
        const Segment s = f.ContinuedSegment();
        if (f.Bypass() || s == Segment::kMiddle || s == Segment::kLast) continue;
        if (f.start < address && f.start > best) best = f.start;
        if (f.start > highest) highest = f.start;
    }
    return best >= 0 ? best : highest;
}

// Steps through the format table in its own order, which may differ from the screen order. The
// starting entry is tried last, so a single usable field leads back to itself. An empty table
// gives -1 without reaching the modulo.
int C5250Keyboard::NextFieldStart(int index, bool backwards) const {
    const auto& fields = engine_.Space().Fields();
    const int count = static_cast<int>(fields.size());
    for (int step = 1; step <= count; ++step) {
        // Adding the count before the second modulo keeps the index from going negative: from
        // entry 0 of 3, one step back gives -1 and then 2.
        const int i = ((backwards ? index - step : index + step) % count + count) % count;
        const Segment s = fields[i].ContinuedSegment();
        if (!fields[i].Bypass() && s != Segment::kMiddle && s != Segment::kLast) return fields[i].start;
    }
    return -1;
}

void C5250Keyboard::FieldAdvance(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    int target = -1;
    if (f < 0) {
        target = FirstFieldStartAfter(ps.cursor);
    } else {
        if (!MandatoryFillOk(f)) return Error(operator_error::kMustFill, silent);
        const auto segments = ps.Segments(f);
        // The control word names the next field by a number counted from 1, so 3 means entry 2 of
        // the table. It is followed only if it lies within the table and the fields are not
        // resequenced; otherwise the search goes on from the last segment of this field.
        const auto progression = ps.Fields()[segments.front()].ControlArgument(fcw::kCursorProgression);
        const int count = static_cast<int>(ps.Fields().size());
        if (progression && ps.resequence_start == 0 && *progression >= 1 && *progression <= count)
            target = ps.Fields()[*progression - 1].start;
        else
            target = NextFieldStart(segments.back(), false);
    }
    if (target >= 0) Move(target);
}

void C5250Keyboard::FieldBackspace() {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) {
        const int target = LastFieldStartBefore(ps.cursor);
        if (target >= 0) Move(target);
        return;
    }
    const int head = ps.Segments(f).front();
    // Anywhere after the start of the field, in any of its segments: back to that start.
    if (ps.cursor != ps.Fields()[head].start) {
        Move(ps.Fields()[head].start);
        return;
    }
    // Reverses the cursor progression: a field whose control word names this one is where Field
    // Advance would have come from, so it goes before the table order. The plus one matches the
    // numbering from 1.
    for (const auto& other : ps.Fields()) {
        const auto progression = other.ControlArgument(fcw::kCursorProgression);
        if (progression && *progression == head + 1 && !other.Bypass()) {
            Move(other.start);
            return;
        }
    }
    const int target = NextFieldStart(head, true);
    if (target >= 0) Move(target);
}

// Goes to the start of the next row, and from the last row to the top one. If no input field
// covers that position, the next field start is taken, and the home address if the screen has
// none.
void C5250Keyboard::NewLine() {
    auto& ps = engine_.Space();
    const int row = (ps.RowOf(ps.cursor) + 1) % ps.Rows();
    const int address = row * ps.Columns();
    if (ps.FindInputField(address) >= 0) {
        Move(address);
        return;
    }
    const int target = FirstFieldStartAfter(address);
    Move(target >= 0 ? target : ps.home);
}

void C5250Keyboard::CursorMove(int delta, bool silent) {
    auto& ps = engine_.Space();
    // The key table does not know the screen width, so it gives rows as 1000 and -1000; on 80
    // columns these become 80 and -80.
    if (delta == kRowStep) delta = ps.Columns();
    if (delta == -kRowStep) delta = -ps.Columns();
    const int target = ps.Wrap(ps.cursor + delta);
    const int f = FieldAtCursor();
    // Moving about inside a must-fill field is free; only a move that would leave it half filled
    // is refused.
    if (f >= 0 && ps.FindInputField(target) != f && !MandatoryFillOk(f))
        return Error(operator_error::kMustFill, silent);
    Move(target);
}

void C5250Keyboard::Home(bool silent) {
    auto& ps = engine_.Space();
    // The system-request line has its own field, and Home goes to its start instead of the host's
    // home address or the AID below.
    if (engine_.State().system_request.active) {
        if (!ps.Fields().empty()) Move(ps.Fields().front().start);
        return;
    }
    if (ps.cursor == ps.home)
        SendAidKey(aid::kRecordBackspace, silent);
    else
        Move(ps.home);
}

// Empties the unprotected fields but resets the modified flag on all of them, protected ones
// included. This differs from the single-field erase keys, which set the flag so that the host
// learns of the change.
void C5250Keyboard::EraseInput() {
    auto& ps = engine_.Space();
    auto& fields = ps.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].Bypass())
            for (int a = fields[i].start; a < fields[i].end; ++a) ps.PutCharacter(a, kNull);
    for (auto& f : fields) f.format_word &= ~ffw::kModified;
    ps.modified = false;
    ps.MarkAllDirty();
    if (ps.cursor != ps.home) Move(ps.home);
}

void C5250Keyboard::EraseToEnd(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent);
    const auto cells = ps.FieldCells(f);
    // The cursor's own cell is erased too, and the list carries the erasure on into later
    // segments.
    for (auto it = std::find(cells.begin(), cells.end(), ps.cursor); it != cells.end(); ++it)
        ps.PutCharacter(*it, kNull);
    ps.SetFieldModified(f, true);
}

void C5250Keyboard::EraseField(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent);
    Move(ps.Fields()[ps.Segments(f).front()].start);
    ps.NullField(f);
    ps.SetFieldModified(f, true);
}

// Closes the gap by moving the following characters one cell to the left, across segments, and
// puts a null in the last cell. The cursor stays where it is.
void C5250Keyboard::Delete(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent);
    const auto cells = ps.FieldCells(f);
    auto at = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), ps.cursor) - cells.begin());
    for (; at + 1 < cells.size(); ++at) ps.PutCharacter(cells[at], ps.Character(cells[at + 1]));
    ps.PutCharacter(cells.back(), kNull);
    ps.SetFieldModified(f, true);
}

// Steps back one cell and deletes there. Inside a field the step follows the cell list, so it can
// cross to the previous segment. At the first cell it takes the address before it, which is an
// error unless an input field covers that address.
void C5250Keyboard::Erase(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    int target = ps.Wrap(ps.cursor - 1);
    if (f >= 0) {
        const auto cells = ps.FieldCells(f);
        const auto at = std::find(cells.begin(), cells.end(), ps.cursor) - cells.begin();
        if (at > 0) target = cells[at - 1];
    }
    if (ps.FindInputField(target) < 0) return Error(operator_error::kProtectedArea, silent);
    // Delete works at the cursor, so the move has to come first.
    Move(target);
    Delete(silent);
}

// Removes the word under or before the cursor together with one following blank. In AB CD EF with
// the cursor on D, j goes back to C at 3, k runs to the blank at 5 and then to 6, and three cells
// are removed, which leaves AB EF and nulls. The cursor ends where the word began.
void C5250Keyboard::DeleteWord(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent);
    const auto cells = ps.FieldCells(f);
    const int n = static_cast<int>(cells.size());
    int j = static_cast<int>(std::find(cells.begin(), cells.end(), ps.cursor) - cells.begin());
    while (j > 0 && IsBlankOrNull(ps.Character(cells[j]))) --j;
    while (j > 0 && !IsBlankOrNull(ps.Character(cells[j - 1]))) --j;
    int k = j;
    while (k < n && !IsBlankOrNull(ps.Character(cells[k]))) ++k;
    if (k < n && ps.Character(cells[k]) == kBlank) ++k;
    const int removed = k - j;
    for (int i = j; i < n; ++i)
        ps.PutCharacter(cells[i], i + removed < n ? ps.Character(cells[i + removed]) : kNull);
    ps.SetFieldModified(f, true);
    Move(cells[j]);
}

void C5250Keyboard::Dup(bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent);
    const auto& head = ps.Fields()[ps.Segments(f).front()];
    if (!head.Has(ffw::kDupEnable) || head.WordWrap()) return Error(operator_error::kDupNotPermitted, silent);
    const auto cells = ps.FieldCells(f);
    for (auto it = std::find(cells.begin(), cells.end(), ps.cursor); it != cells.end(); ++it)
        ps.PutCharacter(*it, kDupCharacter);
    ps.SetFieldModified(f, true);
    // Cleared before the advance, since Dup serves as the exit key for a full field and the next
    // field must accept typing.
    ps.field_exit_required = false;
    FieldAdvance(silent);
}

// Moves the content to the end of the cells and pads the front. Nulls are dropped wherever they
// stand, blanks just at both ends: 12 in five cells with zero as fill becomes 00012. Content is
// collected completely before any cell is written, because source and target overlap. Without
// content every cell gets the fill.
void C5250Keyboard::RightAdjust(std::span<const int> cells, std::uint8_t fill) {
    auto& ps = engine_.Space();
    std::vector<std::uint8_t> content;
    for (int a : cells)
        if (ps.Character(a) != kNull) content.push_back(ps.Character(a));
    while (!content.empty() && content.back() == kBlank) content.pop_back();
    while (!content.empty() && content.front() == kBlank) content.erase(content.begin());
    const std::size_t pad = cells.size() - content.size();
    for (std::size_t i = 0; i < cells.size(); ++i)
        ps.PutCharacter(cells[i], i < pad ? fill : content[i - pad]);
}

// Leaves a field with its sign and adjustment applied. Validity, must-fill and mandatory entry are
// checked before the first write, so a refused exit keeps the content. After that the order is
// erase, adjust, mark the sign, clear the exit flag and then send or advance.
void C5250Keyboard::FieldExit(ExitKind kind, bool silent) {
    auto& ps = engine_.Space();
    const int f = FieldAtCursor();
    if (f < 0) return Error(operator_error::kProtectedArea, silent);
    const auto segments = ps.Segments(f);
    const FormatTableEntry head = ps.Fields()[segments.front()];
    const bool continued = head.ContinuedSegment() != Segment::kNone;
    const bool signed_numeric = head.Shift() == shift::kSignedNumeric;
    if (kind == ExitKind::kMinus && (continued || (!signed_numeric && head.Shift() != shift::kDigitsOnly)))
        return Error(operator_error::kFieldMinusNotValid, silent);
    if (!MandatoryFillOk(f)) return Error(operator_error::kMustFill, silent);
    if (head.Has(ffw::kMandatoryEnter) && FieldEmpty(f)) {
        Move(head.start);
        return Error(operator_error::kMandatoryEntry, silent);
    }
    const auto cells = ps.FieldCells(f);
    // An exit normally erases from the cursor to the end. That must not happen when the field has
    // just been filled, as the cursor still stands on the last typed character, nor at the first
    // cell of a continued field, where it would wipe all segments.
    const bool keep_rest = ps.field_exit_required || (continued && ps.cursor == head.start);
    if (!keep_rest)
        for (auto it = std::find(cells.begin(), cells.end(), ps.cursor); it != cells.end(); ++it)
            ps.PutCharacter(*it, kNull);
    ps.SetFieldModified(f, true);
    if (signed_numeric && cells.size() >= 2) {
        // The sign cell is written apart from the digits, and only the cells before it are
        // adjusted: 12 in five cells with Field Minus becomes two blanks, 12 and a minus sign.
        ps.PutCharacter(cells.back(), kind == ExitKind::kMinus ? kMinusSign : kBlank);
        RightAdjust(std::span(cells).first(cells.size() - 1), kBlank);
    } else if (head.Adjust() == 5) {
        RightAdjust(cells, kZero);
    } else if (head.Adjust() == 6) {
        RightAdjust(cells, kBlank);
    }
    if (kind == ExitKind::kMinus && !signed_numeric) {
        // A digits-only field shows a negative value by the zone of its last digit.
        const std::uint8_t last = ps.Character(cells.back());
        // Runs after the adjustment, when the last digit is in its final cell: 0xF5 becomes 0xD5.
        if (IsDigit(last)) ps.PutCharacter(cells.back(), (last & 0x0F) | 0xD0);
    }
    ps.field_exit_required = false;
    // Field Minus goes on to the next field even where the other two exit keys would send the
    // screen.
    if (kind != ExitKind::kMinus && head.Has(ffw::kAutoEnter))
        SendAidKey(aid::kEnter, silent);
    else if (kind != ExitKind::kMinus && head.HasControlWord(fcw::kAutoEnterOnFill))
        SendAidKey(aid::kAutoEnter, silent);
    else
        FieldAdvance(silent);
}

// Types a string either as a stream of keys or, in block mode, as a rectangle. Typed characters
// are gathered in a run and recorded together; the hidden flag is read before typing starts,
// because typing moves the cursor.
void C5250Keyboard::TypeText(std::string_view text, bool block_mode, bool silent) {
    auto& ps = engine_.Space();
    std::string run;
    bool run_hidden = false;
    const auto flush = [&] {
        if (!run.empty()) engine_.Host().RecordOutgoingData(run_hidden, run);
        run.clear();
    };
    const KeyRow new_line{KeyFunction::kNewLine, 0, ""};
    const KeyRow advance{KeyFunction::kFieldAdvance, 0, ""};
    if (!block_mode) {
        for (const char ch : text) {
            const auto c = static_cast<std::uint8_t>(ch);
            if (c >= 0x20) {
                if (run.empty()) run_hidden = FieldHidden();
                run.push_back(ch);
                RunKey({KeyFunction::kCharacter, c, ""}, silent);
                if (run.size() >= 128) flush();
            } else if (c == '\r') {
                flush();
                RunKey(new_line, silent);
            } else if (c == '\t') {
                flush();
                RunKey(advance, silent);
            }
        }
        flush();
        return;
    }
    // Block mode: each line goes into the input field at its own starting position.
    const int origin = ps.cursor;
    const int column = ps.ColumnOf(origin);
    int row = ps.RowOf(origin);
    std::size_t pos = 0;
    // With the cursor in row 5, column 10, the text AB, carriage return, CD puts AB there and CD
    // in row 6, column 10. Lines past the bottom row are dropped.
    while (pos <= text.size() && row < ps.Rows()) {
        const std::size_t end = std::min(text.find('\r', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        const int start = row * ps.Columns() + column;
        const int field = ps.FindInputField(start);
        // A line whose start is not in an input field is skipped, yet the row below still
        // advances, so later lines keep their place relative to the first.
        if (field >= 0 && engine_.MoveCursor(start, true)) {
            run_hidden = FieldHidden();
            for (const char ch : line) {
                const auto c = static_cast<std::uint8_t>(ch);
                if (c < 0x20) continue;
                // Filling a field may advance the cursor or send an AID. The line ends there, so
                // the rest of it does not spill into another field or row.
                if (ps.FindInputField(ps.cursor) != field || ps.RowOf(ps.cursor) != row ||
                    engine_.KeyboardLocked())
                    break;
                const int before = ps.cursor;
                run.push_back(ch);
                RunKey({KeyFunction::kCharacter, c, ""}, true);
                // An unmoved cursor means that the key was refused or the field waits for an exit
                // key, so further characters of this line would fail too.
                if (ps.cursor == before) break;
            }
            flush();
        }
        if (end >= text.size()) break;
        pos = end + 1;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        ++row;
    }
    engine_.MoveCursor(origin, false);
    (void)silent;
}

}  // namespace keswin::tn5250
