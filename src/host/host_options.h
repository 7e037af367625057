#pragma once

#include <filesystem>
#include <string>

namespace keswin::host {

/// The program's options that the modules read, kept in the options file ("Options" in the
/// user data folder) under the sections and keys that the modules look for.
struct HostOptions {
    bool connected_warning = true;  ///< "Shutdown" / "Connected Warning"
    int close_options = 0;          ///< "Shutdown" / "Close Options": 0 ask, 1 save, 2 discard
    int disconnect_option = 0;      ///< "Shutdown" / "Disconnect Options": 0 close, 1 offer, 2 exit
    bool exit_after_last = false;   ///< "Shutdown" / "Exit Velkor"
    bool keep_running = true;       ///< "Shutdown" / "Keep Running"
    bool flash_window = true;       ///< "Other Options" / "Flash Window"
    int login_macro_mode = 0;       ///< "Macros" / "Login Macro": 0 run, 2 edit, 3 record
    bool hot_link_urls = true;      ///< "Hot Links" / "URLs"
    bool hot_link_email = true;     ///< "Hot Links" / "E-mail"
    std::string preset_method;      ///< "New Sessions" / "Communication Method"
    std::string preset_host;        ///< "New Sessions" / "Host Name"
    std::string folders[7];         ///< "Folders" / "Kind0" to "Kind6"; empty: the default

    static HostOptions Load();
    bool Save() const;
    /// The folder of a kind: the stored one, else a folder below the user data folder.
    std::filesystem::path Folder(int kind) const;
};

}  // namespace keswin::host
