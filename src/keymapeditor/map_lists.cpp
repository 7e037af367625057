#include "keymapeditor/map_lists.h"

#include <algorithm>
#include <fstream>

#include "platform/files.h"
#include "platform/text.h"

namespace keswin::kbmed {

bool SuitsTerminal(const std::array<std::uint8_t, 256>& header, int terminal_kind) {
    const bool vt = terminal_kind == 1 || terminal_kind == 5 || terminal_kind == 6;
    switch (header[189]) {
        case 1:
            return vt;
        case 2:
            return terminal_kind == 3;
        case 3:
            return terminal_kind == 2;
        case 5:
            return terminal_kind == 4;
        case 6:
            return terminal_kind == 7;
        default:
            break;
    }
    // Maps written before the family byte existed tell by their name.
    const char* name = reinterpret_cast<const char*>(header.data() + 128);
    if (name[0] != '[') return vt;
    if (name[1] == 'D' && name[2] == 'G') return terminal_kind == 2;
    if (name[1] == 'V' && name[2] == 'T') return vt;
    return false;
}

std::vector<MapListEntry> ListMaps(const MapFolders& folders, MapFilter filter, int terminal_kind,
                                   bool with_default, const std::string& default_text) {
    std::vector<MapListEntry> entries;
    if (with_default) entries.push_back({default_text, {}});
    std::vector<std::filesystem::path> order;
    if (filter == kAllMaps || filter == kWorkgroupMaps) order.push_back(folders.workgroup);
    if (filter == kAllMaps || filter == kUserMaps) order.push_back(folders.user);
    for (const auto& folder : order) {
        std::error_code error;
        if (folder.empty() || !std::filesystem::is_directory(folder, error)) continue;
        std::vector<std::filesystem::path> found;
        for (const auto& item : std::filesystem::directory_iterator(folder, error))
            if (item.is_regular_file(error) && files::HasExtensionNoCase(item.path(), ".kbo"))
                found.push_back(item.path());
        std::sort(found.begin(), found.end());
        for (const auto& path : found) {
            std::array<std::uint8_t, 256> header{};
            std::ifstream in(path, std::ios::binary);
            if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) continue;
            header[160] = 0;
            if (!SuitsTerminal(header, terminal_kind)) continue;
            const std::string text = path.stem().string();
            const bool taken = std::any_of(entries.begin(), entries.end(), [&](const MapListEntry& e) {
                return !e.path.empty() && text::EqualsNoCase(e.text, text);
            });
            if (!taken) entries.push_back({text, path});
        }
    }
    return entries;
}

std::size_t SelectByFileName(const std::vector<MapListEntry>& entries, const std::filesystem::path& current) {
    const std::string wanted = current.filename().string();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].path.empty() && text::EqualsNoCase(entries[i].path.filename().string(), wanted))
            return i;
    return 0;
}

std::size_t SelectByPath(const std::vector<MapListEntry>& entries, const std::filesystem::path& path) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (text::EqualsNoCase(entries[i].path.string(), path.string())) return i;
    return 0;
}

std::filesystem::path MapPathFor(const std::filesystem::path& folder, std::string name,
                                 std::string* map_name) {
    if (name.size() >= 4 && text::EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".kbo"))
        name.resize(name.size() - 4);
    if (map_name) *map_name = name;
    return folder / (name + ".kbo");
}

}  // namespace keswin::kbmed
