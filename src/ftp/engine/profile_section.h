#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile.h"

namespace keswin::ftp {

/// One section of one INI file, read or written through the same key list: a settings object has
/// one exchange routine that loads or saves it depending on the direction. A writing accessor
/// starts the section afresh, so that a save holds exactly the keys of the routine, and saves the
/// file whole when `Save` is called or it goes away.
class CProfileSection {
public:
    CProfileSection(std::filesystem::path file, std::string section, bool write, int tag = 0,
                    files::FileMode mode = files::FileMode::Keep);
    ~CProfileSection();
    CProfileSection(const CProfileSection&) = delete;
    CProfileSection& operator=(const CProfileSection&) = delete;

    bool Writing() const { return write_; }
    int Tag() const { return tag_; }
    const std::filesystem::path& File() const { return file_; }

    /// Writing: stores the text. Reading: the stored text, or "" when the key is missing.
    void String(const std::string& key, std::string& value);
    /// Decimal text; reading keeps the current value when the key is missing or not a number.
    void Int(const std::string& key, int& value);
    /// "Yes" or "No"; reading: exactly "Yes" is true, any other text false, a missing key changes nothing.
    void Bool(const std::string& key, bool& value);

    /// The keys that the section holds, in file order.
    std::vector<std::string> Keys() const;

    /// Saves a writing accessor's file; false when it could not be saved.
    bool Save();

private:
    std::filesystem::path file_;
    std::string section_;
    bool write_;
    int tag_;
    files::FileMode mode_;
    IniFile ini_;
    bool dirty_ = false;
};

/// The module's configuration files, found once when a session manager is created.
struct ConfigFile {
    std::string file_name;
    std::filesystem::path full_path;
    std::string section;
    bool found = false;
};

enum ConfigFileRow : int {
    kOlderHostList = 0,    ///< "vlhosts.ini", section "Xfer-FTP"
    kHostList = 1,         ///< "vlhost32.ini", section "FTP Host List"
    kSessionSettings = 2,  ///< section "FTP Settings" of the session file
    kHelpFile = 3,
};

/// Looks for a configuration file only in the program's folder and the user's settings folder (never
/// the current folder, which may be a download folder); a file that is not found is placed in the
/// settings folder.
ConfigFile ResolveConfigFile(ConfigFileRow row);

}  // namespace keswin::ftp
