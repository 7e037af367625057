// The module OnScreenKeyboard: the drawn keyboards of popup keyboards and the map editor.
#include "components/on_screen_keyboard/on_screen_keyboard.h"
#include "components/on_screen_keyboard/on_screen_keyboard_texts.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

// Both path fields spell the same text as osk::kResourceKey, the key that CreateKeyboard uses to
// look up window titles.
constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_OnScreenKeyboard, "OnScreenKeyboard", "Components\\OnScreenKeyboard", "On-screen keyboard", -1,
     "Components\\OnScreenKeyboard", 0},
};

// The class ID ties this table to kRecords, so a changed ID has to be changed in both.
constexpr ModuleClass kClasses[] = {
    {&CLSID_OnScreenKeyboard, &osk::COnScreenKeyboard::Create, false},
};

constexpr ModuleDefinition kModule{.records = kRecords,
                                   .classes = kClasses,
                                   .strings = osk::kOnScreenKeyboardStrings,
                                   .unknown_class_result = CLASS_E_CLASSNOTAVAILABLE};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
