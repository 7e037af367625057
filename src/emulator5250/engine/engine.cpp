/*
 * Holds the state of a 5250 session and ties its parts together. Host bytes go through the record
 * assembler to the data stream, while keys and text go to the keyboard. Refresh then compares the
 * presentation space with the cells last sent and reports the differences to the host object.
 * Settings read from the configuration reach the code page and the null handling at Init or
 * Reconfigure. A change of screen size replaces the presentation space, so no reference to it may
 * be kept across RebuildSpace.
 */
#include "emulator5250/engine/engine.h"

#include <algorithm>
#include <string>

#include "emulator5250/engine/display_attributes.h"
#include "emulator5250/engine/operator_messages.h"
#include "emulator5250/engine/self_check.h"
#include "emulator5250/engine/sense_codes.h"
#include "interfaces/config.h"

namespace keswin::tn5250 {

namespace {

constexpr int kTabColumns = 132;
// 0x28 & 0x1F = 8 in the display attribute table, which is red with no further attributes.
constexpr std::uint8_t kOperatorErrorAttribute = 0x28;
// 0x30 & 0x1F = 16 in the table, which is turquoise with column separators.
constexpr std::uint8_t kSystemRequestAttribute = 0x30;
constexpr std::uint8_t kNullSymbol = 55;

/// What a cell shows: the display attribute table by the cell's attribute, unless an extended
/// attribute is in effect there; a blank in a non-display field.
inline C5250DisplayCell ShownCell(const C5250PresentationSpace& ps,
                                  const std::array<DisplayGlyph, 256>& glyphs, int address) {
    const auto& ext = ps.Extended(address);
    // A shortcut for cells without extended attributes: ResolveDisplayAttribute would return the
    // same table row.
    const DisplayAttribute shown =
        ext.primary == kExtendedDefault && ext.colour == kExtendedDefault
            ? kDisplayAttributes[ps.AttributeIndex(address) & 0x1F]
            : ResolveDisplayAttribute(ps.AttributeIndex(address), ext.primary, ext.colour);
    const DisplayGlyph glyph = (shown.word & attribute_word::kNonDisplay)
                                   ? DisplayGlyph{0x20, kTextCharacterSet}
                                   : glyphs[ps.Character(address)];
    return C5250DisplayCell{glyph.character, glyph.character_set, shown.word, shown.colour, 7};
}

std::vector<bool> DefaultTabStops() {
    std::vector<bool> stops(kTabColumns, false);
    // Index 0 is column 1, so column 8 sets stops[7] and the last stop, column 128, sets
    // stops[127].
    for (int c = 8; c <= 128; c += 8) stops[c - 1] = true;
    return stops;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. shown_ is
// sized from space_, so space_ has to be declared before it. The code page must not be null, as it
// is loaded at once.
C5250Engine::C5250Engine(C5250EngineHost& host, std::unique_ptr<C5250CodePage> code_page,
                         C5250Settings settings)
    : host_(host),
      code_page_(std::move(code_page)),
      settings_(settings),
      space_(std::make_unique<C5250PresentationSpace>(kNormalColumns, kNormalRows)),
      data_stream_(*this),
      keyboard_(*this),
      shown_(space_->Size()),
      tab_stops_(DefaultTabStops()) {
    state_.model = settings_.oper_level;
    null_representation_ = settings_.def_null_rep;
    LoadCodePage();
}

C5250Engine::~C5250Engine() = default;

void C5250Engine::Init() {
    state_.model = settings_.oper_level;
    null_representation_ = settings_.def_null_rep;
    state_.indicators = 0;
    state_.alternate_mode = false;
    RebuildSpace(kNormalColumns, kNormalRows);
    assembler_.Reset();
    LoadCodePage();
    // Has to follow the zeroing of the indicators, which would otherwise wipe the null handling
    // bit.
    ApplyNullHandling();
    Refresh();
}

void C5250Engine::Reconfigure() {
    state_.model = settings_.oper_level;
    // Compared before the next statement overwrites the old value. The glyph of byte 0 depends on
    // this setting, so a change reloads the glyphs and marks the screen dirty; without the mark
    // Refresh could find nothing to redraw.
    const bool null_changed = null_representation_ != settings_.def_null_rep;
    null_representation_ = settings_.def_null_rep;
    if (null_changed || code_page_->LoadedCodePage() != CodePageOfCharacterSet(settings_.cecp))
        LoadCodePage();
    if (null_changed) space_->MarkAllDirty();
    ApplyNullHandling();
    // Every model has the same two sizes, so a model change keeps the screen.
    Refresh();
}

void C5250Engine::LoadCodePage() {
    code_page_->Load(CodePageOfCharacterSet(settings_.cecp));
    // What each byte shows, looked up once here rather than once a cell at every refresh; a null
    // shows the null representation.
    for (int c = 1; c < 256; ++c) glyphs_[c] = code_page_->Display(static_cast<std::uint8_t>(c));
    glyphs_[0] = null_representation_ ? DisplayGlyph{kNullSymbol, kSymbolCharacterSet}
                                      : DisplayGlyph{0x20, kTextCharacterSet};
}

void C5250Engine::ApplyNullHandling() {
    SetIndicator(indicator::kNullHandling, settings_.null_handling);
}

// The result is that of the last record completed by these bytes, or 0 if they complete none.
int C5250Engine::ReceiveHostData(std::span<const std::uint8_t> bytes) {
    int result = 0;
    assembler_.Feed(
        bytes, [&](std::span<const std::uint8_t> record) { result = data_stream_.ProcessGdsRecord(record); });
    return result;
}

bool C5250Engine::ProcessRecord(std::span<const std::uint8_t> record) {
    return data_stream_.ProcessGdsRecord(record) == 0;
}

void C5250Engine::ExecuteKeyAction(const KeyRecord& key) {
    keyboard_.ProcessTypeAhead(&key, true);
}

void C5250Engine::SendText(std::string_view text, bool block_mode) {
    keyboard_.TypeText(text, block_mode, true);
    Refresh();
}

void C5250Engine::ResetKey() {
    keyboard_.Reset();
    Refresh();
}

void C5250Engine::EraseInput() {
    keyboard_.EraseInput();
    Refresh();
}

// RebuildSpace does not touch alternate_mode, so whoever calls it sets the flag to match the new
// size.
void C5250Engine::Clear() {
    if (state_.alternate_mode) {
        RebuildSpace(kNormalColumns, kNormalRows);
        state_.alternate_mode = false;
    } else {
        ClearScreen();
    }
    Refresh();
}

// Kinds 0 to 3 are left, right, up and down; others are ignored. A count of 3 runs three separate
// key actions, each with a repeat count of 1, and a count of zero or less runs none.
void C5250Engine::RepeatCursorKey(int kind, int count) {
    static constexpr int kCodes[4] = {key_code::kCursorLeft, key_code::kCursorRight, key_code::kCursorUp,
                                      key_code::kCursorDown};
    if (kind < 0 || kind > 3) return;
    for (int i = 0; i < count; ++i) ExecuteKeyAction({0, kCodes[kind], 0, 1});
}

// One path serves reading and writing: each setting is handed to the configuration and taken back
// from the same variable. Range checks follow the exchange, so a model or character set outside
// its range falls back to the default. A switch is on only for the value 1.
int C5250Engine::ReadWriteConfig(IConfigReadWrite* config) {
    if (!config) return 0;
    config->SelectSection("Corvane");
    int value = 0;
    const auto exchange_int = [&](const char* key, int& field) {
        value = field;
        config->Int(key, &value);
        field = value;
    };
    const auto exchange_bool = [&](const char* key, bool& field) {
        value = field ? 1 : 0;
        config->Bool(key, &value);
        field = value == 1;
    };
    exchange_int("OperLevel", settings_.oper_level);
    exchange_int("CECP", settings_.cecp);
    exchange_bool("AutoReset", settings_.auto_reset);
    exchange_bool("AutoSkip", settings_.auto_skip);
    exchange_bool("TypeAhead", settings_.type_ahead);
    exchange_bool("NullHandling", settings_.null_handling);
    exchange_bool("DefNullRep", settings_.def_null_rep);
    if (settings_.oper_level < kFirstModel || settings_.oper_level > kLastModel)
        settings_.oper_level = kDefaultModel;
    if (settings_.cecp < 0 || settings_.cecp >= static_cast<int>(kCharacterSets.size()))
        settings_.cecp = kDefaultCharacterSet;
    config->SelectSection("Dec");
    std::string stops;
    for (bool on : tab_stops_) stops.push_back(on ? '1' : '0');
    config->String("TabStops", &stops);
    if (!config->IsWriteMode()) {
        // Starts from no stops, so a short string leaves the remaining columns without one, and
        // characters past column 132 are ignored. "00000001" sets a stop at column 8 alone.
        tab_stops_.assign(kTabColumns, false);
        for (std::size_t i = 0; i < stops.size() && i < tab_stops_.size(); ++i)
            tab_stops_[i] = stops[i] == '1';
    }
    return 1;
}

// `number` is a bit position and must be 0 to 31, as other shifts of a 32-bit value are undefined.
// The host hears only of real changes, so callers may set an indicator again freely.
void C5250Engine::SetIndicator(int number, bool on) {
    const std::uint32_t bit = 1u << number;
    const bool was = (state_.indicators & bit) != 0;
    state_.indicators = on ? (state_.indicators | bit) : (state_.indicators & ~bit);
    if (was != on) host_.IndicatorChanged(number, on);
}

void C5250Engine::SetOperatorError(int code) {
    if (state_.operator_error == code) return;
    state_.operator_error = code;
    host_.ErrorNumberChanged(code);
}

// Shows an error and sets the lock state. The error row is saved before the message is written,
// since the message would otherwise be saved in place of the screen's own text. A code without a
// message still sets the error number. With `lock` false the keyboard is unlocked.
void C5250Engine::Lock(bool lock, int indicator_number, bool save_error_line, int code) {
    // The system request input line lies on the error row, so no message may be written there
    // while it is active.
    if (state_.system_request.active) return;
    if (save_error_line) space_->SaveErrorLine();
    if (code != 0) {
        SetOperatorError(code);
        state_.error_shown = true;
        if (const auto message = FormatOperatorError(code))
            space_->ShowErrorMessage(kOperatorErrorAttribute, ToEbcdic(*message));
    }
    if (lock && indicator_number >= 0) {
        SetIndicator(indicator_number, true);
        // With auto reset, an indicator numbered up to kInhibitedQuiet is lit but the keyboard
        // stays open; the return skips the locked indicator below.
        if (settings_.auto_reset && indicator_number <= indicator::kInhibitedQuiet) {
            state_.keyboard_state = kKeyboardUnlocked;
            return;
        }
    }
    SetIndicator(indicator::kKeyboardLocked, lock);
    state_.keyboard_state = lock ? kKeyboardLocked : kKeyboardUnlocked;
}

// Ends the wait, inhibit and error conditions together. SetIndicator and SetOperatorError pass on
// changes only, so calling this on an unlocked keyboard repeats no notices for them.
void C5250Engine::Unlock() {
    SetIndicator(indicator::kSystemWait, false);
    SetIndicator(indicator::kAidSent, false);
    SetIndicator(indicator::kReady, true);
    SetIndicator(indicator::kInhibited, false);
    SetIndicator(indicator::kInhibitedQuiet, false);
    space_->DiscardErrorLine();
    state_.error_shown = false;
    SetIndicator(indicator::kOperatorError, false);
    SetOperatorError(0);
    SetIndicator(indicator::kKeyboardLocked, false);
    state_.keyboard_state = kKeyboardUnlocked;
}

// `silent` leaves out only the alarm; the message and the lock are the same.
void C5250Engine::OperatorError(int code, bool silent) {
    if (state_.system_request.active) return;
    Lock(true, indicator::kOperatorError, true, code);
    if (!silent) Alarm();
}

void C5250Engine::RebuildSpace(int columns, int rows) {
    // Dropped first, so that LeaveSystemRequest inside ClearScreen finds nothing active and does
    // not put fields and a cursor of the old space into the new one.
    state_.system_request = {};
    space_ = std::make_unique<C5250PresentationSpace>(columns, rows);
    shown_.assign(space_->Size(), C5250DisplayCell{});
    // No real position equals -1, so the next Refresh reports the cursor even if it stands where
    // it did before.
    last_cursor_row_ = last_cursor_column_ = -1;
    host_.SetScreenSize(rows, columns);
    ClearScreen();
}

void C5250Engine::ClearScreen() {
    // Puts the saved fields and cursor back, so it must come before the clearing; run afterwards,
    // it would bring the old format table back onto the empty screen.
    LeaveSystemRequest();
    auto& ps = *space_;
    ps.DiscardErrorLine();
    ps.Clear();
    ps.EmptyFormatTable();
    ps.PutCharacter(1, 0x20);
    ps.write_address = 0;
    ps.cursor = 0;
    ps.field_exit_required = false;
    ps.data_included = {};
    state_.pending_aid = 0;
    state_.error_shown = false;
    SetOperatorError(0);
    ps.MarkAllDirty();
}

// Moves the cursor unless an operator leaves a self-check field whose digits are wrong. Then the
// cursor goes to the start of that field, an operator error is raised and the result is false.
// Moves by the host or the engine pass `operator_move` false and skip the check.
bool C5250Engine::MoveCursor(int address, bool operator_move) {
    auto& ps = *space_;
    address = ps.Wrap(address);
    const int from_field = ps.FindInputField(ps.cursor);
    const int to_field = ps.FindInputField(address);
    // A field can consist of several segments, and the first stands for the whole. Comparing heads
    // means that a move between segments of one field counts as staying in it.
    const int from_head = from_field >= 0 ? ps.Segments(from_field).front() : -1;
    const int to_head = to_field >= 0 ? ps.Segments(to_field).front() : -1;
    if (operator_move && from_head >= 0 && from_head != to_head && ps.Fields()[from_head].SelfCheck()) {
        auto cells = ps.FieldCells(from_head);
        // The last position of a signed numeric field holds the sign, not a digit, so it stays out
        // of the check.
        if (ps.Fields()[from_head].Shift() == shift::kSignedNumeric && !cells.empty()) cells.pop_back();
        std::vector<std::uint8_t> digits;
        for (int a : cells) digits.push_back(ps.Character(a));
        const bool valid = ps.Fields()[from_head].HasControlWord(fcw::kSelfCheck10) ? Modulus10Valid(digits)
                                                                                    : Modulus11Valid(digits);
        if (!valid) {
            ps.cursor = ps.Fields()[from_head].start;
            ps.field_exit_required = false;
            OperatorError(operator_error::kSelfCheck, false);
            return false;
        }
    }
    ps.cursor = address;
    ps.field_exit_required = false;
    UpdateHighlight(from_head, to_head);
    return true;
}

// Keeps at most one field highlighted. The old field gets its attribute byte back before the new
// one is changed, and highlight_saved = 0xFF stands for nothing saved. A highlight index past the
// end of the format table is dropped, as it may date from a longer table.
void C5250Engine::UpdateHighlight(int from_head, int to_head) {
    auto& ps = *space_;
    const int count = static_cast<int>(ps.Fields().size());
    if (ps.highlight_field >= count) ps.highlight_field = -1;
    if (ps.highlight_field == to_head) return;
    if (ps.highlight_field >= 0 && ps.highlight_saved != 0xFF) {
        for (int s : ps.Segments(ps.highlight_field))
            if (ps.Fields()[s].start > 0) ps.PutCharacter(ps.Fields()[s].start - 1, ps.highlight_saved);
    }
    ps.highlight_field = -1;
    ps.highlight_saved = 0xFF;
    (void)from_head;
    if (to_head < 0) return;
    const auto& head = ps.Fields()[to_head];
    const auto nn = head.ControlArgument(fcw::kHighlight);
    // The attribute byte lies one cell before the field, so a field that starts at address 0 has
    // none to change.
    if (!nn || *nn >= 0xC0 || head.start == 0) return;
    const std::uint8_t saved = ps.Character(head.start - 1);
    if (!C5250PresentationSpace::IsAttributeByte(saved)) return;
    ps.highlight_field = to_head;
    ps.highlight_saved = saved;
    // Only the low five bits of the argument count, which keeps the result within 0x20 to 0x3F:
    // 0x81 gives 0x20 + 0x01 = 0x21.
    for (int s : ps.Segments(to_head))
        if (ps.Fields()[s].start > 0)
            ps.PutCharacter(ps.Fields()[s].start - 1, static_cast<std::uint8_t>(0x20 + (*nn & 0x1F)));
}

// A pending insert cursor wins and is used once. Otherwise the cursor goes to the nearest
// non-bypass field at or after it, else to the lowest one, else to address 0. With fields at 100
// and 300, a cursor at 200 goes to 300 and one at 400 goes to 100.
void C5250Engine::PlaceCursor() {
    auto& ps = *space_;
    if (ps.pending_insert_cursor >= 0) {
        const int address = ps.pending_insert_cursor;
        ps.pending_insert_cursor = -1;
        MoveCursor(address, false);
        return;
    }
    int best = -1, lowest = -1;
    for (const auto& f : ps.Fields()) {
        if (f.Bypass()) continue;
        if (f.start >= ps.cursor && (best < 0 || f.start < best)) best = f.start;
        if (lowest < 0 || f.start < lowest) lowest = f.start;
    }
    MoveCursor(best >= 0 ? best : lowest >= 0 ? lowest : 0, false);
}

void C5250Engine::EnterSystemRequest() {
    auto& ps = *space_;
    auto& sr = state_.system_request;
    // The error row can be saved for one purpose at a time, so a request is refused while an error
    // message or another request holds it.
    if (!state_.sending_enabled || ps.ErrorLineSaved() || sr.active) return;
    sr.fields = ps.Fields();
    sr.cursor = ps.cursor;
    sr.keyboard_state = state_.keyboard_state;
    sr.resequence_start = ps.resequence_start;
    // One row serves for the input line, for saving and for sending: the error row.
    const int row = ps.ErrorRow();
    ps.SaveErrorLine();
    ps.ShowErrorMessage(kSystemRequestAttribute, {});
    // Column 0 of the row is left for the attribute byte. With 80 columns and row 23, the field
    // runs from 1841 to 1841 + 78 = 1919, the last cell.
    const int start = row * ps.Columns() + 1;
    ps.Fields() = {FormatTableEntry{ffw::kIdentifier, start, start + ps.Columns() - 2, {}}};
    ps.resequence_start = 0;
    ps.highlight_field = -1;
    ps.cursor = start;
    ps.field_exit_required = false;
    sr.active = true;
    state_.keyboard_state = kKeyboardUnlocked;
    SetIndicator(indicator::kKeyboardLocked, false);
}

// Undoes EnterSystemRequest from the saved copy and does nothing if no request is active. The copy
// is reset last, because the steps before still read from it; that also clears `active`.
void C5250Engine::LeaveSystemRequest() {
    auto& sr = state_.system_request;
    if (!sr.active) return;
    auto& ps = *space_;
    ps.Fields() = std::move(sr.fields);
    ps.resequence_start = sr.resequence_start;
    ps.RestoreErrorLine();
    ps.cursor = ps.Wrap(sr.cursor);
    state_.keyboard_state = sr.keyboard_state;
    SetIndicator(indicator::kKeyboardLocked, state_.keyboard_state != kKeyboardUnlocked);
    sr = {};
}

C5250DisplayCell C5250Engine::DisplayCellAt(int address) const {
    return ShownCell(*space_, glyphs_, address);
}

// Reports the cursor first, as it can move without a cell changing, then the cells in the dirty
// rows. shown_ holds what was last sent, so a cell rewritten with the same look is not reported
// unless the whole screen is dirty.
void C5250Engine::Refresh() {
    auto& ps = *space_;
    const int row = ps.RowOf(ps.cursor), column = ps.ColumnOf(ps.cursor);
    if (row != last_cursor_row_ || column != last_cursor_column_) {
        last_cursor_row_ = row;
        last_cursor_column_ = column;
        host_.CursorMoved(row, column);
    }
    const DirtyRange dirty = ps.Dirty();
    if (dirty.Empty()) return;
    const int columns = ps.Columns();
    const int first_row = dirty.full ? 0 : ps.RowOf(dirty.first);
    const int last_row = dirty.full ? ps.Rows() - 1 : ps.RowOf(dirty.last);
    std::vector<C5250DisplayCell> cells(columns);
    for (int r = first_row; r <= last_row; ++r) {
        int first = -1, last = -1;
        for (int c = 0; c < columns; ++c) {
            const int a = r * columns + c;
            cells[c] = ShownCell(ps, glyphs_, a);
            if (dirty.full || cells[c] != shown_[a]) {
                if (first < 0) first = c;
                last = c;
            }
            shown_[a] = cells[c];
        }
        // One span per row: if columns 5 and 9 changed, the host gets 5 to 9, and the unchanged
        // cells between them are valid too because `cells` holds the full row.
        if (first >= 0) host_.CellsChanged(r, first, last, cells);
    }
    host_.EndCellUpdate(dirty.full);
    ps.ResetDirty();
}

std::vector<std::uint8_t> C5250Engine::ToEbcdic(std::string_view text) const {
    std::vector<std::uint8_t> out;
    out.reserve(text.size());
    for (const char ch : text) out.push_back(code_page_->ToEbcdic(static_cast<std::uint8_t>(ch)));
    return out;
}

}  // namespace keswin::tn5250
