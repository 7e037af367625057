// The automation members of the LAT methods, after the base's.

#include "comm/base/drivers/automation_rows.h"
#include "comm/lat/comm_lat.h"

namespace keswin::lat {

const DispatchTable<comm::CCommBase>& CCommLat::AutomationTable() const {
    using R = comm::MethodRows<CCommLat>;
    static const DispatchTable<comm::CCommBase> table = [] {
        std::vector<R::Row> rows;
        R::Text(rows, "LATHostName", &CCommLat::LATHostName, &CCommLat::SetLATHostName);
        // A password is set, never read back.
        R::Text(rows, "LATPassword", &CCommLat::LATPassword, &CCommLat::SetLATPassword);
        R::Flag(rows, "LATSavePassword", &CCommLat::LATSavePassword, &CCommLat::SetLATSavePassword);
        R::Flag(rows, "AutoConnect", &CCommLat::AutomationAutoConnect, &CCommLat::SetAutomationAutoConnect);
        return R::Table(BaseAutomationRows(), std::move(rows));
    }();
    return table;
}

}  // namespace keswin::lat
