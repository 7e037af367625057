#include "utility/ui/menu_resources.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "platform/text.h"
#include "utility/ui/loc_text.h"

namespace keswin {

namespace {

struct MenuKey {
    std::string resource_key;  // upper case: keys are found without regard to case
    unsigned id;
    auto operator<=>(const MenuKey&) const = default;
};

std::mutex g_menus_mutex;
std::map<MenuKey, MenuBuilder>& Menus() {
    static std::map<MenuKey, MenuBuilder> menus;
    return menus;
}

void TidySeparators(ui::MenuDescription& items) {
    ui::MenuDescription tidy;
    for (auto& item : items) {
        if (item.IsSeparator() && (tidy.empty() || tidy.back().IsSeparator())) continue;
        tidy.push_back(std::move(item));
    }
    while (!tidy.empty() && tidy.back().IsSeparator()) tidy.pop_back();
    items = std::move(tidy);
}

}  // namespace

ui::MenuDescription BuildMenu(std::span<const MenuTemplateItem> rows, std::string_view resource_key,
                              LanguageId language) {
    ui::MenuDescription top;
    std::vector<ui::MenuItem> open;  // the popups being filled, innermost last
    const auto add = [&](ui::MenuItem item) {
        (open.empty() ? top : open.back().children).push_back(std::move(item));
    };
    for (const MenuTemplateItem& row : rows) {
        using Kind = MenuTemplateItem::Kind;
        switch (row.kind) {
            case Kind::Popup:
                open.push_back(ui::MenuItem::Popup(LocText(row.text_id, resource_key, language), {}));
                break;
            case Kind::End:
                if (!open.empty()) {
                    ui::MenuItem popup = std::move(open.back());
                    open.pop_back();
                    add(std::move(popup));
                }
                break;
            case Kind::Command:
                add(ui::MenuItem::Command(
                    row.id, LocText(row.text_id, resource_key, language),
                    row.shortcut ? QKeySequence(QString::fromLatin1(row.shortcut)) : QKeySequence()));
                break;
            case Kind::Separator:
                add(ui::MenuItem::Separator());
                break;
        }
    }
    while (!open.empty()) {
        ui::MenuItem popup = std::move(open.back());
        open.pop_back();
        add(std::move(popup));
    }
    return top;
}

void RegisterMenuResource(std::string_view resource_key, unsigned id, MenuBuilder build) {
    std::lock_guard lock(g_menus_mutex);
    Menus()[MenuKey{text::ToUpper(resource_key), id}] = std::move(build);
}

void UnregisterMenuResource(std::string_view resource_key, unsigned id) {
    std::lock_guard lock(g_menus_mutex);
    Menus().erase(MenuKey{text::ToUpper(resource_key), id});
}

bool LoadLocalizedMenu(CMenuMulti& menu, unsigned id, std::string_view resource_key, LanguageId language) {
    MenuBuilder build;
    {
        std::lock_guard lock(g_menus_mutex);
        const auto found = Menus().find(MenuKey{text::ToUpper(resource_key), id});
        if (found == Menus().end()) return false;
        build = found->second;
    }
    menu.Attach(build(language));
    return true;
}

bool LoadMenu(CMenuMulti& menu, unsigned id) {
    return LoadLocalizedMenu(menu, id, {}, GetUILanguage());
}

bool RemoveMenuCommand(ui::MenuDescription& menu, unsigned command_id) {
    bool removed = false;
    const auto before = menu.size();
    std::erase_if(menu, [command_id](const ui::MenuItem& item) {
        return !item.IsPopup() && !item.IsSeparator() && item.id == command_id;
    });
    removed = menu.size() != before;
    for (auto& item : menu)
        if (item.IsPopup()) removed = RemoveMenuCommand(item.children, command_id) || removed;
    // A popup left empty would no longer be a popup; it goes too.
    std::erase_if(menu, [](const ui::MenuItem& item) {
        return item.id == 0 && item.children.empty() && !item.text.isEmpty();
    });
    if (removed) TidySeparators(menu);
    return removed;
}

bool RemoveMenuCommand(CMenuMulti& menu, unsigned command_id) {
    return menu.IsLoaded() && RemoveMenuCommand(menu.Items(), command_id);
}

void RedrawHostMenu(ui::Document* document) {
    ui::NotifyMenuChanged(document);
}

}  // namespace keswin
