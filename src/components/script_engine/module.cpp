// The module ScriptEngine: the session script engine, the macro engine over stored text, the
// macro storage of session files and the converter of older scripts.
#include "components/script_converter/script_converter_object.h"
#include "components/script_engine/interpreter/script_strings.h"
#include "components/script_engine/macro_module.h"
#include "components/script_engine/macro_storage_object.h"
#include "components/script_engine/script_engine_object.h"
#include "interfaces/script_converter.h"
#include "interfaces/script_engine.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

// Text in macro_module.cpp looks its strings up under this same key, so the records and the
// messages must go on sharing it.
constexpr const char* kKey = script::kScriptResourceKey.data();

// The CLSIDs here match those in kClasses one for one; a class added to one table needs its entry
// in the other.
constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_SessionScriptEngine, "SessionScriptEngine", "Components\\SessionScriptEngine",
     "Session script engine", -1, kKey, 0},
    {&CLSID_MacroEngine, "MacroEngine", "Components\\MacroEngine", "Macro engine", -1, kKey, 0},
    {&CLSID_MacroStorage, "MacroStorage", "Components\\MacroStorage", "Macro storage", -1, kKey, 0},
    {&CLSID_ScriptConverter, "ScriptConverter", "Components\\ScriptConverter", "Script converter", -1, kKey,
     0},
};

// Each CLSID leads to a static Create function. A MacroEngine made this way starts with an empty
// text and its own context, while modules made by CScriptEngine share the context of their engine.
constexpr ModuleClass kClasses[] = {
    {&CLSID_SessionScriptEngine, &CScriptEngine::Create, false},
    {&CLSID_MacroEngine, &CMacroModule::Create, false},
    {&CLSID_MacroStorage, &CMacroStorage::Create, false},
    {&CLSID_ScriptConverter, &CScriptConverter::Create, false},
};

// A request for a CLSID outside kClasses is answered with the standard COM result for an
// unavailable class.
constexpr ModuleDefinition kModule{.records = kRecords,
                                   .classes = kClasses,
                                   .strings = script::kScriptStrings,
                                   .unknown_class_result = CLASS_E_CLASSNOTAVAILABLE};

}  // namespace

// Stands in the same source file as kModule because the unnamed namespace hides that name from
// others.
KESWIN_DEFINE_MODULE(kModule)
