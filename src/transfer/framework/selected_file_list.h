#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keswin::xfer {

/// The files of one transfer: names without folder and the folder they share. The file dialog
/// fills it, automation arguments are parsed into it, and `Join` gives the "|"-separated paths
/// that the transfer engines take. Paths use the native separator "/".
class CSelectedFileList {
public:
    void Clear();
    void Add(std::string name) { names_.push_back(std::move(name)); }
    void SetFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& GetFolder() const { return folder_; }
    /// The n-th name, from 1; "" when there is none.
    std::string GetName(int n) const;
    void SetName(int n, std::string name);
    /// Folder, "/" and the n-th name; the name alone when the folder is empty.
    std::string GetPath(int n) const;
    int Count() const { return static_cast<int>(names_.size()); }

    /// Every selected path: the part before its last "/" becomes the folder, the rest a name.
    void FromDialog(const std::vector<std::string>& paths);
    /// A single path (split as `FromDialog` does), several paths joined by "|", or the multiple
    /// selection form of a file dialog: NUL-separated strings (the folder, then the names) ended by
    /// an empty string. The length of `text` tells the forms apart; nothing is read beyond it.
    void FromText(std::string_view text);
    /// The paths joined by "|". With `total`, each file is opened for reading and its size added;
    /// a file that cannot be opened is left out of the text.
    std::string Join(std::int64_t* total = nullptr) const;

private:
    void AddPath(std::string_view path);

    std::vector<std::string> names_;
    std::string folder_;
};

/// The size of a file, or nullopt when it cannot be opened for reading.
std::optional<std::int64_t> ReadableFileSize(const std::string& path);

}  // namespace keswin::xfer
