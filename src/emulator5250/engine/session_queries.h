#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ibmhost/tn_automation_queries.h"

namespace keswin::tn5250 {

class C5250Engine;

/// The automation error code for a screen position outside the screen.
inline constexpr int kAutomationPositionError = 2000;

/// The answers of a 5250 session's automation members that read the engine: field positions
/// and texts, protection and modification, screen text. Rows and columns are 1-based, as the
/// session's page origin gives them. The session document's automation object calls it.
class C5250SessionQueries final : public CTnAutomationQueries {
public:
    explicit C5250SessionQueries(const C5250Engine& engine) : engine_(engine) {}

    bool InsertMode() const override;
    bool In3270() const override { return false; }
    bool KeyboardLocked() const override;
    int FieldStartRow() const override;
    int FieldStartCol() const override;
    int FieldEndRow() const override;
    int FieldEndCol() const override;
    bool FieldModified() const override;
    bool BufferFormatted() const override;
    bool BufferModified() const override;
    /// The field's text from its start to its last cell, in code page 1252; empty for no field.
    std::string FieldText(int row, int column) const override;
    /// The EBCDIC bytes of a rectangle of the screen; none when its start lies off the screen.
    std::optional<std::string> NativeScreenText(int row, int column, int end_row,
                                                int end_column) const override;
    bool IsFieldMark(int row, int column) const override;
    bool IsProtected(int row, int column) const override;
    bool IsNumeric(int row, int column) const override;

private:
    int FieldAt(int row, int column) const;
    int CursorField() const;

    const C5250Engine& engine_;
};

}  // namespace keswin::tn5250
