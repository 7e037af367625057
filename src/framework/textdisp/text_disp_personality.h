#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/emulator/builtin_keymaps.h"
#include "framework/textdisp/text_disp_colors.h"

namespace keswin {

class CEmulatorEngine;
class CTextDispHost;

/// What makes a text-display session a 3270 or a 5250 one, given to the shared display layer as
/// one record: the resource key, the colour block, the keyboard type and default map, the terminal
/// models the engine supports, and the factory of the engine.
struct TextDispPersonality {
    std::string_view resource_key;
    const ColourPersonality* colours;
    int keyboard_type;
    const BuiltInKeymap* default_map;  ///< installed while the engine is active; null: the enhanced map
    int first_model, last_model;
    std::function<std::unique_ptr<CEmulatorEngine>(CTextDispHost&)> create_engine;

    bool SupportsModel(int model) const { return model >= first_model && model <= last_model; }
};

}  // namespace keswin
