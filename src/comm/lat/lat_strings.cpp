#include "comm/lat/lat_strings.h"

#include <array>

namespace keswin::lat {

namespace {

// The texts that both modules show.
#define KESWIN_LAT_SHARED_STRINGS                                                                            \
    {strings::kConnect, "Connect"},                                                                          \
        {strings::kTooManySessions, "You have exceeded the maximum number of LAT sessions."},                \
        {strings::kPasswordFor, "&Service password for  \""},                                                \
        {strings::kIncorrectPassword, "Incorrect password. Connection failed."},                             \
        {strings::kServicesPage, "Services"}, {strings::kOptionsPage, "Options"},                            \
        {strings::kServicesLabel, "&LAT services:"}, {strings::kRefresh, "&Refresh Services"},               \
        {strings::kPasswordLabel, "&Service password:"}, {strings::kSavePassword, "&Save service password"}, \
        {strings::kAutoConnect, "A&utomatically connect when opening this session"},                         \
        {strings::kPasswordCaption, "LAT Connection"}, {strings::kOk, "OK"}, {                               \
        strings::kCancel, "Cancel"                                                                           \
    }

constexpr auto kPlat = std::to_array<StringEntry>({
    {strings::kPlatMenu, "PATHWORKS LAT &Properties...\tAlt+N"},
    {strings::kPlatTitle, "PATHWORKS LAT Connection"},
    {strings::kPlatCaption, "PATHWORKS LAT Properties"},
    {strings::kWindows95Only, "PATHWORKS LAT protocol only runs on Windows 95."},
    {strings::kInstallCheckFailed, "PATHWORKS LAT install check failed."},
    {strings::kSelectFailed, "Select failed: error number =  %1."},
    {strings::kCannotAllocate, "Can not allocate a socket: error number  = %1."},
    {strings::kSearchError, "LAT_SEARCH error: error number =%1."},
    {strings::kPlatHelpFile, "pthenu.hlp"},
    KESWIN_LAT_SHARED_STRINGS,
});

constexpr auto kSlat = std::to_array<StringEntry>({
    {strings::kSlatMenu, "SuperLAT &Properties...\tAlt+N"},
    {strings::kSlatTitle, "SuperLAT connection"},
    {strings::kSlatNotLoaded,
     "SuperLAT protocol not loaded. This is a protocol which can be purchased separately from Varnel."},
    {strings::kSlatCaption, "SuperLAT Properties"},
    {strings::kSlatHelpFile, "slatenu.hlp"},
    KESWIN_LAT_SHARED_STRINGS,
});

#undef KESWIN_LAT_SHARED_STRINGS

}  // namespace

std::span<const StringEntry> PlatStringTable() {
    return kPlat;
}

std::span<const StringEntry> SlatStringTable() {
    return kSlat;
}

}  // namespace keswin::lat
