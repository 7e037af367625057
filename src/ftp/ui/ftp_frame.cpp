/*
 * Hosts an FTP session's view under a menu bar built from the document's menu description, and
 * turns menu clicks into commands. InitialUpdateFrame places both in one holder widget, then
 * RebuildMenu fills the bar and may run again later. A triggered action sends its command number
 * through Route to the view, the document and the frame; before a popup opens, UpdateStates asks
 * the same three how its items should look. `menu_bar_` stays null until the holder exists and so
 * also marks whether the setup was done.
 */
#include "ftp/ui/ftp_frame.h"

#include <QEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_strings.h"
#include "platform/ui/document.h"
#include "platform/ui/menu_description.h"
#include "platform/ui/view.h"

namespace keswin::ftp {

namespace {

constexpr const char* kCommandProperty = "ftpCommand";
constexpr unsigned kFileClose = 57602;
// The second part of the single-document template's window title.
constexpr const char* kTitleSuffix = " - Velkor FTP";

// A menu text with its shortcut after a tab: "&Save\tCtrl+S".
QString MenuText(const QString& text) {
    // For "&Save\tCtrl+S" the tab is at index 5, so left(5) keeps "&Save"; -1 means no tab and the
    // text stays whole.
    const int tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

}  // namespace

CFTPFrame::CFTPFrame(unsigned resource_id, QWidget* parent) : ui::FrameWindow(resource_id, parent) {
    // A window of its own, decorated by the window manager like any other.
    setWindowFlags(Qt::Window);
    setMinimumSize(500, 420);
    resize(760, 600);
}

void CFTPFrame::InitialUpdateFrame() {
    // The setup runs once: later calls find `menu_bar_` set. Without an active view nothing is
    // built, and a later call can still do it.
    if (ui::View* view = GetActiveView(); view && !menu_bar_) {
        // The view goes below the menu bar, in one widget that the frame holds.
        setWidget(nullptr);
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        menu_bar_ = new QMenuBar(holder);
        layout->setMenuBar(menu_bar_);
        layout->addWidget(view);
        setWidget(holder);
        RebuildMenu();
        connect(this, &QWidget::windowTitleChanged, this, [this] { UpdateTitle(); });
        // Covers a title that was set before the connection above existed.
        UpdateTitle();
    }
    ui::FrameWindow::InitialUpdateFrame();
}

void CFTPFrame::changeEvent(QEvent* event) {
    ui::FrameWindow::changeEvent(event);
    // The event comes on losing activation as well as on gaining it; only gaining counts here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (auto* document = dynamic_cast<CFTPDoc*>(GetActiveDocument())) document->OnActivated();
}

void CFTPFrame::UpdateTitle() {
    const QString title = windowTitle();
    // setWindowTitle raises windowTitleChanged and so calls this again; the suffix test ends that
    // second round.
    if (!title.endsWith(QLatin1String(kTitleSuffix))) setWindowTitle(title + QLatin1String(kTitleSuffix));
}

void CFTPFrame::RebuildMenu() {
    if (!menu_bar_) return;
    menu_bar_->clear();
    ui::Document* document = GetActiveDocument();
    const ui::MenuDescription* menu = document ? document->GetDefaultMenu() : nullptr;
    if (!menu) return;
    // A copy, because Help is appended below and the document's own description must not grow with
    // each rebuild.
    ui::MenuDescription items = *menu;
    // Help, which the program's window would otherwise add.
    items.push_back(ui::MenuItem::Popup(
        FtpText(kMenuHelp), {ui::MenuItem::Command(kCmdHelpTopics, CommandMenuText(kCmdHelpTopics))}));
    for (const ui::MenuItem& item : items) {
        if (!item.IsPopup()) continue;
        QMenu* popup = menu_bar_->addMenu(item.text);
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { UpdateStates(popup); });
        for (const ui::MenuItem& child : item.children) AddItem(popup, child);
    }
}

void CFTPFrame::AddItem(QMenu* menu, const ui::MenuItem& item) {
    if (item.IsSeparator()) {
        menu->addSeparator();
        return;
    }
    if (item.IsPopup()) {
        QMenu* sub = menu->addMenu(item.text);
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdateStates(sub); });
        for (const ui::MenuItem& child : item.children) AddItem(sub, child);
        return;
    }
    QAction* action = menu->addAction(MenuText(item.text));
    // UpdateStates finds the command by this property. Separators and submenu entries have none,
    // so it skips them.
    action->setProperty(kCommandProperty, item.id);
    if (!item.shortcut.isEmpty()) {
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // The shortcut works while the menu is closed too.
        addAction(action);
    }
    // Copied by value: `item` belongs to a list that ends with RebuildMenu, while the lambda lives
    // on.
    const unsigned id = item.id;
    connect(action, &QAction::triggered, this, [this, id] { Route(id); });
}

void CFTPFrame::UpdateStates(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        const QVariant id = action->property(kCommandProperty);
        if (!id.isValid()) continue;
        ui::CommandState state;
        ui::RouteUpdateCommand({GetActiveView(), GetActiveDocument(), this}, id.toUInt(), state);
        action->setEnabled(state.enabled);
        // An item once checked stays checkable, so that it can later be shown unchecked.
        action->setCheckable(state.checked || action->isCheckable());
        action->setChecked(state.checked);
        if (state.text) action->setText(MenuText(*state.text));
    }
}

bool CFTPFrame::Route(unsigned id) {
    return ui::RouteCommand({GetActiveView(), GetActiveDocument(), this}, id);
}

bool CFTPFrame::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id != kFileClose) return false;
    state.enabled = true;
    return true;
}

bool CFTPFrame::OnCommand(unsigned id) {
    if (id != kFileClose) return false;
    close();
    // True means the command was handled, even if the close event was refused and the window stays
    // open.
    return true;
}

}  // namespace keswin::ftp
