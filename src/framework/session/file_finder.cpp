#include "framework/session/file_finder.h"

#include <algorithm>
#include <system_error>

#include "platform/text.h"

namespace keswin::session {

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    return text::WildcardMatch(pattern, name, true);
}

CFileFinder::CFileFinder(const std::filesystem::path& pattern, unsigned attributes)
    : pattern_(pattern.filename().string()), attributes_(attributes) {
    std::error_code error;
    folder_ = std::filesystem::absolute(pattern.has_parent_path() ? pattern.parent_path() : ".", error);
}

int CFileFinder::FindNext() {
    if (first_) {
        first_ = false;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
             it.increment(error)) {
            const bool folder = it->is_directory(error);
            if (folder && !(attributes_ & kFolders)) continue;
            if (!folder && !it->is_regular_file(error)) continue;
            if (MatchesPattern(it->path().filename().string(), pattern_)) matches_.push_back(it->path());
        }
        std::sort(matches_.begin(), matches_.end());
    }
    if (next_ >= matches_.size()) {
        matches_.clear();
        next_ = 0;
        return kNoMoreFiles;
    }
    current_ = matches_[next_++];
    ++count_;
    return 0;
}

}  // namespace keswin::session
