#include "emulator3270/ui/automation_3270.h"

#include <algorithm>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/key_names.h"
#include "emulator3270/ui/doc.h"
#include "utility/dispatch_helpers.h"

namespace keswin::tn3270 {

namespace {

using session::CSessionAutomation;
using session::SessionMember;
using Args = std::vector<Variant>;
using K = DispatchKind;

C3270Doc* Doc3270(CSessionAutomation& a) {
    return dynamic_cast<C3270Doc*>(a.Document());
}

C3270AutomationQueries Queries(CSessionAutomation& a) {
    C3270Doc* d = Doc3270(a);
    return d ? d->Automation().Queries() : C3270AutomationQueries(nullptr, false, 1);
}

SessionMember Property(const char* name, std::function<Variant(const C3270AutomationQueries&)> get) {
    return {name, K::PropertyGet, [get = std::move(get)](CSessionAutomation& a, Args&, Variant* r) {
                if (r) *r = get(Queries(a));
                return S_OK;
            }};
}

SessionMember Cell(const char* name, std::function<Variant(const C3270AutomationQueries&, int, int)> get) {
    return {name, K::Method, [get = std::move(get)](CSessionAutomation& a, Args& args, Variant* r) {
                if (args.size() < 2) return DISP_E_BADPARAMCOUNT;
                if (r) *r = get(Queries(a), args[0].ToInt(), args[1].ToInt());
                return S_OK;
            }};
}

Variant Long(long value) {
    return Variant(static_cast<std::int32_t>(value));
}

std::vector<SessionMember> Rows3270() {
    std::vector<SessionMember> rows = session::SessionAutomationRows();
    for (auto& row : session::EmulatorAutomationRows()) rows.push_back(std::move(row));
    // Members that a 3270 session does not offer.
    const auto refused = [](CSessionAutomation&, Args&, Variant* r) {
        if (r) *r = Variant(static_cast<std::int32_t>(0));
        return RaiseDispatchError(423);
    };
    for (const char* name : {"TypeFile", "TransmitFile", "Echo", "Collect", "StringWait"})
        session::ReplaceAutomationMember(rows, {name, K::Method, refused});
    const std::vector<SessionMember> own = {
        Property("InsertMode", [](const C3270AutomationQueries& q) { return Variant(q.InsertMode()); }),
        Property("In3270", [](const C3270AutomationQueries& q) { return Variant(q.In3270()); }),
        Property("KeyboardLocked",
                 [](const C3270AutomationQueries& q) { return Variant(q.KeyboardLocked()); }),
        Property("FieldStartRow", [](const C3270AutomationQueries& q) { return Long(q.FieldStartRow()); }),
        Property("FieldStartCol", [](const C3270AutomationQueries& q) { return Long(q.FieldStartCol()); }),
        Property("FieldEndRow", [](const C3270AutomationQueries& q) { return Long(q.FieldEndRow()); }),
        Property("FieldEndCol", [](const C3270AutomationQueries& q) { return Long(q.FieldEndCol()); }),
        Property("FieldModified", [](const C3270AutomationQueries& q) { return Variant(q.FieldModified()); }),
        Property("BufferFormatted",
                 [](const C3270AutomationQueries& q) { return Variant(q.BufferFormatted()); }),
        Property("BufferModified",
                 [](const C3270AutomationQueries& q) { return Variant(q.BufferModified()); }),
        Cell("FieldText", [](const C3270AutomationQueries& q, int row,
                             int column) { return Variant(q.FieldText(row, column)); }),
        {"NativeScreenText", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             if (args.size() < 4) return DISP_E_BADPARAMCOUNT;
             if (r)
                 *r = Variant(Queries(a).NativeScreenText(args[0].ToInt(), args[1].ToInt(), args[2].ToInt(),
                                                          args[3].ToInt()));
             return S_OK;
         }},
        Cell("IsFieldMark", [](const C3270AutomationQueries& q, int row,
                               int column) { return Variant(q.IsFieldMark(row, column)); }),
        Cell("IsProtected", [](const C3270AutomationQueries& q, int row,
                               int column) { return Variant(q.IsProtected(row, column)); }),
        Cell("IsNumeric", [](const C3270AutomationQueries& q, int row,
                             int column) { return Variant(q.IsNumeric(row, column)); }),
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

}  // namespace

const session::SessionMembers& C3270Automation::Members() {
    static const session::SessionMembers members(Rows3270());
    return members;
}

C3270Engine* C3270Automation::Engine() const {
    C3270HostStream* stream = document_.HostStream();
    return stream ? stream->engine() : nullptr;
}

C3270AutomationQueries C3270Automation::Queries() const {
    C3270HostStream* stream = document_.HostStream();
    C3270Engine* engine = Engine();
    return C3270AutomationQueries(engine, engine && stream->active_engine() == engine, Origin());
}

session::ScreenPosition C3270Automation::GetCursorPosition() {
    C3270Engine* engine = Engine();
    if (!engine || engine->ps().Columns() <= 0) return {Origin(), Origin(), Origin()};
    const int address = engine->cursor().address;
    const int columns = engine->ps().Columns();
    return {address / columns + Origin(), address % columns + Origin(), Origin()};
}

void C3270Automation::SetCursorPosition(const session::ScreenPosition& position) {
    if (C3270Engine* engine = Engine())
        engine->SetCursorPosition(position.row - Origin(), position.column - Origin());
}

session::ScreenPosition C3270Automation::GetLastPosition() {
    C3270Engine* engine = Engine();
    if (!engine) return {Origin(), Origin(), Origin()};
    return {engine->ps().Rows() - 1 + Origin(), engine->ps().Columns() - 1 + Origin(), Origin()};
}

std::string C3270Automation::GetDisplayListText(int row, int column, int, int length) {
    C3270Engine* engine = Engine();
    if (!engine || length <= 0 || engine->ps().Columns() <= 0) return {};
    // Rows and columns come counted from the origin; a text runs on over row ends.
    const int columns = engine->ps().Columns();
    const int r = std::clamp(row - Origin(), 0, engine->ps().Rows() - 1);
    const int c = std::clamp(column - Origin(), 0, columns - 1);
    const int from = r * columns + c;
    return engine->DisplayedText(from, from + length - 1);
}

std::string C3270Automation::GetEmulationName() {
    return document_.GetEmulationName().toStdString();
}

std::string C3270Automation::GetEmulationModelText() {
    return CTnDoc::GetEmulationModelText(Engine() ? Engine()->GetModel() : 0).toStdString();
}

void C3270Automation::SendString(const std::string& text) {
    document_.SendString(text.c_str());
}

bool C3270Automation::SendKey(const std::string& name) {
    C3270Engine* engine = Engine();
    const auto code = FindKeyCode(name);
    if (!engine || !code) return false;
    engine->ExecuteKeyAction(KeyActionRecord{0, *code, 0, 1});
    return true;
}

}  // namespace keswin::tn3270
