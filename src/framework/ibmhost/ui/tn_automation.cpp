/*
 * Builds the automation table of an IBM host session by layering rows: session, emulator, text
 * display, then the members answered by CTnAutomationQueries. Rows hold a copy of the query
 * function, not a session, and ask it for a fresh queries object on each call. When that is null,
 * the call ends with E_UNEXPECTED.
 */
#include "framework/ibmhost/ui/tn_automation.h"

#include "framework/textdisp/ui/text_disp_automation.h"
#include "utility/dispatch_helpers.h"

namespace keswin {

namespace {

using session::CSessionAutomation;
using session::SessionMember;
using Args = std::vector<Variant>;
using K = DispatchKind;

/// The automation error for a screen position outside the screen.
constexpr int kPositionError = 2000;

// The getter runs only when the caller wants a result, but a missing session is reported either
// way.
SessionMember Property(const TnQueriesOf& queries, const char* name,
                       std::function<Variant(const CTnAutomationQueries&)> get) {
    return {name, K::PropertyGet, [queries, get = std::move(get)](CSessionAutomation& a, Args&, Variant* r) {
                const auto q = queries(a);
                if (!q) return E_UNEXPECTED;
                if (r) *r = get(*q);
                return S_OK;
            }};
}

// The arguments are counted before the session is looked up, so a call with one argument gives
// DISP_E_BADPARAMCOUNT even without a session. Arguments after the second are ignored.
SessionMember Cell(const TnQueriesOf& queries, const char* name,
                   std::function<Variant(const CTnAutomationQueries&, int, int)> get) {
    return {name, K::Method, [queries, get = std::move(get)](CSessionAutomation& a, Args& args, Variant* r) {
                if (args.size() < 2) return DISP_E_BADPARAMCOUNT;
                const auto q = queries(a);
                if (!q) return E_UNEXPECTED;
                if (r) *r = get(*q, args[0].ToInt(), args[1].ToInt());
                return S_OK;
            }};
}

// Fixes the variant's content to a 32-bit integer for the row and column members.
Variant Long(int value) {
    return Variant(static_cast<std::int32_t>(value));
}

}  // namespace

std::vector<SessionMember> TnAutomationRows(TnQueriesOf queries) {
    std::vector<SessionMember> rows = session::SessionAutomationRows();
    for (auto& row : session::EmulatorAutomationRows()) rows.push_back(std::move(row));
    // Members that an IBM host session does not offer.
    const auto refused = [](CSessionAutomation&, Args&, Variant* r) {
        // The result is set to 0 before the error is raised, so a caller that reads it despite the
        // error finds a defined value.
        if (r) *r = Variant(static_cast<std::int32_t>(0));
        return RaiseDispatchError(423);
    };
    // This has to come after the emulator's rows are in the list, since those are the ones being
    // replaced.
    for (const char* name : {"TypeFile", "TransmitFile", "Echo", "Collect", "StringWait"})
        session::ReplaceAutomationMember(rows, {name, K::Method, refused});
    for (auto& row : TextDisplayAutomationRows()) rows.push_back(std::move(row));
    using Q = CTnAutomationQueries;
    // An alias for the calls below only. Property and Cell copy the function into their closures,
    // so no row refers to this parameter after the return.
    const TnQueriesOf& q = queries;
    const std::vector<SessionMember> own = {
        Property(q, "InsertMode", [](const Q& s) { return Variant(s.InsertMode()); }),
        Property(q, "In3270", [](const Q& s) { return Variant(s.In3270()); }),
        Property(q, "KeyboardLocked", [](const Q& s) { return Variant(s.KeyboardLocked()); }),
        Property(q, "FieldStartRow", [](const Q& s) { return Long(s.FieldStartRow()); }),
        Property(q, "FieldStartCol", [](const Q& s) { return Long(s.FieldStartCol()); }),
        Property(q, "FieldEndRow", [](const Q& s) { return Long(s.FieldEndRow()); }),
        Property(q, "FieldEndCol", [](const Q& s) { return Long(s.FieldEndCol()); }),
        Property(q, "FieldModified", [](const Q& s) { return Variant(s.FieldModified()); }),
        Property(q, "BufferFormatted", [](const Q& s) { return Variant(s.BufferFormatted()); }),
        Property(q, "BufferModified", [](const Q& s) { return Variant(s.BufferModified()); }),
        Cell(q, "FieldText",
             [](const Q& s, int row, int column) { return Variant(s.FieldText(row, column)); }),
        {"NativeScreenText", K::Method,
         [queries](CSessionAutomation& a, Args& args, Variant* r) {
             if (args.size() < 4) return DISP_E_BADPARAMCOUNT;
             const auto s = queries(a);
             if (!s) return E_UNEXPECTED;
             const auto text =
                 s->NativeScreenText(args[0].ToInt(), args[1].ToInt(), args[2].ToInt(), args[3].ToInt());
             // A refused position ends with error 2000 and leaves the caller's result untouched.
             if (!text) return RaiseDispatchError(kPositionError);
             if (r) *r = Variant(*text);
             return S_OK;
         }},
        Cell(q, "IsFieldMark",
             [](const Q& s, int row, int column) { return Variant(s.IsFieldMark(row, column)); }),
        Cell(q, "IsProtected",
             [](const Q& s, int row, int column) { return Variant(s.IsProtected(row, column)); }),
        Cell(q, "IsNumeric",
             [](const Q& s, int row, int column) { return Variant(s.IsNumeric(row, column)); }),
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

}  // namespace keswin
