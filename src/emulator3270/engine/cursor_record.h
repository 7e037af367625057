#pragma once

#include "emulator3270/engine/cell.h"

namespace keswin::tn3270 {

/// Where the cursor is and which field governs it. The keyboard reads it for every key;
/// it is derived again whenever the cursor leaves its field or the screen changes.
struct C3270CursorRecord {
    int address = 0;
    int field_start = 0;  // address of the governing field attribute, 0 when unformatted
    int next_field = 0;   // address of the following field attribute, the size when unformatted
    bool has_field = false;
    C3270Cell governing;        // the governing field attribute cell
    C3270Cell typing_template;  // what a typed character carries
};

/// The input attributes that the operator chose from the keyboard.
struct KeyboardAttributes {
    int colour = 0;     // 0 none, 1-7
    int highlight = 0;  // 0, 0x10, 0x20 or 0x40
    int char_set = 0;   // 0-5 when chosen
    bool char_set_chosen = false;
};

}  // namespace keswin::tn3270
