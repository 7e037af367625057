#include "emulator3270/engine/engine.h"

#include <algorithm>

#include "emulator3270/engine/config_exchange_adapter.h"
#include "emulator3270/engine/key_tables.h"
#include "emulator3270/engine/sense.h"

namespace keswin::tn3270 {
namespace {

constexpr std::size_t kRecordBufferStart = 32778;
constexpr std::size_t kBindAlternateRows = 22;
constexpr std::size_t kBindAlternateColumns = 23;

}  // namespace

C3270Engine::C3270Engine(C3270EngineHost& host)
    : host_(host),
      data_stream_(*this),
      structured_fields_(*this),
      replies_(*this),
      keyboard_(*this),
      display_(*this) {}

C3270Engine::~C3270Engine() = default;

void C3270Engine::InitPartition() {
    auto& partition = state_.partition;
    partition.queue_count = 0;
    partition.reply_mode = ReplyMode::Field;
    partition.character_mode_types = {0x41, 0x42, 0x43, 0x45, 0x46};
    partition.null_handling = state_.settings.null_handling;
    SetIndicator(indicator::kNullHandling, partition.null_handling);
    partition.keyboard_lock = kKeyboardFree;
    partition.insert_mode = false;
    partition.attribute_select_prefix = false;
    partition.colour_select_prefix = false;
    partition.column_tab_mode = false;
    partition.word_wrap = false;
    partition.enter_as_new_line = false;
    partition.home_row = 0;
    partition.margin_column = 0;
    partition.aid = kNoAid;
    ResizeTo(state_.alternate_size ? state_.alternate_size_dims : state_.default_size);
    partition.space.Clear();
    partition.cursor = {};
    DeriveCursor();
}

void C3270Engine::Init() {
    state_.model = state_.settings.oper_level;
    state_.alternate_size = false;
    const TerminalModel model = FindTerminalModel(state_.model);
    state_.default_size = model.default_size;
    state_.alternate_size_dims = model.alternate_size;
    state_.indicator_mask = 0;
    InitPartition();
    state_.current_partition = 0;
    state_.program_check = 0;
    state_.record_buffer.clear();
    state_.record_buffer.reserve(kRecordBufferStart);
    state_.record_iac = false;
    state_.record_overflow = false;
    state_.keyboard_attributes = {};
    state_.sscp_lu_input_start = -1;
    state_.code_page.Load(state_.settings.cecp, state_.settings.def_null_rep);
    host_.ShowScreen(true);
    SetSystemLock(false);
    SetIndicator(indicator::kTypeAhead, state_.settings.type_ahead);
    host_.SetScreenSize(ps().Rows(), ps().Columns());
    display_.Reset();
    Refresh();
}

void C3270Engine::Reconfigure() {
    state_.model = state_.settings.oper_level;
    if (state_.settings.cecp < 0 || state_.settings.cecp > 17) state_.settings.cecp = kDefaultCecp;
    const bool reloaded = state_.code_page.Load(state_.settings.cecp, state_.settings.def_null_rep);
    const TerminalModel model = FindTerminalModel(state_.model);
    auto& partition = state_.partition;
    partition.null_handling = state_.settings.null_handling;
    SetIndicator(indicator::kNullHandling, partition.null_handling);
    if (model.default_size != state_.default_size || model.alternate_size != state_.alternate_size_dims) {
        state_.default_size = model.default_size;
        state_.alternate_size_dims = model.alternate_size;
        InitPartition();
        state_.current_partition = 0;
        state_.indicator_mask = 0;
        ResizeTo(state_.alternate_size ? state_.alternate_size_dims : state_.default_size);
        DeriveCursor();
        ps().buffer_modified = false;
        RestoreKeyboard();
        partition.reply_mode = ReplyMode::Field;
        partition.aid = kNoAid;
    }
    SetIndicator(indicator::kTypeAhead, state_.settings.type_ahead);
    // A new code page or null representation shows at once, not only in cells written later.
    if (reloaded) ps().MarkAllDirty();
    Refresh();
}

int C3270Engine::ReceiveHostData(const std::uint8_t* bytes, int length) {
    if (!bytes || length <= 0) return 0;
    return ReceiveHostData(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(length)), true);
}

int C3270Engine::ReceiveHostData(std::span<const std::uint8_t> bytes, bool record_mode) {
    if (record_mode) {
        data_stream_.AssembleTn3270Record(bytes);
    } else {
        for (const std::uint8_t byte : bytes) keyboard_.TypeCharacter(byte, false);
        Refresh();
    }
    return static_cast<int>(bytes.size());
}

void C3270Engine::ExecuteKeyAction(const KeyActionRecord& action) {
    keyboard_.ExecuteKeyAction(&action);
}

void C3270Engine::SendText(const char* text, int length, bool paste) {
    if (!text || length <= 0) return;
    keyboard_.SendText(std::string_view(text, static_cast<std::size_t>(length)), paste);
    host_.PrepareViewForOutput();
    Refresh();
}

void C3270Engine::ResetKey() {
    keyboard_.Reset();
    Refresh();
}

void C3270Engine::EraseInput() {
    keyboard_.EraseInput();
    Refresh();
}

void C3270Engine::ResetRecordBuffer() {
    state_.record_buffer.clear();
    state_.record_iac = false;
    state_.record_overflow = false;
}

void C3270Engine::RepeatCursorKey(int direction, int count) {
    constexpr int kDirectionKeys[4] = {key::kLeft, key::kRight, key::kUp, key::kDown};
    if (direction < 0 || direction > 3) return;
    count = std::clamp(count, 0, ps().Size());
    for (int i = 0; i < count; ++i) ExecuteKeyAction(KeyActionRecord{0, kDirectionKeys[direction], 0, 1});
}

int C3270Engine::ReadWriteConfig(IConfigReadWrite* config) {
    if (!config) {
        ExchangeSettings(nullptr);
        return 1;
    }
    ConfigReadWriteExchange exchange(*config);
    ExchangeSettings(&exchange);
    return 1;
}

void C3270Engine::ExchangeSettings(ConfigExchange* config) {
    auto& s = state_.settings;
    if (!config) {
        s.settings_not_read = true;
        return;
    }
    config->SelectSection("TN3270");
    config->ExchangeBool("AutoSkip", s.auto_skip);
    config->ExchangeBool("AutoReset", s.auto_reset);
    config->ExchangeBool("TypeAhead", s.type_ahead);
    config->ExchangeBool("DefNullRep", s.def_null_rep);
    config->ExchangeInt("OperLevel", s.oper_level);
    config->ExchangeInt("CECP", s.cecp);
    config->ExchangeBool("NullHandling", s.null_handling);
    // A session file without 3270 settings leaves the defaults, and a BIND image may still choose
    // the model until settings are saved and read back.
    s.settings_not_read = !config->ExchangedAny();
    if (s.cecp < 0 || s.cecp > 17) s.cecp = kDefaultCecp;
    config->SelectSection("Dec");
    std::string stops = state_.tab_stops.ToText();
    config->ExchangeString("TabStops", stops);
    state_.tab_stops.FromText(stops);
}

std::int32_t C3270Engine::ProcessRecord(std::span<const std::uint8_t> record) {
    return data_stream_.ProcessCommand(record);
}

std::int32_t C3270Engine::ProcessBindImage(std::span<const std::uint8_t> bind) {
    if (!state_.settings.settings_not_read || bind.size() <= kBindAlternateColumns) return 0;
    const int rows = bind[kBindAlternateRows];
    const int columns = bind[kBindAlternateColumns];
    const bool extended = state_.model >= 29 && state_.model <= 34;
    int model = state_.model;
    if (rows == 24 && columns == 80) model = extended ? 29 : 21;
    if (rows == 27 && columns == 132) model = extended ? 32 : 24;
    if (rows == 32 && columns == 80) model = extended ? 30 : 22;
    if (rows == 43 && columns == 80) model = extended ? 31 : 23;
    if (model != state_.model) host_.SetTerminalType(model);
    return 0;
}

std::int32_t C3270Engine::WriteSscpLuText(std::span<const std::uint8_t> text) {
    return data_stream_.WriteSscpLuText(text);
}

void C3270Engine::ClearAfterBind(bool home_cursor) {
    ps().Clear();
    if (home_cursor) cursor().address = 0;
    DeriveCursor();
    Refresh();
}

void C3270Engine::SetCursorPosition(int row, int column) {
    row = std::clamp(row, 0, ps().Rows() - 1);
    column = std::clamp(column, 0, ps().Columns() - 1);
    MoveCursorTo(row * ps().Columns() + column);
    PushCursor();
}

const C3270Cell& C3270Engine::CellAt(int row, int column) {
    if (row < 0 || column < 0) return ps().At(cursor().address);
    row = std::clamp(row, 0, ps().Rows() - 1);
    column = std::clamp(column, 0, ps().Columns() - 1);
    return ps().At(row * ps().Columns() + column);
}

FieldBounds C3270Engine::FieldBoundsAt(int row, int column) {
    auto& space = ps();
    const int columns = space.Columns();
    int address = cursor().address;
    if (row >= 0 && column >= 0) {
        address = std::clamp(row, 0, space.Rows() - 1) * columns + std::clamp(column, 0, columns - 1);
    }
    const int fa = space.FindFieldAttributeBefore(address);
    const int start = fa < 0 ? 0 : space.Wrap(fa + 1);
    int end = space.Size() - 1;
    for (int a = address + 1; a < space.Size(); ++a) {
        if (space.At(a).IsFieldAttribute()) {
            end = a - 1;
            break;
        }
    }
    return {start / columns, start % columns, end / columns, end % columns};
}

std::string C3270Engine::DisplayedText(int from, int to) {
    auto& space = ps();
    std::string text;
    if (from < 0 || to < from) return text;
    to = std::min(to, space.Size() - 1);
    std::uint32_t field = space.GoverningAttributes(from);
    for (int a = from; a <= to; ++a) {
        const C3270Cell& cell = space.At(a);
        if (cell.IsFieldAttribute()) {
            field = cell.attributes;
            text.push_back(' ');
        } else if ((field & attr::kNonDisplay) || cell.character == 0) {
            text.push_back(' ');
        } else {
            text.push_back(static_cast<char>(state_.code_page.DisplayCharacter(cell.character)));
        }
    }
    return text;
}

std::int32_t C3270Engine::ReportProgramCheck(int sense_code, int number) {
    LockKeyboard();
    SetErrorNumber(number);
    return SensePair(sense_code);
}

void C3270Engine::SetIndicator(int number, bool on) {
    if (number < 0 || number >= 32) return;
    if (on) {
        state_.indicator_mask |= 1u << number;
    } else {
        state_.indicator_mask &= ~(1u << number);
    }
    host_.IndicatorChanged(number, on);
    const int pane = state_.status.SetIndicator(number, on);
    if (pane >= 0) host_.StatusPaneChanged(pane);
}

void C3270Engine::SetErrorNumber(int number) {
    state_.program_check = number;
    host_.StatusPaneChanged(state_.status.SetErrorNumber(number));
}

void C3270Engine::LockKeyboard() {
    partition().keyboard_lock = kKeyboardLocked;
    SetIndicator(indicator::kKeyboardLocked, true);
}

void C3270Engine::SetSystemLock(bool on) {
    SetIndicator(indicator::kSystemLock, on);
    SetIndicator(indicator::kSystemLockMask, on);
    SetIndicator(indicator::kSystemAvailable, !on);
}

void C3270Engine::RestoreKeyboard() {
    if (state_.program_check != 0) SetErrorNumber(0);
    SetSystemLock(false);
    SetIndicator(indicator::kNotInField, false);
    SetIndicator(indicator::kNoRoom, false);
    SetIndicator(indicator::kNumeric, false);
    partition().keyboard_lock = kKeyboardFree;
    SetIndicator(indicator::kKeyboardLocked, false);
}

void C3270Engine::MoveCursorTo(int address) {
    auto& space = ps();
    auto& cur = cursor();
    const int size = space.Size();
    if (address < 0) address += size;
    if (address >= size) address -= size;
    address = space.Wrap(address);
    if (!space.formatted || !cur.has_field || space.InsideField(cur, address)) {
        cur.address = address;
        if (!space.formatted && cur.has_field) DeriveCursor();
        return;
    }
    cur.address = address;
    DeriveCursor();
    if (state_.settings.auto_reset && (state_.indicator_mask & 0x7u)) {
        SetIndicator(indicator::kNotInField, false);
        SetIndicator(indicator::kNoRoom, false);
        SetIndicator(indicator::kNumeric, false);
    }
}

void C3270Engine::MoveCursorBy(int delta, bool after_typing) {
    auto& space = ps();
    auto& cur = cursor();
    const int target = space.Wrap(cur.address + delta);
    if (!space.formatted || !cur.has_field || space.InsideField(cur, target)) {
        cur.address = target;
        return;
    }
    if (!state_.settings.auto_skip) {
        cur.address = space.Wrap(cur.next_field - 1);
        return;
    }
    cur.address = target;
    DeriveCursor();
    if (after_typing) {
        const bool usable = cur.has_field && !space.At(cur.address).IsFieldAttribute() &&
                            !(cur.governing.attributes & attr::kProtected);
        if (!usable) {
            int next = -1;
            for (int i = 0; i < space.Size(); ++i) {
                const int a = space.Wrap(cur.address + i);
                const C3270Cell& cell = space.At(a);
                if (cell.IsFieldAttribute() && !(cell.attributes & attr::kProtected) &&
                    !space.At(a + 1).IsFieldAttribute()) {
                    next = space.Wrap(a + 1);
                    break;
                }
            }
            cur.address = next < 0 ? 0 : next;
            DeriveCursor();
        }
    } else if (state_.settings.auto_reset && (state_.indicator_mask & 0x7u)) {
        SetIndicator(indicator::kNotInField, false);
        SetIndicator(indicator::kNoRoom, false);
        SetIndicator(indicator::kNumeric, false);
    }
}

void C3270Engine::ResizeTo(ScreenSize size) {
    auto& space = ps();
    if (space.Allocate(size.columns, size.rows)) {
        display_.Reset();
        host_.SetScreenSize(size.rows, size.columns);
        host_.StatusPaneChanged(kAllPanes);
        last_caret_ = -1;
    }
    if (cursor().address >= space.Size()) cursor().address = 0;
    if (state_.sscp_lu_input_start >= space.Size()) state_.sscp_lu_input_start = 0;
    DeriveCursor();
}

void C3270Engine::PushCursor() {
    const int address = ps().Wrap(cursor().address);
    if (address == last_caret_) return;
    last_caret_ = address;
    const int row = address / ps().Columns();
    const int column = address % ps().Columns();
    host_.CursorMoved(row, column);
    host_.StatusPaneChanged(state_.status.SetCursorPosition(row, column));
}

void C3270Engine::Refresh() {
    PushCursor();
    display_.CopyDirtyRange();
    PushCursor();
}

bool C3270Engine::SendReply(std::span<const std::uint8_t> reply) {
    if (!state_.online) return false;
    return host_.SendToHost(reply);
}

}  // namespace keswin::tn3270
