/*
 * Numbers the program's texts and declares the functions that reach them; a number ties a use in
 * the code to its row in the table of host_texts.cpp, so a new one must be unused here and needs a
 * row there.
 */
#pragma once

#include <QString>

namespace keswin::host {

/// Numbers of the program's own texts; the English texts are in host_texts.cpp.
namespace host_text {
// This run goes from 100 to 126, and 120 has no text.
inline constexpr unsigned AppName = 100, MenuFile = 101, MenuNew = 102, MenuOpen = 103, MenuSaveAs = 104,
                          MenuClose = 105, MenuExit = 106, MenuWindow = 107, MenuCascade = 108,
                          MenuTile = 109, MenuArrange = 110, MenuOptions = 111, MenuOptionsDialog = 112,
                          MenuLanguage = 113, MenuHelp = 114, Ready = 115, SessionFilter = 116,
                          OpenTitle = 117, SaveAsTitle = 118, NoPersonality = 119, SessionDidNotOpen = 121,
                          UnknownOption = 122, Usage = 123, InventoryMissing = 124, MacroFailed = 125,
                          MacroNeedsSession = 126;
// Takes 130 to 159 without a gap and is not limited to the options dialog: 152 is a menu text and
// 159 a macro description.
inline constexpr unsigned OptionsTitle = 130, OptionsShutdown = 131, OptionsConnectedWarning = 132,
                          OptionsCloseOptions = 133, OptionsCloseAsk = 134, OptionsCloseSave = 135,
                          OptionsCloseDiscard = 136, OptionsDisconnect = 137, OptionsDisconnectClose = 138,
                          OptionsDisconnectOffer = 139, OptionsDisconnectExit = 140,
                          OptionsExitAfterLast = 141, OptionsFlash = 142, OptionsNewSessions = 143,
                          OptionsPresetMethod = 144, OptionsPresetHost = 145, OptionsKeepRunning = 146,
                          OptionsFolders = 147, OptionsFolderKind = 148, OptionsPageSessions = 149,
                          OptionsBrowse = 150, OptionsFolderPath = 151, MenuHelpTopics = 152,
                          OptionsLoginMacro = 153, OptionsLoginRun = 154, OptionsLoginEdit = 155,
                          OptionsLoginRecord = 156, OptionsHotLinkUrls = 157, OptionsHotLinkEmail = 158,
                          DefaultCreateDescription = 159;
// Stands apart from its sibling 159 because 160 to 165 belong to the language texts.
inline constexpr unsigned DefaultRecordDescription = 166;
inline constexpr unsigned LanguageTitle = 160, LanguagePrompt = 161, LanguageEnglish = 162,
                          LanguageGerman = 163, LanguageFrench = 164, LanguageSpanish = 165;
// A base to which the folder kind is added: kind 3 is 173, "User phone books". The numbers 170 to
// 176 must stay free of other texts.
inline constexpr unsigned FolderKinds = 170;  ///< 170 to 176: the folder kinds 0 to 6
}  // namespace host_text

/// A text of the program in the user-interface language.
QString HostText(unsigned id);
/// The resource key of the program's texts (its dialogs load theirs through it).
const char* HostTextsKey();

}  // namespace keswin::host
