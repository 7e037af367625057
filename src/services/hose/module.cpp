// The module hose: one class that makes the hose and both kinds of end.
#include "services/hose/hose_object.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_Hose, "Hose", "Hose", "Data hose module", -1, nullptr, 0},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_Hose, &hose::Hose::Create, false},
};

constexpr ModuleDefinition kModule{.records = kRecords, .classes = kClasses};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
