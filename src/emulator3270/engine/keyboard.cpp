#include "emulator3270/engine/keyboard.h"

#include <algorithm>
#include <cctype>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/key_names.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kNull = 0x00;
constexpr std::uint8_t kBlank = 0x40;
constexpr std::uint8_t kDupCharacter = 0x1C;
constexpr std::uint8_t kFieldMarkCharacter = 0x1E;
constexpr std::size_t kRecorderRun = 128;
constexpr int kMaxRepeat = 256;
constexpr char kCr = '\r';
constexpr char kTab = '\t';

// Attribute types that Set Reply Mode allows in character mode.
constexpr std::uint8_t kTypeHighlighting = 0x41;
constexpr std::uint8_t kTypeColour = 0x42;
constexpr std::uint8_t kTypeCharSet = 0x43;

// Input colour letters to colour numbers (0: the field's own).
int ColourOfLetter(int letter) {
    switch (letter) {
        case 'B':
            return 1;
        case 'R':
            return 2;
        case 'P':
            return 3;
        case 'G':
            return 4;
        case 'T':
            return 5;
        case 'Y':
            return 6;
        case 'W':
            return 7;
        default:
            return 0;  // D and H
    }
}

int HighlightOfLetter(int letter) {
    switch (letter) {
        case 'F':
            return static_cast<int>(attr::kBlink);
        case 'I':
            return static_cast<int>(attr::kReverse);
        case 'U':
            return static_cast<int>(attr::kUnderscore);
        default:
            return 0;  // H
    }
}

bool IsNumericCharacter(std::uint8_t ch) {
    return (ch >= '0' && ch <= '9') || ch == 0x24 || ch == 0x2C || ch == 0x2D || ch == 0x2E;
}

}  // namespace

bool C3270Keyboard::Locked() const {
    return engine_.State().partition.keyboard_lock != kKeyboardFree;
}

// Whether what goes in at the cursor is hidden: decided by the governing field, not the cell.
bool C3270Keyboard::HiddenAtCursor() {
    return (engine_.ps().GoverningAttributes(engine_.cursor().address) & attr::kNonDisplay) != 0;
}

void C3270Keyboard::InputError(int indicator_number, bool silent) {
    engine_.SetIndicator(indicator_number, true);
    if (!engine_.State().settings.auto_reset) engine_.LockKeyboard();
    if (!silent) engine_.SoundAlarm();
}

bool C3270Keyboard::CursorInUnprotectedField() {
    auto& cursor = engine_.cursor();
    if (!cursor.has_field) return true;
    if (engine_.ps().At(cursor.address).IsFieldAttribute()) return false;
    return (cursor.governing.attributes & attr::kProtected) == 0;
}

void C3270Keyboard::ExecuteKeyAction(const KeyActionRecord* action) {
    auto& partition = engine_.partition();
    const bool type_ahead = engine_.State().settings.type_ahead;
    if (action) {
        const bool character = (action->shift_state & kKeyActionCharacter) != 0;
        if (!character && (action->key_number < 0 || action->key_number >= kKeyCodes)) return;
        const KeyTable* table = character ? nullptr : SelectKeyTable(action->shift_state);
        const bool is_reset =
            table == &PlainKeyTable() && (*table)[action->key_number].function == KeyFunction::Reset;
        if (Locked() && is_reset) {
            // RESET is never held back: it empties the queue and frees the keyboard itself.
            partition.queue_count = 0;
            const KeyRow& row = (*table)[action->key_number];
            if (row.recorder_code != 0) engine_.Host().RecordKey(RecorderKeyName(row.recorder_code));
            RunKey(row);
            engine_.Host().PrepareViewForOutput();
            engine_.Refresh();
            return;
        }
        if (partition.queue_count < kTypeAheadSize) {
            partition.queue[partition.queue_count++] = *action;
        } else {
            if (partition.key_dropped_alarm) engine_.SoundAlarm();
            if (Locked()) return;
        }
        if (Locked()) {
            if (!type_ahead) {
                --partition.queue_count;
                if (partition.key_dropped_alarm) engine_.SoundAlarm();
            }
            return;
        }
    }

    int head = 0;
    bool ran = false;
    while (head < partition.queue_count && !Locked()) {
        const KeyActionRecord record = partition.queue[head++];
        ran = true;
        if (record.shift_state & kKeyActionCharacter) {
            const int repeat = std::clamp(record.repeat_count, 1, kMaxRepeat);
            const auto ch = static_cast<std::uint8_t>(record.character & 0xFF);
            for (int i = 0; i < repeat && !Locked(); ++i) {
                const char text[1] = {static_cast<char>(ch)};
                engine_.Host().RecordOutgoingData(HiddenAtCursor(), std::string_view(text, 1));
                TypeCharacter(ch, false);
                engine_.Refresh();
            }
            continue;
        }
        if (record.key_number < 0 || record.key_number >= kKeyCodes) continue;
        const KeyTable* table = SelectKeyTable(record.shift_state);
        if (!table) continue;
        const KeyRow& row = (*table)[record.key_number];
        if (row.recorder_code != 0) {
            engine_.Host().RecordKey(RecorderKeyName(row.recorder_code));
        } else if (row.function == KeyFunction::Character) {
            const char text[1] = {static_cast<char>(row.argument)};
            engine_.Host().RecordOutgoingData(HiddenAtCursor(), std::string_view(text, 1));
        }
        RunKey(row);
        engine_.Host().PrepareViewForOutput();
        engine_.Refresh();
    }
    std::copy(partition.queue.begin() + head, partition.queue.begin() + partition.queue_count,
              partition.queue.begin());
    partition.queue_count -= head;
    if (!ran) engine_.Refresh();
}

void C3270Keyboard::RunKey(const KeyRow& row) {
    auto& partition = engine_.partition();
    auto& state = engine_.State();
    if (Locked() && row.function != KeyFunction::Reset) return;
    using F = KeyFunction;
    switch (row.function) {
        case F::None:
            break;
        case F::Character:
            TypeCharacter(static_cast<std::uint8_t>(row.argument), false);
            break;
        case F::Aid:
            Aid(static_cast<std::uint8_t>(row.argument));
            break;
        case F::Attention:
            Attention(false);
            break;
        case F::AttentionOnline:
            if (state.online) Attention(false);
            break;
        case F::Clear:
            Clear();
            break;
        case F::CursorSelect:
            CursorSelect();
            break;
        case F::EraseInput:
            EraseInput();
            break;
        case F::AttributeSelect:
            partition.attribute_select_prefix = true;
            engine_.SetIndicator(indicator::kAttributeSelect, true);
            break;
        case F::ColourSelect:
            partition.colour_select_prefix = true;
            engine_.SetIndicator(indicator::kColourSelect, true);
            break;
        case F::EraseEof:
            EraseEof();
            break;
        case F::BackTab:
            BackTab();
            break;
        case F::Insert:
            partition.insert_mode = !partition.insert_mode;
            engine_.SetIndicator(indicator::kInsertMode, partition.insert_mode);
            break;
        case F::Delete:
            if (CursorInUnprotectedField()) {
                DeleteAtCursor();
            } else {
                InputError(indicator::kNotInField, false);
            }
            break;
        case F::Up:
            engine_.MoveCursorBy(-engine_.ps().Columns(), false);
            break;
        case F::Down:
            engine_.MoveCursorBy(engine_.ps().Columns(), false);
            break;
        case F::Left:
            engine_.MoveCursorBy(-row.argument, false);
            break;
        case F::Right:
            engine_.MoveCursorBy(row.argument, false);
            break;
        case F::Tab:
            Tab();
            break;
        case F::Reset:
            Reset();
            break;
        case F::Enter:
            if (partition.enter_as_new_line) {
                NewLine();
            } else {
                Aid(aid::kEnter);
            }
            break;
        case F::NewLine:
            NewLine();
            break;
        case F::Backspace:
            Backspace();
            break;
        case F::Home:
            Home();
            break;
        case F::EraseField:
            EraseField();
            break;
        case F::DeleteWord:
            DeleteWord();
            break;
        case F::SysReq:
            Attention(true);
            break;
        case F::Dup:
            if (TypeCell(kDupCharacter, false, false)) Tab();
            break;
        case F::FieldMark:
            TypeCell(kFieldMarkCharacter, false, false);
            break;
        case F::AltCursor:
            partition.alternate_cursor = !partition.alternate_cursor;
            engine_.Host().SetAlternateCursor(partition.alternate_cursor);
            break;
        case F::BlinkCursor:
            partition.blink_cursor = !partition.blink_cursor;
            break;
        case F::Click:
            partition.key_dropped_alarm = !partition.key_dropped_alarm;
            break;
        case F::InputColour:
            InputColour(row.argument);
            break;
        case F::InputHighlight:
            InputHighlight(row.argument);
            break;
    }
}

bool C3270Keyboard::AttributeTypeAllowed(std::uint8_t type) const {
    const auto& partition = engine_.State().partition;
    return partition.reply_mode == ReplyMode::Character &&
           std::find(partition.character_mode_types.begin(), partition.character_mode_types.end(), type) !=
               partition.character_mode_types.end();
}

void C3270Keyboard::DropDisallowedInputAttributes() {
    auto& keyboard = engine_.State().keyboard_attributes;
    if (!AttributeTypeAllowed(kTypeHighlighting)) keyboard.highlight = 0;
    if (!AttributeTypeAllowed(kTypeColour)) keyboard.colour = 0;
    if (!AttributeTypeAllowed(kTypeCharSet)) keyboard.char_set_chosen = false, keyboard.char_set = 0;
    engine_.DeriveCursor();
}

void C3270Keyboard::InputColour(int letter) {
    if (!AttributeTypeAllowed(kTypeColour)) return;
    engine_.State().keyboard_attributes.colour = ColourOfLetter(letter);
    engine_.DeriveCursor();
}

void C3270Keyboard::InputHighlight(int letter) {
    if (!AttributeTypeAllowed(kTypeHighlighting)) return;
    engine_.State().keyboard_attributes.highlight = HighlightOfLetter(letter);
    engine_.DeriveCursor();
}

void C3270Keyboard::ColourSelectCharacter(std::uint8_t character) {
    auto& keyboard = engine_.State().keyboard_attributes;
    if (character >= 'P' && character <= 'V') {
        if (!AttributeTypeAllowed(kTypeCharSet)) return;
        keyboard.char_set_chosen = character != 'P';
        keyboard.char_set = character == 'P' ? 0 : character - 'Q';
        engine_.DeriveCursor();
        return;
    }
    const int upper = std::toupper(character);
    switch (character) {
        case 'b':
        case 'd':
        case 'g':
        case 'p':
        case 'r':
        case 't':
        case 'w':
        case 'y':
            InputColour(upper);
            break;
        case 'f':
        case 'h':
        case 'i':
        case 'u':
            InputHighlight(upper);
            break;
        default:
            break;
    }
}

void C3270Keyboard::AttributeSelectCharacter(std::uint8_t character) {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    auto& stops = engine_.State().tab_stops;
    const int columns = space.Columns();
    const int column = cursor.address % columns;
    const int row_start = cursor.address - column;
    switch (std::toupper(character)) {
        case ' ':
            partition.null_handling = !partition.null_handling;
            engine_.SetIndicator(indicator::kNullHandling, partition.null_handling);
            break;
        case 'A':
            stops.ClearAll();
            partition.home_row = 0;
            partition.margin_column = 0;
            break;
        case 'B':
            engine_.MoveCursorTo(PreviousWord(cursor.address));
            break;
        case 'C':
            partition.column_tab_mode = !partition.column_tab_mode;
            engine_.SetIndicator(indicator::kColumnTab, partition.column_tab_mode);
            break;
        case 'E':
            engine_.MoveCursorTo(EndOfWord(cursor.address));
            break;
        case 'F':
            engine_.MoveCursorTo(NextWord(cursor.address));
            break;
        case 'H':
            partition.home_row = cursor.address / columns;
            break;
        case 'I':
            for (int c = column + 1; c < columns; ++c) {
                if (stops.At(c)) {
                    engine_.MoveCursorTo(row_start + c);
                    break;
                }
            }
            break;
        case 'M':
            partition.margin_column = column;
            break;
        case 'N':
            partition.enter_as_new_line = !partition.enter_as_new_line;
            engine_.SetIndicator(indicator::kEnterAsNewLine, partition.enter_as_new_line);
            break;
        case 'O':
            for (int c = column - 1; c >= 0; --c) {
                if (stops.At(c)) {
                    engine_.MoveCursorTo(row_start + c);
                    break;
                }
            }
            break;
        case 'T':
            stops.Set(column, true);
            break;
        case 'W':
            partition.word_wrap = !partition.word_wrap;
            engine_.SetIndicator(indicator::kWordWrap, partition.word_wrap);
            break;
        case 'Z':
            stops.Set(column, false);
            break;
        default:
            break;
    }
}

bool C3270Keyboard::TypeCharacter(std::uint8_t character, bool silent) {
    auto& partition = engine_.partition();
    if (partition.colour_select_prefix) {
        partition.colour_select_prefix = false;
        engine_.SetIndicator(indicator::kColourSelect, false);
        ColourSelectCharacter(character);
        return false;
    }
    if (partition.attribute_select_prefix) {
        partition.attribute_select_prefix = false;
        engine_.SetIndicator(indicator::kAttributeSelect, false);
        AttributeSelectCharacter(character);
        return false;
    }
    const std::uint8_t ebcdic = engine_.State().code_page.ToEbcdic(character);
    // Control characters and signs without a graphic would reach the host as orders.
    if (ebcdic < 0x40) return false;
    if (engine_.cursor().has_field && (engine_.cursor().governing.attributes & attr::kNumeric) &&
        CursorInUnprotectedField() && !IsNumericCharacter(character)) {
        InputError(indicator::kNumeric, silent);
        return false;
    }
    return TypeCell(ebcdic, silent, false);
}

int C3270Keyboard::FieldLast() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    return cursor.has_field ? space.Wrap(cursor.next_field - 1) : space.Size() - 1;
}

// Moves the cells from `at` on one place right, up to the first null before the field's last
// cell or up to that last cell; the cell at `at` is then free. Fails when the last cell holds
// a character.
bool C3270Keyboard::InsertShift(int at, int field_last) {
    auto& space = engine_.ps();
    const std::uint8_t last_character = space.At(field_last).character;
    if (last_character != kNull && last_character != kBlank) return false;
    int stop = field_last;
    for (int a = at; a != field_last; a = space.Wrap(a + 1)) {
        if (space.At(a).character == kNull) {
            stop = a;
            break;
        }
    }
    for (int a = stop; a != at; a = space.Wrap(a - 1)) space.Set(a, space.At(space.Wrap(a - 1)));
    return true;
}

bool C3270Keyboard::TypeCell(std::uint8_t ebcdic, bool silent, bool plain_advance) {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, silent);
        return false;
    }
    if ((ebcdic == kBlank || ebcdic == kNull) && partition.word_wrap && !WordWrap()) {
        InputError(indicator::kNoRoom, silent);
        return false;
    }
    if (partition.insert_mode && !InsertShift(cursor.address, FieldLast())) {
        InputError(indicator::kNoRoom, silent);
        return false;
    }
    C3270Cell cell = cursor.typing_template;
    cell.character = ebcdic;
    cell.attributes &= ~attr::kFieldAttribute;
    space.Set(cursor.address, cell);
    if (cursor.has_field) {
        C3270Cell fa = space.At(cursor.field_start);
        fa.attributes |= attr::kMdt;
        space.Set(cursor.field_start, fa);
        cursor.governing = fa;
    }
    space.buffer_modified = true;
    if (plain_advance) {
        cursor.address = space.Wrap(cursor.address + 1);
        engine_.DeriveCursor();
    } else {
        engine_.MoveCursorBy(1, true);
    }
    return true;
}

// Pushes a word that runs from the previous row into this one down to the start of this row.
bool C3270Keyboard::WordWrap() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    const int columns = space.Columns();
    const int row_start = cursor.address - cursor.address % columns;
    if (row_start == cursor.address || row_start == 0) return true;
    for (int a = row_start; a < cursor.address; ++a) {
        if (IsSeparator(a)) return true;
    }
    if (IsSeparator(row_start - 1)) return true;
    // The blank before the word, on the previous row and inside the field.
    int word_start = -1;
    for (int a = row_start - 1; a >= row_start - columns && a >= 0; --a) {
        if (!space.InsideField(cursor, a)) break;
        if (IsSeparator(a)) {
            word_start = a + 1;
            break;
        }
    }
    if (word_start < 0) return true;
    const int pushes = row_start - word_start;
    for (int i = 0; i < pushes; ++i) {
        const int at = space.Wrap(word_start + i);
        if (!InsertShift(at, FieldLast())) return false;
        space.Set(at, {kNull, 0, cursor.typing_template.attributes});
    }
    cursor.address = space.Wrap(cursor.address + pushes);
    engine_.DeriveCursor();
    return true;
}

void C3270Keyboard::DeleteAtCursor() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    const int columns = space.Columns();
    const int row_end = cursor.address - cursor.address % columns + columns - 1;
    int last = row_end;
    if (cursor.has_field && cursor.next_field > cursor.address && cursor.next_field <= row_end) {
        last = cursor.next_field - 1;
    }
    for (int a = cursor.address; a < last; ++a) space.Set(a, space.At(a + 1));
    space.Set(last, {});
    if (cursor.has_field) {
        C3270Cell fa = space.At(cursor.field_start);
        fa.attributes |= attr::kMdt;
        space.Set(cursor.field_start, fa);
        cursor.governing = fa;
    }
    space.buffer_modified = true;
}

void C3270Keyboard::Aid(std::uint8_t aid_byte) {
    auto& partition = engine_.partition();
    if (engine_.InSscpLuMode()) {
        if (aid_byte == aid::kEnter) {
            engine_.Replies().SendSscpLuInput();
        } else {
            InputError(indicator::kNoRoom, false);
        }
        return;
    }
    partition.aid = aid_byte;
    engine_.SetSystemLock(true);
    partition.insert_mode = false;
    engine_.SetIndicator(indicator::kInsertMode, false);
    engine_.LockKeyboard();
    engine_.Replies().BuildReadModifiedReply(false);
    engine_.Host().AidSent(aid_byte);
}

void C3270Keyboard::Attention(bool sysreq) {
    auto& partition = engine_.partition();
    if (!engine_.State().online) return;
    engine_.SetSystemLock(true);
    partition.insert_mode = false;
    engine_.SetIndicator(indicator::kInsertMode, false);
    engine_.LockKeyboard();
    bool sent;
    if (sysreq) {
        engine_.ps().write_address = 0;
        sent = engine_.Host().SendSysReq();
    } else {
        sent = engine_.Host().SendBreak();
    }
    if (sent) {
        engine_.SetSystemLock(false);
        partition.keyboard_lock = kKeyboardFree;
        engine_.SetIndicator(indicator::kKeyboardLocked, false);
    }
}

void C3270Keyboard::Clear() {
    engine_.ps().Clear();
    engine_.cursor().address = 0;
    engine_.DeriveCursor();
    // In SSCP-LU mode the next command is typed on the cleared screen, from its start.
    if (engine_.InSscpLuMode()) engine_.State().sscp_lu_input_start = 0;
    Aid(aid::kClear);
}

void C3270Keyboard::CursorSelect() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!space.formatted || !cursor.has_field || !(cursor.governing.attributes & attr::kPenDetectable))
        return;
    const int designator = space.Wrap(cursor.field_start + 1);
    C3270Cell cell = space.At(designator);
    C3270Cell fa = space.At(cursor.field_start);
    switch (cell.character) {
        case 0x00:
        case 0x40:
            fa.attributes |= attr::kMdt;
            space.Set(cursor.field_start, fa);
            Aid(aid::kCursorSelect);
            break;
        case 0x50:
            fa.attributes |= attr::kMdt;
            space.Set(cursor.field_start, fa);
            Aid(aid::kEnter);
            break;
        case 0x6E:
            fa.attributes &= ~attr::kMdt;
            cell.character = 0x6F;
            space.Set(cursor.field_start, fa);
            space.Set(designator, cell);
            break;
        case 0x6F:
            fa.attributes |= attr::kMdt;
            cell.character = 0x6E;
            space.Set(cursor.field_start, fa);
            space.Set(designator, cell);
            break;
        default:
            break;
    }
    engine_.DeriveCursor();
}

// The first position of the next unprotected field after `from`, one round at most; -1 when none.
// An attribute at `from` itself counts: its field starts after `from`.
int C3270Keyboard::NextUnprotectedFieldStart(int from) {
    auto& space = engine_.ps();
    if (!space.formatted) return -1;
    const int size = space.Size();
    for (int i = 0; i < size; ++i) {
        const int a = space.Wrap(from + i);
        const C3270Cell& cell = space.At(a);
        if (cell.IsFieldAttribute() && !(cell.attributes & attr::kProtected) &&
            !space.At(a + 1).IsFieldAttribute()) {
            return space.Wrap(a + 1);
        }
    }
    return -1;
}

void C3270Keyboard::Tab() {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (partition.column_tab_mode) {
        const int columns = space.Columns();
        const int column = cursor.address % columns;
        for (int c = column + 1; c < columns; ++c) {
            if (!engine_.State().tab_stops.At(c)) continue;
            const int target = cursor.address - column + c;
            for (int a = cursor.address; a < target; ++a) {
                if (space.InsideField(cursor, a) && !space.At(a).IsFieldAttribute() &&
                    space.At(a).character == kNull) {
                    C3270Cell cell = space.At(a);
                    cell.character = kBlank;
                    space.Set(a, cell);
                }
            }
            engine_.MoveCursorTo(target);
            return;
        }
        return;
    }
    const int next = NextUnprotectedFieldStart(cursor.address);
    engine_.MoveCursorTo(next < 0 ? 0 : next);
}

void C3270Keyboard::BackTab() {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (partition.column_tab_mode) {
        const int columns = space.Columns();
        const int column = cursor.address % columns;
        int target = cursor.address - column;
        for (int c = column - 1; c > 0; --c) {
            if (engine_.State().tab_stops.At(c)) {
                target = cursor.address - column + c;
                break;
            }
        }
        engine_.MoveCursorTo(target);
        return;
    }
    if (!space.formatted) {
        engine_.MoveCursorTo(0);
        return;
    }
    const int size = space.Size();
    for (int i = 1; i <= size; ++i) {
        const int a = space.Wrap(cursor.address - i);
        const C3270Cell& cell = space.At(a);
        const int start = space.Wrap(a + 1);
        if (cell.IsFieldAttribute() && !(cell.attributes & attr::kProtected) && start != cursor.address &&
            !space.At(start).IsFieldAttribute()) {
            engine_.MoveCursorTo(start);
            return;
        }
    }
    engine_.MoveCursorTo(0);
}

void C3270Keyboard::Home() {
    auto& space = engine_.ps();
    const int home = std::min(engine_.partition().home_row, space.Rows() - 1) * space.Columns();
    int target = home;
    if (space.formatted) {
        const int next = NextUnprotectedFieldStart(home - 1);
        if (next >= 0) target = next;
    }
    engine_.MoveCursorTo(target);
}

void C3270Keyboard::NewLine() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    const int columns = space.Columns();
    int row = cursor.address / columns + 1;
    if (row >= space.Rows()) row = 0;
    engine_.MoveCursorTo(row * columns + std::min(engine_.partition().margin_column, columns - 1));
    if (!CursorInUnprotectedField()) {
        const int next = NextUnprotectedFieldStart(cursor.address);
        engine_.MoveCursorTo(next < 0 ? 0 : next);
    }
}

void C3270Keyboard::Backspace() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    const int left = space.Wrap(cursor.address - 1);
    if (CursorInUnprotectedField() && space.InsideField(cursor, left) && !space.At(left).IsFieldAttribute()) {
        engine_.MoveCursorTo(left);
        DeleteAtCursor();
        return;
    }
    engine_.MoveCursorBy(-1, false);
    InputError(indicator::kNotInField, false);
}

void C3270Keyboard::EraseEof() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, false);
        return;
    }
    const int size = space.Size();
    const int count =
        cursor.has_field ? (cursor.next_field - cursor.address + size) % size : size - cursor.address;
    const C3270Cell null_cell{kNull, 0, cursor.typing_template.attributes & ~attr::kCharAttributes};
    for (int i = 0; i < count; ++i) space.Set(cursor.address + i, null_cell);
    if (cursor.has_field) {
        C3270Cell fa = space.At(cursor.field_start);
        fa.attributes |= attr::kMdt;
        space.Set(cursor.field_start, fa);
        cursor.governing = fa;
    }
    space.buffer_modified = true;
}

void C3270Keyboard::EraseField() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!cursor.has_field) {
        space.EraseRange(0, 0);
        engine_.MoveCursorTo(0);
        return;
    }
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, false);
        return;
    }
    engine_.MoveCursorTo(space.Wrap(cursor.field_start + 1));
    EraseEof();
}

bool C3270Keyboard::IsSeparator(int address) {
    const C3270Cell& cell = engine_.ps().At(address);
    return cell.IsFieldAttribute() || cell.character == kNull || cell.character == kBlank;
}

int C3270Keyboard::NextWord(int from) {
    auto& space = engine_.ps();
    const int size = space.Size();
    int a = from;
    int steps = 0;
    while (steps < size && !IsSeparator(a)) a = space.Wrap(a + 1), ++steps;
    while (steps < size && IsSeparator(a)) a = space.Wrap(a + 1), ++steps;
    return steps >= size ? from : a;
}

int C3270Keyboard::PreviousWord(int from) {
    auto& space = engine_.ps();
    const int size = space.Size();
    int a = space.Wrap(from - 1);
    int steps = 0;
    while (steps < size && IsSeparator(a)) a = space.Wrap(a - 1), ++steps;
    if (steps >= size) return from;
    while (steps < size && !IsSeparator(space.Wrap(a - 1))) a = space.Wrap(a - 1), ++steps;
    return a;
}

int C3270Keyboard::EndOfWord(int from) {
    auto& space = engine_.ps();
    const int size = space.Size();
    int a = from;
    int steps = 0;
    while (steps < size && IsSeparator(a)) a = space.Wrap(a + 1), ++steps;
    if (steps >= size) return from;
    while (steps < size && !IsSeparator(space.Wrap(a + 1))) a = space.Wrap(a + 1), ++steps;
    return a;
}

void C3270Keyboard::DeleteWord() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, false);
        return;
    }
    // Everything stays inside the cursor's field.
    const int first = cursor.has_field ? space.Wrap(cursor.field_start + 1) : 0;
    int a = cursor.address;
    auto blank = [&](int x) { return space.At(x).character == kNull || space.At(x).character == kBlank; };
    while (a != first && blank(space.Wrap(a - 1)) && space.InsideField(cursor, space.Wrap(a - 1)))
        a = space.Wrap(a - 1);
    while (a != first && !blank(space.Wrap(a - 1)) && space.InsideField(cursor, space.Wrap(a - 1))) {
        a = space.Wrap(a - 1);
    }
    cursor.address = a;
    engine_.DeriveCursor();
    const int limit =
        cursor.has_field ? (cursor.next_field - a + space.Size()) % space.Size() : space.Size() - a;
    int deleted = 0;
    while (deleted < limit && !blank(cursor.address)) {
        DeleteAtCursor();
        ++deleted;
    }
    if (deleted < limit) DeleteAtCursor();
}

void C3270Keyboard::Reset() {
    auto& partition = engine_.partition();
    partition.insert_mode = false;
    engine_.SetIndicator(indicator::kInsertMode, false);
    engine_.RestoreKeyboard();
}

void C3270Keyboard::EraseInput() {
    auto& space = engine_.ps();
    if (!space.formatted || !space.AnyFieldAttribute()) {
        space.EraseRange(0, 0);
        engine_.MoveCursorTo(0);
        return;
    }
    std::uint32_t field = space.GoverningAttributes(0);
    for (int a = 0; a < space.Size(); ++a) {
        C3270Cell cell = space.At(a);
        if (cell.IsFieldAttribute()) {
            field = cell.attributes;
            if (cell.attributes & attr::kMdt) {
                cell.attributes &= ~attr::kMdt;
                space.Set(a, cell);
            }
        } else if (!(field & attr::kProtected) && (cell.character != kNull || cell.attributes != 0)) {
            space.Set(a, {});
        }
    }
    space.buffer_modified = false;
    engine_.DeriveCursor();
    Home();
}

void C3270Keyboard::RecordRun(std::string& run, bool& run_hidden, bool hidden, char character) {
    if (!run.empty() && (hidden != run_hidden || run.size() >= kRecorderRun)) {
        engine_.Host().RecordOutgoingData(run_hidden, run);
        run.clear();
    }
    run_hidden = hidden;
    run.push_back(character);
}

void C3270Keyboard::SendText(std::string_view text, bool paste) {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    std::string run;
    bool run_hidden = false;
    if (!paste) {
        for (const char ch : text) {
            RecordRun(run, run_hidden, HiddenAtCursor(), ch);
            const auto byte = static_cast<std::uint8_t>(ch);
            if (byte >= 0x20) {
                TypeCharacter(byte, false);
            } else if (ch == kCr) {
                NewLine();
            } else if (ch == kTab) {
                Tab();
            }
        }
    } else {
        const int home = cursor.address;
        const int columns = space.Columns();
        const int start_column = home % columns;
        int row = home / columns;
        bool skipping = false;
        if (space.formatted) engine_.MoveCursorTo(home);
        for (const char ch : text) {
            RecordRun(run, run_hidden, HiddenAtCursor(), ch);
            if (!space.formatted) continue;
            if (ch == kCr) {
                ++row;
                if (row >= space.Rows()) break;
                skipping = false;
                engine_.MoveCursorTo(row * columns + start_column);
                continue;
            }
            if (skipping) continue;
            if (ch == kTab) {
                Tab();
                continue;
            }
            const auto byte = static_cast<std::uint8_t>(ch);
            if (byte < 0x20) continue;
            const bool in_row = cursor.address / columns == row;
            const bool in_field =
                !space.At(cursor.address).IsFieldAttribute() && space.InsideField(cursor, cursor.address);
            if (!in_row || !in_field) {
                skipping = true;
                continue;
            }
            const std::uint8_t ebcdic = engine_.State().code_page.ToEbcdic(byte);
            if (ebcdic < 0x40) continue;
            // A numeric field takes pasted text by the same rule as typed text.
            if ((cursor.governing.attributes & attr::kNumeric) && !IsNumericCharacter(byte)) {
                InputError(indicator::kNumeric, false);
                continue;
            }
            const int before = cursor.address;
            TypeCell(ebcdic, false, true);
            if (cursor.address <= before) skipping = true;
        }
        engine_.MoveCursorTo(home);
    }
    if (!run.empty()) engine_.Host().RecordOutgoingData(run_hidden, run);
}

}  // namespace keswin::tn3270
