// Module Ressik: the PATHWORKS LAT communication method.
#include "comm/lat/lat_module.h"
#include "comm/lat/lat_strings.h"

namespace {

using namespace keswin;
using namespace keswin::lat;

constexpr ModuleRegistrationRecord kRecords[] = {{&CLSID_CommPlat, "CommPlat", "CommMethod\\Plat",
                                                  "Plat communication method", 3, "CommMethod\\Plat",
                                                  strings::kPlatTitle}};
constexpr ModuleClass kClasses[] = {{&CLSID_CommPlat, &CreatePlat, false}};
const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = PlatStringTable(),
                               .on_attach = &AttachLatModule,
                               .on_detach = &DetachLatModule};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
