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

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c & ~0x20) - 'A' + 10;
}

/// A key name of the notation "<F1>", "<KP.>" or "<ENTER>": letters, digits and the marks of the
/// keypad names.
bool IsKeyName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == ',' || c == '_';
        if (!ok) return false;
    }
    return true;
}

/// The statements of `send` with the text of the older language: "<41H>" is the byte 41
/// (hexadecimal), "<ESC>" the escape byte, any other name in angle brackets a terminal key
/// ("<F1>", "<ENTER>"), and a tilde takes the next character as it stands ("~<" is "<").
/// Bytes go out with `Session.Send`, keys with `Session.SendKey`, in their order.
std::string SendStatements(std::string_view data) {
    std::string statements;
    std::string expression;  // the bytes gathered for one Session.Send
    std::string literal;     // printable characters not yet added to it
    bool any_bytes = false;
    const auto close_literal = [&] {
        if (literal.empty()) return;
        if (!expression.empty()) expression += " & ";
        expression += Quote(literal);
        literal.clear();
    };
    const auto add_byte = [&](unsigned char byte) {
        any_bytes = true;
        if (byte >= 32 && byte != 127) {
            literal += static_cast<char>(byte);
            return;
        }
        close_literal();
        if (!expression.empty()) expression += " & ";
        expression += "Chr(" + std::to_string(byte) + ")";
    };
    const auto flush = [&] {
        close_literal();
        if (!expression.empty()) statements += "    Session.Send " + expression + "\n";
        expression.clear();
    };
    std::size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        if (c == '~') {
            add_byte(static_cast<unsigned char>(i + 1 < data.size() ? data[i + 1] : '~'));
            i += 2;
            continue;
        }
        if (c == '<') {
            const std::size_t close = data.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = data.substr(i + 1, close - i - 1);
                const bool hex = (name.size() == 2 || name.size() == 3) &&
                                 (name.back() == 'H' || name.back() == 'h') && IsHexDigit(name[0]) &&
                                 (name.size() == 2 || IsHexDigit(name[1]));
                if (hex) {
                    const int value =
                        name.size() == 2 ? HexValue(name[0]) : HexValue(name[0]) * 16 + HexValue(name[1]);
                    add_byte(static_cast<unsigned char>(value));
                    i = close + 1;
                    continue;
                }
                if (text::EqualsNoCase(name, "ESC")) {
                    add_byte(27);
                    i = close + 1;
                    continue;
                }
                if (IsKeyName(name)) {
                    flush();
                    statements += "    Session.SendKey " + Quote(name) + "\n";
                    i = close + 1;
                    continue;
                }
            }
        }
        add_byte(static_cast<unsigned char>(c));
        ++i;
    }
    flush();
    // An empty text still sends: nothing, as the older language did.
    if (statements.empty() && !any_bytes) statements = "    Session.Send \"\"\n";
    if (!statements.empty()) statements.pop_back();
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
        if (command.sub_call) {
            const std::string name = SubNamePart(values[0]);
            if (name.empty()) return std::nullopt;
            return "    " + std::string(command.statement) + name;
        }
        if (command.word == "send") return SendStatements(values[0]);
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
