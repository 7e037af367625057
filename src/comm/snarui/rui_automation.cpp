// The automation members of the SNA RUI method, after the base's.

#include "comm/base/drivers/automation_rows.h"
#include "comm/snarui/comm_rui_sna.h"

namespace keswin::rui {

// The table is built at the first call and shared by all objects of the class, so the rows capture
// nothing and get their object as an argument.
const DispatchTable<comm::CCommBase>& CRuiSna::AutomationTable() const {
    using R = comm::MethodRows<CRuiSna>;
    static const DispatchTable<comm::CCommBase> table = [] {
        std::vector<R::Row> rows;
        R::Flag(rows, "AutoConnect", &CRuiSna::AutomationAutoConnect, &CRuiSna::SetAutomationAutoConnect);
        R::Property(
            rows, "SNALogicalUnit", [](CRuiSna& m) { return Variant(m.SNALogicalUnit()); },
            [](CRuiSna& m, const Variant& v) {
                // A name outside a filled LU list reaches the script as E_INVALIDARG, and the LU
                // stays unchanged.
                return m.SetSNALogicalUnit(v.ToString()) ? S_OK : E_INVALIDARG;
            });
        R::Method(
            rows, "Setup", [](CRuiSna& m, R::Args& args) { return Variant(m.Setup(args[0].ToString())); }, 1);
        return R::Table(BaseAutomationRows(), std::move(rows));
    }();
    return table;
}

}  // namespace keswin::rui
