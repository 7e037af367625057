// The module Recorder: the macro recorder component.
#include "components/recorder/macro_recorder.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_MacroRecorder, "MacroRecorder", "Components\\MacroRecorder", "Macro recorder", -1,
     "Components\\Recorder", 0},
};

// The identifier here must be the one in kRecords, or registration would name a class that this
// module cannot create; any other identifier is answered with CLASS_E_CLASSNOTAVAILABLE.
constexpr ModuleClass kClasses[] = {
    {&CLSID_MacroRecorder, &recorder::CMacroRecorder::Create, false},
};

constexpr ModuleDefinition kModule{
    .records = kRecords, .classes = kClasses, .unknown_class_result = CLASS_E_CLASSNOTAVAILABLE};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
