#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace keswin {

/// Which folders the Keyboard Maps dialog lists.
enum class KeyboardMapShow { All = 0, User = 1, Workgroup = 2 };

/// Whether a map file suits a keyboard family (3 the 3270 session, 4 the 5250 session, 1, 2, 5, 6
/// and 7 the others), by its header's family byte (189) and map name (from byte 128).
bool KeyboardMapSuitsMode(const std::array<std::uint8_t, 256>& header, int mode);

/// The names of the keyboard maps of a family, each with its file: the built-in default map
/// (an empty path) under `default_name`, then the maps of the user's folder and, unless it is
/// "<NONE>" or empty, the workgroup folder. A name already listed (compared without case) hides a
/// later one, so a user map hides a workgroup map of the same name. Files that cannot be read are
/// left out and named in `unreadable`.
struct KeyboardMapList {
    struct Entry {
        std::string name;
        std::filesystem::path path;
    };
    std::vector<Entry> entries;  ///< in the order found
    std::vector<std::filesystem::path> unreadable;

    /// The path of a listed name (without case), or nothing.
    std::optional<std::filesystem::path> PathOf(const std::string& name) const;
    /// The listed name of a path (without case), or nothing.
    std::optional<std::string> NameOf(const std::filesystem::path& path) const;
};

KeyboardMapList ScanKeyboardMaps(const std::filesystem::path& user_folder,
                                 const std::filesystem::path& workgroup_folder, KeyboardMapShow show,
                                 int mode, const std::string& default_name);

}  // namespace keswin
