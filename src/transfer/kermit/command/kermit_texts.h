/*
 * Numbers the display strings of the Kermit module and pairs those numbers with their English
 * wording in one compile-time table. The enum gives names to the numbers, and the table uses those
 * names as keys, so a new string needs both an enumerator and an entry. The table's fixed size of
 * 38 has to grow with it: one entry too many fails to compile, while a size set too high leaves
 * empty entries at the end.
 */
#pragma once

#include <array>

#include "utility/string_tables.h"

namespace keswin::kermit {

/// The resource key under which the Kermit module's texts are registered.
inline constexpr const char* kKermitResourceKey = "TransferMethod\\Kermit";

/// Numbers of the Kermit module's texts.
enum KermitText : unsigned {
    kTextOneByte = 2100,
    kTextTwoByte = 2101,
    kTextThreeByteCrc = 2102,
    // The leading space here and in kTextBytes lets the text follow another text or a number
    // directly.
    kTextShort = 2103,
    kTextBytes = 2104,
    // The counts of sent and received files have a singular and a plural form. Each holds one %d,
    // so the caller picks the form by the count and passes exactly one int.
    kTextFileSent = 2108,
    kTextFileReceived = 2109,
    kTextFilesSent = 2110,
    kTextFilesReceived = 2111,
    kTextTransferAborted = 2115,
    kTextProtocolError = 2116,
    kTextWriteError = 2117,
    kTextTransferError = 2119,
    kTextPropertiesMenu = 2005,
    // In the menu texts & marks the mnemonic letter. The part after the tab is only the shortcut
    // shown to the user; changing it does not change which key works.
    kTextSendMenu = 2010,
    kTextReceiveMenu = 2011,
    kTextCommandModeMenu = 2012,
    kTextUnknownCommand = 2020,
    kTextInvalidArguments = 2021,
    kTextCannotChangeFolder = 2022,
    kTextNoFilesFound = 2023,
    // Ends in a colon and a space, so that a message can be appended directly.
    kTextHostError = 2024,
    kTextSendTitle = 2026,
    kTextReceiveTitle = 2027,
    kTextSendProgressTitle = 2028,
    kTextReceiveProgressTitle = 2029,
    kTextCommandsSupported = 2202,
    kTextBadArgument = 2203,
    kTextNeedArguments = 2204,
    kTextTransferStarted = 2205,
    kTextTransferInProgress = 2206,
    kTextNoTransferInProgress = 2207,
    kTextAborting = 2208,
    kTextExitingServerMode = 2209,
    // Holds one %s to be filled in, while kTextNotConverted takes no argument.
    kTextConverted = 12201,
    kTextNotConverted = 12202,
};

/// The English texts of the Kermit module.
inline constexpr std::array<StringEntry, 38> kKermitTexts{{
    {kTextOneByte, "1-byte"},
    {kTextTwoByte, "2-byte"},
    {kTextThreeByteCrc, "3-byte CRC"},
    {kTextShort, " (short)"},
    {kTextBytes, " bytes"},
    {kTextFileSent, "%d file sent."},
    {kTextFileReceived, "%d file received."},
    {kTextFilesSent, "%d files sent."},
    {kTextFilesReceived, "%d files received."},
    {kTextTransferAborted, "File transfer aborted."},
    {kTextProtocolError, "File transfer protocol error."},
    {kTextWriteError, "File write error."},
    {kTextTransferError, "File transfer error."},
    {kTextPropertiesMenu, "Kermit &Properties..."},
    {kTextSendMenu, "&Send Files using Kermit...\tAlt+S"},
    {kTextReceiveMenu, "&Receive Files using Kermit...\tAlt+G"},
    {kTextCommandModeMenu, "Kermit Command Mo&de...\tAlt+Y"},
    {kTextUnknownCommand, "Error: Unknown command."},
    {kTextInvalidArguments, "Error: Invalid number of arguments."},
    {kTextCannotChangeFolder, "Error: Unable to change directory."},
    {kTextNoFilesFound, "No files found."},
    {kTextHostError, "Host error: "},
    {kTextSendTitle, "Kermit Send"},
    {kTextReceiveTitle, "Kermit Receive"},
    {kTextSendProgressTitle, "Kermit Send"},
    {kTextReceiveProgressTitle, "Kermit Receive"},
    {kTextCommandsSupported, "Kermit commands supported:"},
    {kTextBadArgument, "Bad argument."},
    {kTextNeedArguments, "Need arguments."},
    {kTextTransferStarted, "Transfer started..."},
    {kTextTransferInProgress, "File transfer in progress."},
    {kTextNoTransferInProgress, "No file transfer in progress."},
    {kTextAborting, "Aborting file transfer..."},
    {kTextExitingServerMode, "Exiting server mode..."},
    {kTextConverted, "Characters will be converted from %s characters to host characters."},
    {kTextNotConverted, "Characters will not be converted."},
    {301, "Kermit Command Mode"},
    {1, "Kermit Properties"},
}};

}  // namespace keswin::kermit
