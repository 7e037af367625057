/*
 * Gives the messages, captions and labels of an FTP session a number and an English wording, and
 * declares the functions that turn a number into text. SessionText asks for a translation under
 * the resource key first and falls back to the table here; FormatText then fills the conversions
 * of that result. The enumeration and the table are separate lists joined only by the number, so a
 * new text needs an entry in both. A number without a row yields an empty string when no
 * translation exists.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace keswin::ftp {

/// The resource key under which the FTP module registers its texts.
inline constexpr const char* kSessionResourceKey = "Personality\\FTP";

/// Numbers of the texts of an FTP session's manager, jobs and prompts.
enum SessionTextId : int {
    // These values are also the ids under which translations are looked up, so renumbering one
    // would fetch another translation or none.
    kTextTransferFile = 510,
    kTextFrom = 511,
    kTextTo = 512,
    // Takes two strings: {"a.txt", "to"} gives: Error copying "a.txt" to host. A translation has
    // to keep its conversions in the same order, because FormatText fills them by position.
    kTextErrorCopying = 513,
    kTextTransferError = 514,
    // Numbers are passed as text too: {"2", "5", "a.txt"} gives "File 2 of 5 (a.txt) : ".
    kTextFileOfFiles = 515,
    kTextReceived = 516,
    kTextSent = 517,
    // {"512", "2048", "sent"} gives "512 of 2048 bytes sent"; FormatText skips the "ll" of "%lld".
    kTextBytesOfTotal = 518,
    kTextBytes = 519,
    kTextBytesReceived = 520,
    kTextRenameFile = 521,
    kTextChangeFolder = 522,
    kTextCreateFolder = 523,
    kTextDisconnectCurrent = 524,
    kTextDisconnecting = 525,
    kTextRemoteNotResponding = 526,
    kTextHostFilesSelected = 527,
    kTextLocalFilesSelected = 528,
    // The text starts with a space, so it can follow a count of selected files directly.
    kTextSelectedBytes = 529,
    // The numbers have gaps, here from 529 to 539. That does no harm, because the lookup compares
    // ids and never uses a number as an index.
    kTextNoHostName = 539,
    kTextNoUserName = 540,
    kTextRemoveEntry = 542,
    kTextRemoveEntryCaption = 543,
    // Ends in a space and has no conversion, so FormatText would drop an argument given with it; a
    // name has to be appended.
    kTextHostPropertiesFor = 544,
    // Ends in a line break and has no conversion either; details have to be appended after it.
    kTextErrorChangingLocal = 545,
    kTextChangeDirectoryError = 546,
    kTextFolderDoesNotExist = 547,
    kTextUnableToChangeDrive = 548,
    kTextDriveError = 550,
    kTextInProgress = 551,
    kTextBusy = 552,
    kTextReading = 553,
    kTextRetryCount = 554,
    kTextClosedByHost = 555,
    kTextHostDisconnect = 556,
    kTextHostError = 557,
    kTextSocketError = 558,
    kTextCopyFileError = 559,
    kTextFileError = 560,
    // The file error texts run from 561 to 567, but "Disk full" has number 617, so a test on this
    // range would miss it.
    kTextErrFileNotFound = 561,
    kTextErrPathNotFound = 562,
    kTextErrTooManyOpen = 563,
    kTextErrAccessDenied = 564,
    kTextErrFileExists = 565,
    kTextErrInvalidFile = 566,
    kTextErrCorruptFile = 567,
    kTextConnectedTo = 570,
    kTextNoConnectionStatus = 571,
    kTextLogonRejected = 601,
    kTextFileExistsOverwrite = 610,
    kTextOverwriteFile = 611,
    kTextNoChangeDuringTransfer = 612,
    // Differs from number 546 only in the capital letter of "Error"; the two are translated
    // separately.
    kTextChangeDirectoryErrorLower = 613,
    kTextUnableToCreateFolder = 614,
    kTextMakeDirectoryError = 615,
    kTextSettingsChanged = 616,
    kTextErrDiskFull = 617,
    kTextSideHost = 5100,
    kTextSideLocal = 5101,
    // Number 5102 takes two strings, the first before "folder" and the second inside the quotes;
    // its caption 5103 takes only the first. Numbers 5104 and 5105 work the same way for files.
    kTextRemoveFolderQuestion = 5102,
    kTextRemoveFolderCaption = 5103,
    kTextDeleteFileQuestion = 5104,
    kTextDeleteFileCaption = 5105,
    kTextErrorDeleting = 5106,
    kTextDeleteError = 5107,
    kTextTransferQuestion = 5108,
    // Menu texts: "&" marks the letter to press in the menu, and the part after the tab is the
    // shortcut shown beside it. CXferOb::InsertMenuItems adds both.
    kTextMenuFtpDragAndDrop = 4016,
    kTextMenuFtpCommandMode = 4017,
};

// The view points at a string literal, which lives as long as the program, so a view returned by
// SessionTextOf stays valid.
struct SessionText {
    int id;
    std::string_view english;
};

// The size is written out: a row too many fails to compile, but a row too few leaves an entry with
// id 0 and empty text, so change it together with the rows. The order is free, since SessionTextOf
// searches from the front; the first of two rows with the same id would win.
inline constexpr std::array<SessionText, 69> kSessionTexts{{
    {kTextTransferFile, "Transfer File"},
    {kTextFrom, "from"},
    {kTextTo, "to"},
    {kTextErrorCopying, "Error copying \"%s\" %s host"},
    {kTextTransferError, "Transfer error"},
    {kTextFileOfFiles, "File %d of %d (%s) : "},
    {kTextReceived, "received"},
    {kTextSent, "sent"},
    {kTextBytesOfTotal, "%lld of %lld bytes %s"},
    {kTextBytes, "%lld bytes %s"},
    {kTextBytesReceived, "%lld bytes received..."},
    {kTextRenameFile, "Rename %s File"},
    {kTextChangeFolder, "Change Folder"},
    {kTextCreateFolder, "Create Folder"},
    {kTextDisconnectCurrent, "Disconnect current connection?"},
    {kTextDisconnecting, "Disconnecting"},
    {kTextRemoteNotResponding, "Remote not responding; ABORT in %d seconds"},
    {kTextHostFilesSelected, "%d host files selected"},
    {kTextLocalFilesSelected, "%d local files selected"},
    {kTextSelectedBytes, " (%lld bytes)"},
    {kTextNoHostName, "No Host Name specified"},
    {kTextNoUserName, "No User Name specified"},
    {kTextRemoveEntry, "Remove entry \"%s\"?"},
    {kTextRemoveEntryCaption, "Remove entry"},
    {kTextHostPropertiesFor, "Host properties for "},
    {kTextErrorChangingLocal, "Error changing to local dir:\n"},
    {kTextChangeDirectoryError, "Change Directory Error"},
    {kTextFolderDoesNotExist, "Folder does not exist"},
    {kTextUnableToChangeDrive, "Unable to change drive"},
    {kTextDriveError, "Drive error"},
    {kTextInProgress, "Operation in progress.  Please wait."},
    {kTextBusy, "FTP Busy"},
    {kTextReading, "Reading: %d files, %d directories ..."},
    {kTextRetryCount, "  [retry count = %d]"},
    {kTextClosedByHost, "Connection closed by host."},
    {kTextHostDisconnect, "Host Disconnect"},
    {kTextHostError, "Host Error"},
    {kTextSocketError, "Socket Error"},
    {kTextCopyFileError, "Copy File Error"},
    {kTextFileError, "File error %d"},
    {kTextErrFileNotFound, "File not found"},
    {kTextErrPathNotFound, "Path not found"},
    {kTextErrTooManyOpen, "Too many open files"},
    {kTextErrAccessDenied, "Access denied"},
    {kTextErrFileExists, "File already exists"},
    {kTextErrInvalidFile, "Invalid file"},
    {kTextErrCorruptFile, "Corrupt file"},
    {kTextConnectedTo, "Connected to %s"},
    {kTextNoConnectionStatus, "No connection"},
    {kTextLogonRejected,
     "The host rejected your logon request.\nThe text reply received from the host is shown in the window."},
    {kTextFileExistsOverwrite, "File %s exists.  Overwrite?"},
    {kTextOverwriteFile, "Overwrite file"},
    {kTextNoChangeDuringTransfer, "Cannot change directories while a transfer is in progress."},
    {kTextChangeDirectoryErrorLower, "Change Directory error"},
    {kTextUnableToCreateFolder, "Unable to create the new folder."},
    {kTextMakeDirectoryError, "Make Directory error"},
    {kTextMenuFtpDragAndDrop, "FTP &Drag and Drop...\tAlt+D"},
    {kTextMenuFtpCommandMode, "FTP C&ommand Mode..\tAlt+Y"},
    {kTextSettingsChanged, "The settings in %s have changed.\r\n\r\nDo you want to save the changes?"},
    {kTextErrDiskFull, "Disk full"},
    {kTextSideHost, "Host"},
    {kTextSideLocal, "Local"},
    {kTextRemoveFolderQuestion, "Remove %s folder \"%s\"?"},
    {kTextRemoveFolderCaption, "Remove %s Folder"},
    {kTextDeleteFileQuestion, "Delete %s file \"%s\"?"},
    {kTextDeleteFileCaption, "Delete %s file"},
    {kTextErrorDeleting, "Error deleting \"%s\""},
    {kTextDeleteError, "Delete error"},
    {kTextTransferQuestion, "Transfer file \"%s\" %s host?"},
}};

/// The English text of a number.
std::string_view SessionTextOf(int id);
/// A text in a language, as UTF-8: the translation of the installed language module, else English.
std::string SessionText(int id, std::uint16_t language);

/// A text in the user-interface language with its "%s", "%d" and "%lld" filled in order from `args`
/// (already as text, UTF-8).
std::string FormatText(int id, std::initializer_list<std::string> args);
/// The same in a given language (a session's own).
std::string FormatText(int id, std::uint16_t language, std::initializer_list<std::string> args);

}  // namespace keswin::ftp
