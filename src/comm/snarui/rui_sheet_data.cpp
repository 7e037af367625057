/*
 * Holds the English texts of the settings sheet and the function that shows it, so that the method
 * can call the sheet through a pointer without depending on its code.
 */
#include "comm/snarui/rui_sheet_data.h"

namespace keswin::rui {

namespace {
// Null until a runner is set; ShowProperties then returns 2.
RuiPropertiesRunner g_runner = nullptr;

constexpr StringEntry kStrings[] = {
    {strings::kSheetCaption, "Microsoft SNA Server Properties"},
    {strings::kTitle, "Microsoft SNA Server connection"},
    {strings::kConnectionPage, "Connection"},
    {strings::kOptionsPage, "Options"},
    {strings::kLuLabel, "&LU number or pool name:"},
    {strings::kRefresh, "&Refresh"},
    {strings::kAutoConnect, "A&utomatically connect when opening this session"},
};

}  // namespace

std::span<const StringEntry> RuiStringTable() {
    return kStrings;
}

void SetRuiPropertiesRunner(RuiPropertiesRunner runner) {
    g_runner = runner;
}

RuiPropertiesRunner GetRuiPropertiesRunner() {
    return g_runner;
}

}  // namespace keswin::rui
