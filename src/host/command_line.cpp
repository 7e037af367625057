#include "host/command_line.h"

namespace keswin::host {

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string* error) {
    CommandLine line;
    bool options_ended = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!options_ended && argument == "--") {
            options_ended = true;
        } else if (!options_ended && argument == "--no-prompt") {
            line.no_prompt = true;
        } else if (!options_ended && argument == "--single-window") {
            line.single_window = true;
        } else if (!options_ended && argument == "--macro") {
            if (i + 1 >= arguments.size()) {
                if (error) *error = argument;
                return std::nullopt;
            }
            line.macro = std::filesystem::path(arguments[++i]);
        } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            if (error) *error = argument;
            return std::nullopt;
        } else {
            line.sessions.emplace_back(argument);
        }
    }
    return line;
}

}  // namespace keswin::host
