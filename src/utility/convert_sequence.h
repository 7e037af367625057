#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keswin {

/// Turns the notation of strings that users, maps and macros send to a host into the bytes to send:
/// "<1BH>" is the byte 0x1B (two hex digits and H), "<CR>", "<ESC>" and the other ASCII control names
/// are their bytes, "~<" is a "<" and "~~" a "~". Everything else, incomplete forms included, is taken
/// as it stands. The result is never longer than the text.
std::string ConvertSequence(std::string_view text);

}  // namespace keswin
