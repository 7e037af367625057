#pragma once

#include <QString>
#include <span>

#include "ftp/engine/session/session_texts.h"
#include "utility/string_tables.h"

namespace keswin::ftp {

/// The resource key of every localised text, menu and dialog of an FTP session.
inline constexpr const char* kFtpResourceKey = kSessionResourceKey;
/// The string that names the module's help file.
inline constexpr unsigned kFtpHelpFile = 5119;

/// Numbers of the texts of the FTP window: labels, commands with their prompts and tooltips
/// ("prompt\ntooltip"), menus and dialogs.
enum FtpUiText : unsigned {
    kUiSessionTitle = 947,
    kUiLocalFolderLabel = 22329,
    kUiLocalFilesLabel = 22326,
    kUiHostFolderLabel = 22330,
    kUiHostFilesLabel = 22327,
    kUiDrivesLabel = 22332,
    kUiPrompt = 22337,
    kCmdTransfer = 22306,
    kCmdRename = 22319,
    kCmdDelete = 22317,
    kCmdView = 22346,
    kCmdChangeFolder = 22348,
    kCmdCreateFolder = 22318,
    kCmdRemoveFolder = 22304,
    kCmdDragAndDropMode = 22345,
    kCmdCommandMode = 22444,
    kCmdTextMode = 22342,
    kCmdBinaryMode = 22343,
    kCmdAutoSenseMode = 22441,
    kCmdConfirmation = 22325,
    kCmdHostProperties = 22302,
    kCmdConnectToAnother = 22315,
    kCmdRefresh = 22328,
    kCmdAbort = 32358,
    kCmdCopy = 22349,
    kCmdCopyToFile = 22350,
    kCmdSelectAll = 22351,
    kCmdHelpTopics = 24714,
    kCmdLanguage = 32795,
    kMenuFile = 30001,
    kMenuEdit = 30002,
    kMenuActions = 30003,
    kMenuOptions = 30004,
    kMenuHelp = 30005,
    kMenuSave = 30006,
    kMenuSaveAs = 30007,
    kMenuClose = 30008,
    kDlgPasswordTitle = 4159,
    kDlgPasswordLabel = 4003,
    kDlgWaitingTitle = 4313,
    kDlgWaitingText = 4314,
    kDlgWaitingCountLabel = 4315,
    kDlgWaitingSeconds = 4316,
    kDlgAbortNow = 4317,
    kDlgDontAbort = 4318,
    kDlgLogonTitle = 4811,
    kDlgProfile = 32316,
    kDlgHostName = 32318,
    kDlgUserName = 32317,
    kDlgPassword = 32315,
    kDlgAccount = 32302,
    kDlgAnonymous = 32301,
    kDlgLocalFolder = 32320,
    kDlgHostFolder = 32405,
    kDlgSavePassword = 32304,
    kDlgProperties = 32313,
    kDlgConnect = 32319,
    kDlgNewProfile = 32321,
    kDlgDeleteProfile = 32322,
    kDlgMyEmail = 32323,
    kDlgHostPropsTitle = 4312,
    kDlgTranslate = 1405,
    kDlgRefreshAuto = 4109,
    kDlgAbortImmediately = 4115,
    kDlgDelay = 4116,
    kDlgSecondsBefore = 4117,
    kDlgTimeoutDialog = 4210,
    kDlgDetermineAuto = 4217,
    kDlgHostType = 4215,
    kDlgRetryLogon = 4212,
    kDlgConfirmTitle = 4319,
    kDlgConfirmTransfer = 4216,
    kDlgConfirmReplace = 4218,
    kDlgConfirmRename = 4171,
    kDlgConfirmRemove = 4214,
    kDlgConfirmDelete = 4211,
    kDlgFolderName = 4111,
    kDlgSideLocal = 1404,
    kDlgSideHost = 4108,
    kDlgRenameTitle = 4138,
    kDlgCurrentName = 1403,
    kDlgNewName = 4107,
    kDlgCopyToFileTitle = 32804,
    kDlgCopyToFileFilter = 32805,
    kDlgViewerTitle = 32806,
    kDlgDelayRange = 32807,
    kDlgNoComma = 32808,
    kDlgFieldTooLong = 32809,
};

/// The module's English texts, registered under `kFtpResourceKey` when the module loads.
std::span<const StringEntry> FtpStrings();

/// A text of the FTP window in the session language.
QString FtpText(unsigned id);
/// A command's status prompt (before the line feed) or tooltip (after it).
QString CommandPrompt(unsigned id);
QString CommandTooltip(unsigned id);
/// The menu text of a command.
QString CommandMenuText(unsigned id);

}  // namespace keswin::ftp
