/*
 * Builds the session window and passes calls both ways between its widgets and the manager.
 * Toolbar clicks and activated file rows end in OnCommand(), while the edits, trees and drive list
 * call the manager directly; the manager's questions and output come back through the session
 * interface methods, which open modal dialogs or write to the widgets. Changes in the four list
 * models are gathered by a queued call into one reload. The view only borrows the manager from the
 * document, so teardown first checks that the document still exists and then unhooks the
 * callbacks.
 */
#include "ftp/ui/ftp_view.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"
#include "ftp/ui/change_folder_dialog.h"
#include "ftp/ui/confirmation_dialog.h"
#include "ftp/ui/dir_list_box.h"
#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_icons.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/host_properties_dialog.h"
#include "ftp/ui/logon_dialog.h"
#include "ftp/ui/password_dialog.h"
#include "ftp/ui/rename_file_dialog.h"
#include "ftp/ui/status_strip.h"
#include "ftp/ui/text_viewer.h"
#include "ftp/ui/waiting_dialog.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/frame_window.h"
#include "utility/languages.h"
#include "utility/message_box.h"
#include "utility/ui/help.h"
#include "utility/ui/loc_file_dialog.h"

namespace keswin::ftp {

namespace {

// Size in characters above which AppendLog() cuts the log, counting the new line and its
// separator.
constexpr int kLogLimit = 30000;
// Upper bound of what a cut leaves, new line included. The gap of about 6000 characters to the
// limit means that many lines can follow before the next cut.
constexpr int kLogKeep = 23999;
// Longest log line in UTF-16 units; the rest of a longer one is dropped. AppendLog() also relies
// on it being far smaller than kLogKeep, so that its cutting position falls inside the document.
constexpr int kLogLineLimit = 260;
// Least time between two accepted command lines; see RunCommandLine().
constexpr qint64 kCommandSpacingMs = 500;

// Reads the bytes as UTF-8, which is also what toStdString() gives on the way back to the manager.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The buddy gets the focus when the label's mnemonic is pressed, so the widget must exist before
// its label is made.
QLabel* Label(unsigned id, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(FtpText(id), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

const std::vector<unsigned>& CFTPView::ToolbarCommands() {
    // Built on the first call and shared afterwards. BuildForm() makes one button per non-zero id;
    // some commands that OnCommand() handles, such as kCmdChangeFolder and kCmdCopy, have no
    // button here.
    static const std::vector<unsigned> commands{kCmdTransfer,
                                                kCmdRename,
                                                kCmdDelete,
                                                0,
                                                kCmdCreateFolder,
                                                kCmdRemoveFolder,
                                                0,
                                                kCmdView,
                                                0,
                                                kCmdTextMode,
                                                kCmdBinaryMode,
                                                kCmdAutoSenseMode,
                                                0,
                                                kCmdDragAndDropMode,
                                                kCmdCommandMode,
                                                0,
                                                kCmdRefresh,
                                                0,
                                                kCmdAbort,
                                                0,
                                                kCmdConnectToAnother,
                                                0,
                                                kCmdHelpTopics};
    return commands;
}

// The order matters: the widgets must exist before the proxy and the models are given a way to
// call this view, since those calls write to the widgets at once or reload them.
CFTPView::CFTPView(CFTPDoc* document, ui::FrameWindow* frame)
    : ui::View(document, frame), document_(document), manager_(document->Manager()) {
    // The form itself takes no focus; its child controls do.
    setFocusPolicy(Qt::NoFocus);
    BuildForm();
    document_->UiProxy().SetTarget(this);
    // All four models share one handler, so a change in several of them still leads to a single
    // reload of everything.
    for (CFTPListModel* model :
         {&manager_.HostFiles(), &manager_.LocalFiles(), &manager_.HostTree(), &manager_.LocalTree()})
        model->SetOnChanged([this] { ScheduleReload(); });
}

// A null document means that manager_ refers to a destroyed object, so nothing after that check
// may run in that case. Otherwise the model callbacks, which capture this view, are cleared before
// the manager and the proxy let go of it.
CFTPView::~CFTPView() {
    if (waiting_) waiting_->deleteLater();
    // A session deleted before its window has taken its manager and lists with it.
    if (!GetDocument()) return;
    for (CFTPListModel* model :
         {&manager_.HostFiles(), &manager_.LocalFiles(), &manager_.HostTree(), &manager_.LocalTree()})
        model->SetOnChanged({});
    manager_.DetachView();
    document_->UiProxy().SetTarget(nullptr);
}

// Creates the widgets, lays them out and connects them. The lists are bound to the manager's
// models here, but they are not filled; that happens in ListsChanged().
void CFTPView::BuildForm() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    toolbar_ = new QToolBar(this);
    toolbar_->setIconSize(QSize(16, 16));
    for (unsigned id : ToolbarCommands()) {
        if (id == 0) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* action = toolbar_->addAction(CommandIcon(id), CommandTooltip(id));
        action->setToolTip(CommandTooltip(id));
        action->setStatusTip(CommandPrompt(id));
        // The id kept here is how RetranslateLabels() and UpdateToolbar() find the command of a
        // button. Separators get no data, and both methods skip them by that.
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    layout->addWidget(toolbar_);

    // Everything that is hidden in command mode sits in this one widget, so ApplyMode() can switch
    // it as a whole.
    panes_ = new QWidget(this);
    auto* grid = new QGridLayout(panes_);
    grid->setContentsMargins(6, 2, 6, 2);
    local_tree_ = new CDirListBox(manager_.LocalTree(), manager_, false, panes_);
    drives_ = new QComboBox(panes_);
    local_folder_ = new QLineEdit(panes_);
    local_pattern_ = new QLineEdit(QStringLiteral("*.*"), panes_);
    local_pattern_->setMaxLength(260);
    local_files_ = new CFileListBox(manager_.LocalFiles(), manager_, false, panes_);
    host_tree_ = new CDirListBox(manager_.HostTree(), manager_, true, panes_);
    host_folder_ = new QLineEdit(panes_);
    host_folder_->setMaxLength(260);
    host_pattern_ = new QLineEdit(panes_);
    host_pattern_->setMaxLength(260);
    host_files_ = new CFileListBox(manager_.HostFiles(), manager_, true, panes_);
    // What is selected decides which buttons work.
    for (QListWidget* list :
         std::initializer_list<QListWidget*>{local_tree_, local_files_, host_tree_, host_files_})
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateToolbar(); });
    auto* separator = new QFrame(panes_);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    // Each label is stored with its text id so that RetranslateLabels() can load the text again.
    // The prompt of the command line is not in this vector and keeps the text it gets here.
    pane_labels_.push_back({kUiLocalFolderLabel, Label(kUiLocalFolderLabel, local_tree_, panes_)});
    grid->addWidget(pane_labels_.back().second, 0, 0);
    pane_labels_.push_back({kUiLocalFilesLabel, Label(kUiLocalFilesLabel, local_files_, panes_)});
    grid->addWidget(pane_labels_.back().second, 0, 1);
    grid->addWidget(local_pattern_, 0, 2);
    grid->addWidget(local_folder_, 1, 0, 1, 3);
    grid->addWidget(local_tree_, 2, 0);
    // Spans rows 2 and 3, so the local file list is as tall as the folder tree and the drive list
    // together.
    grid->addWidget(local_files_, 2, 1, 2, 2);
    grid->addWidget(drives_, 3, 0);
    grid->addWidget(separator, 4, 0, 1, 3);
    pane_labels_.push_back({kUiHostFolderLabel, Label(kUiHostFolderLabel, host_tree_, panes_)});
    grid->addWidget(pane_labels_.back().second, 5, 0);
    pane_labels_.push_back({kUiHostFilesLabel, Label(kUiHostFilesLabel, host_files_, panes_)});
    grid->addWidget(pane_labels_.back().second, 5, 1);
    grid->addWidget(host_pattern_, 5, 2);
    grid->addWidget(host_folder_, 6, 0, 1, 3);
    grid->addWidget(host_tree_, 7, 0);
    grid->addWidget(host_files_, 7, 1, 1, 2);
    // Extra width is shared 2:3:2 by the three columns. The file lists span the last two, so they
    // get five parts against two for the trees.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    // Only the rows of the local and the host lists grow with the window; the edits, labels and
    // drive list keep their height.
    grid->setRowStretch(2, 1);
    grid->setRowStretch(7, 1);
    layout->addWidget(panes_, 1);

    log_ = new QPlainTextEdit(this);
    log_->setReadOnly(true);
    log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // About seven lines of text while the panes are shown. ApplyMode() lifts this limit in command
    // mode and sets it again afterwards.
    log_->setMaximumHeight(log_->fontMetrics().height() * 7);
    // eventFilter() needs this to see the log lose the focus.
    log_->installEventFilter(this);
    layout->addWidget(log_);
    auto* command_row = new QHBoxLayout;
    command_row->setContentsMargins(6, 0, 6, 0);
    command_ = new QLineEdit(this);
    command_->setFont(log_->font());
    prompt_ = Label(kUiPrompt, command_, this);
    prompt_->setFont(log_->font());
    command_row->addWidget(prompt_);
    command_row->addWidget(command_, 1);
    layout->addLayout(command_row);
    strip_ = new CFTPStatusStrip(this);
    layout->addWidget(strip_);

    // The visible text is for the user only; the path in the item data is what the activation
    // handler and SelectCurrentDrive() work with.
    for (const DriveLine& drive : ListDrives())
        drives_->addItem(TreeIcon(drive.picture), Q(drive.text), Q(drive.path.string()));

    // Tab order: the local side, the host side, then the log and the command line.
    setTabOrder(local_folder_, local_tree_);
    setTabOrder(local_tree_, drives_);
    setTabOrder(drives_, local_pattern_);
    setTabOrder(local_pattern_, local_files_);
    setTabOrder(local_files_, host_folder_);
    setTabOrder(host_folder_, host_tree_);
    setTabOrder(host_tree_, host_pattern_);
    setTabOrder(host_pattern_, host_files_);
    setTabOrder(host_files_, log_);
    setTabOrder(log_, command_);

    // The pattern is not passed along here; LocalPattern() is what hands out the text of this
    // edit.
    connect(local_pattern_, &QLineEdit::returnPressed, this, [this] { manager_.RefreshLocal(); });
    // When the manager refuses the typed folder, the local side is refreshed instead.
    connect(local_folder_, &QLineEdit::returnPressed, this, [this] {
        if (!manager_.ChangeLocalFolder(local_folder_->text().toStdString(), false)) manager_.RefreshLocal();
    });
    connect(host_folder_, &QLineEdit::returnPressed, this,
            [this] { manager_.ChangeHostFolder(host_folder_->text().toStdString(), true, false); });
    connect(host_pattern_, &QLineEdit::returnPressed, this,
            [this] { manager_.StartHostListing(true, true); });
    connect(command_, &QLineEdit::returnPressed, this, [this] { RunCommandLine(); });
    connect(local_tree_, &QListWidget::itemActivated, this, [this] { TreeActivated(local_tree_); });
    connect(host_tree_, &QListWidget::itemActivated, this, [this] { TreeActivated(host_tree_); });
    connect(local_files_, &QListWidget::itemActivated, this, [this] { RunCommand(kCmdTransfer); });
    connect(host_files_, &QListWidget::itemActivated, this, [this] { RunCommand(kCmdTransfer); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex(), so
    // SelectCurrentDrive() can correct the list without starting another drive change.
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        const std::string path = drives_->itemData(index).toString().toStdString();
        // With an error code, is_directory() returns false instead of throwing when the volume
        // cannot be read. The manager is not asked to change the drive in that case.
        std::error_code ec;
        // A volume that went away gets the drive's own message, and the list shows the drive in use.
        if (!std::filesystem::is_directory(path, ec) || !manager_.ChangeLocalDrive(path)) {
            MessageBox(SessionText(kTextUnableToChangeDrive, GetUILanguage()),
                       SessionText(kTextDriveError, GetUILanguage()), Buttons::Ok);
            SelectCurrentDrive();
        }
    });
    // The list that gets the focus holds the selection alone, also while a job runs; a drag in
    // progress keeps the selection that it carries.
    auto focused = [this](CFTPListModel* model) {
        if (local_files_->IsDragging() || host_files_->IsDragging()) return;
        manager_.ListFocused(model);
    };
    // These handlers capture by value because they need their own copy of the local lambda, which
    // is gone once BuildForm() returns.
    connect(local_files_, &CFileListBox::Focused, this, [=](CFileListBox* l) { focused(&l->Model()); });
    connect(host_files_, &CFileListBox::Focused, this, [=](CFileListBox* l) { focused(&l->Model()); });
    connect(local_tree_, &CDirListBox::Focused, this, [=](CDirListBox* l) { focused(&l->Model()); });
    connect(host_tree_, &CDirListBox::Focused, this, [=](CDirListBox* l) { focused(&l->Model()); });
}

// Goes through the stored ids only, so a label or button whose id was not kept in BuildForm()
// would stay in the old language.
void CFTPView::RetranslateLabels() {
    for (const auto& [id, label] : pane_labels_) label->setText(FtpText(id));
    for (QAction* action : toolbar_->actions()) {
        if (!action->data().isValid()) continue;
        const unsigned id = action->data().toUInt();
        action->setText(CommandTooltip(id));
        action->setToolTip(CommandTooltip(id));
        action->setStatusTip(CommandPrompt(id));
    }
}

void CFTPView::OnInitialUpdate() {
    // The frame shows the session's icon from now on.
    document_->LoadSessionIcon();
    // Comes after construction has built the form and set the proxy's target, so whatever the
    // manager shows in response has widgets to go to.
    manager_.AttachView();
}

// Turns the activated line of a tree into a folder change. On the host side the line's text is
// passed on as it stands; on the local side a full path is worked out first. Lines of other kinds,
// and a tree without a current line, do nothing.
void CFTPView::TreeActivated(CDirListBox* tree) {
    const CFTPListLine* line = tree->Model().Current();
    if (!line) return;
    if (tree == host_tree_) {
        if (line->kind == kTreeParent || line->kind == kTreeSubfolder)
            manager_.ChangeHostFolder(line->text, true, false);
        return;
    }
    std::filesystem::path target;
    switch (line->kind) {
        case kTreeRoot:
            target = "/";
            break;
        case kTreeParent:
            // The line's value is the length of the part of the local folder's path that names
            // this parent. In /home/data/docs a value of 10 gives /home/data. It is valid only as
            // long as the tree matches the manager's current folder.
            target = manager_.LocalFolder().string().substr(0, static_cast<std::size_t>(line->value));
            break;
        case kTreeSubfolder:
            target = manager_.LocalFolder() / line->text;
            break;
        default:
            return;
    }
    std::error_code ec;
    // A folder that went away since the tree was filled (a transfer keeps its own refusal).
    if (!manager_.IsTransferring() && !std::filesystem::is_directory(target, ec)) {
        MessageBox(SessionText(kTextFolderDoesNotExist, GetUILanguage()),
                   SessionText(kTextChangeDirectoryError, GetUILanguage()), Buttons::Ok);
        return;
    }
    manager_.ChangeLocalFolder(target, false);
}

// Passes the typed line to the manager unless a job is running or the last accepted line is too
// recent. The word abort, in upper or lower case and with blanks around it, gets past a running
// job, but not past the time limit.
void CFTPView::RunCommandLine() {
    const QString text = command_->text();
    // With a line accepted at 1000 ms, another at 1300 ms is refused, and one at 1500 ms is
    // accepted because the difference is no longer below 500.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if ((!manager_.IsIdle() && text.trimmed().compare(QStringLiteral("abort"), Qt::CaseInsensitive) != 0) ||
        now - last_command_ms_ < kCommandSpacingMs) {
        MessageBox(SessionText(kTextInProgress, GetUILanguage()), SessionText(kTextBusy, GetUILanguage()),
                   Buttons::Ok);
        return;
    }
    // Set for accepted lines only, so refused attempts do not prolong the wait. The edit is
    // cleared here too, which leaves a refused line in place for another try.
    last_command_ms_ = now;
    command_->clear();
    manager_.RunCommandLine(text.toStdString());
}

// A slot without a result for toolbar buttons and activated file rows. It does not ask
// OnUpdateCommand() first, so the operation is started whatever the button's state is.
void CFTPView::RunCommand(unsigned id) {
    OnCommand(id);
}

// Returns true when the id belongs to this view, even if the operation did nothing or a dialog was
// cancelled. False means that the id is not one of the view's commands.
bool CFTPView::OnCommand(unsigned id) {
    auto& options = manager_.Options();
    switch (id) {
        case kCmdTransfer:
            manager_.Transfer();
            return true;
        case kCmdRename:
            manager_.RenameSelected();
            return true;
        case kCmdDelete:
            manager_.DeleteSelected();
            return true;
        case kCmdView:
            manager_.ViewSelected();
            return true;
        case kCmdChangeFolder:
            manager_.ChangeFolderCommand();
            return true;
        case kCmdCreateFolder:
            manager_.CreateFolderCommand();
            return true;
        case kCmdRemoveFolder:
            manager_.RemoveFolderCommand();
            return true;
        case kCmdDragAndDropMode:
            manager_.SetFtpMode(kDragAndDropMode);
            return true;
        case kCmdCommandMode:
            manager_.SetFtpMode(kCommandMode);
            return true;
        case kCmdTextMode:
        case kCmdBinaryMode:
        case kCmdAutoSenseMode:
            // Transfer modes are the numbers 1, 2 and 3 for text, binary and auto-sense.
            // OnUpdateCommand() maps the ids in the same way to find the checked one, so the two
            // must change together.
            manager_.SetXferMode(id == kCmdTextMode ? 1 : id == kCmdBinaryMode ? 2 : 3);
            return true;
        case kCmdConfirmation: {
            CConfirmationDialog dialog(options, this);
            // Cancelling the dialog leaves the document's modified flag as it was.
            if (dialog.exec() == QDialog::Accepted) document_->SetModifiedFlag(true);
            return true;
        }
        case kCmdHostProperties:
            manager_.HostPropertiesCommand();
            return true;
        case kCmdConnectToAnother:
            manager_.ConnectToAnotherHost();
            return true;
        case kCmdRefresh:
            manager_.Refresh();
            return true;
        case kCmdAbort:
            manager_.AbortOperation();
            return true;
        case kCmdCopy:
            log_->copy();
            return true;
        case kCmdCopyToFile:
            CopyToFile();
            return true;
        case kCmdSelectAll:
            log_->selectAll();
            return true;
        case kCmdHelpTopics:
            ShowHelp({});
            return true;
        default:
            return false;
    }
}

// Works out the state afresh from the manager on each call and keeps none of its own. The return
// value follows OnCommand(): a command added to one switch needs a case in the other.
bool CFTPView::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    const auto& options = manager_.Options();
    const bool idle = manager_.IsIdle();
    const bool panes = options.ftp_mode == kDragAndDropMode;
    // A selection on either side counts, since a command on files works on whichever list holds
    // the selection.
    const bool file = manager_.HostFiles().HasSelection() || manager_.LocalFiles().HasSelection();
    const bool folder = manager_.HostTree().HasSelection() || manager_.LocalTree().HasSelection();
    const bool ready = manager_.IsReady();
    switch (id) {
        case kCmdTransfer:
            // Transfer needs a ready session as well as a selected file; rename, delete and view
            // below do not ask for readiness.
            state.enabled = idle && file && ready && panes;
            return true;
        case kCmdRename:
        case kCmdDelete:
        case kCmdView:
            state.enabled = idle && file && panes;
            return true;
        case kCmdChangeFolder:
        case kCmdCreateFolder:
        case kCmdConnectToAnother:
            state.enabled = idle;
            return true;
        case kCmdRemoveFolder:
            state.enabled = idle && folder && panes;
            return true;
        case kCmdDragAndDropMode:
        case kCmdCommandMode:
            state.enabled = idle;
            state.checked = options.ftp_mode == (id == kCmdCommandMode ? kCommandMode : kDragAndDropMode);
            return true;
        case kCmdTextMode:
        case kCmdBinaryMode:
        case kCmdAutoSenseMode:
            state.enabled = idle;
            state.checked = options.xfer_mode == (id == kCmdTextMode ? 1 : id == kCmdBinaryMode ? 2 : 3);
            return true;
        case kCmdConfirmation:
        case kCmdSelectAll:
        case kCmdHelpTopics:
            state.enabled = true;
            return true;
        case kCmdHostProperties:
            // Does not depend on idle, so the host properties can be opened during a job as long
            // as there is at least one host entry.
            state.enabled = ready && !manager_.Hosts().Entries().empty();
            return true;
        case kCmdRefresh:
            state.enabled = idle && ready;
            return true;
        case kCmdAbort:
            // The reverse of most commands: it needs a running job, and an automatic refresh does
            // not count as one that can be aborted.
            state.enabled = !idle && !manager_.AutomaticRefresh();
            return true;
        case kCmdCopy:
        case kCmdCopyToFile:
            // Follows the log's selection, which is why eventFilter() updates the toolbar after
            // clearing it.
            state.enabled = log_->textCursor().hasSelection();
            return true;
        default:
            return false;
    }
}

bool CFTPView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == log_ && event->type() == QEvent::FocusOut) {
        // Leaving the log for another control of the window drops its selection; a menu, a dialog
        // or another window keeps it, so that Copy and Copy to File still find it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            QTextCursor cursor = log_->textCursor();
            cursor.clearSelection();
            // textCursor() returns a copy, so the cleared cursor has to be set again to take
            // effect in the log.
            log_->setTextCursor(cursor);
            UpdateToolbar();
        }
    }
    // The event is only watched here; the log still handles its own loss of focus.
    return ui::View::eventFilter(watched, event);
}

bool CFTPView::OnKeyMessage(KeyMessage&) {
    return false;
}

bool CFTPView::ClaimsKey(std::uint16_t, const ModifierState&) const {
    // The form's own controls take every key; Tab moves between them.
    return false;
}

void CFTPView::CopyToFile() {
    // This cursor is a copy taken before the dialog opens, so the text to be saved does not depend
    // on what happens to the visible selection in the meantime. It stays tied to the document and
    // follows lines that are added or cut.
    QTextCursor selection = log_->textCursor();
    if (!selection.hasSelection()) return;
    CLocFileDialog dialog(false, kFtpResourceKey, GetUILanguage(), kDlgCopyToFileTitle, {},
                          FtpText(kDlgCopyToFileFilter), this);
    dialog.setDefaultSuffix(QStringLiteral("TXT"));
    // Preselects the second filter when there is one; with a single filter the dialog keeps its
    // own choice.
    if (dialog.nameFilters().size() > 1) dialog.selectNameFilter(dialog.nameFilters().at(1));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString name = QString::fromStdString(dialog.GetPathName().string());
    if (name.isEmpty()) return;
    // A failed or interrupted copy leaves a file that was there as it was.
    const QByteArray text =
        selection.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).toUtf8() + '\n';
    // Qt separates the lines of a selection with U+2029, hence the replacement by line feeds
    // above. The view passed here points into the local byte array, which lives until the call is
    // over.
    files::WriteFileAtomically(dialog.GetPathName(), std::string_view(text.constData(), text.size()));
    log_->selectAll();
    log_->ensureCursorVisible();
}

// Any number of changes before the event loop runs again leads to one reload: the first sets the
// flag and queues the call, the others return at once. Qt drops the queued call if the view is
// destroyed first.
void CFTPView::ScheduleReload() {
    if (reload_pending_) return;
    reload_pending_ = true;
    // Lists change in bursts (a listing of many names): they are shown once the burst is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the reload, so that a change arriving during it queues another one
            // instead of being lost.
            reload_pending_ = false;
            // The window can outlive its document for a moment, and the models would then be gone.
            if (GetDocument()) ListsChanged();
        },
        Qt::QueuedConnection);
}

// ---- IFtpSessionUi ----

int CFTPView::MessageBox(const std::string& text, const std::string& caption, Buttons buttons) {
    // Buttons::Ok keeps this plain style; the other kinds replace it and bring an icon with them.
    unsigned style = MB_OK;
    if (buttons == Buttons::YesNo) style = MB_YESNO | MB_ICONQUESTION;
    if (buttons == Buttons::YesNoCancel) style = MB_YESNOCANCEL | MB_ICONQUESTION;
    if (buttons == Buttons::AbortRetryIgnore) style = MB_ABORTRETRYIGNORE | MB_ICONERROR;
    // The session's texts are UTF-8, the message box's the text code page.
    return ShowMessageBox({text::Utf8ToCp1252(text), text::Utf8ToCp1252(caption), style});
}

// Both names go in as the dialog's first values and are written back only when it is accepted, so
// the caller's strings survive a cancel.
bool CFTPView::PromptRename(const std::string& caption, std::string& name, std::string& new_name,
                            bool new_name_only) {
    CRenameFileDialog dialog(Q(caption), Q(name), Q(new_name), new_name_only, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    name = dialog.Name().toStdString();
    new_name = dialog.NewName().toStdString();
    return true;
}

bool CFTPView::PromptFolder(const std::string& caption, std::string& folder, bool& host, bool host_allowed) {
    // The caption decides the help topic: only the exact text of kTextChangeFolder selects the one
    // for changing folders, and any other caption gets the one for creating them.
    const unsigned help_topic = caption == manager_.Text(kTextChangeFolder)
                                    ? CChangeFolderDialog::kChangeFolderHelpTopic
                                    : CChangeFolderDialog::kCreateFolderHelpTopic;
    CChangeFolderDialog dialog(Q(caption), host, host_allowed, help_topic, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    folder = dialog.Folder().toStdString();
    // In and out: the value passed in is the dialog's first choice of side, and the user's choice
    // replaces it on acceptance.
    host = dialog.Host();
    return true;
}

bool CFTPView::ShowLogon(LogonRequest& request) {
    CLogonDialog dialog(request, this);
    return dialog.exec() == QDialog::Accepted;
}

// The answer is left untouched on cancel, so the caller must go by the result and not by the
// string.
bool CFTPView::AskPassword(const std::string& prompt, std::string& answer) {
    CPasswordDialog dialog(Q(prompt), this);
    if (dialog.exec() != QDialog::Accepted) return false;
    answer = dialog.Password().toStdString();
    return true;
}

bool CFTPView::ShowHostProperties(CHostOption& options, const std::string& profile_name) {
    CHostPropertiesDialog dialog(options, Q(profile_name), manager_.Attached(), this);
    // Accepting the dialog without a change gives false, just as cancelling does; true means that
    // there is something new in the options.
    return dialog.exec() == QDialog::Accepted && dialog.Changed();
}

// Can be called again with a new count: the dialog is created and connected once and only updated
// later. It is shown without blocking, so the user's answer arrives through the signal and not as
// a result of this call.
void CFTPView::ShowWaitingForHost(int seconds) {
    if (!waiting_) {
        waiting_ = new CWaitingDialog(this);
        connect(waiting_, &CWaitingDialog::Answered, this,
                [this](bool abort_now) { manager_.OnWaitingDialogResult(abort_now); });
    }
    waiting_->SetCount(seconds);
    waiting_->show();
}

void CFTPView::CloseWaitingForHost() {
    // Deletion is put off until control is back in the event loop, so this can be called from a
    // handler of the dialog's own signal. Clearing the pointer makes the next wait create a new
    // dialog instead of reviving this one.
    if (waiting_) waiting_->deleteLater();
    waiting_ = nullptr;
}

// Adds one line and keeps the log bounded. The text is cut to its limit first and then loses its
// line ends, because appendPlainText() starts a new paragraph by itself.
void CFTPView::AppendLog(const std::string& line) {
    QString text = Q(line).left(kLogLineLimit);
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))) text.chop(1);
    QTextDocument* document = log_->document();
    const int length = document->characterCount();
    // Example: 29950 characters and a new line of 100 give 30051, which is over the limit. The
    // cutting position is 29950 + 100 - 23999 = 6051, and every line up to and including the one
    // that holds it goes. At most 23898 characters stay, or 23999 with the new line.
    if (length + text.size() + 1 > kLogLimit) {
        // Whole lines go from the top until about 24000 characters remain.
        QTextCursor cut(document);
        // A separate cursor does the cutting, so the user's own cursor in the log is not moved to
        // the top.
        cut.setPosition(0);
        const QTextBlock keep_from = document->findBlock(length + static_cast<int>(text.size()) - kLogKeep);
        cut.setPosition(keep_from.isValid() ? keep_from.position() + keep_from.length() - 1 : 0,
                        QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        // The selection ended just before the separator of the last removed line; without this
        // step an empty line would stay at the top.
        cut.deleteChar();
    }
    log_->appendPlainText(text);
    // Each new line brings the end of the log into view, also when the user had scrolled up.
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

void CFTPView::SetStatusText(const std::string& text) {
    strip_->SetText(Q(text));
    // A new status often goes with a new state of the session, so the buttons are brought up to
    // date as well.
    UpdateToolbar();
}

// Asks the command route for the state of each button and applies it. A button whose id nobody
// answers for keeps its present state.
void CFTPView::UpdateToolbar() {
    if (!toolbar_) return;
    for (QAction* action : toolbar_->actions()) {
        const QVariant id = action->data();
        if (!id.isValid()) continue;
        ui::CommandState state;
        if (!ui::RouteUpdateCommand({this, document_, GetParentFrame()}, id.toUInt(), state)) continue;
        action->setEnabled(state.enabled);
        // A button becomes checkable the first time it is reported as checked and stays so. This
        // has to come before setChecked(), which has no effect on an action that is not checkable.
        action->setCheckable(state.checked || action->isCheckable());
        action->setChecked(state.checked);
    }
}

void CFTPView::SetProgress(std::int64_t total, std::int64_t position) {
    strip_->SetProgress(total, position);
}

std::string CFTPView::HostPattern() {
    return host_pattern_->text().toStdString();
}

void CFTPView::SetHostPattern(const std::string& pattern) {
    host_pattern_->setText(Q(pattern));
}

void CFTPView::SetHostFolderText(const std::string& folder) {
    host_folder_->setText(Q(folder));
}

std::string CFTPView::LocalPattern() {
    return local_pattern_->text().toStdString();
}

void CFTPView::SetLocalPattern(const std::string& pattern) {
    local_pattern_->setText(Q(pattern));
}

void CFTPView::SetLocalFolderText(const std::string& folder) {
    local_folder_->setText(Q(folder));
    // The drive is found from the manager's local folder and not from the text given here, so the
    // manager must hold the new folder before it calls this.
    SelectCurrentDrive();
}

void CFTPView::SelectCurrentDrive() {
    // The drive of a folder is the volume with the longest path that holds it.
    const std::filesystem::path folder = manager_.LocalFolder();
    int best = -1;
    std::size_t best_length = 0;
    for (int i = 0; i < drives_->count(); ++i) {
        const std::filesystem::path drive = drives_->itemData(i).toString().toStdString();
        // Compares whole path components: /mnt/data holds /mnt/data/x but not /mnt/database.
        auto [end, unused] = std::mismatch(drive.begin(), drive.end(), folder.begin(), folder.end());
        const std::size_t length = drive.string().size();
        // For the folder /mnt/data/x both / and /mnt/data match, and the second wins with length 9
        // against 1. Of two equally long matches the first stays.
        if (end == drive.end() && (best < 0 || length > best_length)) {
            best = i;
            best_length = length;
        }
    }
    // Without a match the list keeps the entry it shows.
    if (best >= 0) drives_->setCurrentIndex(best);
}

// Reloads at once; model changes come here through ScheduleReload() instead. The toolbar goes last
// because a reload can change what is selected.
void CFTPView::ListsChanged() {
    local_tree_->Reload();
    host_tree_->Reload();
    local_files_->Reload();
    host_files_->Reload();
    UpdateToolbar();
}

// Any value other than kDragAndDropMode is treated as command mode. Exactly one of the two input
// areas, the panes or the command line, is shown and enabled at a time.
void CFTPView::ApplyMode(int ftp_mode) {
    const bool panes = ftp_mode == kDragAndDropMode;
    panes_->setVisible(panes);
    panes_->setEnabled(panes);
    prompt_->setVisible(!panes);
    command_->setVisible(!panes);
    command_->setEnabled(!panes);
    log_->setMaximumHeight(panes ? log_->fontMetrics().height() * 7 : QWIDGETSIZE_MAX);
    // The focus is set after the changes above, since a hidden or disabled control cannot take it.
    if (panes)
        local_tree_->setFocus();
    else
        command_->setFocus();
    UpdateToolbar();
}

void CFTPView::BringToFront() {
    ui::FrameWindow* frame = GetParentFrame();
    // An emulator session's FTP window that it hid stays hidden.
    if (frame && !frame->isHidden()) {
        // Activated as it is: a maximised window stays maximised.
        if (frame->isMinimized()) frame->showNormal();
        frame->raise();
        // There is an area only when the frame is a child window of one; a frame on its own is
        // just raised.
        if (frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
    }
}

void CFTPView::FlashIfMinimised() {
    // Without a duration the alert lasts until the window is activated.
    if (ui::FrameWindow* frame = GetParentFrame(); frame && frame->isMinimized()) QApplication::alert(frame);
}

void CFTPView::SetBusyCursor(bool busy) {
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // A job can outlast a reset that it makes itself (the logon's): the lists follow the job.
    const bool job_running = !manager_.IsIdle();
    local_files_->SetJobRunning(job_running);
    host_files_->SetJobRunning(job_running);
    UpdateToolbar();
}

void CFTPView::ShowTextFile(const std::filesystem::path& file, const std::string& title) {
    // The viewer is a child of this view and is shown without blocking, so the session goes on
    // while the text is open.
    auto* viewer = new CTextViewer(file, Q(title), this);
    viewer->show();
}

void CFTPView::ShowHelp(const std::string& keyword) {
    (void)keyword;
    OpenHelp({kFtpResourceKey, GetUILanguage(), 5119, 0});
}

void CFTPView::CloseSession() {
    if (ui::FrameWindow* frame = GetParentFrame()) frame->close();
}

void CFTPView::SetModified() {
    document_->SetModifiedFlag(true);
}

void CFTPView::ShowToolbar(bool show) {
    toolbar_->setVisible(show);
}

bool CFTPView::ToolbarShown() {
    // Hidden by the user, not merely not on screen (a hidden or not yet shown window).
    return !toolbar_->isHidden();
}

}  // namespace keswin::ftp
