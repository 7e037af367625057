// The module Trace: the data trace of a session.
#include "components/trace/data_trace.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_DataTrace, "DataTrace", "Components\\DataTrace", "Data trace", -1, nullptr, 0},
};

// The entry pairs the class id with its factory function and has to carry the same id as the
// registration record above. Create itself turns down aggregation.
constexpr ModuleClass kClasses[] = {
    {&CLSID_DataTrace, &trace::CDataTrace::Create, false},
};

constexpr ModuleDefinition kModule{
    .records = kRecords, .classes = kClasses, .unknown_class_result = CLASS_E_CLASSNOTAVAILABLE};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
