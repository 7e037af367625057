#include "transfer/orlisk/orlisk_strings.h"

namespace keswin::orlisk {
namespace {

constexpr StringEntry kStrings[] = {
    {text::kStatusTitle, "IND$FILE Transfer Status"},
    {text::kPropertiesMenu, "IND$FILE &Properties..."},
    {text::kSendMenu, "&Send Files using IND$FILE...\tAlt+S"},
    {text::kReceiveMenu, "&Receive Files using IND$FILE...\tAlt+G"},
    {text::kSendTitle, "IND$FILE Send"},
    {text::kReceiveTitle, "IND$FILE Receive"},
    {text::kTso, "MVS/TSO"},
    {text::kCics, "MVS/CICS"},
    {text::kCms, "VM/CMS"},
    {text::kAscii, "ASCII"},
    {text::kBinary, "Binary"},
    {text::kRecordDefault, "Default"},
    {text::kRecordFixed, "Fixed"},
    {text::kRecordVariable, "Variable"},
    {text::kRecordUndefined, "Undefined"},
    {text::kUnitNone, "None"},
    {text::kUnitCylinders, "Cylinders"},
    {text::kUnitTracks, "Tracks"},
    {text::kUnitBlocks, "Blocks"},
    {text::kAnsi, "ANSI"},
    {text::kReceiveOptions, "Receive options"},
    {text::kSendOptions, "Send options"},
    {text::kTooManyRetries, "Too many retries, file transfer stopped."},
    {text::kTransferErrorCaption, "IND$FILE Transfer Error"},
    {text::kUseLocalFileName, "-Use local file name-"},
    {text::kSendPrompt,
     "Make sure the session is at the host command prompt, then choose the files to send and the host "
     "file name."},
    {text::kReceivePrompt,
     "Make sure the session is at the host command prompt, then give the host file and where it goes."},
    {text::kMustGiveHostName, "Must provide a host filename."},
    {text::kNameTooLong, "The file name is too long:\n%s"},
    {text::kNameNotUsable,
     "The host file name made from this file name cannot be used in a host command:\n%s\nGive the host file "
     "name yourself."},
    {text::kPropertiesCaption, "IND$FILE Properties"},
    {text::kTsoCaption, "TSO Properties"},
    {text::kHostEnvironmentLabel, "&Host environment:"},
    {text::kRecordFormatLabel, "&Record format:"},
    {text::kLrecLabel, "&Logical record length:"},
    {text::kFileFormatLabel, "&File format:"},
    {text::kEnableCrlf, "&Enable CR/LF handling"},
    {text::kOverwrite, "&Overwrite existing files without prompting"},
    {text::kPacketSizeLabel, "Pac&ket size:"},
    {text::kStartupLabel, "Start-&up time-out:"},
    {text::kResponseLabel, "Res&ponse time-out:"},
    {text::kConsecutiveLabel, "&Consecutive retries:"},
    {text::kMaxRetriesLabel, "&Maximum number of retries:"},
    {text::kAdditionalLabel, "Additional &IND$FILE commands:"},
    {text::kShowCommand, "Sho&w host command on transfer dialog"},
    {text::kTsoButton, "&TSO Properties..."},
    {text::kBlockSizeLabel, "&Block size:"},
    {text::kUnitsLabel, "&Allocation units:"},
    {text::kPrimaryLabel, "&Primary quantity:"},
    {text::kSecondaryLabel, "&Secondary quantity:"},
    {text::kAverageBlockLabel, "A&verage block size:"},
    {text::kHostFileGroup, "Host file"},
    {text::kHostNameLabel, "&Host file name:"},
    {text::kPasswordLabel, "Pa&ssword:"},
    {text::kHostCommandLabel, "Host command:"},
    {text::kKilobytes, "K bytes"},
    {text::kSeconds, "seconds"},
    {text::kBytes, "bytes"},
    {text::kValueRange, "Enter a number from %d to %d."},
    {kOrliskHelpFile, "orlisk.hlp"},
};

}  // namespace

std::span<const StringEntry> OrliskStringTable() {
    return kStrings;
}

}  // namespace keswin::orlisk
