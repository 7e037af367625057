#include "ftp/listing/ftp_listing.h"

#include <algorithm>

namespace keswin::ftp {

CFTPListingEntry& CFTPListing::AddEntry(const CFTPListingEntry& entry) {
    entries_.push_back(entry);
    if (entry.folder)
        ++folder_count_;
    else
        ++file_count_;
    return entries_.back();
}

CFTPListingEntry& CFTPListing::AddName(std::string_view name, bool folder) {
    CFTPListingEntry entry;
    entry.name = std::string(name);
    entry.folder = folder;
    return AddEntry(entry);
}

bool CFTPListing::RemoveName(std::string_view name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.name == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

const CFTPListingEntry* CFTPListing::Find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

void CFTPListing::Clear() {
    entries_.clear();
    file_count_ = 0;
    folder_count_ = 0;
}

void CFTPListing::Reset(std::string_view folder, std::optional<std::string_view> caption) {
    Clear();
    current_folder = std::string(folder);
    if (caption) folder_caption = std::string(*caption);
    target_folder.clear();
}

}  // namespace keswin::ftp
