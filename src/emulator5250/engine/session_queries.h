#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keswin::tn5250 {

class C5250Engine;

/// The automation error code for a screen position outside the screen.
inline constexpr int kAutomationPositionError = 2000;

/// The answers of a 5250 session's automation members that read the engine: field positions
/// and texts, protection and modification, screen text. Rows and columns are 1-based, as the
/// session's page origin gives them. The session document's automation object calls it.
class C5250SessionQueries {
public:
    explicit C5250SessionQueries(const C5250Engine& engine) : engine_(engine) {}

    bool InsertMode() const;
    bool In3270() const { return false; }
    bool KeyboardLocked() const;
    int FieldStartRow() const;
    int FieldStartCol() const;
    int FieldEndRow() const;
    int FieldEndCol() const;
    bool FieldModified() const;
    bool BufferFormatted() const;
    bool BufferModified() const;
    /// The field's text from its start to its last cell, in code page 1252; empty for no field.
    std::string FieldText(int row, int column) const;
    /// The EBCDIC bytes of a rectangle of the screen; none when its start lies off the screen.
    std::optional<std::vector<std::uint8_t>> NativeScreenText(int row, int column, int end_row,
                                                              int end_column) const;
    bool IsFieldMark(int row, int column) const;
    bool IsProtected(int row, int column) const;
    bool IsNumeric(int row, int column) const;

private:
    int FieldAt(int row, int column) const;
    int CursorField() const;

    const C5250Engine& engine_;
};

}  // namespace keswin::tn5250
