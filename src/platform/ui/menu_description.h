#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

namespace keswin::ui {

/// One item of a menu as a document describes it: a command (id and text, "&" before the
/// mnemonic, an optional shortcut), a separator, or a submenu.
struct MenuItem {
    unsigned id = 0;  ///< 0 with no children: a separator
    QString text;
    QKeySequence shortcut;
    std::vector<MenuItem> children;
    /// What the command does, shown in the program's status line while the item is highlighted.
    QString prompt;

    static MenuItem Command(unsigned id, QString text, QKeySequence shortcut = {}) {
        return MenuItem{id, std::move(text), std::move(shortcut), {}, {}};
    }
    static MenuItem Separator() { return MenuItem{}; }
    static MenuItem Popup(QString text, std::vector<MenuItem> children) {
        return MenuItem{0, std::move(text), {}, std::move(children), {}};
    }
    bool IsSeparator() const { return id == 0 && children.empty(); }
    bool IsPopup() const { return !children.empty(); }
};

/// A menu bar: its top-level popups in order.
using MenuDescription = std::vector<MenuItem>;

class Document;

/// Tells the program that a document's menu changed (the program shows the active document's
/// menu). The program installs the hook; without one nothing happens.
void SetMenuChangedHook(void (*hook)(Document* document));
void NotifyMenuChanged(Document* document);

}  // namespace keswin::ui
