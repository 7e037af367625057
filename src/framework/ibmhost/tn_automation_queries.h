#pragma once

#include <optional>
#include <string>

namespace keswin {

/// What the IBM host rows of a session's automation object read of the terminal: the field at the
/// cursor, fields at positions and the screen's native text. The 3270 and the 5250 personality
/// answer it from their engines; rows and columns arrive as the script gave them.
class CTnAutomationQueries {
public:
    virtual ~CTnAutomationQueries() = default;

    virtual bool InsertMode() const = 0;
    virtual bool In3270() const = 0;
    virtual bool KeyboardLocked() const = 0;
    virtual int FieldStartRow() const = 0;
    virtual int FieldStartCol() const = 0;
    virtual int FieldEndRow() const = 0;
    virtual int FieldEndCol() const = 0;
    virtual bool FieldModified() const = 0;
    virtual bool BufferFormatted() const = 0;
    virtual bool BufferModified() const = 0;
    virtual std::string FieldText(int row, int column) const = 0;
    /// The host's own bytes of a rectangle of the screen; none when its start lies off the screen
    /// (automation error 2000).
    virtual std::optional<std::string> NativeScreenText(int row, int column, int end_row,
                                                        int end_column) const = 0;
    virtual bool IsFieldMark(int row, int column) const = 0;
    virtual bool IsProtected(int row, int column) const = 0;
    virtual bool IsNumeric(int row, int column) const = 0;
};

}  // namespace keswin
