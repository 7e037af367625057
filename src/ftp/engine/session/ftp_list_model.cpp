/*
 * Holds the lines of a list with a selection kept as line indexes. Adding only marks the order as
 * stale, and the sort runs when the lines are next read in order, so filling a list costs one
 * sort. Changes to lines raise the version number, and the callback tells a window to refresh.
 * Queries that start an operation remember the first selected index, which RestoreSelection uses
 * after the list is refilled.
 */
#include "ftp/engine/session/ftp_list_model.h"

#include <algorithm>

#include "platform/text.h"

namespace keswin::ftp {

namespace {

// Tree lines sort by their text behind 16 - level blanks, so that the root comes first, each deeper
// parent after its own and the subfolders of the current folder after it in name order.
std::string TreeKey(const CFTPListLine& line) {
    // Level 0 gets 16 blanks and level 2 gets 14; a blank sorts before letters, so lower levels
    // come first. From level 16 on there is no padding.
    const int pad = line.level < 16 ? 16 - line.level : 0;
    return std::string(static_cast<std::size_t>(pad), ' ') + line.text;
}

}  // namespace

// Leaves remembered_ alone, so that a selection can be restored after the list is cleared and
// filled again.
void CFTPListModel::Clear() {
    ++lines_version_;
    lines_.clear();
    selected_.clear();
    sorted_ = true;
    Changed();
}

void CFTPListModel::Add(CFTPListLine line) {
    ++lines_version_;
    lines_.push_back(std::move(line));
    if (order_ != Order::Unsorted) sorted_ = false;
    Changed();
}

void CFTPListModel::AddTreeLine(std::string text, int picture, int level, int kind, int value,
                                bool at_second) {
    CFTPListLine line{std::move(text), {}, 0, level, kind, picture, value};
    if (at_second) {
        // Settles any pending sort first, so that the line goes in behind the line that is first
        // in sorted order.
        SortNow();
        ++lines_version_;
        lines_.insert(lines_.begin() + (lines_.empty() ? 0 : 1), std::move(line));
        Changed();
        return;
    }
    Add(std::move(line));
}

// Const because the reading methods call it, which is why lines_ and sorted_ are mutable. Stable
// sorting keeps lines with equal keys in the order they were added.
void CFTPListModel::SortNow() const {
    if (sorted_) return;
    sorted_ = true;
    if (order_ == Order::ByName) {
        std::stable_sort(lines_.begin(), lines_.end(),
                         [](const CFTPListLine& a, const CFTPListLine& b) { return a.text < b.text; });
    } else if (order_ == Order::Tree) {
        // A level-1 host line stays where it was put; only the rest is ordered, behind the root.
        std::stable_sort(lines_.begin(), lines_.end(), [](const CFTPListLine& a, const CFTPListLine& b) {
            return TreeKey(a) < TreeKey(b);
        });
    }
}

const std::vector<CFTPListLine>& CFTPListModel::Lines() const {
    SortNow();
    return lines_;
}

bool CFTPListModel::RemoveName(std::string_view name) {
    SortNow();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].text != name) continue;
        ++lines_version_;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        std::set<std::size_t> moved;
        for (std::size_t s : selected_)
            if (s != i) moved.insert(s > i ? s - 1 : s);
        selected_ = std::move(moved);
        Changed();
        return true;
    }
    return false;
}

bool CFTPListModel::RemoveSubfolder(std::string_view name) {
    SortNow();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != kTreeSubfolder || lines_[i].text != name) continue;
        ++lines_version_;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        // Unlike RemoveName, this drops the selection instead of shifting it.
        selected_.clear();
        Changed();
        return true;
    }
    return false;
}

bool CFTPListModel::HasItem(std::string_view name) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const CFTPListLine& l) { return text::EqualsNoCase(l.text, name); });
}

void CFTPListModel::Select(std::size_t index, bool selected) {
    if (index >= lines_.size()) return;
    if (selected)
        selected_.insert(index);
    else
        selected_.erase(index);
    Changed();
}

void CFTPListModel::SelectOnly(std::size_t index) {
    selected_.clear();
    Select(index);
}

void CFTPListModel::ClearSelection() {
    // Comes before the early return, so that the remembered position is forgotten even when
    // nothing is selected.
    remembered_ = -1;
    if (selected_.empty()) return;
    selected_.clear();
    Changed();
}

std::vector<std::string> CFTPListModel::SelectedNames() const {
    SortNow();
    RememberSelection();
    std::vector<std::string> names;
    // The set is ordered, so the names come out in list order.
    for (std::size_t s : selected_) names.push_back(lines_[s].text);
    return names;
}

// The pointer leads into lines_ and holds only until the lines change or are sorted again.
const CFTPListLine* CFTPListModel::SingleSelected() const {
    SortNow();
    RememberSelection();
    return selected_.size() == 1 ? &lines_[*selected_.begin()] : nullptr;
}

const CFTPListLine* CFTPListModel::Current() const {
    SortNow();
    RememberSelection();
    return selected_.empty() ? nullptr : &lines_[*selected_.begin()];
}

void CFTPListModel::RememberSelection() const {
    // The first element of the ordered set is the topmost selected line.
    remembered_ = selected_.empty() ? -1 : static_cast<int>(*selected_.begin());
}

void CFTPListModel::RestoreSelection() {
    if (remembered_ >= 0 && !lines_.empty()) {
        // Position 5 in a list that now has 3 lines becomes 2. The test for an empty list above
        // keeps size() - 1 from wrapping.
        const auto index = std::min<std::size_t>(static_cast<std::size_t>(remembered_), lines_.size() - 1);
        if (order_ == Order::Tree) selected_.clear();
        selected_.insert(index);
        Changed();
    }
    remembered_ = -1;
}

void CFTPListModel::Changed() {
    if (on_changed_) on_changed_();
}

}  // namespace keswin::ftp
