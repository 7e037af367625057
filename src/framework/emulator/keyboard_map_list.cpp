/*
 * Builds the list of keyboard maps that suit a terminal mode, from up to two folders of .kbo
 * files. ScanKeyboardMaps enters the built-in map first, then ScanFolder reads each file's
 * 256-byte header, lets KeyboardMapSuitsMode judge it and adds the file's stem unless PathOf finds
 * that name already. The order of scanning therefore decides which of two equal names is kept.
 */
#include "framework/emulator/keyboard_map_list.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "framework/emulator/keymap_file.h"
#include "platform/files.h"
#include "platform/text.h"

namespace keswin {

namespace {

// The name ends at a zero byte or at the full field width, so a name that fills the field needs no
// terminator.
std::string MapName(const std::array<std::uint8_t, 256>& header) {
    std::string name;
    for (std::size_t i = kbo::kNameOffset; i < kbo::kNameOffset + kbo::kNameSize && header[i]; ++i)
        name += static_cast<char>(header[i]);
    return name;
}

bool IsFamily(int mode, std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

void ScanFolder(const std::filesystem::path& folder, int mode, KeyboardMapList& list) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (files::HasExtensionNoCase(entry.path(), ".kbo")) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the list order repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::array<std::uint8_t, 256> header{};
        std::ifstream in(path, std::ios::binary);
        // A file shorter than 256 bytes fails this read and counts as unreadable.
        if (!in || !in.read(reinterpret_cast<char*>(header.data()), header.size())) {
            list.unreadable.push_back(path);
            continue;
        }
        if (!KeyboardMapSuitsMode(header, mode)) continue;
        const std::string name = path.stem().string();
        // Tests whether an entry exists, not its path, so the built-in map's empty path still
        // hides a file of that name.
        if (!list.PathOf(name)) list.entries.push_back({name, path});
    }
}

}  // namespace

bool KeyboardMapSuitsMode(const std::array<std::uint8_t, 256>& header, int mode) {
    switch (header[kbo::kTerminalFamilyOffset]) {
        case 0: {
            // Family 0 leaves the choice to the name: "[VT..." suits modes 1, 5 and 6, "[DG..."
            // mode 2, any other bracketed name none.
            const std::string name = MapName(header);
            if (name.empty() || name[0] != '[') return IsFamily(mode, {1, 5, 6});
            if (name.size() >= 3 && name[1] == 'D' && name[2] == 'G') return mode == 2;
            if (name.size() >= 3 && name[1] == 'V' && name[2] == 'T') return IsFamily(mode, {1, 5, 6});
            return false;
        }
        case 1:
        case 4:
            return IsFamily(mode, {1, 5, 6});
        case 2:
            return mode == 3;
        case 3:
            return mode == 2;
        case 5:
            return mode == 4;
        case 6:
            return mode == 7;
        default:
            return false;
    }
}

std::optional<std::filesystem::path> KeyboardMapList::PathOf(const std::string& name) const {
    for (const auto& entry : entries)
        if (text::EqualsNoCase(entry.name, name)) return entry.path;
    return std::nullopt;
}

std::optional<std::string> KeyboardMapList::NameOf(const std::filesystem::path& path) const {
    // Compares path text without normalizing it; an empty path finds the built-in entry when there
    // is one.
    for (const auto& entry : entries)
        if (text::EqualsNoCase(entry.path.string(), path.string())) return entry.name;
    return std::nullopt;
}

KeyboardMapList ScanKeyboardMaps(const std::filesystem::path& user_folder,
                                 const std::filesystem::path& workgroup_folder, KeyboardMapShow show,
                                 int mode, const std::string& default_name) {
    KeyboardMapList list;
    if (!default_name.empty()) list.entries.push_back({default_name, {}});
    if (show != KeyboardMapShow::Workgroup && !user_folder.empty()) ScanFolder(user_folder, mode, list);
    const bool no_workgroup = workgroup_folder.empty() || workgroup_folder == "<NONE>";
    if (show != KeyboardMapShow::User && !no_workgroup) ScanFolder(workgroup_folder, mode, list);
    return list;
}

}  // namespace keswin
