#include <gtest/gtest.h>

#include <array>

#include "utility/string_tables.h"
#include "utility/ui/menu_resources.h"

namespace keswin {
namespace {

constexpr std::string_view kKey = "Personality\\MenuTrial";
constexpr std::array<StringEntry, 5> kTexts{{
    {10, "&File"},
    {11, "&Save"},
    {12, "Save &As..."},
    {13, "&Edit"},
    {14, "&Copy"},
}};

using Kind = MenuTemplateItem::Kind;
constexpr std::array<MenuTemplateItem, 8> kMenu{{
    {Kind::Popup, 0, 10},
    {Kind::Command, 57603, 11, "Ctrl+S"},
    {Kind::Separator},
    {Kind::Command, 57604, 12},
    {Kind::End},
    {Kind::Popup, 0, 13},
    {Kind::Command, 57634, 14},
    {Kind::End},
}};

class MenuResources : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStringTable(kKey, kTexts);
        RegisterMenuResource(kKey, 338, [this](LanguageId language) {
            languages_.push_back(language);
            return BuildMenu(kMenu, kKey, language);
        });
    }
    void TearDown() override {
        UnregisterMenuResource(kKey, 338);
        UnregisterStringTable(kKey, kTexts);
    }
    std::vector<LanguageId> languages_;
};

TEST_F(MenuResources, LoadsByIdAndKeyWithoutRegardToCaseInTheLanguage) {
    CMenuMulti menu;
    ASSERT_TRUE(LoadLocalizedMenu(menu, 338, "PERSONALITY\\menutrial", kLanguageGerman));
    EXPECT_EQ(languages_, std::vector<LanguageId>{kLanguageGerman});
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    EXPECT_EQ(menu.GetMenuString(0), "&File");
    EXPECT_EQ(menu.GetMenuString(1), "&Edit");
    EXPECT_TRUE(menu.GetMenuString(2).isEmpty());
    const auto& file = menu.Items()[0].children;
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0].id, 57603u);
    EXPECT_EQ(file[0].shortcut, QKeySequence("Ctrl+S"));
    EXPECT_TRUE(file[1].IsSeparator());
}

TEST_F(MenuResources, AMissingMenuLeavesTheLoadedOneAlone) {
    CMenuMulti menu;
    ASSERT_TRUE(LoadLocalizedMenu(menu, 338, kKey, kLanguageEnglish));
    EXPECT_FALSE(LoadLocalizedMenu(menu, 339, kKey, kLanguageEnglish));
    EXPECT_FALSE(LoadLocalizedMenu(menu, 338, "Personality\\Other", kLanguageEnglish));
    EXPECT_EQ(menu.GetMenuItemCount(), 2);
    CMenuMulti empty;
    EXPECT_FALSE(LoadMenu(empty, 338));
    EXPECT_FALSE(empty.IsLoaded());
}

TEST_F(MenuResources, RemovingACommandTidiesItsSeparatorsAndEmptyPopups) {
    CMenuMulti menu;
    ASSERT_TRUE(LoadLocalizedMenu(menu, 338, kKey, kLanguageEnglish));
    EXPECT_TRUE(RemoveMenuCommand(menu, 57604));
    ASSERT_EQ(menu.Items()[0].children.size(), 1u);  // the separator before it went too
    EXPECT_EQ(menu.Items()[0].children[0].id, 57603u);
    EXPECT_TRUE(RemoveMenuCommand(menu, 57634));
    EXPECT_EQ(menu.GetMenuItemCount(), 1);  // Edit had nothing else
    EXPECT_FALSE(RemoveMenuCommand(menu, 57634));
    const ui::MenuDescription detached = menu.Detach();
    EXPECT_EQ(detached.size(), 1u);
    EXPECT_FALSE(menu.IsLoaded());
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

ui::MenuDescription TransferMenu() {
    using ui::MenuItem;
    return {MenuItem::Popup("&Connection", {MenuItem::Command(3501, "&Connect"),
                                            MenuItem::Command(3771, "Communication Method &Properties")}),
            MenuItem::Popup("&Transfer", {MenuItem::Command(1101, "&Send File..."),
                                          MenuItem::Command(1104, "Transfer &Properties...")})};
}

TEST(MenuEdits, MethodsRenameTheirCommandsAndAddNewOnesBesideTheirKind) {
    ui::MenuDescription menu = TransferMenu();
    ASSERT_TRUE(InsertLocalMenuItem(&menu, 1101, "&Send Files using Kermit...\tAlt+S"));
    EXPECT_EQ(menu[1].children[0].text, "&Send Files using Kermit...");
    EXPECT_EQ(menu[1].children[0].shortcut, QKeySequence("Alt+S"));
    ASSERT_TRUE(InsertLocalMenuItem(&menu, 1106, "&Receive Files using Kermit...\tAlt+G"));
    ASSERT_EQ(menu[1].children.size(), 3u);  // beside 1101 and 1104, not in Connection
    EXPECT_EQ(menu[1].children[2].id, 1106u);
    ASSERT_TRUE(InsertLocalMenuItem(&menu, 3772, "Caf\xE9"));  // code page 1252
    EXPECT_EQ(menu[0].children.back().text, QString::fromUtf8("Caf\u00E9"));
    EXPECT_FALSE(InsertLocalMenuItem(nullptr, 1101, "x"));
    EXPECT_FALSE(InsertLocalMenuItem(&menu, 0, "x"));
    ui::MenuDescription bare;
    ASSERT_TRUE(InsertLocalMenuItem(&bare, 5, "&Only"));
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].children[0].id, 5u);
}

TEST(MenuEdits, ItemsAreFoundByTheirPathWithoutMnemonicsOrCase) {
    ui::MenuDescription menu = TransferMenu();
    ASSERT_TRUE(SetMenuItemByPath(&menu, "connection|COMMUNICATION METHOD PROPERTIES",
                                  "Microsoft SNA Server &Properties...\tAlt+N"));
    EXPECT_EQ(menu[0].children[1].text, "Microsoft SNA Server &Properties...");
    EXPECT_EQ(menu[0].children[1].id, 3771u);
    EXPECT_FALSE(SetMenuItemByPath(&menu, "Connection|Nothing", "x"));
    EXPECT_FALSE(SetMenuItemByPath(&menu, "Connection", "x"));  // a popup is no item
    EXPECT_FALSE(SetMenuItemByPath(&menu, "Connection|Connect|Deeper", "x"));
    EXPECT_TRUE(RemoveMenuItem(&menu, 1104));
    EXPECT_FALSE(RemoveMenuItem(nullptr, 1104));
}

}  // namespace
}  // namespace keswin
