/*
 * Shows the progress window of a running transfer and registers the factories through which the
 * framework creates its dialogs. The framework holds a small view object, which passes texts and
 * visibility on to the Qt dialog and removes the dialog when the view is destroyed. Control runs
 * the other way for an abort: the button, Escape and the close box call the callback given at
 * setup. The dialog then ignores further updates and waits for its view to remove it.
 */
#include "transfer/framework/ui/xfer_progress_dlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "transfer/framework/transfer_texts.h"
#include "transfer/framework/ui/xfer_file_dialog.h"
#include "utility/ui/loc_text.h"

namespace keswin::xfer {
namespace {

/// The status window's view of a dialog that Qt owns.
class ProgressView final : public CXferProgressView {
public:
    explicit ProgressView(CXferProgressDlg* dialog) : dialog_(dialog) {}
    ~ProgressView() override {
        // The parent window may have deleted the dialog already, in which case nothing is left to
        // do.
        if (!dialog_) return;
        // Hiding comes first so that the window disappears at once even when its deletion is
        // deferred.
        dialog_->hide();
        // While its own Abort runs (or from another thread) Qt deletes it once that has returned.
        // Otherwise it goes now: Qt's deferral waits for an event loop outside the one that asked,
        // and a macro run from the command line, with the nested loops of its waits and
        // transfers, has none, so every transfer's dialog would stay until the program ends.
        if (dialog_->InAbort() || dialog_->thread() != QThread::currentThread())
            dialog_->deleteLater();
        else
            delete dialog_.data();
    }
    void Update(const XferProgressTexts& texts) override {
        if (dialog_) dialog_->Update(texts);
    }
    void SetVisible(bool visible) override {
        if (dialog_) dialog_->setVisible(visible);
    }
    bool IsVisible() const override { return dialog_ && dialog_->isVisible(); }
    // Zero stands for no window, and WindowOfTarget reads it the same way.
    TargetId Window() const override { return dialog_ ? dialog_->Id() : 0; }

private:
    // Becomes null by itself when Qt deletes the dialog along with its parent, which is why each
    // method tests it before use.
    QPointer<CXferProgressDlg> dialog_;
};

}  // namespace

// All labels and bars are created for both kinds of transfer; a send of a single file only hides
// the batch ones, so Update can set every control without asking which kind it is.
CXferProgressDlg::CXferProgressDlg(const XferProgressSetup& setup, QWidget* parent)
    : CLocDialog(setup.single_file_send ? kSingleSendTemplate : kTemplate, setup.resource_key, setup.language,
                 parent),
      on_abort_(setup.on_abort),
      single_(setup.single_file_send),
      title_(FromCp1252(setup.title)),
      file_group_(new QGroupBox(this)),
      file_line_(new QLabel(this)),
      activity_(new QLabel(this)),
      current_(new QLabel(this)),
      file_bar_(new QProgressBar(this)),
      file_left_(new QLabel(this)),
      batch_(new QLabel(this)),
      batch_bar_(new QProgressBar(this)),
      batch_left_(new QLabel(this)),
      retries_(new QLabel(this)),
      throughput_(new QLabel(this)),
      abort_(new QPushButton(this)) {
    // The dialog must not block the session's window while the transfer runs.
    setModal(false);
    SetDialogHelp(setup.help_file_id, {});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_line_);
    auto* group = new QVBoxLayout(file_group_);
    group->addWidget(activity_);
    group->addWidget(current_);
    group->addWidget(file_bar_);
    group->addWidget(file_left_);
    layout->addWidget(file_group_);
    layout->addWidget(batch_);
    layout->addWidget(batch_bar_);
    layout->addWidget(batch_left_);
    layout->addWidget(retries_);
    layout->addWidget(throughput_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    abort_->setText(FromCp1252(LoadXferText(ResourceKey(), text_id::kAbortButton, Language())));
    buttons->addWidget(abort_);
    layout->addLayout(buttons);
    for (QLabel* label :
         {file_line_, activity_, current_, file_left_, batch_, batch_left_, retries_, throughput_})
        label->setMinimumWidth(360);
    batch_->setVisible(!single_);
    batch_bar_->setVisible(!single_);
    batch_left_->setVisible(!single_);
    connect(abort_, &QPushButton::clicked, this, &CXferProgressDlg::OnAbort);
}

bool CXferProgressDlg::OnInitDialog() {
    if (!title_.isEmpty()) setWindowTitle(title_);
    // Both bars take percentages. QProgressBar ignores a value outside its range, so a figure of
    // 120 would leave the bar where it was.
    file_bar_->setRange(0, 100);
    batch_bar_->setRange(0, 100);
    return true;
}

void CXferProgressDlg::Update(const XferProgressTexts& texts) {
    // An update that arrives after the abort would overwrite the "Aborting..." text.
    if (aborting_) return;
    activity_->setText(FromCp1252(texts.activity));
    file_group_->setTitle(FromCp1252(texts.file_group));
    file_line_->setText(FromCp1252(texts.file_line));
    current_->setText(FromCp1252(texts.current));
    file_bar_->setValue(texts.file_percent);
    file_left_->setText(FromCp1252(texts.file_left));
    batch_->setText(FromCp1252(texts.batch));
    batch_bar_->setValue(texts.batch_percent);
    batch_left_->setText(FromCp1252(texts.batch_left));
    retries_->setText(FromCp1252(texts.retries));
    throughput_->setText(FromCp1252(texts.throughput));
}

// Works once per dialog, since the aborting flag is never cleared. It is set before the callback,
// so a second Escape handled while the callback runs returns at once.
void CXferProgressDlg::OnAbort() {
    if (aborting_) return;
    abort_->setEnabled(false);
    activity_->setText(FromCp1252(LoadXferText(ResourceKey(), text_id::kAborting, Language())));
    aborting_ = true;
    // Tells the view's destructor that this method is still on the stack. If the callback ends the
    // transfer and destroys the view, the dialog is deleted later and not here, where the flag is
    // still to be cleared after the callback.
    in_abort_ = true;
    if (on_abort_) on_abort_();
    in_abort_ = false;
}

void CXferProgressDlg::reject() {
    // Escape and the close box abort, as the button does; the status window closes the dialog.
    OnAbort();
}

// Finds a parent for a new dialog: the top-level window that holds the target, else the first
// visible main window, else null, which gives a dialog without a parent.
QWidget* WindowOfTarget(TargetId target) {
    if (target != 0) {
        for (QWidget* widget : QApplication::allWidgets()) {
            // The message target is a second base class of some widgets, so a dynamic_cast is
            // needed to find it; other widgets give null.
            auto* as_target = dynamic_cast<MessageTarget*>(widget);
            if (as_target && as_target->Id() == target) return widget->window();
        }
    }
    // Not the active window: that may be a progress dialog that is about to go, with its children.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QMainWindow") && widget->isVisible()) return widget;
    return nullptr;
}

void InstallXferDialogs() {
    SetXferProgressFactory([](const XferProgressSetup& setup) -> std::unique_ptr<CXferProgressView> {
        // Widgets cannot exist without an application object, so a run without one gets no view,
        // and the framework must accept null here.
        if (!QApplication::instance()) return nullptr;
        auto* dialog = new CXferProgressDlg(setup, WindowOfTarget(setup.session));
        // Closing must not delete the dialog, because its lifetime belongs to the view made below.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        return std::make_unique<ProgressView>(dialog);
    });
    SetXferFileDialogFactory([](CXferTransferBase& method,
                                const XferFileDialogSetup& setup) -> std::unique_ptr<CXferFileDialogBase> {
        if (!QApplication::instance()) return nullptr;
        // Here the returned object owns its Qt dialog directly and needs no view in between.
        return std::make_unique<CXferFileDialog>(method, setup, WindowOfTarget(setup.parent));
    });
}

// Empty functions take the place of both factories, so the framework no longer holds the lambdas
// installed above.
void RemoveXferDialogs() {
    SetXferProgressFactory({});
    SetXferFileDialogFactory({});
}

}  // namespace keswin::xfer
