// The module config: the configuration reader and writer's class.
#include "interfaces/config.h"
#include "services/config/config_object.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_ConfigReadWrite, "ConfigReadWrite", "ConfigReadWrite", "Configuration module", -1, nullptr, 0},
};

// This class id has to stay the same as the one in kRecords, so that the class registered there is
// the one whose objects CConfig::Create makes; both tables change together.
constexpr ModuleClass kClasses[] = {
    {&CLSID_ConfigReadWrite, &config::CConfig::Create, false},
};

constexpr ModuleDefinition kModule{
    .records = kRecords, .classes = kClasses, .unknown_class_result = CLASS_E_CLASSNOTAVAILABLE};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
