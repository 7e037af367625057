// Module Halvard: the SNA RUI communication method.
#include "comm/snarui/comm_rui_sna.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::rui;

constexpr StringEntry kStrings[] = {
    {529, "Microsoft SNA Server Properties"},
    {556, "Microsoft SNA Server connection"},
};

// The last number, 556, is also the number of the connection text in kStrings.
constexpr ModuleRegistrationRecord kRecords[] = {{&CLSID_CommMSSNA, "CommMSSNA", "CommMethod\\MSSNA",
                                                  "Microsoft SNA Server communications method", 2,
                                                  "CommMethod\\MSSNA", 556}};
// Pairs the CLSID with the function that makes the object; it must be the same CLSID as in the
// registration record.
constexpr ModuleClass kClasses[] = {{&CLSID_CommMSSNA, &CRuiSna::Create, false}};
// Designated initializers have to keep the order in which the members are declared.
const ModuleDefinition kModule{.records = kRecords, .classes = kClasses, .strings = kStrings};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
