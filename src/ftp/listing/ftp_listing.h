#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

namespace keswin::ftp {

/// One line of a folder listing as the session knows it: the text shown, the name, whether it is a
/// folder, and its size when known.
struct CFTPListingEntry {
    std::string display_text;
    std::string name;
    bool folder = false;
    std::int64_t size = 0;
    int spare = 0;
};

/// The contents of one folder of one side of an FTP session (host or local) with that side's folder
/// state: current folder, folder to change to next, file pattern and caption. The session manager owns
/// one per side; the protocol engine fills the host one through the session interface, always on the
/// thread that owns the listing, in the order the host sent the lines. Command mode uses it without a
/// window.
class CFTPListing {
public:
    /// Appends a copy; counts it as a folder or a file.
    CFTPListingEntry& AddEntry(const CFTPListingEntry& entry);
    /// Appends an entry with empty display text and size 0.
    CFTPListingEntry& AddName(std::string_view name, bool folder);
    /// Removes the first entry whose name equals `name` exactly; false when none does.
    bool RemoveName(std::string_view name);
    /// Removes every entry; both counts become 0.
    void Clear();
    /// Clear, then the current folder becomes `folder`, the caption `caption` when given, and the target
    /// folder empty.
    void Reset(std::string_view folder, std::optional<std::string_view> caption = std::nullopt);

    const std::list<CFTPListingEntry>& Entries() const { return entries_; }
    const CFTPListingEntry* Find(std::string_view name) const;

    int FileCount() const { return file_count_; }
    int FolderCount() const { return folder_count_; }

    std::string current_folder;
    std::string target_folder;
    std::string file_pattern;
    std::string folder_caption;

private:
    // A list, so that references to entries stay valid while others are added or removed.
    std::list<CFTPListingEntry> entries_;
    int file_count_ = 0;
    int folder_count_ = 0;
};

}  // namespace keswin::ftp
