/*
 * Passes host bytes, key actions and text from the shared interface to the host link or its
 * engine.
 */
#include "emulator5250/engine/emulator_engine_adapter.h"

#include <span>
#include <string_view>

namespace keswin::tn5250 {

// Null or empty input counts as success; otherwise the link's true becomes 0 and its false -1.
int C5250EmulatorEngine::ReceiveHostData(const std::uint8_t* bytes, int length) {
    if (!bytes || length <= 0) return 0;
    return stream_.ReceiveHostData(std::span(bytes, static_cast<std::size_t>(length))) ? 0 : -1;
}

void C5250EmulatorEngine::ExecuteKeyAction(const KeyActionRecord& action) {
    stream_.KeyboardInput({action.character, action.key_number, action.shift_state, action.repeat_count});
}

void C5250EmulatorEngine::SendText(const char* text, int length, bool block_mode) {
    if (!text || length <= 0) return;
    stream_.Engine().SendText(std::string_view(text, static_cast<std::size_t>(length)), block_mode);
}

}  // namespace keswin::tn5250
