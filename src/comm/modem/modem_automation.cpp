// The automation members of the modem method, after the base's.

#include "comm/base/drivers/automation_rows.h"
#include "comm/modem/comm_modem.h"

namespace keswin::modem {

const DispatchTable<comm::CCommBase>& CCommModem::AutomationTable() const {
    using R = comm::MethodRows<CCommModem>;
    static const DispatchTable<comm::CCommBase> table = [] {
        std::vector<R::Row> rows;
        R::Text(rows, "ModemCountryCode", &CCommModem::ModemCountryCode, &CCommModem::SetModemCountryCode);
        R::Text(rows, "ModemAreaCode", &CCommModem::ModemAreaCode, &CCommModem::SetModemAreaCode);
        R::Text(rows, "ModemPhoneNumber", &CCommModem::ModemPhoneNumber, &CCommModem::SetModemPhoneNumber);
        static const char* const kAlternates[] = {"ModemAlt1Number", "ModemAlt2Number", "ModemAlt3Number"};
        for (int which = 1; which <= 3; ++which) {
            R::Property(
                rows, kAlternates[which - 1],
                [which](CCommModem& m) { return Variant(m.ModemAltNumber(which)); },
                [which](CCommModem& m, const Variant& v) {
                    m.SetModemAltNumber(which, v.ToString());
                    return S_OK;
                });
        }
        R::Flag(rows, "ModemUseCodes", &CCommModem::ModemUseCodes, &CCommModem::SetModemUseCodes);
        R::Property(
            rows, "ModemTotalCountryCodes",
            [](CCommModem& m) { return Variant(static_cast<std::int32_t>(m.ModemTotalCountryCodes())); },
            nullptr);
        R::Method(
            rows, "ModemGetCountryCodeString",
            [](CCommModem& m, R::Args& args) {
                const auto entry = m.ModemGetCountryCodeString(args[0].ToInt());
                return entry ? Variant(*entry) : Variant();
            },
            1);
        return R::Table(BaseAutomationRows(), std::move(rows));
    }();
    return table;
}

}  // namespace keswin::modem
