#include "components/script_engine/interpreter/session_macro_file.h"

#include <vector>

#include "platform/text.h"

namespace keswin::script {

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        pos = end + 1;
    }
    return lines;
}

std::string Key(int n) {
    return "Line" + std::to_string(n);
}

/// Quotes always enclose a stored line, so reading strips exactly them.
std::string Quoted(std::string_view line) {
    return "\"" + std::string(line) + "\"";
}

template <class Get>
std::string Join(int count, Get&& get) {
    std::string text;
    for (int n = 1; n <= count && n <= kMaxSessionMacroLines; ++n) {
        text += get(Key(n));
        text += '\n';
    }
    return text;
}

}  // namespace

std::string ReadSessionMacros(const IniFile& file) {
    const int count = text::ParseLeadingInt(file.Get(kSessionMacroSection, "Lines").value_or("0"));
    return Join(count,
                [&](const std::string& key) { return file.Get(kSessionMacroSection, key).value_or(""); });
}

void WriteSessionMacros(IniFile& file, std::string_view text) {
    file.DeleteSection(kSessionMacroSection);
    const auto lines = SplitLines(text);
    if (lines.empty()) return;
    file.Set(kSessionMacroSection, "Lines", std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file.Set(kSessionMacroSection, Key(static_cast<int>(i + 1)), Quoted(lines[i]));
    }
}

std::string ReadSessionMacros(IConfigReadWrite& config) {
    config.SelectSection(kSessionMacroSection);
    int count = 0;
    config.Int("Lines", &count);
    return Join(count, [&](const std::string& key) {
        std::string value;
        config.String(key.c_str(), &value);
        return value;
    });
}

bool WriteSessionMacros(IConfigReadWrite& config, std::string_view text) {
    if (!config.IsWriteMode()) return false;
    config.SelectSection(kSessionMacroSection);
    config.DeleteSection();
    const auto lines = SplitLines(text);
    if (lines.empty()) return true;
    int count = static_cast<int>(lines.size());
    bool ok = config.Int("Lines", &count) != 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string value = Quoted(lines[i]);
        ok = config.String(Key(static_cast<int>(i + 1)).c_str(), &value) != 0 && ok;
    }
    return ok;
}

}  // namespace keswin::script
