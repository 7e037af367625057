/*
 * Shows the main window, which holds sessions as MDI children, and looks after sessions that have
 * windows of their own. Documents are opened through the catalogue's templates, which hand each
 * new frame back to this window to be placed and watched. The menu bar is rebuilt whenever another
 * session comes to the front or the session in front changes its menu. A menu action carries only
 * a command number, which is routed over the active view, document and frame to this window.
 * Closing asks each session first, and the destruction of a frame can start a further close.
 */
#include "host/main_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "framework/session/base_doc_info.h"
#include "host/host_texts.h"
#include "host/program_icon.h"
#include "interfaces/host_application.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/status_host.h"
#include "platform/ui/view.h"
#include "resources/loader/catalogue_translations.h"
#include "utility/languages.h"
#include "utility/ui/help.h"
#include "utility/varn_win_app.h"

namespace keswin::host {

namespace {

constexpr MessageId kFlashStateMessage = 0x8163;
// Name of the property under which an action carries its command number; actions without it, such
// as separators and submenus, are passed over by UpdateMenuStates.
constexpr const char* kCommandProperty = "keswinCommand";

// Lets the plain function MenuChanged reach the window; set in the constructor and cleared in the
// destructor.
MainWindow* g_main = nullptr;

// Rebuilds the menu only if the document is the one in front, or if no frame is active; a session
// in the background gets its menu when it is activated.
void MenuChanged(ui::Document* document) {
    if (!g_main) return;
    ui::FrameWindow* active = g_main->ActiveFrame();
    if (!active || active->GetActiveDocument() == document) g_main->RebuildMenu();
}

// A menu text with its shortcut after a tab: "&Save\tCtrl+S".
QString MenuText(const QString& text) {
    // Cuts from the tab on: "&Save\tCtrl+S" becomes "&Save". The shortcut itself is set on the
    // action from the menu item.
    const int tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

}  // namespace

MainWindow::MainWindow(PersonalityCatalog& catalog) : catalog_(catalog), area_(new QMdiArea(this)) {
    setWindowTitle(HostText(host_text::AppName));
    // Session windows without an icon of their own show the program's.
    setWindowIcon(ProgramIcon());
    setObjectName(QStringLiteral("KeswinMainWindow"));
    setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ShowIdleText();
    // A menu's prompt or an empty tip clears the message; the idle text comes back then.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        // Showing the idle text emits messageChanged again, but with a text that is not empty, so
        // the handler does not go round in circles.
        if (message.isEmpty()) ShowIdleText();
    });
    ui::SetStatusBarHost(statusBar());
    g_main = this;
    ui::SetMenuChangedHook(&MenuChanged);
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);
    // The frame hosts capture this window, so the templates must open no frame after it is gone. A
    // personality may lack a template for single windows.
    for (auto& personality : catalog_.Personalities()) {
        personality.document_template->SetFrameHost([this](ui::FrameWindow* frame) { PrepareFrame(frame); });
        if (personality.single_template)
            personality.single_template->SetFrameHost(
                [this](ui::FrameWindow* frame) { PrepareSingleFrame(frame); });
    }
    RebuildMenu();
    resize(900, 650);
}

// Takes back the hooks given out in the constructor, which would otherwise lead to a destroyed
// window and status bar.
MainWindow::~MainWindow() {
    ui::SetMenuChangedHook(nullptr);
    ui::SetStatusBarHost(nullptr);
    if (g_main == this) g_main = nullptr;
}

// Null when no MDI child is active or the active one is not a session frame. Frames in windows of
// their own are not found here, as they are not in the area.
ui::FrameWindow* MainWindow::ActiveFrame() const {
    return qobject_cast<ui::FrameWindow*>(area_->activeSubWindow());
}

void MainWindow::PrepareFrame(ui::FrameWindow* frame) {
    area_->addSubWindow(frame);
    // The signal comes from inside the frame's destructor, so the close is put off to the next
    // turn of the event loop. With this window as context, neither call runs once the window
    // itself is gone.
    connect(frame, &QObject::destroyed, this, [this] {
        // A close of the program that waited for a session to disconnect goes on now.
        if (closing_) QTimer::singleShot(0, this, [this] { close(); });
    });
    frame->Cascade();
}

// Unlike PrepareFrame, leaves the frame outside the MDI area and only watches for its end, so that
// a hidden main window does not keep the program running after the last session window.
void MainWindow::PrepareSingleFrame(ui::FrameWindow* frame) {
    connect(frame, &QObject::destroyed, this, [this] {
        // The program ends with its last window: a hidden main window that holds no session counts
        // for none.
        if (isVisible() || !area_->subWindowList().isEmpty() || HasSessionInOwnWindow()) return;
        // A hidden window's close does not end the program by itself.
        QTimer::singleShot(0, this, [this] {
            // Quits only if the close was accepted; a refusal leaves the program running.
            if (close()) QCoreApplication::quit();
        });
    });
}

bool MainWindow::HasSessionInOwnWindow() const {
    for (const auto& personality : catalog_.Personalities()) {
        if (!personality.single_template) continue;
        // A closed document may still be in the template's list, for instance while its frame is
        // being destroyed, and does not count.
        for (const auto& document : personality.single_template->Documents())
            if (!document->IsClosed()) return true;
    }
    return false;
}

void MainWindow::ShowUnlessSessionsHaveOwnWindows() {
    // A start in which no session got a window of its own (none named, none opened) must not leave
    // the program running without any window.
    if (!isVisible() && !HasSessionInOwnWindow()) show();
}

void MainWindow::AfterOpen(ui::Document* document) {
    // Accepts null, so callers can pass on the result of an open that failed.
    if (!document) return;
    // Sessions wait for the program's word before they connect.
    if (auto* info = dynamic_cast<session::CBaseDocInfo*>(document)) {
        // Only a session still in mode 0 is changed; any other mode is kept.
        if (info->GetStartupMode() == 0) info->SetStartupMode(2, true);
    }
    RebuildMenu();
}

ui::Document* MainWindow::NewSession(InstalledPersonality& personality) {
    // The empty path asks the template for a new session instead of one from a file.
    ui::Document* document = personality.document_template->OpenDocumentFile({});
    AfterOpen(document);
    return document;
}

ui::Document* MainWindow::OpenSession(const std::filesystem::path& given, bool single) {
    // A session keeps where its file is, whatever the current folder becomes later.
    std::error_code ignored;
    // Started in /work, "a.vlw" becomes "/work/a.vlw". The overload with an error code reports a
    // failure without throwing.
    const std::filesystem::path path = std::filesystem::absolute(given, ignored);
    ui::DocumentTemplate* chosen = catalog_.TemplateForFile(path.string(), single);
    // No template fits the file: the user is told, if a host is installed, and the caller gets
    // null, just as when the open itself fails.
    if (!chosen) {
        if (IHostApplication* host = CurrentHostApplication())
            host->ShowErrorMessage(HostText(host_text::NoPersonality).toStdString(),
                                   host->GetApplicationName());
        return nullptr;
    }
    ui::Document* document = chosen->OpenDocumentFile(path);
    AfterOpen(document);
    // A session that has no window of its own lives here: then this window shows.
    if (single && document && !isVisible() && !area_->subWindowList().isEmpty()) show();
    return document;
}

// ---- menus ------------------------------------------------------------------------------------------------

void MainWindow::AddMenu(QMenu* menu, const ui::MenuItem& item) {
    // Adds one item and, for a popup, its children by recursion. A submenu refreshes its states
    // when it opens; for the menu passed in, the caller must connect that itself.
    if (item.IsSeparator()) {
        menu->addSeparator();
    } else if (item.IsPopup()) {
        QMenu* sub = menu->addMenu(item.text);
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdateMenuStates(sub); });
        for (const auto& child : item.children) AddMenu(sub, child);
    } else {
        QAction* action = menu->addAction(MenuText(item.text));
        action->setProperty(kCommandProperty, item.id);
        if (!item.shortcut.isEmpty()) action->setShortcut(item.shortcut);
        if (!item.prompt.isEmpty()) action->setStatusTip(item.prompt);
        // Copied because the item may be a temporary, as with the ones RebuildMenu passes in,
        // while the handler runs much later.
        const unsigned id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    }
}

// Asks the active session and this window about each command just before a menu is shown, so that
// no one has to keep the actions up to date in between.
void MainWindow::UpdateMenuStates(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        const QVariant id = action->property(kCommandProperty);
        if (!id.isValid()) continue;
        // A fresh state for each action, so that nothing carries over from the one before.
        ui::CommandState state;
        ui::FrameWindow* frame = ActiveFrame();
        ui::View* view = frame ? frame->GetActiveView() : nullptr;
        ui::Document* document = frame ? frame->GetActiveDocument() : nullptr;
        ui::RouteUpdateCommand({view, document, frame, this}, id.toUInt(), state);
        action->setEnabled(state.enabled);
        // Once checkable, an action stays so: a command that was checked and now is not keeps its
        // check box and loses only the mark. This must come before setChecked, since an action
        // that is not checkable shows no mark.
        action->setCheckable(state.checked || action->isCheckable());
        action->setChecked(state.checked);
        // Without a text in the state, the action keeps the one it has.
        if (state.text) action->setText(MenuText(*state.text));
    }
}

void MainWindow::ArrangeIcons() {
    // Minimised sessions line up along the bottom of the area, left to right, in their order; a
    // row that is full goes on in the row above it.
    int x = 0;
    // The lower edge of the current row. In an area 400 wide and 300 high, three icons of 160 by
    // 30 go to (0, 270) and (160, 270); the third would end at 480, so bottom drops to 270 and it
    // goes to (0, 240).
    int bottom = area_->viewport()->height();
    int row_height = 0;
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // The first window of a row stays there even if it is wider than the area.
        if (x > 0 && x + size.width() > area_->viewport()->width()) {
            x = 0;
            bottom -= row_height;
            row_height = 0;
        }
        window->move(x, bottom - size.height());
        x += size.width();
        // The tallest window of a row decides how far up the next row starts.
        row_height = std::max(row_height, size.height());
    }
}

// Builds the menu from scratch each time it opens, because sessions may have come, gone or changed
// their titles since.
void MainWindow::FillWindowMenu(QMenu* menu) {
    menu->clear();
    const auto add = [&](unsigned text, unsigned id) {
        QAction* action = menu->addAction(HostText(text));
        action->setProperty(kCommandProperty, id);
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    };
    add(host_text::MenuCascade, kCmdCascade);
    add(host_text::MenuTile, kCmdTile);
    add(host_text::MenuArrange, kCmdArrange);
    const auto windows = area_->subWindowList();
    if (!windows.isEmpty()) menu->addSeparator();
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        // Hidden windows that are not minimised are left out and use up no number.
        if (!window->isVisible() && !window->isMinimized()) continue;
        // The title is put in last, so a "%1" or "%2" within it is not taken for a placeholder.
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == area_->activeSubWindow());
        // The window may be closed between the filling of the menu and the click; the guarded
        // pointer is then null and the click does nothing.
        QPointer<QMdiSubWindow> target(window);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target) area_->setActiveSubWindow(target);
        });
    }
}

void MainWindow::ShowIdleText() {
    // Remembered so that RebuildMenu can tell the idle text from another message, even after the
    // language has changed.
    idle_text_ = HostText(host_text::Ready);
    statusBar()->showMessage(idle_text_);
}

void MainWindow::RebuildMenu() {
    // The idle text follows the language of the session in front; another message stays.
    if (statusBar()->currentMessage() == idle_text_ && HostText(host_text::Ready) != idle_text_)
        ShowIdleText();
    QMenuBar* bar = menuBar();
    // The whole bar is made anew, since both the session's menus and the language of the program's
    // own may differ from before. The order is File, then the session's popups or else Options,
    // then Window and Help.
    bar->clear();
    ui::FrameWindow* frame = ActiveFrame();
    ui::Document* document = frame ? frame->GetActiveDocument() : nullptr;
    const ui::MenuDescription* session_menu = document ? document->GetDefaultMenu() : nullptr;

    QMenu* file = bar->addMenu(HostText(host_text::MenuFile));
    connect(file, &QMenu::aboutToShow, this, [this, file] { UpdateMenuStates(file); });
    QMenu* new_menu = file->addMenu(HostText(host_text::MenuNew));
    // The command number carries the index: kCmdNewFirst + 2 makes a session of the third
    // personality. OnCommand subtracts the base again, so the order in the catalogue must not
    // change while the menu is in use.
    for (std::size_t i = 0; i < catalog_.Personalities().size(); ++i)
        AddMenu(new_menu, ui::MenuItem::Command(kCmdNewFirst + static_cast<unsigned>(i),
                                                catalog_.Personalities()[i].title));
    AddMenu(file, ui::MenuItem::Command(kCmdOpen, HostText(host_text::MenuOpen), QKeySequence::Open));
    bool file_items_added = false;
    if (session_menu && !session_menu->empty() && session_menu->front().IsPopup()) {
        // The session's file commands (close, save, save as) join the program's file menu.
        file->addSeparator();
        for (const auto& item : session_menu->front().children) AddMenu(file, item);
        file_items_added = true;
    }
    // Also the case for a session whose menu is empty or does not begin with a popup.
    if (!file_items_added) {
        AddMenu(file, ui::MenuItem::Command(57604, HostText(host_text::MenuSaveAs)));
    }
    file->addSeparator();
    AddMenu(file, ui::MenuItem::Command(kCmdExit, HostText(host_text::MenuExit)));

    if (session_menu) {
        // Starts at 1 because entry 0 was the file menu and has been merged above.
        for (std::size_t i = 1; i < session_menu->size(); ++i) {
            const ui::MenuItem& popup = (*session_menu)[i];
            QMenu* menu = bar->addMenu(popup.text);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenuStates(menu); });
            for (const auto& item : popup.children) AddMenu(menu, item);
        }
    } else {
        QMenu* options = bar->addMenu(HostText(host_text::MenuOptions));
        AddMenu(options, ui::MenuItem::Command(kCmdOptions, HostText(host_text::MenuOptionsDialog)));
        AddMenu(options, ui::MenuItem::Command(kCmdLanguage, HostText(host_text::MenuLanguage)));
    }
    QMenu* window = bar->addMenu(HostText(host_text::MenuWindow));
    connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowMenu(window); });
    // Filled at once as well, so that the menu is not empty before it is first opened.
    FillWindowMenu(window);
    QMenu* help = bar->addMenu(HostText(host_text::MenuHelp));
    connect(help, &QMenu::aboutToShow, this, [this, help] { UpdateMenuStates(help); });
    AddMenu(help, ui::MenuItem::Command(kCmdHelpTopics, HostText(host_text::MenuHelpTopics)));
}

// ---- commands and messages
// -----------------------------------------------------------------------------------

bool MainWindow::RouteCommand(unsigned id) {
    // Looked up at the time of the command, not when the menu was built, so the command goes to
    // the session that is active now.
    ui::FrameWindow* frame = ActiveFrame();
    ui::View* view = frame ? frame->GetActiveView() : nullptr;
    ui::Document* document = frame ? frame->GetActiveDocument() : nullptr;
    return ui::RouteCommand({view, document, frame, this}, id);
}

// True means that the command was handled here, even if the user cancelled the dialog or the
// session did not open.
bool MainWindow::OnCommand(unsigned id) {
    if (id >= kCmdNewFirst && id < kCmdNewFirst + catalog_.Personalities().size()) {
        NewSession(const_cast<InstalledPersonality&>(catalog_.Personalities()[id - kCmdNewFirst]));
        return true;
    }
    switch (id) {
        case kCmdOpen: {
            const QString path = QFileDialog::getOpenFileName(this, HostText(host_text::OpenTitle), QString(),
                                                              HostText(host_text::SessionFilter));
            // An empty path means that the dialog was cancelled.
            if (!path.isEmpty()) OpenSession(path.toStdString());
            return true;
        }
        case kCmdExit:
            // Goes through closeEvent, so a session can still refuse.
            close();
            return true;
        case kCmdCascade:
            area_->cascadeSubWindows();
            return true;
        case kCmdTile:
            area_->tileSubWindows();
            return true;
        case kCmdArrange:
            ArrangeIcons();
            return true;
        case kCmdHelpTopics:
            // A session's frame answers first, in the session's language.
            OpenHelp({HostTextsKey(), GetUILanguage(), 0, 0});
            return true;
        case kCmdOptions:
            // Without an installed application nothing opens, yet the command counts as handled.
            if (CVarnWinApp* app = CurrentVarnWinApp()) app->ShowOptionsDialog(Id(), 0);
            return true;
        case kCmdLanguage:
            if (CVarnWinApp* app = CurrentVarnWinApp()) app->ShowLanguageDialog();
            return true;
        default:
            return false;
    }
}

bool MainWindow::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    // Must name the same commands as OnCommand: one added only there would get no enabled state
    // from this window. For other numbers the state is left as it came.
    if ((id >= kCmdNewFirst && id < kCmdNewFirst + catalog_.Personalities().size()) || id == kCmdOpen ||
        id == kCmdExit || id == kCmdCascade || id == kCmdTile || id == kCmdArrange || id == kCmdOptions ||
        id == kCmdLanguage || id == kCmdHelpTopics) {
        state.enabled = true;
        return true;
    }
    return false;
}

std::intptr_t MainWindow::HandleMessage(Message& message) {
    if (message.id == kFlashStateMessage) {
        // A value of 1 asks for attention, any other withdraws the request. The alert has no
        // effect while the window is the active one.
        flash_requested_ = message.lparam == 1;
        if (flash_requested_) QApplication::alert(this);
    }
    return 0;
}

void MainWindow::OnSubWindowActivated(QMdiSubWindow* window) {
    auto* activated = qobject_cast<ui::FrameWindow*>(window);
    // A guarded copy, because active_ is overwritten before the old frame is told and the frame
    // may already be gone.
    QPointer<ui::FrameWindow> deactivated = active_;
    // Qt can report the same window again; without this check the session would be activated twice
    // and the menu rebuilt for nothing.
    if (activated == deactivated) return;
    active_ = activated;
    // The old frame is told before the new one, and both calls name the same pair of frames.
    if (deactivated) deactivated->OnMDIActivate(false, activated, deactivated);
    if (activated) activated->OnMDIActivate(true, activated, deactivated);
    // Qt's own dialogs and buttons follow the language of the session in front.
    resources::CatalogueTranslations::UseQtTexts(GetUILanguage());
    // Comes after the activation calls, so that the menu is built for the new frame and in the
    // language that now applies.
    RebuildMenu();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Each session decides: it may ask, or disconnect first and close when its method reports it.
    closing_ = true;
    // A window may be gone by the time it is looked at again: a session's question before it closes
    // runs an event loop, in which the windows already closed are deleted.
    QList<QPointer<QMdiSubWindow>> windows;
    // The list is copied before anything closes, as closing windows changes the area's own list.
    for (QMdiSubWindow* window : area_->subWindowList()) windows.push_back(window);
    // Sessions in windows of their own close with the program too.
    for (const auto& personality : catalog_.Personalities()) {
        if (!personality.single_template) continue;
        for (const auto& document : personality.single_template->Documents())
            for (ui::View* view : document->Views())
                if (ui::FrameWindow* frame = view->GetParentFrame()) windows.push_back(frame);
    }
    // All windows are asked, even after one has refused. With three sessions of which the second
    // refuses, the first and third still close, and the loop below then keeps the main window
    // open.
    for (const QPointer<QMdiSubWindow>& window : windows) {
        if (window && (window->isVisible() || window->isMinimized())) window->close();
    }
    for (const QPointer<QMdiSubWindow>& window : windows) {
        if (!window) continue;
        auto* frame = qobject_cast<ui::FrameWindow*>(window.data());
        // One window that is still visible and not already closing is enough to refuse the close;
        // a frame that reports it is closing does not hold it up.
        if (window->isVisible() && !(frame && frame->IsClosing())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

}  // namespace keswin::host
