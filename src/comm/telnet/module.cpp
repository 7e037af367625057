// Module Pellham: the Telnet communication method.
#include "comm/telnet/comm_telnet.h"
#include "comm/telnet/telnet_strings.h"
#include "comm/telnet/ui/telnet_cfg_sheet.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::telnet;

// The class identifier here must also appear in kClasses, which supplies the function that creates
// the object.
constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_CommTelnet, "CommTelnet", "CommMethod\\Telnet", "Telnet communication method", 1,
     "CommMethod\\Telnet", strings::kTitle},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_CommTelnet, &CCommTelnet::Create, false},
};

// The method gets its property sheet through a function pointer, set while the module is attached
// and cleared by Detach so that it does not outlive the module.
bool Attach(ModuleInstance*) {
    SetTelnetPropertiesRunner(&RunTelnetPropertySheet);
    return true;
}

void Detach() {
    SetTelnetPropertiesRunner(nullptr);
}

// Designated initializers must keep the order in which ModuleDefinition declares its members.
const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = TelnetStringTable(),
                               .on_attach = &Attach,
                               .on_detach = &Detach};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
