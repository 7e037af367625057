#include "comm/appc/comm_appc.h"

namespace keswin::appc {

namespace {
AppcPropertiesRunner g_runner = nullptr;

constexpr StringEntry kStrings[] = {
    {529, "Microsoft SNA Server Properties"},
    {554, "Connection|Communication Method Properties"},
    {555, "Microsoft SNA Server &Properties...\tAlt+N"},
    {556, "Microsoft SNA Server connection"},
    {557, "default remote LU"},
    {5119, "msapcenu.hlp"},
    {16100, "Remote LU"},
    {16101, "&Use default"},
    {16102, "&Select alias:"},
    {16103, "Specify &NETID and LU name"},
    {16104, "Local LU Alias"},
    {16105, "Use &default"},
    {16106, "Sp&ecify alias:"},
    {16107, "User"},
    {16108, "User &ID:"},
    {16109, "&Password:"},
    {16110, "A&utomatically connect when opening this session"},
    {16111, "Connection"},
    {16112, "Options"},
};

}  // namespace

std::span<const StringEntry> AppcStringTable() {
    return kStrings;
}

void SetAppcPropertiesRunner(AppcPropertiesRunner runner) {
    g_runner = runner;
}

AppcPropertiesRunner GetAppcPropertiesRunner() {
    return g_runner;
}

}  // namespace keswin::appc
