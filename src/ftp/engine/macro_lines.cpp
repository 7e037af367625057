#include "ftp/engine/macro_lines.h"

#include <cctype>

namespace keswin::ftp {

namespace {

// A string literal of the script language: a double quote is doubled, and a control character
// (a line end in a file name would end the macro line) is joined in with Chr.
std::string ScriptString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\" & Chr(" + std::to_string(byte) + ") & \"";
            continue;
        }
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

}  // namespace

std::string CommandWord(std::string_view name) {
    const bool needs_group = name.empty() || name.find_first_of(" \"'") != std::string_view::npos;
    if (!needs_group) return std::string(name);
    if (name.find('"') == std::string_view::npos) return "\"" + std::string(name) + "\"";
    if (name.find('\'') == std::string_view::npos) return "'" + std::string(name) + "'";
    return std::string(name);
}

std::string LocalWord(std::string_view name) {
    if (name.find('\'') != std::string_view::npos) return CommandWord(name);
    return "'" + std::string(name) + "'";
}

std::string CommandLine(std::string_view command) {
    return "    Transfer.Command " + ScriptString(command) + "\r\n";
}

std::string PropertyLine(std::string_view property, std::string_view value) {
    return "    " + std::string(property) + " = " + ScriptString(value) + "\r\n";
}

bool IsSecretCommand(std::string_view raw) {
    std::size_t i = 0;
    while (i < raw.size() && raw[i] == ' ') ++i;
    std::string word;
    while (i < raw.size() && raw[i] != ' ')
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(raw[i++])));
    return word == "PASS" || word == "ACCT";
}

}  // namespace keswin::ftp
