#pragma once

#include <span>
#include <string>

#include "framework/emulator/ui_text.h"

namespace keswin::kbmed {

/// The resource key of the keyboard map editor's texts and dialogs.
inline constexpr std::string_view kEditorKey = "KbdMapEditor";

/// The editor's texts by number, with their English wording.
namespace t {
inline constexpr UiText Caption{4215, "Keyboard Map Editor"};
inline constexpr UiText DefaultUnreadable{4216,
                                          "The designated keyboard map file could not be read.\r\nUsing the "
                                          "<Default> keyboard map instead."};
inline constexpr UiText SaveChanges{4217, "The keyboard map has been modified.\r\nSave changes?"};
inline constexpr UiText UntitledMap{4328, "Map"};
inline constexpr UiText CannotRead{4329, "Unable to open and read requested keyboard map file."};
inline constexpr UiText NotValid{4330, "The requested keyboard map file is not valid."};
inline constexpr UiText NoMemory{4331, "A request for memory failed."};
inline constexpr UiText CannotCarryOut{4332, "User request could not be carried out."};
inline constexpr UiText SelectKeys{4358, "Select PC keys to map and then assign actions to be performed."};
inline constexpr UiText KeyMapped{4359, "PC key mapped."};
inline constexpr UiText KeyUnmapped{4360, "PC key unmapped."};
inline constexpr UiText AssignedString{4361, "Assigned to string."};
inline constexpr UiText AssignedTerminalKey{4364, "Assigned to terminal key."};
inline constexpr UiText NewMapDefaults{4365,
                                       "New keyboard map established, default PC key mappings assigned."};
inline constexpr UiText NotReadableDefaults{
    4366, "The requested keyboard map was not readable, default PC key mappings assigned."};
inline constexpr UiText Saved{4367, "The keyboard map was saved."};
inline constexpr UiText FileMenuHelp{4368, "File menu."};
inline constexpr UiText OptionMenuHelp{4369, "Option menu."};
inline constexpr UiText HelpMenuHelp{4370, "Help menu."};
inline constexpr UiText NewHelp{4371, "Start a new keyboard map."};
inline constexpr UiText OpenHelp{4372, "Open an existing keyboard map or the default map."};
inline constexpr UiText ExitHelp{4373, "Quit keyboard map editor and return to Velkor."};
inline constexpr UiText SaveHelp{4374, "Save keyboard map to original file name."};
inline constexpr UiText SaveAsHelp{4375, "Save keyboard map to new file name."};
inline constexpr UiText OptionsHelp{4376, "Set keyboard map name and startup conditions."};
inline constexpr UiText PcKeyboardsHelp{4380, "Choose a PC keyboard layout."};
inline constexpr UiText TerminalKeyboardsHelp{4381, "Choose a Terminal keyboard layout."};
inline constexpr UiText SummaryHelp{4382, "View a text description of the keyboard map."};
inline constexpr UiText NumLockHelp{4383, "Toggle the PC visual keyboard Numlock state."};
inline constexpr UiText StringPrompt{4397, "Character string to type:"};
inline constexpr UiText ShowPrompt{4398, "&Show:"};
inline constexpr UiText KeyDisabled{4399, "The selected PC key is disabled."};
inline constexpr UiText KeyTogglesNumLock{4400, "The selected PC key toggles the numeric keypad shift."};
inline constexpr UiText MapSelectedKey{4405, "Current selected PC key not mapped.\r\nMap it?"};
inline constexpr UiText NotUnique{4406, "The map name is not unique.\r\nOverwrite the old map?"};
inline constexpr UiText DefaultDg{4408, "<Default Data General keyboard map>"};
inline constexpr UiText Default3270{4409, "<Default 3270 keyboard map>"};
inline constexpr UiText DefaultVt{4410, "<Default VT keyboard map>"};
inline constexpr UiText PcKeyboards{4411, "PC Keyboards"};
inline constexpr UiText PcKeyboardsLabel{4412, "PC keyboards:"};
inline constexpr UiText TerminalKeyboards{4413, "Terminal Keyboards"};
inline constexpr UiText TerminalKeyboardsLabel{4414, "Terminal keyboards:"};
inline constexpr UiText AssignedDisabled{4415, "Assigned to disabled key."};
inline constexpr UiText AssignedNumLock{4416, "Assigned to toggle Numlock."};
inline constexpr UiText AssignedMap{4418, "Assigned to activate keyboard map."};
inline constexpr UiText NotMappable{4420, "The key you attempted to select is not mappable."};
inline constexpr UiText AsIs{4462, "As is"};
inline constexpr UiText Off{4463, "Off"};
inline constexpr UiText On{4464, "On"};
inline constexpr UiText UntitledSummary{4465, "Map - Key Assignments Summary"};
inline constexpr UiText SummaryTitle{4466, "%1 - Key Assignments Summary"};
inline constexpr UiText DisabledKey{4467, "Disabled Key"};
inline constexpr UiText ToggleNumlock{4471, "Toggle Numlock"};
inline constexpr UiText ActivateMap{4472, "Activate keyboard map"};
inline constexpr UiText TerminalKeyText{4473, "Terminal key: %1%2"};
inline constexpr UiText CannotPrint{4474, "Unable to start print job."};
inline constexpr UiText PrintTitle{4475, "Velkor Keyboard Map:  %1"};
inline constexpr UiText PrintDefault{4476, "Default"};
inline constexpr UiText DatePrinted{4477, "Date printed:"};
inline constexpr UiText PrintColumns{4478, "Action                   PC Keys"};
inline constexpr UiText Command{4495, "Command"};
inline constexpr UiText Default5250{4497, "<Default 5250 keyboard map>"};
inline constexpr UiText None{4498, "None"};
inline constexpr UiText ModifierRemoved{
    4499,
    "A  mapped modifier key (Shift, Control or Alt)\r\nwas found in the map, "
    "but was not reachable\r\nbased on the current option settings.It "
    "was\r\ndeleted from the map."};
inline constexpr UiText AssignedMacro{4505, "Assigned to execute script macro."};
inline constexpr UiText MacroPrefix{4506, "PCKey"};
inline constexpr UiText CannotWrite{
    4507,
    "An error has occurred while trying to write the \r\nkeyboard map to disk.  "
    "The map was not saved."};
inline constexpr UiText ShowToolbar{4508, "Show toolbar:"};
inline constexpr UiText RunMacroText{4509, "Run macro:"};
inline constexpr UiText UndefinedMacro{4510, "Undefined macro"};
inline constexpr UiText DefaultWyse{4516, "<Default WYSE keyboard map>"};
inline constexpr UiText NameUnusable{
    4531,
    "The map name you have chosen can not be used in\r\nthe folder you have "
    "specified.  This is probably \r\nbecause the folder will only accept names "
    "in\r\n MS_DOS format.\r\n\nTry using a name with 8 or fewer characters "
    "and\r\nno spaces."};
inline constexpr UiText DisablePrompt{4546, "A PC key mapped to this action will be disabled."};
inline constexpr UiText NumLockPrompt{
    4547, "A PC key mapped to this action will function  like the  'Num Lock' key.  "};
inline constexpr UiText StopRunningMacro{
    4558,
    "You cannot edit a macro while another macro is running.\nYou must stop "
    "the currently running macro before you can edit this one.\n\nDo you "
    "want to stop the currently running macro?"};
inline constexpr UiText Left{4040, "Left"};
inline constexpr UiText Right{4042, "Right"};
inline constexpr UiText Alt{4120, "Alt"};
inline constexpr UiText Shift{4136, "Shift"};
inline constexpr UiText Ctrl{4458, "Ctrl"};
// Menu and dialog texts.
inline constexpr UiText MenuFile{4600, "&File"};
inline constexpr UiText MenuNew{4601, "&New"};
inline constexpr UiText MenuOpen{4602, "&Open..."};
inline constexpr UiText MenuSave{4603, "&Save"};
inline constexpr UiText MenuSaveAs{4604, "Save &As..."};
inline constexpr UiText MenuSummary{4605, "&View Summary..."};
inline constexpr UiText MenuExit{4606, "E&xit"};
inline constexpr UiText MenuOptions{4607, "&Options"};
inline constexpr UiText MenuNumLock{4608, "PC &Num Lock Mode"};
inline constexpr UiText MenuPcKeyboards{4609, "&PC Keyboards..."};
inline constexpr UiText MenuTerminalKeyboards{4610, "&Terminal Keyboards..."};
inline constexpr UiText MenuKeyOptions{4611, "Key &Options..."};
inline constexpr UiText MenuHelp{4612, "&Help"};
inline constexpr UiText MenuHelpTopics{4613, "Velkor &Help Topics"};
inline constexpr UiText MappedTo{4614, "PC key mapped to:"};
inline constexpr UiText Map{4615, "&Map"};
inline constexpr UiText Unmap{4616, "&Unmap"};
inline constexpr UiText EditMacro{4617, "Edit/Debug Macro"};
inline constexpr UiText CurrentMap{4618, "&Current keyboard map:"};
inline constexpr UiText ChoiceTerminalKey{4619, "Terminal key"};
inline constexpr UiText ChoiceDisable{4620, "Disable PC Key"};
inline constexpr UiText ChoiceNumLock{4621, "Toggle Numlock"};
inline constexpr UiText ChoiceMap{4622, "Activate keyboard map"};
inline constexpr UiText ChoiceString{4623, "Character string"};
inline constexpr UiText ChoiceMacro{4624, "Run Macro"};
inline constexpr UiText AllMaps{4625, "All Keyboard Maps"};
inline constexpr UiText WorkgroupMaps{4626, "Workgroup Keyboard Maps"};
inline constexpr UiText UserMaps{4627, "User Keyboard Maps"};
inline constexpr UiText OpenTitle{4628, "Open Keyboard Map"};
inline constexpr UiText SaveTitle{4629, "Save Keyboard Map"};
inline constexpr UiText SaveInFolder{4630, "&Save map in folder for:"};
inline constexpr UiText ExistingMaps{4631, "&Existing keyboard maps:"};
inline constexpr UiText MapName{4632, "&Keyboard map name:"};
inline constexpr UiText OptionsTitle{4633, "Keyboard Map Options"};
inline constexpr UiText InitialConditions{4634, "Initial conditions"};
inline constexpr UiText NumLockLabel{4635, "&Num Lock:"};
inline constexpr UiText CapsLockLabel{4636, "&Caps Lock:"};
inline constexpr UiText ShiftIndependent{4637, "&Shift keys function independently"};
inline constexpr UiText ControlIndependent{4638, "C&ontrol keys function independently"};
inline constexpr UiText AltIndependent{4639, "&Alt keys function independently"};
inline constexpr UiText MappableShift{4640, "Mappable Shift keys:"};
inline constexpr UiText MappableControl{4641, "Mappable Control keys:"};
inline constexpr UiText MappableAlt{4642, "Mappable Alt keys:"};
inline constexpr UiText SummaryCaption{4643, "Keyboard Map Summary"};
inline constexpr UiText Actions{4644, "&Actions"};
inline constexpr UiText Assignments{4645, "PC key assignments"};
inline constexpr UiText PrintMap{4646, "&Print Map..."};
inline constexpr UiText DeleteEntry{4647, "&Delete Entry"};
inline constexpr UiText EmptyName{4648, "Please type a name for the keyboard map."};
inline constexpr UiText NewMacroText{4649, "' Type the lines of the macro here."};
inline constexpr UiText OkButton{4650, "OK"};
inline constexpr UiText CancelButton{4651, "Cancel"};
inline constexpr UiText Description{4652, "description"};
inline constexpr UiText DocumentName{4653, "Keyboard Map"};
}  // namespace t

/// A text in the user-interface language.
std::string Text(const UiText& text);

}  // namespace keswin::kbmed
