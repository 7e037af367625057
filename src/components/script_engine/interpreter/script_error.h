#pragma once

#include <string>

#include "components/script_engine/interpreter/script_strings.h"

namespace keswin::script {

/// What went wrong in a macro and where: the line (from 1; 0 when no line applies), the text's
/// number and the name or value that the text mentions.
struct ScriptError {
    int line = 0;
    unsigned id = IDS_SCRIPT_SYNTAX;
    std::string argument;

    /// The English message, without the line.
    std::string Message() const { return ScriptText(id, argument); }
    /// "Line 12: Type mismatch".
    std::string Describe() const {
        return line > 0 ? ScriptText(IDS_SCRIPT_ERROR_AT_LINE, std::to_string(line)) + Message() : Message();
    }
};

}  // namespace keswin::script
