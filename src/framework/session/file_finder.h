#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keswin::session {

/// Lists the files of one folder that match a pattern ("*.vlm", "Default.*"), one per `FindNext`,
/// in name order. The pattern's extension and name are matched without regard to case, as fixed
/// file names are. Folders count only when the attribute mask has bit 0x10. The Macros page of
/// Session Options lists the macro files with it.
class CFileFinder {
public:
    static constexpr unsigned kFolders = 0x10;
    static constexpr int kNoMoreFiles = 18;

    /// `pattern`: a folder and a file pattern with '*' and '?'.
    CFileFinder(const std::filesystem::path& pattern, unsigned attributes = 0);
    virtual ~CFileFinder() = default;

    /// 0 and the next match in `Current`, or `kNoMoreFiles`.
    virtual int FindNext();
    const std::filesystem::path& Current() const { return current_; }
    /// The folder searched, absolute.
    const std::filesystem::path& Folder() const { return folder_; }
    int Count() const { return count_; }

private:
    std::filesystem::path folder_;
    std::string pattern_;
    unsigned attributes_;
    bool first_ = true;
    std::vector<std::filesystem::path> matches_;
    std::size_t next_ = 0;
    int count_ = 0;
    std::filesystem::path current_;
};

/// Whether a file name matches a pattern of '*' and '?', without regard to case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace keswin::session
