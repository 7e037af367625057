#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace keswin::kbmed {

/// Folder filters of the map lists: all maps (workgroup first), user maps, workgroup maps.
enum MapFilter : int { kAllMaps = 0, kUserMaps = 1, kWorkgroupMaps = 2 };

/// One entry of a map list: the file name without folder and extension, and the full path (empty
/// for the session's default map).
struct MapListEntry {
    std::string text;
    std::filesystem::path path;
};

/// The two folders that hold keyboard maps; an empty path names no folder.
struct MapFolders {
    std::filesystem::path user, workgroup;
};

/// Whether a map header suits the terminal kind of the editing session.
bool SuitsTerminal(const std::array<std::uint8_t, 256>& header, int terminal_kind);

/// The maps of the folders of a filter that suit the terminal kind, with the default entry first
/// when asked; the first folder wins when two hold the same name.
std::vector<MapListEntry> ListMaps(const MapFolders& folders, MapFilter filter, int terminal_kind,
                                   bool with_default, const std::string& default_text);

/// The entry to select: the one whose file name equals `current`'s without regard to case, else 0.
std::size_t SelectByFileName(const std::vector<MapListEntry>& entries, const std::filesystem::path& current);
/// The entry whose path equals `path` without regard to case (the default entry has an empty
/// path); the first entry when none does.
std::size_t SelectByPath(const std::vector<MapListEntry>& entries, const std::filesystem::path& path);

/// The path that the Save dialog forms from a folder and a typed name: a trailing ".kbo" in any case
/// is cut off, ".kbo" is added.
std::filesystem::path MapPathFor(const std::filesystem::path& folder, std::string name,
                                 std::string* map_name);

}  // namespace keswin::kbmed
