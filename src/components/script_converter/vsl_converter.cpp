#include "components/script_converter/vsl_converter.h"

#include <algorithm>
#include <cctype>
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

/// The statements that type a `send` text. The older language writes what it cannot type as
/// itself in angle brackets: "<41H>" is the character 41 hexadecimal, "<ESC>", "<CR>", "<BS>" and
/// "<HT>" are those control characters, and any other "<NAME>" presses the terminal's key of that
/// name; a tilde takes the next character as it stands ("~<" is a "<").
std::vector<std::string> SendStatements(std::string_view value) {
    static constexpr std::pair<std::string_view, char> kControls[] = {
        {"ESC", 27}, {"CR", 13}, {"BS", 8}, {"HT", 9}};
    std::vector<std::string> statements;
    std::string expression, literal;
    const auto flush_literal = [&] {
        if (literal.empty()) return;
        if (!expression.empty()) expression += " & ";
        expression += Quote(literal);
        literal.clear();
    };
    const auto add = [&](char c) {
        if (static_cast<unsigned char>(c) >= 32) {
            literal += c;
            return;
        }
        flush_literal();
        if (!expression.empty()) expression += " & ";
        expression += "Chr(" + std::to_string(static_cast<unsigned char>(c)) + ")";
    };
    const auto flush_text = [&] {
        flush_literal();
        if (!expression.empty()) statements.push_back("Session.Send " + expression);
        expression.clear();
    };
    const auto is_hex = [](std::string_view token) {
        if (token.size() < 2 || token.size() > 3 || (token.back() != 'H' && token.back() != 'h'))
            return false;
        return std::all_of(token.begin(), token.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    };
    const auto is_name = [](std::string_view token) {
        return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
            return static_cast<unsigned char>(c) > 32 && c != '<' && c != '"';
        });
    };
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '~' && i + 1 < value.size()) {
            add(value[++i]);
            continue;
        }
        const std::size_t close = c == '<' ? value.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            add(c);
            continue;
        }
        const std::string_view token = value.substr(i + 1, close - i - 1);
        const auto control = std::find_if(std::begin(kControls), std::end(kControls), [&](const auto& entry) {
            return text::EqualsNoCase(token, entry.first);
        });
        if (is_hex(token)) {
            add(static_cast<char>(std::stoi(std::string(token.substr(0, token.size() - 1)), nullptr, 16)));
        } else if (control != std::end(kControls)) {
            add(control->second);
        } else if (is_name(token)) {
            flush_text();
            statements.push_back("Session.SendKey " + Quote(token));
        } else {
            add(c);
            continue;
        }
        i = close;
    }
    flush_text();
    if (statements.empty()) statements.push_back("Session.Send \"\"");
    return statements;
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
        if (command.word == "send") {
            std::string lines;
            for (const std::string& statement : SendStatements(values[0]))
                lines += (lines.empty() ? "    " : "\n    ") + statement;
            return lines;
        }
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
