#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "emulator3270/engine/code_page.h"
#include "emulator3270/engine/cursor_record.h"
#include "emulator3270/engine/model_table.h"
#include "emulator3270/engine/presentation_space.h"
#include "emulator3270/engine/settings.h"
#include "emulator3270/engine/status_panes.h"
#include "emulator3270/engine/transfer_hooks.h"
#include "framework/textdisp/emulator_engine.h"

namespace keswin::tn3270 {

inline constexpr std::uint8_t kNoAid = 0x60;
inline constexpr int kTypeAheadSize = 32;
inline constexpr int kKeyboardFree = 0;
inline constexpr int kKeyboardLocked = 2;

/// Reply modes of Set Reply Mode.
enum class ReplyMode { Field = 0, ExtendedField = 1, Character = 2 };

/// What Create Partition asked for; kept and never acted on.
struct PartitionDescription {
    int pid = 0;
    int unit_and_addressing = 0;
    int flags = 0;
    int height = 24;
    int width = 80;
    int viewport_row = 0;
    int viewport_column = 0;
    int viewport_height = 24;
    int viewport_width = 80;
    int window_row = 0;
    int scroll_row = 0;
    int cell_width = 12;
    int cell_height = 18;
};

/// The one partition the engine builds (the implicit partition 0): its presentation space,
/// cursor, pending AID, keyboard and the operator's local modes.
struct C3270Partition {
    C3270PresentationSpace space;
    C3270CursorRecord cursor;
    std::uint8_t aid = kNoAid;
    int keyboard_lock = kKeyboardFree;
    ReplyMode reply_mode = ReplyMode::Field;
    std::vector<std::uint8_t> character_mode_types = {0x41, 0x42, 0x43, 0x45, 0x46};
    bool null_handling = false;
    PartitionDescription description;

    std::array<KeyActionRecord, kTypeAheadSize> queue{};
    int queue_count = 0;
    bool insert_mode = false;
    bool attribute_select_prefix = false;
    bool colour_select_prefix = false;
    bool key_dropped_alarm = false;
    bool column_tab_mode = false;
    bool word_wrap = false;
    bool enter_as_new_line = false;
    int home_row = 0;
    int margin_column = 0;
    int tab_column = 0;
    bool alternate_cursor = false;
    bool blink_cursor = false;
};

/// The 3270 engine's single state block: everything the data stream, the presentation
/// space, the replies and the keyboard keep between calls.
struct C3270EngineState {
    int model = kDefaultModel;
    C3270Settings settings;
    TabStops tab_stops;
    C3270CodePage code_page;
    bool online = true;

    C3270Partition partition;
    int current_partition = 0;
    bool alternate_size = false;
    ScreenSize default_size;
    ScreenSize alternate_size_dims;

    std::uint32_t indicator_mask = 0;
    int program_check = 0;

    std::vector<std::uint8_t> record_buffer;
    bool record_iac = false;
    bool record_overflow = false;

    KeyboardAttributes keyboard_attributes;
    C3270TransferHooks* transfer = nullptr;
    bool pause_after_write = false;
    int sscp_lu_input_start = -1;
    bool sna_link = false;

    C3270StatusPanes status;
};

}  // namespace keswin::tn3270
