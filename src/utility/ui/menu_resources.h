#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/ui/menu_description.h"
#include "utility/languages.h"
#include "utility/ui/menu_multi.h"

namespace keswin {

namespace ui {
class Document;
}

/// One row of a menu written as data: a popup opens a level (closed by `End`), a command carries its
/// id, the string id of its text and an optional shortcut ("Ctrl+S").
struct MenuTemplateItem {
    enum class Kind { Popup, End, Command, Separator };
    Kind kind;
    unsigned id = 0;
    unsigned text_id = 0;
    const char* shortcut = nullptr;
};

/// Builds a menu from rows, with the texts of a resource key in a language.
ui::MenuDescription BuildMenu(std::span<const MenuTemplateItem> rows, std::string_view resource_key,
                              LanguageId language);

/// Makes a menu of a module loadable by its id under its resource key: `build` makes it in a
/// language. A module registers its menus at load and unregisters them at unload; the program
/// registers its own under the empty key.
using MenuBuilder = std::function<ui::MenuDescription(LanguageId language)>;
void RegisterMenuResource(std::string_view resource_key, unsigned id, MenuBuilder build);
void UnregisterMenuResource(std::string_view resource_key, unsigned id);

/// Loads menu `id` of a resource key in a language into `menu`; false (the menu unchanged) when
/// there is none.
bool LoadLocalizedMenu(CMenuMulti& menu, unsigned id, std::string_view resource_key, LanguageId language);
/// Loads one of the program's own menus in the user-interface language.
bool LoadMenu(CMenuMulti& menu, unsigned id);

/// Removes every item with this command id, at any depth, with the separators that it leaves
/// doubled or at an edge; false when there was none.
bool RemoveMenuCommand(ui::MenuDescription& menu, unsigned command_id);
bool RemoveMenuCommand(CMenuMulti& menu, unsigned command_id);

/// Puts a command with a text of code page 1252 bytes into a menu: "&Properties...\tAlt+N" (the
/// part after a tab is the shortcut). An item with that id takes the text; else the item joins the
/// popup that holds the command nearest in number (commands of a kind are numbered together), or a
/// new last popup of a menu without commands. False for no menu or a command id of 0.
bool InsertLocalMenuItem(ui::MenuDescription* menu, unsigned command_id, std::string_view text);
/// Gives a new text (as above) to the item at a path of popup texts ending in the item's text,
/// "Connection|Communication Method Properties", compared without '&', a closing "..." and case;
/// false when the path leads nowhere.
bool SetMenuItemByPath(ui::MenuDescription* menu, std::string_view path, std::string_view text);
/// `RemoveMenuCommand` under the name the communication and transfer modules use.
inline bool RemoveMenuItem(ui::MenuDescription* menu, unsigned command_id) {
    return menu && RemoveMenuCommand(*menu, command_id);
}

}  // namespace keswin
