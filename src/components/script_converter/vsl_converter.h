#pragma once

#include <string>
#include <string_view>

namespace keswin::script {

/// Turns text that mixes macro lines and commands of the older script language into macro text:
/// a line that begins with "::" is a macro line and is passed on without the mark; the commands
/// `send`, `invoke`, `auxkeyboardmap` and `buttonpalette` become macro statements (a `send` text
/// types its characters, hexadecimal and control forms included, and presses the keys it names in
/// angle brackets); any other line
/// is kept as a comment marked "'VSL: ", so that nothing of the old script is lost and nothing of it
/// runs unchecked.
std::string ConvertVslText(std::string_view text);

}  // namespace keswin::script
