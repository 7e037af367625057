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

/// The same into a caller's buffer of `size` bytes (not terminated); `out_length` receives the
/// converted length. `state` (callers set it to -1), `conversion` (300) and the last two words are
/// accepted for the callers' sake and do not change the conversion. 0 on success; 1 for a null
/// argument or a buffer too small for the result.
int ConvertSequence(const char* source, char* destination, std::size_t size, int* state,
                    std::size_t* out_length, int conversion = 300, int reserved1 = 0, int reserved2 = 1);

}  // namespace keswin
