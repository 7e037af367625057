/*
 * Answers the automation calls of a 3270 session from the document's engine. The engine is looked
 * up through the host stream on every call, so each method copes with there being none. Positions
 * cross this boundary counted from Origin(), while the engine counts from 0, so the methods add or
 * subtract the origin. The shared IBM host rows reach the same engine through Tn3270Queries, which
 * wraps the answers of C3270AutomationQueries.
 */
#include "emulator3270/ui/automation_3270.h"

#include <algorithm>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/key_tables.h"
#include "emulator3270/ui/doc.h"
#include "framework/ibmhost/ui/tn_automation.h"

namespace keswin::tn3270 {

namespace {

using session::CSessionAutomation;

// Null when the automation object belongs to a document of another kind.
C3270Doc* Doc3270(CSessionAutomation& a) {
    return dynamic_cast<C3270Doc*>(a.Document());
}

// Without a 3270 document the queries get no engine, so callers receive an object in every case.
C3270AutomationQueries Queries(CSessionAutomation& a) {
    C3270Doc* d = Doc3270(a);
    return d ? d->Automation().Queries() : C3270AutomationQueries(nullptr, false, 1);
}

/// The 3270 engine's answers as the IBM host rows read them.
class Tn3270Queries final : public CTnAutomationQueries {
public:
    explicit Tn3270Queries(C3270AutomationQueries queries) : q_(std::move(queries)) {}
    bool InsertMode() const override { return q_.InsertMode(); }
    bool In3270() const override { return q_.In3270(); }
    bool KeyboardLocked() const override { return q_.KeyboardLocked(); }
    int FieldStartRow() const override { return static_cast<int>(q_.FieldStartRow()); }
    int FieldStartCol() const override { return static_cast<int>(q_.FieldStartCol()); }
    int FieldEndRow() const override { return static_cast<int>(q_.FieldEndRow()); }
    int FieldEndCol() const override { return static_cast<int>(q_.FieldEndCol()); }
    bool FieldModified() const override { return q_.FieldModified(); }
    bool BufferFormatted() const override { return q_.BufferFormatted(); }
    bool BufferModified() const override { return q_.BufferModified(); }
    std::string FieldText(int row, int column) const override { return q_.FieldText(row, column); }
    std::optional<std::string> NativeScreenText(int row, int column, int end_row,
                                                int end_column) const override {
        return q_.NativeScreenText(row, column, end_row, end_column);
    }
    bool IsFieldMark(int row, int column) const override { return q_.IsFieldMark(row, column); }
    bool IsProtected(int row, int column) const override { return q_.IsProtected(row, column); }
    bool IsNumeric(int row, int column) const override { return q_.IsNumeric(row, column); }

private:
    C3270AutomationQueries q_;
};

}  // namespace

C3270Automation::C3270Automation(C3270Doc& document)
    : CTextDispAutomationOps(document), document_(document) {}

// The member table is built on the first call and then shared by all sessions. It holds no session
// itself: the function given to the rows makes a fresh query object for the session passed in.
const session::SessionMembers& C3270Automation::Members() {
    static const session::SessionMembers members(
        TnAutomationRows([](session::CSessionAutomation& a) -> std::unique_ptr<CTnAutomationQueries> {
            // The full qualification is needed, because plain Queries would find the member
            // function of this class instead of the free function above.
            return std::make_unique<Tn3270Queries>(keswin::tn3270::Queries(a));
        }));
    return members;
}

C3270Engine* C3270Automation::Engine() const {
    C3270HostStream* stream = document_.HostStream();
    return stream ? stream->engine() : nullptr;
}

C3270AutomationQueries C3270Automation::Queries() const {
    C3270HostStream* stream = document_.HostStream();
    C3270Engine* engine = Engine();
    // A non-null engine implies a non-null stream, since Engine() got it from there; testing the
    // engine first therefore guards the stream access. The flag tells whether the 3270 engine is
    // the active one.
    return C3270AutomationQueries(engine, engine && stream->active_engine() == engine, Origin());
}

session::ScreenPosition C3270Automation::GetCursorPosition() {
    C3270Engine* engine = Engine();
    // Without columns the division below would be by zero, so the origin is answered as for a
    // missing engine.
    if (!engine || engine->ps().Columns() <= 0) return {Origin(), Origin(), Origin()};
    const int address = engine->cursor().address;
    const int columns = engine->ps().Columns();
    // With 80 columns and origin 1, address 165 is row 2, column 5 from 0 and is answered as row
    // 3, column 6.
    return {address / columns + Origin(), address % columns + Origin(), Origin()};
}

void C3270Automation::SetCursorPosition(const session::ScreenPosition& position) {
    if (C3270Engine* engine = Engine())
        engine->SetCursorPosition(position.row - Origin(), position.column - Origin());
}

session::ScreenPosition C3270Automation::GetLastPosition() {
    C3270Engine* engine = Engine();
    if (!engine) return {Origin(), Origin(), Origin()};
    // A screen of 24 by 80 with origin 1 gives row 24, column 80.
    return {engine->ps().Rows() - 1 + Origin(), engine->ps().Columns() - 1 + Origin(), Origin()};
}

std::string C3270Automation::GetDisplayListText(int row, int column, int page, int length) {
    // In line mode the screen is the text display's, which the line-mode engine writes.
    if (C3270HostStream* stream = document_.HostStream(); stream && stream->line_mode_selected())
        return document_.GetDisplayListText(row, column, page, length);
    C3270Engine* engine = Engine();
    if (!engine || length <= 0 || engine->ps().Columns() <= 0) return {};
    // Rows and columns come counted from the origin; a text runs on over row ends.
    const int columns = engine->ps().Columns();
    // Positions off the screen are pulled to the nearest edge instead of being refused.
    const int r = std::clamp(row - Origin(), 0, engine->ps().Rows() - 1);
    const int c = std::clamp(column - Origin(), 0, columns - 1);
    const int from = r * columns + c;
    // The end is inclusive, hence the -1. With 80 columns and origin 1, row 2, column 79 and
    // length 4 give 158 to 161, the last two cells of that row and the first two of the next.
    return engine->DisplayedText(from, from + length - 1);
}

std::string C3270Automation::GetEmulationName() {
    return document_.GetEmulationName().toStdString();
}

std::string C3270Automation::GetEmulationModelText() {
    // Model 0 stands in when there is no engine.
    return CTnDoc::GetEmulationModelText(Engine() ? Engine()->GetModel() : 0).toStdString();
}

void C3270Automation::SendString(const std::string& text) {
    document_.SendString(text.c_str());
}

bool C3270Automation::SendKey(const std::string& name) {
    C3270Engine* engine = Engine();
    const auto code = FindKeyCodeOfRecordedName(name);
    // False means that no engine is there or the name is unknown, and no key action has run. True
    // says only that the action was handed to the engine.
    if (!engine || !code) return false;
    engine->ExecuteKeyAction(KeyActionRecord{0, *code, 0, 1});
    return true;
}

}  // namespace keswin::tn3270
