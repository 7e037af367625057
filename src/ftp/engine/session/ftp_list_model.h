#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace keswin::ftp {

/// Kinds of the lines of a folder tree.
enum TreeKind : int {
    kTreeRoot = 0,
    kTreeParent = 1,
    kTreeCurrent = 2,
    kTreeSubfolder = 3,
};

/// Pictures of tree and drive lines, in the order of the module's icons.
enum TreePicture : int {
    kPictureOpenFolder = 0,
    kPictureClosedFolder = 1,
    kPictureSelectedFolder = 2,
    kPictureFloppyDrive = 3,
    kPictureFixedDrive = 4,
    kPictureCdRomDrive = 5,
    kPictureNetDrive = 6,
    kPictureRamDrive = 7,
};

/// One line of a list of the session's form.
struct CFTPListLine {
    std::string text;  ///< a file's name, a folder line's name or path, a drive's text
    std::string display_text;
    std::int64_t size = 0;
    int level = 0;
    int kind = 0;
    int picture = 0;
    int value = 0;  ///< for a local parent folder: the length of the path up to its end
};

/// One of the four lists of an FTP session's form (the two file lists and the two folder trees) or
/// its drive list, as data with its selection. The session manager owns them and the jobs, command
/// mode and the local side change them; the window shows them and tells the model what the user
/// selected. File lists are sorted by name and trees keep tree order; both sort once, when read, so
/// that a large listing fills in n log n.
class CFTPListModel {
public:
    enum class Order { Unsorted, ByName, Tree };
    explicit CFTPListModel(Order order = Order::Unsorted) : order_(order) {}

    void Clear();
    void Add(CFTPListLine line);
    /// Adds a folder line of a tree at its level (host trees put level-1 lines right after the root).
    void AddTreeLine(std::string text, int picture, int level, int kind, int value = 0,
                     bool at_second = false);
    /// Removes the first file line whose text equals `name` exactly; false when none does.
    bool RemoveName(std::string_view name);
    /// Removes the first subfolder line of that name.
    bool RemoveSubfolder(std::string_view name);
    /// Whether a line's text equals `name`, without regard to case.
    bool HasItem(std::string_view name) const;

    const std::vector<CFTPListLine>& Lines() const;
    std::size_t Size() const { return lines_.size(); }
    /// Grows with every change of the lines (not of the selection), so that a window can tell
    /// whether it must show them anew.
    std::uint64_t LinesVersion() const { return lines_version_; }

    // Selection, by line index. A tree selects one line at a time; a file list any number.
    void Select(std::size_t index, bool selected = true);
    void SelectOnly(std::size_t index);
    /// The user's own clearing: also forgets a remembered selection.
    void ClearSelection();
    bool HasSelection() const { return !selected_.empty(); }
    std::size_t SelectedCount() const { return selected_.size(); }
    std::vector<std::size_t> Selected() const { return {selected_.begin(), selected_.end()}; }
    // The queries that an operation starts from remember the first selected line (or none), so
    // that `RestoreSelection` can select that position again once the operation has refilled the
    // list.
    std::vector<std::string> SelectedNames() const;
    /// The single selected line, or null unless exactly one is selected.
    const CFTPListLine* SingleSelected() const;
    /// The current line (trees): the selected one, or null.
    const CFTPListLine* Current() const;
    void RememberSelection() const;
    /// Selects the remembered position again, clamped to the last line: a tree makes it its only
    /// selected line, a file list adds it to the selection. Then forgets it.
    void RestoreSelection();

    /// Told after every change, so that a window showing the list can refresh.
    void SetOnChanged(std::function<void()> on_changed) { on_changed_ = std::move(on_changed); }

private:
    void Changed();
    void SortNow() const;

    Order order_;
    mutable std::vector<CFTPListLine> lines_;
    mutable bool sorted_ = true;
    std::uint64_t lines_version_ = 0;
    std::set<std::size_t> selected_;
    mutable int remembered_ = -1;
    std::function<void()> on_changed_;
};

}  // namespace keswin::ftp
