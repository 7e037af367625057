/*
 * Holds the English texts of the macro dialogs and keeps them registered under kMacroTextsKey for
 * as long as this module's static objects live. The dialogs pass that key to their base class and
 * ask for texts by number, so an entry is tied to its users by its macro_text constant and not by
 * its place in the table.
 */
#include "framework/session/ui/macro_texts.h"

#include "utility/string_tables.h"

namespace keswin::session {

namespace {

using namespace macro_text;

// Some texts have a form that their users depend on. The filters keep the "Name|*.ext||" shape
// that the Macros dialog splits at the bars. Translated needs exactly three %s, filled in order
// with the script's file name and twice with the translated file's name. An & marks the access key
// of a label or button.
constexpr StringEntry kTexts[] = {
    {MacrosTitle, "Macros"},
    {NewMacroTitle, "New Macro"},
    {ExistingMacrosTitle, "Existing Macros"},
    {UserFile, "User Macro File"},
    {WorkgroupFile, "Workgroup Macro File"},
    {OtherFile, "Other Macro File"},
    {SessionMacros, "Predefined Session Macros"},
    {CompatibleScript, "Compatible Script"},
    {NoFileSelected, "<no file selected>"},
    {StopRecording, "Stop Rec&ording"},
    {ConnectDescription, "This macro is run automatically when the session is opened."},
    {QueryCloseDescription,
     "This macro is run when a session is about to close.  If Cancel is set to TRUE, the disconnect dialog "
     "will not appear."},
    {NoUserFile,
     "There is no User Macro File specified for this session.  You can specify one from the Macros tab of "
     "the "
     "Session Options dialog on the Properties menu."},
    {NoWorkgroupFile,
     "There is no Workgroup Macro File specified for this session.  You can specify one from the Macros tab "
     "of "
     "the Session Options dialog on the Properties menu."},
    {SelectCompatible, "Select a compatible Velkor script file using the Browse button below."},
    {MacroFilter, "Macro Files|*.vlm||"},
    {CompatibleFilter, "Compatible Script Files|*.vsl||"},
    {StartRecordingTitle, "Start Recording"},
    {MacroNamed, "A macro named"},
    {Overwrite, "already exists.  Overwrite the existing macro?"},
    {Translated,
     "%s has just been translated to %s, a standalone macro in VML (Velkor Macro Language).\n\nTo execute "
     "the "
     "translated macro now, click OK.\n\nTo review the macro, click Cancel. Then select the macro in the "
     "standard way: from the Macros dialog, select Other Macro File, Browse, %s, and then click OK. When you "
     "return to the Macros dialog, click Edit/Debug to review the macro or Run to execute it."},
    {TranslateFailed, "File error translating selected compatible script."},
    {StopMacro, "&Stop Macro"},
    {Record, "Rec&ord..."},
    {Run, "&Run"},
    {AvailableIn, "Macros &available in:"},
    {MacroName, "&Macro name:"},
    {FileName, "File name:"},
    {Description, "Description:"},
    {Browse, "&Browse..."},
    {Edit, "&Edit/Debug"},
    {Create, "&Create"},
    {Close, "Close"},
    {DebugMode, "&Debug Mode"},
    {Name, "&Name:"},
    {InsertCopy, "&Insert Copy of..."},
    {InsertCall, "Insert &Call to..."},
    {Cancel, "Cancel"},
    {Ok, "OK"},
    {DefaultCreateDescription, "A new macro"},
    {DefaultRecordDescription, "A recorded macro"},
};

// Ties the registration to an object's lifetime, so the table is withdrawn with the same key and
// array it was entered with.
struct Registration {
    Registration() { RegisterStringTable(kMacroTextsKey, kTexts); }
    ~Registration() { UnregisterStringTable(kMacroTextsKey, kTexts); }
};
// Its constructor runs during static initialization; kTexts is a constant and is therefore ready
// by then.
const Registration g_registration;

}  // namespace

}  // namespace keswin::session
