// Module Sollum: the SuperLAT communication method.
#include "comm/lat/lat_module.h"
#include "comm/lat/lat_strings.h"

namespace {

using namespace keswin;
using namespace keswin::lat;

constexpr ModuleRegistrationRecord kRecords[] = {{&CLSID_CommSlat, "CommSlat", "CommMethod\\Slat",
                                                  "SuperLat communication method", 4, "CommMethod\\Slat",
                                                  strings::kSlatTitle}};
constexpr ModuleClass kClasses[] = {{&CLSID_CommSlat, &CreateSlat, false}};
const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = SlatStringTable(),
                               .on_attach = &AttachLatModule,
                               .on_detach = &DetachLatModule};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
