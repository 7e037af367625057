// Module Quorran: the SNA APPC communication method.
#include "comm/appc/comm_appc.h"
#include "comm/appc/ui/appc_settings_sheet.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::appc;

bool Attach(ModuleInstance*) {
    InstallAppcUi();
    return true;
}

void Detach() {
    SetAppcPropertiesRunner(nullptr);
}

constexpr ModuleRegistrationRecord kRecords[] = {{&CLSID_CommMSAppc, "CommMSAppc", "CommMethod\\MSAPPC",
                                                  "Microsoft SNA Server Communication Method", 7,
                                                  "CommMethod\\MSAPPC", 556}};
constexpr ModuleClass kClasses[] = {{&CLSID_CommMSAppc, &CConversation::Create, false}};
const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = AppcStringTable(),
                               .on_attach = &Attach,
                               .on_detach = &Detach};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
