/*
 * Gathers the English texts of the window, its commands, the session and the engine into one
 * table, and fetches single texts in the user interface's language. A command has two rows, one
 * for its prompt with the tooltip and one for its menu text. FtpText does not read the table
 * itself: it asks LocText with the resource key and the current language on each call, so no
 * translated text is kept here across a language change. The command functions build on FtpText
 * and cut or redirect its result.
 */
#include "ftp/ui/ftp_strings.h"

#include <vector>

#include "ftp/engine/command_mode.h"
#include "ftp/engine/engine_texts.h"
#include "ftp/engine/session/session_texts.h"
#include "utility/languages.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {

namespace {

/// A command: its prompt and tooltip under the command's id, its menu text under `menu_id`.
struct CommandText {
    // Serves as both the command's number and the number of its prompt text, so it must be free
    // for both uses.
    unsigned id;
    unsigned menu_id;
    const char* menu;
    const char* prompt;  ///< "status prompt\ntooltip"
};

// The order of the rows does not matter, since they are searched by `id`. An "&" marks the letter
// that picks the item from the keyboard. A command without a row here has an empty menu text.
constexpr CommandText kCommands[] = {
    {kCmdTransfer, 30101, "&Transfer", "Transfer Selected File(s)\nTransfer File(s)"},
    {kCmdRename, 30102, "&Rename...", "Rename the Selected File\nRename File"},
    {kCmdDelete, 30103, "&Delete", "Delete the Selected File(s)\nDelete File(s)"},
    {kCmdView, 30104, "&View...", "View the Selected File(s)\nView File"},
    {kCmdChangeFolder, 30105, "C&hange Folder...", "Change the Current Folder\nChange Folder"},
    {kCmdCreateFolder, 30106, "&Create Folder...", "Create a New Folder\nCreate Folder"},
    {kCmdRemoveFolder, 30107, "Re&move Folder", "Remove the Selected Folder\nRemove Folder"},
    {kCmdDragAndDropMode, 30108, "&Drag and Drop Mode", "Show the Local and Host Files\nDrag and Drop Mode"},
    {kCmdCommandMode, 30109, "&Command Mode", "Type FTP Commands\nCommand Mode"},
    {kCmdTextMode, 30110, "&Text Mode", "Transfer Files as Text\nText Mode"},
    {kCmdBinaryMode, 30111, "&Binary Mode", "Transfer Files as Binary\nBinary Mode"},
    {kCmdAutoSenseMode, 30112, "&Auto-Sense Mode", "Decide Text or Binary for Each File\nAuto-Sense Mode"},
    {kCmdConfirmation, 30113, "Co&nfirmation...", "Choose the Questions to Ask\nConfirmation"},
    {kCmdHostProperties, 30114, "&Host Properties...",
     "Change the Properties of the Current Host\nHost Properties"},
    {kCmdConnectToAnother, 30115, "&Connect to Another Host...",
     "Log On to Another FTP Host\nConnect to Another Host"},
    {kCmdRefresh, 30116, "&Refresh", "Refresh the Local and Host File Lists\nRefresh"},
    {kCmdAbort, 30117, "&Abort Operation", "Abort the Current FTP Operation\nAbort"},
    {kCmdCopy, 30118, "&Copy", "Copy the Selection to the Clipboard\nCopy"},
    {kCmdCopyToFile, 30119, "Copy to &File...", "Copy the Selection to a File\nCopy to File"},
    {kCmdSelectAll, 30120, "Select &All", "Select the Whole Log\nSelect All"},
    {kCmdHelpTopics, 30121, "&Help Topics", "Show the FTP Help\nHelp Topics"},
    {kCmdLanguage, 30122, "&Language...", "Choose the Language of Menus, Dialogs and Messages\nLanguage"},
};

// Texts with a single number each; 5119 is the value of kFtpHelpFile. They are passed on as
// written: nothing here fills in the "%s" of kDlgViewerTitle or splits the file filter at its
// bars.
constexpr StringEntry kUiTexts[] = {
    {kUiSessionTitle, "FTP file transfer session"},
    {5119, "ftpenu"},
    {kUiLocalFolderLabel, "&Local folder:"},
    {kUiLocalFilesLabel, "Loc&al files:"},
    {kUiHostFolderLabel, "H&ost folder:"},
    {kUiHostFilesLabel, "Ho&st files:"},
    {kUiDrivesLabel, "D&rives:"},
    {kUiPrompt, "FTP>"},
    {kMenuFile, "&File"},
    {kMenuEdit, "&Edit"},
    {kMenuActions, "&Actions"},
    {kMenuOptions, "&Options"},
    {kMenuHelp, "&Help"},
    {kMenuSave, "&Save"},
    {kMenuSaveAs, "Save &As..."},
    {kMenuClose, "&Close"},
    {kDlgPasswordTitle, "Enter Password"},
    {kDlgPasswordLabel, "&Password:"},
    {kDlgWaitingTitle, "Waiting for Host"},
    {kDlgWaitingText,
     "The FTP host has not finished responding to your request.\n\n You can abort the current command or "
     "keep "
     "waiting for awhile."},
    {kDlgWaitingCountLabel, "Time until automatic abort:"},
    {kDlgWaitingSeconds, "seconds"},
    {kDlgAbortNow, "&Abort Now"},
    {kDlgDontAbort, "&Don't Abort"},
    {kDlgLogonTitle, "FTP Logon"},
    {kDlgProfile, "&Profile:"},
    {kDlgHostName, "&Host name:"},
    {kDlgUserName, "&User name:"},
    {kDlgPassword, "Pass&word:"},
    {kDlgAccount, "Accoun&t:"},
    {kDlgAnonymous, "&Anonymous"},
    {kDlgLocalFolder, "&Local folder:"},
    {kDlgHostFolder, "Host &folder:"},
    {kDlgSavePassword, "&Save Password and Account for this FTP Host"},
    {kDlgProperties, "Pr&operties..."},
    {kDlgConnect, "&Connect"},
    {kDlgNewProfile, "&New Profile"},
    {kDlgDeleteProfile, "&Delete Profile"},
    {kDlgMyEmail, "My email address"},
    {kDlgHostPropsTitle, "Host Properties"},
    {kDlgTranslate, "&Translate international characters"},
    {kDlgRefreshAuto, "&Refresh host file list automatically"},
    {kDlgAbortImmediately, "Abort &immediately"},
    {kDlgDelay, "&Delay"},
    {kDlgSecondsBefore, "seconds before aborting"},
    {kDlgTimeoutDialog, "Dis&play timeout dialog"},
    {kDlgDetermineAuto, "Determine &automatically"},
    {kDlgHostType, "&Host type:"},
    {kDlgRetryLogon, "Automatically retry &failed logon"},
    {kDlgConfirmTitle, "Confirmation"},
    {kDlgConfirmTransfer, "&Transferring files"},
    {kDlgConfirmReplace, "&Replacing existing files"},
    {kDlgConfirmRename, "Re&naming files"},
    {kDlgConfirmRemove, "Re&moving folders"},
    {kDlgConfirmDelete, "&Deleting files"},
    {kDlgFolderName, "&Folder:"},
    {kDlgSideLocal, "&Local"},
    {kDlgSideHost, "&Host"},
    {kDlgRenameTitle, "Rename File"},
    {kDlgCurrentName, "&Current name:"},
    {kDlgNewName, "&New name:"},
    {kDlgCopyToFileTitle, "Copy to File"},
    {kDlgCopyToFileFilter, "All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT||"},
    {kDlgViewerTitle, "View - %s"},
    {kDlgDelayRange, "Please enter an integer between 0 and 999."},
    {kDlgNoComma, "A host profile cannot hold a comma."},
    {kDlgFieldTooLong, "A field of a host profile cannot be longer than 99 characters."},
};

// Starts from a copy of kUiTexts and appends the rest. Duplicate numbers are not looked for, so a
// new text needs a number that none of the four sources uses.
std::vector<StringEntry> BuildTable() {
    std::vector<StringEntry> table(std::begin(kUiTexts), std::end(kUiTexts));
    for (const auto& c : kCommands) {
        // One command becomes two rows: kCmdRename adds 22319 with "Rename the Selected
        // File\nRename File" and 30102 with "&Rename...".
        table.push_back({c.id, c.prompt});
        table.push_back({c.menu_id, c.menu});
    }
    // Only the start of `english` is passed on and its length is dropped, so these texts must end
    // with a null character.
    for (const auto& t : kSessionTexts) table.push_back({static_cast<unsigned>(t.id), t.english.data()});
    for (const auto& t : kEngineTexts) table.push_back({static_cast<unsigned>(t.id), t.english.data()});
    return table;
}

// Searches by command number, not by `menu_id`: 22319 finds the rename row, 30102 finds nothing
// and gives null.
const CommandText* FindCommand(unsigned id) {
    for (const auto& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

std::span<const StringEntry> FtpStrings() {
    // Built on the first call and kept until the program ends. It is constant and never resized,
    // so the returned span stays valid between calls.
    static const std::vector<StringEntry> table = BuildTable();
    return table;
}

QString FtpText(unsigned id) {
    return LocText(id, kFtpResourceKey, GetUILanguage());
}

QString CommandPrompt(unsigned id) {
    const QString text = FtpText(id);
    // Takes the part before the first line feed: "Rename the Selected File" for kCmdRename. A text
    // without a line feed comes back whole.
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(unsigned id) {
    const QString text = FtpText(id);
    // Takes everything after the first line feed, "Rename File" for kCmdRename, cut to 80
    // characters. A text without a line feed serves as the tooltip itself and is not cut.
    // Translations must therefore keep the line feed, or prompt and tooltip become the same.
    return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1).left(80) : text;
}

QString CommandMenuText(unsigned id) {
    // Goes from the command to its menu text number before asking for the text: 22319 leads to
    // 30102 and, in English, "&Rename...". Calling FtpText with the command's own number would
    // give the prompt and tooltip instead. An unknown command gives an empty string.
    const CommandText* c = FindCommand(id);
    return c ? FtpText(c->menu_id) : QString();
}

}  // namespace keswin::ftp
