#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::script::fuzzing {

/// Feeds one input to the macro language: the text is converted as an older script, indexed as a
/// macro module and parsed; every Sub of it runs (bounded in steps, depth and string size) against
/// an automation object that accepts any member. Returns 0; a fault shows as a crash or a sanitizer
/// report.
int RunScriptInput(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::script::fuzzing
