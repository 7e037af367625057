// Module Halvard: the SNA RUI communication method.
#include "comm/snarui/comm_rui_sna.h"
#include "comm/snarui/ui/rui_property_sheet.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::rui;

bool Attach(ModuleInstance*) {
    InstallRuiUi();
    return true;
}

void Detach() {
    SetRuiPropertiesRunner(nullptr);
}

constexpr ModuleRegistrationRecord kRecords[] = {{&CLSID_CommMSSNA, "CommMSSNA", "CommMethod\\MSSNA",
                                                  "Microsoft SNA Server communications method", 2,
                                                  "CommMethod\\MSSNA", strings::kTitle}};
constexpr ModuleClass kClasses[] = {{&CLSID_CommMSSNA, &CRuiSna::Create, false}};
const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = RuiStringTable(),
                               .on_attach = &Attach,
                               .on_detach = &Detach};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
