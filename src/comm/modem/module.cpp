// Module Dunmore: the modem communication method.
#include "comm/modem/comm_modem.h"
#include "comm/modem/modem_strings.h"
#include "comm/modem/ui/modem_ui.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::modem;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_CommModem, "CommModem", "CommMethod\\Modem", "TAPI modem communication method", 5,
     "CommMethod\\Modem", strings::kTitle},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_CommModem, &CCommModem::Create, false},
};

bool Attach(ModuleInstance*) {
    InstallModemUi();
    return true;
}

void Detach() {
    RemoveModemUi();
}

const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = ModemStringTable(),
                               .on_attach = &Attach,
                               .on_detach = &Detach};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
