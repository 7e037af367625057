#include "transfer/framework/selected_file_list.h"

#include <filesystem>
#include <fstream>

namespace keswin::xfer {

void CSelectedFileList::Clear() {
    names_.clear();
    folder_.clear();
}

std::string CSelectedFileList::GetName(int n) const {
    if (n < 1 || n > Count()) return {};
    return names_[static_cast<std::size_t>(n - 1)];
}

void CSelectedFileList::SetName(int n, std::string name) {
    if (n < 1 || n > Count()) return;
    names_[static_cast<std::size_t>(n - 1)] = std::move(name);
}

std::string CSelectedFileList::GetPath(int n) const {
    const std::string name = GetName(n);
    if (folder_.empty()) return name;
    if (folder_.back() == '/') return folder_ + name;
    return folder_ + "/" + name;
}

void CSelectedFileList::AddPath(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        Add(std::string(path));
        return;
    }
    // The root keeps its separator, so that "/x" gives the folder "/".
    SetFolder(std::string(path.substr(0, slash == 0 ? 1 : slash)));
    Add(std::string(path.substr(slash + 1)));
}

void CSelectedFileList::FromDialog(const std::vector<std::string>& paths) {
    for (const auto& path : paths) AddPath(path);
}

void CSelectedFileList::FromText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        // Folder, then names, each ended by NUL; an empty string ends the list.
        std::size_t at = 0;
        bool first = true;
        while (at < text.size()) {
            const auto end = text.find('\0', at);
            const std::string_view item =
                text.substr(at, end == std::string_view::npos ? text.npos : end - at);
            if (item.empty()) break;
            if (first) {
                SetFolder(std::string(item));
                first = false;
            } else {
                Add(std::string(item));
            }
            if (end == std::string_view::npos) break;
            at = end + 1;
        }
        return;
    }
    std::size_t at = 0;
    while (at <= text.size()) {
        const auto bar = text.find('|', at);
        const std::string_view item = text.substr(at, bar == std::string_view::npos ? text.npos : bar - at);
        if (!item.empty()) AddPath(item);
        if (bar == std::string_view::npos) break;
        at = bar + 1;
    }
}

std::string CSelectedFileList::Join(std::int64_t* total) const {
    std::string out;
    if (total) *total = 0;
    for (int n = 1; n <= Count(); ++n) {
        const std::string path = GetPath(n);
        if (total) {
            const auto size = ReadableFileSize(path);
            if (!size) continue;
            *total += *size;
        }
        if (!out.empty()) out += '|';
        out += path;
    }
    return out;
}

std::optional<std::int64_t> ReadableFileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const auto size = static_cast<std::int64_t>(file.tellg());
    if (size < 0) return std::nullopt;
    return size;
}

}  // namespace keswin::xfer
