#include "framework/session/session_texts.h"

#include "framework/session/command_texts.h"

#include <algorithm>
#include <array>

#include "platform/text.h"
#include "utility/string_tables.h"

namespace keswin::session {

namespace {

using TextRow = StringEntry;

constexpr TextRow kTexts[] = {
    {text_id::ConnectError, "Connect Error"},
    {text_id::ConnectionTimedOut, "Connection timed-out."},
    {text_id::ConnectionRefused, "Connection refused."},
    {text_id::ConnectionNoLongerValid, "Connection is no longer valid."},
    {text_id::NoError, "No Error."},
    {text_id::OutOfMemory, "Out of memory."},
    {text_id::CommunicationError, "Communication error."},
    {text_id::SocketsNotFound, "WINSOCK.DLL not found."},
    {text_id::SocketsVersion, "Incorrect WINSOCK.DLL version."},
    {text_id::UnableToConnect, "Unable to connect."},
    {text_id::HostNotFound, "Host not found."},
    {text_id::HostUnavailable, "Host is unavailable."},
    {text_id::HostUnreachable, "Host is unreachable."},
    {text_id::DisconnectedByHost, "Disconnected by host."},
    {text_id::NetworkError, "Network error."},
    {text_id::BlankError, " "},
    {text_id::ColLabel, "Col"},
    {text_id::RowLabel, "Row"},
    {text_id::HourLabel, "hr"},
    {text_id::MinuteLabel, "min"},
    {text_id::ConnectTimeLabel, "Connect time"},
    {text_id::MacroState, "Macro"},
    {text_id::WaitState, "Wait"},
    {text_id::MacroEngineMissing, "Macros cannot run: the script engine is not installed."},
    {text_id::MacroFileUnreadable, "The macro file %1 cannot be read."},
    {text_id::MacroDidNotRun, "The macro did not run."},
    {text_id::RecorderMissing,
     "Macro recording component (RECORD.DLL) not found.  Unable to start recording."},
    {text_id::RecorderNotInitialized, "Unable to initialize macro recording."},
    {text_id::RecordState, "Record"},
    {text_id::CaptureState, "Capture"},
    {text_id::TraceState, "Trace"},
    {text_id::PausedState, "Paused"},
    {text_id::SettingsChanged, "The settings in %s have changed.\r\n\r\nDo you want to save the changes?"},
    {text_id::ConnectCommand, "&Connect..."},
    {text_id::DisconnectCommand, "&Disconnect"},
    {text_id::StillConnected, "%s is still connected.  Do you want to disconnect it?"},
    {text_id::StartTrace, "&Start Trace..."},
    {text_id::StopTrace, "&Stop Trace"},
    {text_id::StopRecordingPrompt, "Stops the macro recorder and saves the recorded macro\nStop Recording"},
    {text_id::PauseRecordingPrompt, "Pause the macro recorder\nPause Recording"},
    {text_id::AbortRecordingPrompt, "Stops recording and discards the recorded macro\nAbort Recording"},
    {text_id::MacroRecorderTitle, "Macro Recorder"},
    {text_id::WindowsText, "Windows text (ANSI)"},
    {text_id::CurrentCodepage, "Current Codepage"},
    {text_id::Codepage437, "U.S. PC-ASCII"},
    {text_id::Codepage850, "Codepage 850 (International)"},
    {text_id::Codepage852, "Codepage 852 (Slavic)"},
    {text_id::Codepage855, "Codepage 855 (Cyrillic)"},
    {text_id::Codepage857, "Codepage 857 (Turkish)"},
    {text_id::Codepage860, "Codepage 860 (Portuguese)"},
    {text_id::Codepage861, "Codepage 861 (Icelandic)"},
    {text_id::Codepage863, "Codepage 863 (French Canadian)"},
    {text_id::Codepage865, "Codepage 865 (Nordic)"},
    {text_id::Codepage866, "Codepage 866 (Russian)"},
    {text_id::Codepage869, "Codepage 869 (Greek)"},
    {text_id::UnableToSave, "Unable to save session settings."},
    {text_id::CannotOpenSettings, "Cannot open session settings file."},
    {text_id::NewSessionTitle, "New Session"},
    {text_id::NewSessionQuestion, "What type of connection do you have to the host?"},
    {text_id::NewSessionBack, "< &Back"},
    {text_id::NewSessionNext, "&Next >"},
    {text_id::MenuFile, "&File"},
    {text_id::MenuEdit, "&Edit"},
    {text_id::MenuConnection, "&Connection"},
    {text_id::MenuTransfer, "&Transfer"},
    {text_id::MenuOptions, "&Options"},
    {text_id::MenuClose, "&Close"},
    {text_id::MenuSave, "&Save\tCtrl+S"},
    {text_id::MenuSaveAs, "Save &As..."},
    {text_id::MenuConnectionProperties, "Communication Method &Properties..."},
    {text_id::MenuOnline, "&Online"},
    {text_id::MenuSendBreak, "Send &Break"},
    {text_id::MenuClearPort, "C&lear Port"},
    {text_id::MenuLocalEcho, "Local &Echo"},
    {text_id::MenuOptionsProgram, "&Options..."},
    {text_id::MenuLanguage, "&Language..."},
    {text_id::MenuSessionOptions, "&Session Options..."},
    {text_id::MenuMacro, "&Macros..."},
    {text_id::MenuXferSend, "File Transfer &Send..."},
    {text_id::MenuXferReceive, "File Transfer &Receive..."},
    {text_id::MenuXferDragDrop, "File Transfer &Drag and Drop...\tAlt+D"},
    {text_id::MenuXferCommandMode, "File Transfer Comma&nd Mode...\tAlt+Y"},
    {text_id::MenuXferProtocol, "&File Transfer Protocol..."},
    {text_id::MenuXferProperties, "File Transfer &Properties..."},
    {text_id::MenuStartCapture, "Start &Capture..."},
    {text_id::MenuReplay, "Replay Captured &File..."},
    {text_id::MenuCopyToFile, "C&opy to File..."},
    {text_id::MenuPasteFromFile, "Paste &from File..."},
    {text_id::MenuPaste, "&Paste\tCtrl+V"},
    {text_id::MenuKeyboardMaps, "&Keyboard Maps..."},
    {text_id::MenuButtonsDialog, "Velkor &Buttons..."},
    {text_id::MenuButtons, "Velkor &Buttons\tAlt+B"},
    {text_id::MenuCopy, "Copy"},
    {text_id::MenuCopyTable, "Copy Table"},
    {text_id::MenuSelectScreen, "Select Screen"},
    {text_id::MenuSelectAll, "Select Screen + History"},
    {text_id::MenuClearScreen, "Clear Screen"},
    {text_id::MenuClearHistory, "Clear History"},
    {text_id::MenuResetTerminal, "Reset Terminal"},
    {text_id::MenuTogglePopup, "Toggle Terminal Keyboard Popup"},
    {text_id::MenuTogglePopupSize, "Toggle Large/Small Popup Keyboard"},
    // Session Options.
    {text_id::SessionOptionsTitle, "Session Options"},
    {text_id::HelpFile, "vloenu.hlp"},
    {text_id::OkButton, "&OK"},
    {text_id::AllFilesFilter, "All Files|*.*|"},
    {text_id::SelectCaptureFile, "Select Capture file"},
    {text_id::MacroNameMissing, "A file name MUST be given!"},
    {text_id::MacroNameHasPath,
     "User and workgroup macro files must reside in the user and workgroup macro folders, respectively.  You "
     "cannot enter a full path to a macro file name here.  Type a file name, with no path information,  to "
     "create a new macro file in one of the macro folders."},
    {text_id::EolNoSpecial, "No Special Handling"},
    {text_id::EolDefault, "Default Handling"},
    {text_id::EolSendCr, "Send Carriage Return (CR)"},
    {text_id::EolSendLf, "Send Line Feed (LF)"},
    {text_id::EolSendCrLf, "Send Carriage Return / Line Feed (CR/LF)"},
    {text_id::EolSaveCr, "Save Carriage Return (CR)"},
    {text_id::EolSaveLf, "Save Line Feed (LF)"},
    {text_id::EolSaveCrLf, "Save Carriage Return / Line Feed (CR/LF)"},
    {text_id::CapturePage, "Capture"},
    {text_id::CaptureFileLabel, "&Default capture file name:"},
    {text_id::CaptureBrowse, "&Browse..."},
    {text_id::CaptureWhat, "Capture"},
    {text_id::CaptureTextOnly, "&Text only"},
    {text_id::CaptureAllData, "All &incoming data"},
    {text_id::CaptureEolLabel, "&End of line handling:"},
    {text_id::CaptureExisting, "When the file exists"},
    {text_id::CaptureOverwrite, "&Overwrite the file"},
    {text_id::CaptureAppend, "Appe&nd to the file"},
    {text_id::CapturePrompt, "&Prompt whether to overwrite or append"},
    {text_id::PastePage, "Paste"},
    {text_id::PasteBlankLines, "Replace blank lines with"},
    {text_id::PasteCharacters, "Characters"},
    {text_id::PasteLines, "Lines"},
    {text_id::PastePause, "Pause"},
    {text_id::PasteCharEcho, "&Wait for the host to echo the character"},
    {text_id::PasteLineEcho, "Wait for the host to echo the line"},
    {text_id::PasteMilliseconds, "ms"},
    {text_id::ConversionPage, "Character Conversion"},
    {text_id::ConversionGroup, "Convert international characters"},
    {text_id::ConversionPastes, "During pa&stes and captures"},
    {text_id::ConversionTransfers, "During file &transfers"},
    {text_id::ConversionCharset, "&Character set for files on your computer:"},
    {text_id::MacroPage, "Macros"},
    {text_id::MacroUserLabel, "&User macro file name:"},
    {text_id::MacroWorkgroupLabel, "&Workgroup macro file name:"},
};

const TextRow* Find(unsigned id) {
    const auto it =
        std::find_if(std::begin(kTexts), std::end(kTexts), [id](const TextRow& r) { return r.id == id; });
    return it == std::end(kTexts) ? nullptr : it;
}

}  // namespace

// The framework's texts are found by the utility library under their own key, so that a
// translation catalogue can answer for them.
struct Registration {
    Registration() {
        RegisterStringTable(kSessionTextsKey, kTexts);
        RegisterStringTable(kSessionTextsKey, CommandTexts());
    }
    ~Registration() {
        UnregisterStringTable(kSessionTextsKey, CommandTexts());
        UnregisterStringTable(kSessionTextsKey, kTexts);
    }
};

const char* SessionTextsKey() {
    static const Registration registration;
    return kSessionTextsKey;
}

QString LoadText(unsigned id, std::uint16_t language) {
    SessionTextsKey();
    if (const auto text = FindString(kSessionTextsKey, id, language ? language : GetUILanguage()))
        return QString::fromStdString(text::Cp1252ToUtf8(*text));  // texts are code page 1252
    const TextRow* row = Find(id);
    return row ? QString::fromUtf8(row->text) : QString();
}

std::string LoadTextUtf8(unsigned id, std::uint16_t language) {
    return LoadText(id, language).toStdString();
}

}  // namespace keswin::session
