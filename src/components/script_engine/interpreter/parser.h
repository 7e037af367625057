#pragma once

#include <string_view>
#include <variant>

#include "components/script_engine/interpreter/script_error.h"
#include "components/script_engine/interpreter/syntax_tree.h"

namespace keswin::script {

/// Turns macro text into a `Program`: Subs with their parameters, statements and descriptions.
/// The whole text is checked at once, so a macro with a syntax error anywhere does not start.
class Parser {
public:
    /// Deepest nesting of expressions and blocks that a macro may use.
    static constexpr int kMaxDepth = 200;

    static std::variant<Program, ScriptError> Parse(std::string_view text);
};

}  // namespace keswin::script
