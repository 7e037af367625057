// The session's menu as each communication method leaves it: the modem and LAT methods give the
// properties command their own text, the APPC method renames the item by its path, the RUI method
// adds nothing. A method that finds no menu answers 1.

#include <gtest/gtest.h>

#include "comm/support/method_session.h"
#include "platform/ui/menu_description.h"
#include "support/temp_home.h"

namespace keswin {
namespace {

using comm::testing::MethodSession;

struct Case {
    const char* module;
    Guid clsid;
    const char* section;
    int result;        ///< UpdateMenu's answer for a session menu
    const char* text;  ///< the properties item's text afterwards
    const char* shortcut;
};

constexpr Case kCases[] = {
    {"Dunmore", MakeGuid("{5465B9F1-1495-11CF-98D9-0000C023620B}"), "Comm-Modem", 0, "Modem &Properties...",
     "Alt+N"},
    {"Sollum", MakeGuid("{EB5A05C0-5BFE-11CF-8DCE-0000C0CB9F0D}"), "Comm-MeridianSuperLat", 0,
     "SuperLAT &Properties...", "Alt+N"},
    {"Ressik", MakeGuid("{D062A081-7C31-11CF-8DCE-0000C0CB9F0D}"), "Comm-PATHWORKSLat", 0,
     "PATHWORKS LAT &Properties...", "Alt+N"},
    {"Quorran", MakeGuid("{00843FF2-5FFE-11D0-8198-080009E6E3C0}"), "Microsoft SNA Server 5250", 0,
     "Microsoft SNA Server &Properties...", "Alt+N"},
    {"Halvard", MakeGuid("{55D21120-FB66-11CF-82C5-0000C079870D}"), "MSSNA Communication Settings", 0,
     "Communication Method Properties", ""},
};

class MethodMenu : public ::testing::TestWithParam<Case> {
protected:
    keswin::testing::TempHome home;
    MessageLoop loop;
};

TEST_P(MethodMenu, ThePropertiesItemCarriesTheMethodsText) {
    const Case& c = GetParam();
    MethodSession session{loop, c.clsid, c.module, c.section};
    ASSERT_TRUE(session.Open(1));
    EXPECT_EQ(session.method->UpdateMenu(nullptr), 1) << "no menu";
    ui::MenuDescription menu{
        ui::MenuItem::Popup("&Connection", {ui::MenuItem::Command(3501, "&Connect"),
                                            ui::MenuItem::Command(3771, "Communication Method Properties")})};
    EXPECT_EQ(session.method->UpdateMenu(&menu), c.result);
    ASSERT_EQ(menu[0].children.size(), 2u) << "the item is renamed, never added twice";
    const ui::MenuItem& item = menu[0].children[1];
    EXPECT_EQ(item.id, 3771u);
    EXPECT_EQ(item.text, QString::fromUtf8(c.text));
    EXPECT_EQ(item.shortcut, QKeySequence(QString::fromUtf8(c.shortcut)));
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, MethodMenu, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.module); });

}  // namespace
}  // namespace keswin
