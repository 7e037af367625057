#include "components/script_engine/interpreter/script_strings.h"

namespace keswin::script {

std::string FormatText(std::string_view pattern, std::string_view argument) {
    std::string result(pattern);
    if (const auto at = result.find("%s"); at != std::string::npos) result.replace(at, 2, argument);
    return result;
}

std::string ScriptText(unsigned id, std::string_view argument) {
    for (const auto& entry : kScriptStrings) {
        if (entry.id == id) return FormatText(entry.text, argument);
    }
    return std::to_string(id);
}

}  // namespace keswin::script
