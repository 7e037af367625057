/*
 * Holds the English texts of the Telnet method in one constant table and hands it out as a span.
 * The numbers are the ones callers look texts up by, so a text added here needs a matching
 * constant in the header if code is to name it. The entries run in ascending order of number.
 */
#include "comm/telnet/telnet_strings.h"

namespace keswin::telnet {

namespace {

// Entries 557 to 565 carry plain numbers because the header has no constants for them. A "%s"
// marks where a name is put in, and "&" marks the access key of a control.
constexpr StringEntry kStrings[] = {
    {strings::kHostPage, "Host"},
    {strings::kOptionsPage, "Options"},
    {strings::kSheetCaption, "Telnet Properties"},
    {strings::kTitle, "Telnet connection"},
    {strings::kPropertiesMenu, "Telnet &Properties...\tAlt+N"},
    {strings::kFieldEmpty, "Field cannot be empty."},
    {557, "%s is a terminal not a printer."},
    {558, "%s already in use."},
    {559, "Either %s is not a terminal or ASSOCIATE device is not a printer."},
    {560, "%s is an unknown device name for the server."},
    {561, "%s device type is not supported by the server."},
    {562, "%s is mismatched to the device type specified."},
    {563, "An unknown connection error occurred."},
    {564, "Connection Failure"},
    {565, "The connection to the TN3270 host failed for the following reason:"},
    {strings::kHelpFile, "telenu.hlp"},
    {strings::kHostLabel, "&Host name or Internet address:"},
    {strings::kDeleteButton, "&Delete"},
    {strings::kPortLabel, "&Port number:"},
    {strings::kBreakGroup, "Break handling"},
    {strings::kSendBreak, "Send b&reak"},
    {strings::kSendInterrupt, "Send &interrupt"},
    {strings::kCharModeGroup, "Character mode"},
    {strings::kAscii, "A&SCII"},
    {strings::kBinary, "&Binary"},
    {strings::kAutoConnect, "A&utomatically connect when opening this session"},
    {strings::kLuNameLabel, "&LU Name:"},
    {strings::kAttempt3270E, "Attempt to Connect as &Extended Telnet"},
    {strings::kAutoReconnect, "Re&connect when disconnected by host"},
    {strings::kOk, "OK"},
    {strings::kCancel, "Cancel"},
};

}  // namespace

std::span<const StringEntry> TelnetStringTable() {
    // The table has static storage, so the span stays valid for the whole run.
    return kStrings;
}

}  // namespace keswin::telnet
