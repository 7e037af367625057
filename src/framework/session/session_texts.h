#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace keswin::session {

/// Numbers of the session framework's texts. The English text of each is in session_texts.cpp;
/// translations are found by the resource key of the personality and the language.
namespace text_id {
inline constexpr unsigned ConnectError = 236;
inline constexpr unsigned ConnectionTimedOut = 240, ConnectionRefused = 241, ConnectionNoLongerValid = 242,
                          NoError = 243, OutOfMemory = 244, CommunicationError = 245, SocketsNotFound = 246,
                          SocketsVersion = 247, UnableToConnect = 248, HostNotFound = 249,
                          HostUnavailable = 250, HostUnreachable = 251, DisconnectedByHost = 252,
                          NetworkError = 253, BlankError = 254;
inline constexpr unsigned ColLabel = 261, RowLabel = 262, HourLabel = 263, MinuteLabel = 264,
                          ConnectTimeLabel = 265, MacroState = 269, WaitState = 270, RecordState = 271,
                          CaptureState = 275, TraceState = 276, PausedState = 278;
inline constexpr unsigned SettingsChanged = 285;
inline constexpr unsigned ConnectCommand = 317, DisconnectCommand = 318, StillConnected = 319;
inline constexpr unsigned StartTrace = 3506, StopTrace = 3507;
inline constexpr unsigned StopRecordingPrompt = 3906, PauseRecordingPrompt = 3907,
                          AbortRecordingPrompt = 3908;
inline constexpr unsigned MacroRecorderTitle = 3909;
// Running macros.
inline constexpr unsigned MacroEngineMissing = 3940, MacroFileUnreadable = 3941, MacroDidNotRun = 3942;
inline constexpr unsigned RecorderMissing = 33336, RecorderNotInitialized = 33337;
inline constexpr unsigned WindowsText = 12100, CurrentCodepage = 12101, Codepage437 = 12102,
                          Codepage850 = 12103, Codepage852 = 12104, Codepage855 = 12105, Codepage857 = 12106,
                          Codepage860 = 12107, Codepage861 = 12108, Codepage863 = 12109, Codepage865 = 12110,
                          Codepage866 = 12111, Codepage869 = 12112;
inline constexpr unsigned UnableToSave = 33345, CannotOpenSettings = 33348;
// The New Session dialog.
inline constexpr unsigned NewSessionTitle = 28800, NewSessionQuestion = 28801, NewSessionBack = 28802,
                          NewSessionNext = 28803;
// The session menu.
inline constexpr unsigned MenuFile = 28810, MenuEdit = 28811, MenuConnection = 28812, MenuTransfer = 28813,
                          MenuOptions = 28814, MenuClose = 28815, MenuSave = 28816, MenuSaveAs = 28817,
                          MenuConnectionProperties = 28818, MenuOnline = 28819, MenuSendBreak = 28820,
                          MenuClearPort = 28821, MenuLocalEcho = 28822, MenuOptionsProgram = 28823,
                          MenuLanguage = 28824, MenuSessionOptions = 28825, MenuMacro = 28826;
// The emulator commands of the session menu.
inline constexpr unsigned MenuXferSend = 28830, MenuXferReceive = 28831, MenuXferDragDrop = 28832,
                          MenuXferCommandMode = 28833, MenuXferProtocol = 28834, MenuXferProperties = 28835,
                          MenuStartCapture = 28836, MenuReplay = 28837, MenuCopyToFile = 28838,
                          MenuPasteFromFile = 28839, MenuPaste = 28840, MenuKeyboardMaps = 28841,
                          MenuButtonsDialog = 28842, MenuButtons = 28843, MenuCopy = 28844,
                          MenuCopyTable = 28845, MenuSelectScreen = 28846, MenuSelectAll = 28847,
                          MenuClearScreen = 28848, MenuClearHistory = 28849, MenuResetTerminal = 28850,
                          MenuTogglePopup = 28851, MenuTogglePopupSize = 28852;
// Session Options and its pages.
inline constexpr unsigned SessionOptionsTitle = 400, HelpFile = 5119, OkButton = 194, AllFilesFilter = 316,
                          SelectCaptureFile = 33347, MacroNameMissing = 3926, MacroNameHasPath = 3923;
inline constexpr unsigned EolDefault = 32821, EolNoSpecial = 32822, EolSendCr = 32823, EolSendLf = 32824,
                          EolSendCrLf = 32825, EolSaveCr = 32826, EolSaveLf = 32827, EolSaveCrLf = 32828;
inline constexpr unsigned CapturePage = 28860, CaptureFileLabel = 28861, CaptureBrowse = 28862,
                          CaptureWhat = 28863, CaptureTextOnly = 28864, CaptureAllData = 28865,
                          CaptureEolLabel = 28866, CaptureExisting = 28867, CaptureOverwrite = 28868,
                          CaptureAppend = 28869, CapturePrompt = 28870;
inline constexpr unsigned PastePage = 28871, PasteBlankLines = 28872, PasteCharacters = 28873,
                          PasteLines = 28874, PastePause = 28875, PasteCharEcho = 28876,
                          PasteLineEcho = 28877, PasteMilliseconds = 28878;
inline constexpr unsigned ConversionPage = 28879, ConversionGroup = 28880, ConversionPastes = 28881,
                          ConversionTransfers = 28882, ConversionCharset = 28883;
inline constexpr unsigned MacroPage = 28884, MacroUserLabel = 28885, MacroWorkgroupLabel = 28886;
}  // namespace text_id

/// The resource key of the framework's texts.
inline constexpr const char* kSessionTextsKey = "Framework\\Session";

/// The resource key of the framework's texts, registered on first use (dialogs load through it).
const char* SessionTextsKey();
/// A text of the session framework in a language, falling back to English; empty for an unknown id.
QString LoadText(unsigned id, std::uint16_t language = 0);
/// The same as UTF-8.
std::string LoadTextUtf8(unsigned id, std::uint16_t language = 0);

}  // namespace keswin::session
