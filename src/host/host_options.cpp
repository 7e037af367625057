/*
 * Keeps the program's options as entries of one profile file. Load and Save use the same sections
 * and keys, so an entry added to one needs its twin in the other. Folder works on the loaded
 * fields and puts in a default only when asked, so an empty folder entry stays empty through a
 * load and a save.
 */
#include "host/host_options.h"

#include "platform/files.h"
#include "platform/profile.h"

namespace keswin::host {

namespace {

constexpr const char* kFile = "Options";
// Indexed by folder kind: kinds 1 and 2 share "maps", 3 and 4 "phonebooks", 5 and 6 "macros". The
// empty name of kind 0 stands for the user data folder itself.
constexpr const char* kDefaultFolders[7] = {"",           "maps",   "maps",  "phonebooks",
                                            "phonebooks", "macros", "macros"};

std::string KindKey(int kind) {
    return "Kind" + std::to_string(kind);
}

}  // namespace

HostOptions HostOptions::Load() {
    HostOptions o;
    o.connected_warning = GetPrivateProfileInt("Shutdown", "Connected Warning", 1, kFile) != 0;
    o.close_options = GetPrivateProfileInt("Shutdown", "Close Options", 0, kFile);
    o.disconnect_option = GetPrivateProfileInt("Shutdown", "Disconnect Options", 0, kFile);
    o.exit_after_last = GetPrivateProfileInt("Shutdown", "Exit Velkor", 0, kFile) != 0;
    o.keep_running = GetPrivateProfileInt("Shutdown", "Keep Running", 1, kFile) != 0;
    o.flash_window = GetPrivateProfileInt("Other Options", "Flash Window", 1, kFile) != 0;
    o.login_macro_mode = GetPrivateProfileInt("Macros", "Login Macro", 0, kFile);
    // Modes other than 2 and 3 fall back to 0, so a stored 1 or 7 loads as 0.
    if (o.login_macro_mode != 2 && o.login_macro_mode != 3) o.login_macro_mode = 0;
    o.hot_link_urls = GetPrivateProfileInt("Hot Links", "URLs", 1, kFile) != 0;
    o.hot_link_email = GetPrivateProfileInt("Hot Links", "E-mail", 1, kFile) != 0;
    o.preset_method = GetPrivateProfileString("New Sessions", "Communication Method", "", kFile);
    o.preset_host = GetPrivateProfileString("New Sessions", "Host Name", "", kFile);
    for (int kind = 0; kind < 7; ++kind)
        o.folders[kind] = GetPrivateProfileString("Folders", KindKey(kind), "", kFile);
    return o;
}

bool HostOptions::Save() const {
    bool ok = true;
    const auto put = [&](const char* section, const std::string& key, const std::string& value) {
        // The write stands before `&& ok`, so an entry that fails does not keep the later ones
        // from being written; ok still ends up false.
        ok = WritePrivateProfileString(section, key, value, kFile) && ok;
    };
    put("Shutdown", "Connected Warning", connected_warning ? "1" : "0");
    put("Shutdown", "Close Options", std::to_string(close_options));
    put("Shutdown", "Disconnect Options", std::to_string(disconnect_option));
    put("Shutdown", "Exit Velkor", exit_after_last ? "1" : "0");
    put("Shutdown", "Keep Running", keep_running ? "1" : "0");
    put("Other Options", "Flash Window", flash_window ? "1" : "0");
    put("Macros", "Login Macro", std::to_string(login_macro_mode));
    put("Hot Links", "URLs", hot_link_urls ? "1" : "0");
    put("Hot Links", "E-mail", hot_link_email ? "1" : "0");
    put("New Sessions", "Communication Method", preset_method);
    put("New Sessions", "Host Name", preset_host);
    for (int kind = 0; kind < 7; ++kind) put("Folders", KindKey(kind), folders[kind]);
    return ok;
}

std::filesystem::path HostOptions::Folder(int kind) const {
    // A kind outside 0 to 6 gives an empty path, not the user data folder; the check also guards
    // both arrays below.
    if (kind < 0 || kind > 6) return {};
    if (!folders[kind].empty()) return std::filesystem::path(folders[kind]);
    const std::filesystem::path base = files::UserDataDir();
    return kDefaultFolders[kind][0] ? base / kDefaultFolders[kind] : base;
}

}  // namespace keswin::host
