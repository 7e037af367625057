// C3270Keyboard: the type-ahead queue and the key tables' dispatch.
#include "emulator3270/engine/keyboard.h"

#include <algorithm>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/key_names.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kDupCharacter = 0x1C;
constexpr std::uint8_t kFieldMarkCharacter = 0x1E;
constexpr int kMaxRepeat = 256;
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

}  // namespace keswin::tn3270
