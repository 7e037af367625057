#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace keswin {

/// An INI file held in memory as its lines, so that a save keeps everything that nobody
/// changed: order, comments, blank lines, unknown lines and code page 1252 bytes. Section and
/// key names are matched without regard to case. Lines are written with CR LF.
///
/// Session files, host lists, colour schemes and the options file all go through this class,
/// either directly or through the private-profile functions below.
class IniFile {
public:
    IniFile() = default;
    /// Parses file content; lines may end in LF or CR LF.
    explicit IniFile(std::string_view content);

    /// Reads a file; a missing file gives an empty profile and `exists` false.
    static IniFile Load(const std::filesystem::path& path, std::error_code* error = nullptr,
                        bool* exists = nullptr);

    /// The value of a key (blanks around it removed, one pair of enclosing double quotes stripped),
    /// or nullopt when the section or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    /// Sets a key, adding the key or the section when missing. The first matching key is replaced.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    /// Removes a key; false when it was not there.
    bool DeleteKey(std::string_view section, std::string_view key);
    /// Removes a section with its lines; false when it was not there.
    bool DeleteSection(std::string_view section);

    bool HasSection(std::string_view section) const;
    /// Section names in file order.
    std::vector<std::string> SectionNames() const;
    /// The key=value pairs of a section in file order (comments and lines without "=" left out).
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;
    /// The lines of a section as the profile's section read gives them: every line that is not blank
    /// and not a comment, as written.
    std::vector<std::string> SectionLines(std::string_view section) const;

    /// The file content, CR LF after every line.
    std::string Serialize() const;
    std::error_code Save(const std::filesystem::path& path,
                         files::FileMode mode = files::FileMode::Keep) const;

    bool Empty() const { return lines_.empty(); }

private:
    struct Range {
        std::size_t header;  ///< index of the "[name]" line
        std::size_t end;     ///< one past the section's last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<std::string> lines_;
};

// The private-profile functions: each call reads the file as it is on disk and each write saves it
// at once, as a whole (write beside, flush, rename). A file name without a folder lies in the user
// data folder.

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value, const std::filesystem::path& file);
int GetPrivateProfileInt(std::string_view section, std::string_view key, int default_value,
                         const std::filesystem::path& file);
/// Writes a key; a null key (nullopt) deletes the section, a null value deletes the key. False when
/// the file could not be saved.
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::filesystem::path& file);

}  // namespace keswin
