#pragma once

#include <string>

namespace keswin::tn3270 {

class C3270Engine;

/// The 3270 members of a session's automation object: insert mode, keyboard lock and the
/// field questions that scripts ask. The session document answers its properties and methods
/// through it; rows and columns count from the document's origin unless said otherwise.
class C3270AutomationQueries {
public:
    /// `engine` may be null (no engine yet); `active` tells whether the 3270 engine, not the
    /// line-mode engine, is the session's active one.
    C3270AutomationQueries(C3270Engine* engine, bool active, int origin)
        : engine_(engine), active_(active), origin_(origin) {}

    bool InsertMode() const;
    bool In3270() const { return engine_ != nullptr && active_; }
    bool KeyboardLocked() const;
    long FieldStartRow() const;
    long FieldStartCol() const;
    long FieldEndRow() const;
    long FieldEndCol() const;
    bool FieldModified() const;
    bool BufferFormatted() const;
    bool BufferModified() const;
    std::string FieldText(int row, int column) const;
    /// The displayed text of a range in EBCDIC; negative values mean the first or last row or column.
    std::string NativeScreenText(int start_row, int start_column, int end_row, int end_column) const;
    /// Whether the cell at (row, column), counted from 0, starts a field.
    bool IsFieldMark(int row, int column) const;
    bool IsProtected(int row, int column) const;
    bool IsNumeric(int row, int column) const;

private:
    int Address(int row, int column) const;
    unsigned GoverningAt(int row, int column) const;

    C3270Engine* engine_;
    bool active_;
    int origin_;
};

}  // namespace keswin::tn3270
