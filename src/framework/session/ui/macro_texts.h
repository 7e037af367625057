#pragma once

#include <QString>
#include <cstdint>

namespace keswin::session {

/// Numbers of the texts of the Macros, New Macro and Existing Macros dialogs.
namespace macro_text {
inline constexpr unsigned MacrosTitle = 148, NewMacroTitle = 149, ExistingMacrosTitle = 150;
inline constexpr unsigned UserFile = 3909, WorkgroupFile = 3910, OtherFile = 3911, SessionMacros = 3912,
                          CompatibleScript = 3913, NoFileSelected = 3914, StopRecording = 3915,
                          ConnectDescription = 3916, QueryCloseDescription = 3917, NoUserFile = 3918,
                          NoWorkgroupFile = 3919, SelectCompatible = 3920, MacroFilter = 3921,
                          CompatibleFilter = 3922, StartRecordingTitle = 3924, MacroNamed = 3930,
                          Overwrite = 3931, Translated = 3932, TranslateFailed = 3933;
inline constexpr unsigned StopMacro = 33338, Record = 33339, Run = 33340;
// Labels and buttons of the dialogs.
inline constexpr unsigned AvailableIn = 3950, MacroName = 3951, FileName = 3952, Description = 3953,
                          Browse = 3954, Edit = 3955, Create = 3956, Close = 3957, DebugMode = 3958,
                          Name = 3959, InsertCopy = 3960, InsertCall = 3961, Cancel = 3962, Ok = 3963,
                          DefaultCreateDescription = 3964, DefaultRecordDescription = 3965;
}  // namespace macro_text

/// The resource key of the macro dialogs' texts.
inline constexpr const char* kMacroTextsKey = "Framework\\Macros";

}  // namespace keswin::session
