/*
 * Holds the program's own texts and hands them out by number. HostText asks the utility library
 * for the text with that number, the program's key and the current language; it takes the key from
 * HostTextsKey, whose first call registers the table. Code that needs the key must get it from
 * that function and not spell it out, or the table may not be registered yet. The registration
 * ends when the program's static objects are destroyed.
 */
#include "host/host_texts.h"

#include "utility/string_tables.h"
#include "utility/ui/loc_text.h"

namespace keswin::host {

namespace {

using TextRow = StringEntry;

// The program's texts (code page 1252), found through the utility library under the program's key.
constexpr const char* kHostTextsKey = "Main";

// The strings are bytes in code page 1252, so letters beyond ASCII are written as hex escapes.
// Such an escape takes in every hex digit that follows: \xE7 directly before "ais" would be read
// as \xE7a, which is why the French name is split into two literals, while the "ol" after \xF1
// needs no split. An & marks the access key, the text after a tab names the shortcut, and %1 and
// %2 are filled in by the caller with QString::arg.
constexpr TextRow kTexts[] = {
    {host_text::AppName, "Velkor Keswin"},
    {host_text::MenuFile, "&File"},
    {host_text::MenuNew, "&New"},
    {host_text::MenuOpen, "&Open...\tCtrl+O"},
    {host_text::MenuSaveAs, "Save &As..."},
    {host_text::MenuClose, "&Close"},
    {host_text::MenuExit, "E&xit"},
    {host_text::MenuWindow, "&Window"},
    {host_text::MenuCascade, "&Cascade"},
    {host_text::MenuTile, "&Tile"},
    {host_text::MenuArrange, "&Arrange Icons"},
    {host_text::MenuOptions, "&Options"},
    {host_text::MenuOptionsDialog, "&Options..."},
    {host_text::MenuLanguage, "&Language..."},
    {host_text::MenuHelp, "&Help"},
    {host_text::Ready, "Ready"},
    {host_text::SessionFilter, "Sessions (*.vlw)"},
    {host_text::OpenTitle, "Open Session"},
    {host_text::SaveAsTitle, "Save Session As"},
    {host_text::NoPersonality, "No session module is installed that can open this file."},
    {host_text::SessionDidNotOpen, "The session did not open: %1"},
    {host_text::MacroFailed, "The macro %1 failed: %2"},
    {host_text::MacroNeedsSession, "A macro runs against a session: name a session file after the macro."},
    {host_text::UnknownOption, "Unknown option: %1"},
    {host_text::Usage, "Usage: keswin [--no-prompt] [--single-window] [--macro FILE] [SESSION.vlw ...]"},
    {host_text::InventoryMissing, "The module inventory is not installed; no session can be made."},
    {host_text::OptionsTitle, "Options"},
    {host_text::OptionsShutdown, "Shutdown"},
    {host_text::OptionsConnectedWarning, "&Warn when closing a connected session"},
    {host_text::OptionsCloseOptions, "When a changed session &closes:"},
    {host_text::OptionsCloseAsk, "Ask whether to save"},
    {host_text::OptionsCloseSave, "Save without asking"},
    {host_text::OptionsCloseDiscard, "Discard the changes"},
    {host_text::OptionsDisconnect, "When the host &disconnects:"},
    {host_text::OptionsDisconnectClose, "Close the session"},
    {host_text::OptionsDisconnectOffer, "Offer to connect again"},
    {host_text::OptionsDisconnectExit, "Close Velkor Keswin"},
    {host_text::OptionsExitAfterLast, "E&xit when the last session closes"},
    {host_text::OptionsFlash, "&Flash a minimised session when data arrives"},
    {host_text::OptionsNewSessions, "New sessions"},
    {host_text::OptionsPresetMethod, "Connection &type (empty: ask):"},
    {host_text::OptionsPresetHost, "&Host name (empty: ask):"},
    {host_text::OptionsKeepRunning, "&Keep running after the last session closes"},
    {host_text::OptionsLoginMacro, "When a session opens, its log&in macro:"},
    {host_text::OptionsLoginRun, "Runs"},
    {host_text::OptionsLoginEdit, "Opens in the editor"},
    {host_text::OptionsLoginRecord, "Is recorded anew"},
    {host_text::OptionsHotLinkUrls, "Mark web &addresses on the screen as links"},
    {host_text::OptionsHotLinkEmail, "Mark &mail addresses on the screen as links"},
    {host_text::DefaultCreateDescription, "A new macro"},
    {host_text::DefaultRecordDescription, "A recorded macro"},
    {host_text::OptionsFolders, "Folders"},
    {host_text::OptionsFolderKind, "Fo&lder:"},
    {host_text::LanguageTitle, "Language"},
    {host_text::LanguagePrompt, "&Language of menus, dialogs and messages:"},
    {host_text::LanguageEnglish, "English"},
    {host_text::LanguageGerman, "Deutsch"},
    {host_text::LanguageFrench,
     "Fran\xE7"
     "ais"},
    {host_text::LanguageSpanish, "Espa\xF1ol"},
    {host_text::OptionsPageSessions, "Sessions"},
    {host_text::MenuHelpTopics, "&Help Topics"},
    {host_text::OptionsBrowse, "&Browse..."},
    {host_text::OptionsFolderPath, "&Path:"},
    {host_text::FolderKinds + 0, "File dialogs"},
    {host_text::FolderKinds + 1, "User keyboard maps"},
    {host_text::FolderKinds + 2, "Workgroup keyboard maps"},
    {host_text::FolderKinds + 3, "User phone books"},
    {host_text::FolderKinds + 4, "Workgroup phone books"},
    {host_text::FolderKinds + 5, "User macros"},
    {host_text::FolderKinds + 6, "Workgroup macros"},
};

}  // namespace

const char* HostTextsKey() {
    // Built on the first call and only then, even when several threads call, so the table is
    // registered once and before the key is given out. The destructor takes the same key and table
    // out again at exit; kTexts is a constant and still exists at that time.
    static const struct Registration {
        Registration() { RegisterStringTable(kHostTextsKey, kTexts); }
        ~Registration() { UnregisterStringTable(kHostTextsKey, kTexts); }
    } registration;
    return kHostTextsKey;
}

QString HostText(unsigned id) {
    // The language is asked for at each call, so a text already shown keeps its old language until
    // its owner fetches it again, as RebuildMenu does for the menus.
    return LocText(id, HostTextsKey(), GetUILanguage());
}

}  // namespace keswin::host
