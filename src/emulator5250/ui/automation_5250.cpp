#include "emulator5250/ui/automation_5250.h"

#include <functional>

#include "emulator5250/engine/action_key_names.h"
#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/personality.h"
#include "utility/dispatch_helpers.h"

namespace keswin::tn5250 {

namespace {

using session::CSessionAutomation;
using session::SessionMember;
using Args = std::vector<Variant>;
using K = DispatchKind;

C5250Doc* Doc5250(CSessionAutomation& a) {
    return dynamic_cast<C5250Doc*>(a.Document());
}

SessionMember Property(const char* name, std::function<Variant(const C5250Doc&)> get) {
    return {name, K::PropertyGet, [get = std::move(get)](CSessionAutomation& a, Args&, Variant* r) {
                const C5250Doc* d = Doc5250(a);
                if (!d) return E_UNEXPECTED;
                if (r) *r = get(*d);
                return S_OK;
            }};
}

SessionMember Cell(const char* name, std::function<Variant(const C5250Doc&, int, int)> get) {
    return {name, K::Method, [get = std::move(get)](CSessionAutomation& a, Args& args, Variant* r) {
                if (args.size() < 2) return DISP_E_BADPARAMCOUNT;
                const C5250Doc* d = Doc5250(a);
                if (!d) return E_UNEXPECTED;
                if (r) *r = get(*d, args[0].ToInt(), args[1].ToInt());
                return S_OK;
            }};
}

Variant Long(int value) {
    return Variant(static_cast<std::int32_t>(value));
}

std::vector<SessionMember> Rows5250() {
    std::vector<SessionMember> rows = session::SessionAutomationRows();
    for (auto& row : session::EmulatorAutomationRows()) rows.push_back(std::move(row));
    // Members that an IBM host session does not offer.
    const auto refused = [](CSessionAutomation&, Args&, Variant* r) {
        if (r) *r = Variant(static_cast<std::int32_t>(0));
        return RaiseDispatchError(423);
    };
    for (const char* name : {"TypeFile", "TransmitFile", "Echo", "Collect", "StringWait"})
        session::ReplaceAutomationMember(rows, {name, K::Method, refused});
    const std::vector<SessionMember> own = {
        Property("InsertMode", [](const C5250Doc& d) { return Variant(d.InsertMode()); }),
        Property("In3270", [](const C5250Doc& d) { return Variant(d.In3270()); }),
        Property("KeyboardLocked", [](const C5250Doc& d) { return Variant(d.KeyboardLocked()); }),
        Property("FieldStartRow", [](const C5250Doc& d) { return Long(d.FieldStartRow()); }),
        Property("FieldStartCol", [](const C5250Doc& d) { return Long(d.FieldStartCol()); }),
        Property("FieldEndRow", [](const C5250Doc& d) { return Long(d.FieldEndRow()); }),
        Property("FieldEndCol", [](const C5250Doc& d) { return Long(d.FieldEndCol()); }),
        Property("FieldModified", [](const C5250Doc& d) { return Variant(d.FieldModified()); }),
        Property("BufferFormatted", [](const C5250Doc& d) { return Variant(d.BufferFormatted()); }),
        Property("BufferModified", [](const C5250Doc& d) { return Variant(d.BufferModified()); }),
        Cell("FieldText",
             [](const C5250Doc& d, int row, int column) { return Variant(d.FieldText(row, column)); }),
        {"NativeScreenText", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             if (args.size() < 4) return DISP_E_BADPARAMCOUNT;
             const C5250Doc* d = Doc5250(a);
             if (!d) return E_UNEXPECTED;
             const auto bytes =
                 d->NativeScreenText(args[0].ToInt(), args[1].ToInt(), args[2].ToInt(), args[3].ToInt());
             // A start outside the screen is the automation error for a bad position.
             if (!bytes) return RaiseDispatchError(kAutomationPositionError);
             if (r) *r = Variant(std::string(bytes->begin(), bytes->end()));
             return S_OK;
         }},
        Cell("IsFieldMark",
             [](const C5250Doc& d, int row, int column) { return Variant(d.IsFieldMark(row, column)); }),
        Cell("IsProtected",
             [](const C5250Doc& d, int row, int column) { return Variant(d.IsProtected(row, column)); }),
        Cell("IsNumeric",
             [](const C5250Doc& d, int row, int column) { return Variant(d.IsNumeric(row, column)); }),
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

}  // namespace

const session::SessionMembers& C5250Automation::Members() {
    static const session::SessionMembers members(Rows5250());
    return members;
}

C5250Engine* C5250Automation::Engine() const {
    C5250HostStream* stream = document_.HostStream();
    return stream ? &stream->engine() : nullptr;
}

session::ScreenPosition C5250Automation::GetCursorPosition() {
    C5250Engine* engine = Engine();
    if (!engine) return {Origin(), Origin(), Origin()};
    const int columns = engine->Space().Columns();
    const int address = engine->Space().cursor;
    return {address / columns + Origin(), address % columns + Origin(), Origin()};
}

void C5250Automation::SetCursorPosition(const session::ScreenPosition& position) {
    document_.SetCursorPosition(position.row, position.column, position.page);
}

session::ScreenPosition C5250Automation::GetLastPosition() {
    C5250Engine* engine = Engine();
    if (!engine) return {Origin(), Origin(), Origin()};
    return {engine->Space().Rows() - 1 + Origin(), engine->Space().Columns() - 1 + Origin(), Origin()};
}

std::string C5250Automation::GetDisplayListText(int row, int column, int page, int length) {
    return document_.GetDisplayListText(row, column, page, length);
}

std::string C5250Automation::GetEmulationModelText() {
    return std::string(ModelPaneText(Engine() ? Engine()->GetModel() : 0));
}

void C5250Automation::SendString(const std::string& text) {
    document_.SendString(text.c_str());
}

bool C5250Automation::SendKey(const std::string& name) {
    C5250HostStream* stream = document_.HostStream();
    const auto code = FindActionKeyCode(name);
    if (!stream || !code) return false;
    stream->link().KeyboardInput({0, *code, 0, 1});
    return true;
}

}  // namespace keswin::tn5250
