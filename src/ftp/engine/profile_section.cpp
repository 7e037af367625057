#include "ftp/engine/profile_section.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/files.h"

namespace keswin::ftp {

namespace {

struct ConfigRow {
    std::string_view file_name;
    std::string_view section;
    bool in_settings_folder;
};

constexpr std::array<ConfigRow, 4> kConfigRows{{
    {"vlhosts.ini", "Xfer-FTP", true},
    {"vlhost32.ini", "FTP Host List", true},
    {"FTP file transfer session", "FTP Settings", false},
    {"ftpenu.hlp", "", false},
}};

}  // namespace

CProfileSection::CProfileSection(std::filesystem::path file, std::string section, bool write, int tag,
                                 files::FileMode mode)
    : file_(files::ResolveDataFile(file)),
      section_(std::move(section)),
      write_(write),
      tag_(tag),
      mode_(mode) {
    ini_ = IniFile::Load(file_);
    if (write_) {
        ini_.DeleteSection(section_);
        dirty_ = true;
    }
}

CProfileSection::~CProfileSection() {
    if (write_ && dirty_) Save();
}

bool CProfileSection::Save() {
    if (!write_) return true;
    dirty_ = false;
    return !ini_.Save(file_, mode_);
}

void CProfileSection::String(const std::string& key, std::string& value) {
    if (write_) {
        ini_.Set(section_, key, value);
        dirty_ = true;
        return;
    }
    value = ini_.Get(section_, key).value_or("");
}

void CProfileSection::Int(const std::string& key, int& value) {
    if (write_) {
        std::string text = std::to_string(value);
        String(key, text);
        return;
    }
    auto text = ini_.Get(section_, key);
    if (!text || text->empty()) return;
    int parsed = 0;
    auto [ptr, ec] =
        std::from_chars(text->data() + (text->front() == '+' ? 1 : 0), text->data() + text->size(), parsed);
    if (ec == std::errc{}) value = parsed;
}

void CProfileSection::Bool(const std::string& key, bool& value) {
    if (write_) {
        std::string text = value ? "Yes" : "No";
        String(key, text);
        return;
    }
    auto text = ini_.Get(section_, key);
    if (!text || text->empty()) return;
    value = *text == "Yes";
}

std::vector<std::string> CProfileSection::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, value] : ini_.Entries(section_)) keys.push_back(key);
    return keys;
}

ConfigFile ResolveConfigFile(ConfigFileRow row) {
    const auto& r = kConfigRows[static_cast<std::size_t>(row)];
    ConfigFile file;
    file.file_name = std::string(r.file_name);
    file.section = std::string(r.section);
    for (const auto& folder : {files::ProgramDir(), files::UserDataDir()}) {
        if (auto found = files::FindNoCase(folder, r.file_name)) {
            file.full_path = *found;
            file.found = true;
            return file;
        }
    }
    file.full_path = files::UserDataDir() / std::string(r.file_name);
    return file;
}

}  // namespace keswin::ftp
