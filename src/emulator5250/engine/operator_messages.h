#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keswin::tn5250 {

/// The message of an operator error code, none for a code without one.
std::optional<std::string_view> OperatorErrorMessage(int code);
/// The text that the error line shows for an operator error, "0009 = This field ...".
std::optional<std::string> FormatOperatorError(int code);

}  // namespace keswin::tn5250
