// C3270Keyboard: typing into fields, the field rules, and typed and pasted text.
#include "emulator3270/engine/keyboard.h"

#include <algorithm>
#include <cctype>

#include "emulator3270/engine/engine.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kNull = 0x00;
constexpr std::uint8_t kBlank = 0x40;
constexpr std::size_t kRecorderRun = 128;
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
