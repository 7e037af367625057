/*
 * Keeps a registry of menu builders and edits the menu trees they produce. A builder is registered
 * under a resource key and an id; `LoadLocalizedMenu` looks it up and runs it, and `BuildMenu` is
 * there to turn flat rows into a tree. The editing functions change a tree in place, finding an
 * item by its command id or by a path of plain texts. One mutex guards the registry and nothing
 * else, so a caller that edits a menu must keep other threads off that menu itself.
 */
#include "utility/ui/menu_resources.h"

#include <QStringList>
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
// Created on first use, so a registration made during static initialisation finds a constructed
// map. The reference is unguarded: hold `g_menus_mutex` for as long as it is used.
std::map<MenuKey, MenuBuilder>& Menus() {
    static std::map<MenuKey, MenuBuilder> menus;
    return menus;
}

// Separator, A, separator, separator, B, separator becomes A, separator, B. A list of separators
// alone becomes empty.
void TidySeparators(ui::MenuDescription& items) {
    ui::MenuDescription tidy;
    for (auto& item : items) {
        if (item.IsSeparator() && (tidy.empty() || tidy.back().IsSeparator())) continue;
        tidy.push_back(std::move(item));
    }
    while (!tidy.empty() && tidy.back().IsSeparator()) tidy.pop_back();
    items = std::move(tidy);
}

// The text and shortcut of an item given as "text\tshortcut".
void SetItemText(ui::MenuItem& item, std::string_view text) {
    // "&Properties...\tAlt+N" gives the text "&Properties..." and the shortcut Alt+N. A text
    // without a tab also clears a shortcut that the item had.
    const QString full = FromCp1252(text);
    const qsizetype tab = full.indexOf(QLatin1Char('\t'));
    item.text = tab < 0 ? full : full.left(tab);
    item.shortcut = tab < 0 ? QKeySequence() : QKeySequence(full.mid(tab + 1).trimmed());
}

ui::MenuItem* FindCommand(ui::MenuDescription& items, unsigned id) {
    for (auto& item : items) {
        if (item.IsPopup()) {
            if (ui::MenuItem* found = FindCommand(item.children, id)) return found;
        } else if (!item.IsSeparator() && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// The popup holding the command whose id is nearest to `id`, or null when there are no commands.
ui::MenuItem* NearestPopup(ui::MenuDescription& items, unsigned id, unsigned& best_distance) {
    ui::MenuItem* best = nullptr;
    for (auto& item : items) {
        if (!item.IsPopup()) continue;
        for (const auto& child : item.children) {
            if (child.IsPopup() || child.IsSeparator()) continue;
            // The smaller id is taken from the larger, because an unsigned difference below zero
            // would wrap to a huge distance.
            const unsigned distance = child.id > id ? child.id - id : id - child.id;
            // Strictly nearer, so the first popup wins a tie: for id 105, a popup with 100 keeps
            // its place against a later one with 110. Commands lying directly in `items` are not
            // measured, having no popup at this level.
            if (distance < best_distance) {
                best_distance = distance;
                best = &item;
            }
        }
        // The recursion shares `best_distance` and returns a popup only if it beat that distance,
        // so a non-null result may replace `best` unchecked.
        if (ui::MenuItem* inner = NearestPopup(item.children, id, best_distance)) best = inner;
    }
    return best;
}

// Both sides of a path comparison go through this: "&Properties...\tAlt+N" becomes "Properties".
// The last trim removes the blank that "Save as ..." leaves once its dots are gone.
QString Plain(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const qsizetype tab = plain.indexOf(QLatin1Char('\t'));
    if (tab >= 0) plain.truncate(tab);
    // An item that opens a dialog ends in "..."; a path names it without.
    plain = plain.trimmed();
    while (plain.endsWith(QLatin1Char('.'))) plain.chop(1);
    return plain.trimmed();
}

}  // namespace

ui::MenuDescription BuildMenu(std::span<const MenuTemplateItem> rows, std::string_view resource_key,
                              LanguageId language) {
    ui::MenuDescription top;
    std::vector<ui::MenuItem> open;  // the popups being filled, innermost last
    // The target is chosen anew at each call, so an item lands in whichever popup is innermost at
    // that moment.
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
                    // The popup must leave `open` before `add` runs; otherwise it would itself be
                    // the innermost one and be added to its own children. An `End` with nothing
                    // open is ignored.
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
    // Popups that the rows never closed are closed here, innermost first, so their items still
    // reach the menu.
    while (!open.empty()) {
        ui::MenuItem popup = std::move(open.back());
        open.pop_back();
        add(std::move(popup));
    }
    return top;
}

void RegisterMenuResource(std::string_view resource_key, unsigned id, MenuBuilder build) {
    std::lock_guard lock(g_menus_mutex);
    // A second registration of the same key and id replaces the first builder.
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
        // The builder is copied and run after the lock is released, since the mutex is not
        // recursive and a builder that registered or loaded a menu would block on it.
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
    // The recursive call stands left of `||`, so every popup is searched even after a hit. Inner
    // levels finish first, which lets a popup whose only child popup was emptied go as well.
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

bool InsertLocalMenuItem(ui::MenuDescription* menu, unsigned command_id, std::string_view text) {
    if (!menu || command_id == 0) return false;
    if (ui::MenuItem* item = FindCommand(*menu, command_id)) {
        SetItemText(*item, text);
        return true;
    }
    ui::MenuItem item = ui::MenuItem::Command(command_id, {});
    SetItemText(item, text);
    unsigned distance = ~0u;
    if (ui::MenuItem* popup = NearestPopup(*menu, command_id, distance)) {
        popup->children.push_back(std::move(item));
    } else {
        // The new popup takes the command's own text as its title, so it is made before `item` is
        // moved into it.
        menu->push_back(ui::MenuItem::Popup(item.text, {}));
        menu->back().children.push_back(std::move(item));
    }
    return true;
}

bool SetMenuItemByPath(ui::MenuDescription* menu, std::string_view path, std::string_view text) {
    if (!menu) return false;
    const QStringList parts = FromCp1252(path).split(QLatin1Char('|'));
    ui::MenuDescription* level = menu;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString wanted = Plain(parts[i]);
        ui::MenuItem* found = nullptr;
        // The first item with the wanted text decides; a later one with the same text is not tried
        // if this one proves to be of the wrong kind.
        for (auto& item : *level)
            if (!item.IsSeparator() && Plain(item.text).compare(wanted, Qt::CaseInsensitive) == 0) {
                found = &item;
                break;
            }
        if (!found) return false;
        if (i + 1 == parts.size()) {
            if (found->IsPopup()) return false;
            SetItemText(*found, text);
            return true;
        }
        if (!found->IsPopup()) return false;
        level = &found->children;
    }
    return false;
}

}  // namespace keswin
