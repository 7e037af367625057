#include "config/config_fuzz_entry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "comm/telnet/host_list.h"
#include "comm/telnet/telnet_settings.h"
#include "framework/textdisp/color_scheme_store.h"
#include "interfaces/config.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

namespace fs = std::filesystem;

constexpr ColourSchemeFile k3270Schemes{"vltnclr.ini", "Personality\\Brantix"};

void WriteFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

const fs::path& ConfigFuzzHome() {
    static const fs::path home = [] {
        std::string pattern = (fs::temp_directory_path() / "keswin-config-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        ::setenv("KESWIN_HOME", pattern.c_str(), 1);
        if (const char* dir = std::getenv("KESWIN_MODULE_DIR"); !dir || !*dir)
            ::setenv("KESWIN_MODULE_DIR", KESWIN_FUZZ_MODULE_DIR, 1);
        std::string error;
        ModuleInstance* module = ModuleLoader::Load(files::ModuleDir() / "config.so", &error);
        Check(module != nullptr);
        const auto reg = reinterpret_cast<DllPlainFunction>(module->GetExport("DllRegisterServer"));
        Check(reg && reg() == S_OK);
        return fs::path(pattern);
    }();
    return home;
}

void FuzzSessionFile(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = ConfigFuzzHome() / "sessions";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "fuzz.vlw";
    WriteFile(file, data, size);
    const std::string input(reinterpret_cast<const char*>(data), size);

    ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    Check(config != nullptr);
    config->Open(file.string().c_str(), false, "Personality\\Brantix", "");
    // Whatever was converted, the file as it was is kept beside it.
    const auto backup = files::ReadFile(folder / "fuzz.BAK");
    if (backup) Check(*backup == input);
    const IniFile after = IniFile::Load(file);
    for (const auto& section : after.SectionNames()) {
        if (!config->SelectSection(section.c_str())) continue;
        // Key look-ups move the same cursor as the walk (duplicate keys read in turn): walk first.
        std::vector<std::string> keys;
        std::string key, value;
        for (int more = config->FirstKeyValue(&key, &value); more; more = config->NextKeyValue(&key, &value))
            keys.push_back(key);
        for (const auto& name : keys) {
            int number = 0;
            config->Int(name.c_str(), &number);
        }
    }
    // A second read of the converted file converts nothing again.
    const auto converted = files::ReadFile(file);
    config->Open(file.string().c_str(), false, "Personality\\Brantix", "");
    Check(files::ReadFile(file) == converted);
}

void FuzzColourSchemeFile(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = ConfigFuzzHome() / "schemes";
    fs::create_directories(folder);
    WriteFile(folder / std::string(k3270Schemes.file_name), data, size);
    CColorSchemeStore store(Colours3270(), k3270Schemes, folder);
    const IniFile file(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& name : file.SectionNames()) {
        CTextDispColors colors;
        if (GetColorSchemeColors(name, colors, k3270Schemes, folder))
            Check(store.FindScheme(name) != nullptr);
    }
}

void FuzzTelnetHostList(const std::uint8_t* data, std::size_t size) {
    const fs::path file = ConfigFuzzHome() / "hosts" / "VLHOST32.INI";
    fs::create_directories(file.parent_path());
    WriteFile(file, data, size);
    const auto entries = telnet::CTelnetHostList::Load(file.string());
    for (const auto& [host, value] : entries) {
        telnet::TelnetOptions options;
        telnet::LoadHostEntry(value, options);
        Check(!options.port_number.empty());
    }
    // Keys are handed over as C strings, so a host name holding a NUL is saved only up to it: the
    // round trip below holds for names without one.
    const bool c_names = std::none_of(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.first.find('\0') != std::string::npos;
    });
    // A file holding the host section twice keeps the second one through a save, which then reads
    // back in front: the round trip holds for a file with one such section.
    const auto sections = IniFile(std::string_view(reinterpret_cast<const char*>(data), size)).SectionNames();
    const auto host_sections = std::count_if(sections.begin(), sections.end(), [](const std::string& name) {
        return text::EqualsNoCase(name, telnet::kHostListSection);
    });
    if (entries.empty() || !c_names || host_sections > 1) return;
    telnet::TelnetOptions current;
    telnet::LoadHostEntry(entries.front().second, current);
    Check(telnet::CTelnetHostList::Save(entries.front().first, current, entries, file.string()));
    const auto again = telnet::CTelnetHostList::Load(file.string());
    Check(!again.empty() && again.front().first == entries.front().first);
    Check(again.size() <= entries.size());
}

}  // namespace keswin::fuzzing
