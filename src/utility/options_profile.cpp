#include "utility/options_profile.h"

#include <mutex>
#include <optional>

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace keswin {

namespace {

constexpr std::string_view kOptionsName = "Options";

struct OpenProfile {
    std::mutex mutex;
    int opens = 0;
    std::string name;
    std::optional<IniFile> ini;
};

OpenProfile& P() {
    static OpenProfile profile;
    return profile;
}

std::filesystem::path OptionsPath(std::string_view name) {
    return files::ResolveDataFile(std::filesystem::path(std::string(name)));
}

}  // namespace

bool OpenOptionsProfile(std::string_view name) {
    std::lock_guard lock(P().mutex);
    if (P().opens++ > 0) return true;
    std::error_code error;
    bool exists = false;
    IniFile ini = IniFile::Load(OptionsPath(name), &error, &exists);
    if (!exists && error && error != std::errc::no_such_file_or_directory) {
        --P().opens;
        return false;
    }
    P().name = std::string(name);
    P().ini = std::move(ini);
    return true;
}

void CloseOptionsProfile() {
    std::lock_guard lock(P().mutex);
    if (P().opens == 0) return;
    if (--P().opens == 0) P().ini.reset();
}

std::string GetOptionsString(std::string_view section, std::string_view key, std::string_view default_value) {
    {
        std::lock_guard lock(P().mutex);
        if (P().ini) {
            auto value = P().ini->Get(section, key);
            return value ? *value : std::string(default_value);
        }
    }
    return ReadOptionsString(section, key, default_value);
}

int GetOptionsInt(std::string_view section, std::string_view key, int default_value) {
    const std::string text = GetOptionsString(section, key, "");
    if (text::Trim(text).empty()) return default_value;
    return text::ParseLeadingInt(text);
}

std::string ReadOptionsString(std::string_view section, std::string_view key,
                              std::string_view default_value) {
    return GetPrivateProfileString(section, key, default_value, OptionsPath(kOptionsName));
}

bool WriteOptionsString(std::string_view section, std::string_view key, std::string_view value) {
    const bool saved = WritePrivateProfileString(section, key, value, OptionsPath(kOptionsName));
    std::lock_guard lock(P().mutex);
    if (P().ini && text::EqualsNoCase(P().name, kOptionsName)) P().ini->Set(section, key, value);
    return saved;
}

}  // namespace keswin
