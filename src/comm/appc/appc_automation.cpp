// The automation members of the SNA APPC method, after the base's.

#include "comm/appc/comm_appc.h"
#include "comm/base/drivers/automation_rows.h"

namespace keswin::appc {

const DispatchTable<comm::CCommBase>& CConversation::AutomationTable() const {
    using R = comm::MethodRows<CConversation>;
    static const DispatchTable<comm::CCommBase> table = [] {
        std::vector<R::Row> rows;
        R::Flag(rows, "AutoConnect", &CConversation::AutomationAutoConnect,
                &CConversation::SetAutomationAutoConnect);
        R::Text(rows, "SNAUserID", &CConversation::SNAUserID, &CConversation::SetSNAUserID);
        R::Text(rows, "SNALocalLUAlias", &CConversation::SNALocalLUAlias, &CConversation::SetSNALocalLUAlias);
        R::Text(rows, "SNARemoteLUAlias", &CConversation::SNARemoteLUAlias,
                &CConversation::SetSNARemoteLUAlias);
        // A password is set, never read back.
        R::Text(rows, "SNAPassword", &CConversation::SNAPassword, &CConversation::SetSNAPassword);
        return R::Table(BaseAutomationRows(), std::move(rows));
    }();
    return table;
}

}  // namespace keswin::appc
