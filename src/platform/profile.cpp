#include "platform/profile.h"

#include "platform/text.h"

namespace keswin {

namespace {

std::optional<std::string_view> SectionNameOf(std::string_view line) {
    const std::string_view trimmed = text::Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return text::Trim(trimmed.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    const std::string_view trimmed = text::Trim(line);
    return trimmed.empty() || trimmed.front() == ';';
}

/// Splits "key=value" at the first "="; nullopt for a line without one.
std::optional<std::pair<std::string_view, std::string_view>> SplitEntry(std::string_view line) {
    if (IsComment(line)) return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return std::pair{text::Trim(line.substr(0, eq)), text::Trim(line.substr(eq + 1))};
}

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

IniFile::IniFile(std::string_view content) {
    std::size_t start = 0;
    while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

IniFile IniFile::Load(const std::filesystem::path& path, std::error_code* error, bool* exists) {
    std::error_code read_error;
    auto content = files::ReadFile(path, &read_error);
    if (exists) *exists = content.has_value();
    if (!content) {
        if (error) *error = read_error;
        return IniFile();
    }
    return IniFile(*content);
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionNameOf(lines_[i]);
        if (!name || !text::EqualsNoCase(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionNameOf(lines_[end])) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto entry = SplitEntry(lines_[i]);
        if (entry && text::EqualsNoCase(entry->first, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto index = FindKey(*range, key);
    if (!index) return std::nullopt;
    return Unquote(SplitEntry(lines_[*index])->second);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    auto range = FindSection(section);
    if (!range) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        lines_[*index] = std::move(line);
        return;
    }
    // After the section's last non-blank line, so that a blank line between sections stays there.
    std::size_t insert = range->end;
    while (insert > range->header + 1 && text::Trim(lines_[insert - 1]).empty()) --insert;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), std::move(line));
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const auto range = FindSection(section);
    if (!range) return false;
    const auto index = FindKey(*range, key);
    if (!index) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

bool IniFile::DeleteSection(std::string_view section) {
    const auto range = FindSection(section);
    if (!range) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

std::vector<std::string> IniFile::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& line : lines_) {
        if (auto name = SectionNameOf(line)) names.emplace_back(*name);
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (const auto entry = SplitEntry(lines_[i])) {
            entries.emplace_back(std::string(entry->first), Unquote(entry->second));
        }
    }
    return entries;
}

std::vector<std::string> IniFile::SectionLines(std::string_view section) const {
    std::vector<std::string> result;
    const auto range = FindSection(section);
    if (!range) return result;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (!IsComment(lines_[i])) result.push_back(lines_[i]);
    }
    return result;
}

std::string IniFile::Serialize() const {
    std::string out;
    std::size_t size = 0;
    for (const auto& line : lines_) size += line.size() + 2;
    out.reserve(size);
    for (const auto& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::error_code IniFile::Save(const std::filesystem::path& path, files::FileMode mode) const {
    return files::WriteFileAtomically(path, Serialize(), mode);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value, const std::filesystem::path& file) {
    const IniFile ini = IniFile::Load(files::ResolveDataFile(file));
    return ini.Get(section, key).value_or(std::string(default_value));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int default_value,
                         const std::filesystem::path& file) {
    const IniFile ini = IniFile::Load(files::ResolveDataFile(file));
    const auto value = ini.Get(section, key);
    // An empty value counts as missing; a text that is no number gives 0.
    return value && !value->empty() ? text::ParseLeadingInt(*value) : default_value;
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::filesystem::path& file) {
    const auto path = files::ResolveDataFile(file);
    std::error_code error;
    bool exists = false;
    IniFile ini = IniFile::Load(path, &error, &exists);
    if (!exists && error && error != std::errc::no_such_file_or_directory) return false;
    if (!key) {
        ini.DeleteSection(section);
    } else if (!value) {
        ini.DeleteKey(section, *key);
    } else {
        ini.Set(section, *key, *value);
    }
    return !ini.Save(path);
}

}  // namespace keswin
