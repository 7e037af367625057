// The automation members of the Telnet method, after the base's.

#include "comm/telnet/comm_telnet.h"

namespace keswin::telnet {

namespace {

using Args = std::vector<Variant>;
using Row = DispatchEntry<comm::CCommBase>;

// The cast is not checked at run time, so a row that uses it may only run on a CCommTelnet. That
// holds as long as these rows are reached through CCommTelnet's own table.
CCommTelnet& Telnet(comm::CCommBase& method) {
    return static_cast<CCommTelnet&>(method);
}

// The caller may pass no result when it does not want the value. The value has been computed
// before this call, so a method such as Setup still does its work.
HRESULT Answer(Variant* result, Variant value) {
    if (result) *result = std::move(value);
    return S_OK;
}

// The rows are typed on the base class so that they fit into one table with the base's rows.
// Reading and writing a property are two rows with the same name, told apart by their kind.
std::vector<Row> TelnetRows() {
    return {
        {"TelnetHostName", DispatchKind::PropertyGet,
         [](comm::CCommBase& m, Args&, Variant* r) {
             return Answer(r, Variant(Telnet(m).TelnetHostName()));
         }},
        {"TelnetHostName", DispatchKind::PropertyPut,
         [](comm::CCommBase& m, Args& args, Variant*) {
             // Each put checks for an argument first, since back() on an empty vector is
             // undefined, and takes the last argument as the new value.
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             // An empty name would leave the session nowhere to connect to.
             const std::string name = args.back().ToString();
             if (name.empty()) return E_INVALIDARG;
             Telnet(m).SetTelnetHostName(name);
             return S_OK;
         }},
        {"TelnetPortNumber", DispatchKind::PropertyGet,
         [](comm::CCommBase& m, Args&, Variant* r) {
             return Answer(r, Variant(Telnet(m).TelnetPortNumber()));
         }},
        {"TelnetPortNumber", DispatchKind::PropertyPut,
         [](comm::CCommBase& m, Args& args, Variant*) {
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             // The port is passed on as text because the setting can hold the word "Default" as
             // well as a number.
             Telnet(m).SetTelnetPortNumber(args.back().ToString());
             return S_OK;
         }},
        {"TelnetBreakMode", DispatchKind::PropertyGet,
         [](comm::CCommBase& m, Args&, Variant* r) {
             return Answer(r, Variant(static_cast<std::int32_t>(Telnet(m).TelnetBreakMode())));
         }},
        {"TelnetBreakMode", DispatchKind::PropertyPut,
         [](comm::CCommBase& m, Args& args, Variant*) {
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             // The setter decides which modes are valid; its false reaches the script as
             // E_INVALIDARG.
             return Telnet(m).SetTelnetBreakMode(args.back().ToInt()) ? S_OK : E_INVALIDARG;
         }},
        {"TelnetCharacterMode", DispatchKind::PropertyGet,
         [](comm::CCommBase& m, Args&, Variant* r) {
             return Answer(r, Variant(static_cast<std::int32_t>(Telnet(m).TelnetCharacterMode())));
         }},
        {"TelnetCharacterMode", DispatchKind::PropertyPut,
         [](comm::CCommBase& m, Args& args, Variant*) {
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             return Telnet(m).SetTelnetCharacterMode(args.back().ToInt()) ? S_OK : E_INVALIDARG;
         }},
        {"AutoConnect", DispatchKind::PropertyGet,
         [](comm::CCommBase& m, Args&, Variant* r) {
             return Answer(r, Variant(Telnet(m).AutomationAutoConnect()));
         }},
        {"AutoConnect", DispatchKind::PropertyPut,
         [](comm::CCommBase& m, Args& args, Variant*) {
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             Telnet(m).SetAutomationAutoConnect(args.back().ToBool());
             return S_OK;
         }},
        {"Setup", DispatchKind::Method,
         [](comm::CCommBase& m, Args& args, Variant* r) {
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             return Answer(r, Variant(Telnet(m).Setup(args[0].ToString())));
         }},
    };
}

}  // namespace

const DispatchTable<comm::CCommBase>& CCommTelnet::AutomationTable() const {
    // Built once, on the first call, and shared by all Telnet methods. The rows therefore must not
    // capture anything from one object; they get the object as their first argument.
    static const DispatchTable<comm::CCommBase> table = [] {
        std::vector<Row> rows = BaseAutomationRows();
        // The temporary vector lives until the loop ends, so its rows can be moved out. They
        // follow the base's rows.
        for (Row& row : TelnetRows()) rows.push_back(std::move(row));
        return DispatchTable<comm::CCommBase>(std::move(rows));
    }();
    return table;
}

}  // namespace keswin::telnet
