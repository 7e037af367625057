#include "components/script_engine/interpreter/vsl_converter.h"

#include <optional>
#include <vector>

#include "components/script_engine/interpreter/macro_text.h"
#include "platform/text.h"

namespace keswin::script {

namespace {

/// A macro string literal of `value`: quotes doubled, line ends dropped.
std::string Quote(std::string_view value) {
    std::string result = "\"";
    for (char c : value) {
        if (c == '"') result += '"';
        if (c != '\r' && c != '\n') result += c;
    }
    return result + "\"";
}

/// The quoted texts of a command's arguments, in order: `send "a"` or `auxkeyboardmap(2, "b")`.
std::vector<std::string> QuotedArguments(std::string_view rest) {
    std::vector<std::string> values;
    std::size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] != '"') {
            ++i;
            continue;
        }
        std::string value;
        ++i;
        while (i < rest.size()) {
            if (rest[i] == '"') {
                if (i + 1 < rest.size() && rest[i + 1] == '"') {
                    value += '"';
                    i += 2;
                    continue;
                }
                break;
            }
            value += rest[i++];
        }
        ++i;
        values.push_back(std::move(value));
    }
    return values;
}

struct Command {
    std::string_view word;
    std::string_view statement;  ///< the macro statement, followed by the argument
    bool sub_call;               ///< the argument names a converted script Sub
};

constexpr Command kCommands[] = {
    {"send", "Session.Send ", false},
    {"invoke", "Call VSLFILE_", true},
    {"auxkeyboardmap", "Session.LoadKeyboardMap ", false},
    {"buttonpalette", "Session.LoadVelkorButtons ", false},
};

/// The stem of a script file name ("c:\scripts\logon.vsl" gives "logon"), as a Sub name part.
std::string SubNamePart(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/:");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    std::string name;
    for (char c : path) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        name += ok ? c : '_';
    }
    return name;
}

std::optional<std::string> ConvertCommand(std::string_view line) {
    const std::string_view content = text::Trim(line);
    for (const auto& command : kCommands) {
        if (content.size() < command.word.size() ||
            !text::EqualsNoCase(content.substr(0, command.word.size()), command.word)) {
            continue;
        }
        const std::string_view rest = content.substr(command.word.size());
        if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t' && rest[0] != '(') continue;
        const auto values = QuotedArguments(rest);
        if (values.size() != 1) return std::nullopt;
        if (command.sub_call) {
            const std::string name = SubNamePart(values[0]);
            if (name.empty()) return std::nullopt;
            return "    " + std::string(command.statement) + name;
        }
        return "    " + std::string(command.statement) + Quote(values[0]);
    }
    return std::nullopt;
}

/// A macro line as given, except that a Sub line gets a name the language can read.
std::string MacroLine(std::string_view line) {
    const auto name = SubNameOfLine(line);
    if (!name) return std::string(line);
    // After the keyword ("Public" and "Private" hold no "sub") and its blanks.
    std::size_t at = text::ToLower(line).find("sub") + 3;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::string_view rest = line.substr(at + name->size());
    // The name runs to the parameter list, a comment or the line end.
    const std::size_t stop = rest.find_first_of("('");
    const std::string full =
        *name + std::string(rest.substr(0, stop == std::string_view::npos ? rest.size() : stop));
    const std::string_view trimmed = text::Trim(full);
    return std::string(line.substr(0, at)) + MacroName(trimmed) +
           (stop == std::string_view::npos ? std::string() : std::string(rest.substr(stop)));
}

}  // namespace

std::string ConvertVslText(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() >= 2 && line[0] == ':' && line[1] == ':') {
            out += MacroLine(line.substr(2));
        } else if (text::Trim(line).empty()) {
            // blank lines stay blank
        } else if (auto statement = ConvertCommand(line)) {
            out += *statement;
        } else {
            out += "    'VSL: ";
            out += text::Trim(line);
        }
        if (!last) out += '\n';
        pos = end + 1;
    }
    return out;
}

}  // namespace keswin::script
