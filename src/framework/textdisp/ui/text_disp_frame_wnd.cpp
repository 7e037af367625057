#include "framework/textdisp/ui/text_disp_frame_wnd.h"

#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>

#include "framework/emulator/ui/dialog_properties.h"
#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/textdisp/text_disp_host.h"
#include "framework/textdisp/ui/text_disp_doc.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "interfaces/host_application.h"
#include "platform/ui/command.h"
#include "platform/ui/view.h"

namespace keswin {

CTextDispFrameWnd::CTextDispFrameWnd(unsigned resource_id, QWidget* parent)
    : CVarnBaseFrame(resource_id, parent) {}

CTextDispFrameWnd::~CTextDispFrameWnd() {
    // The panes live in the program's status bar while shown; they go with the frame.
    if (status_child_) status_child_->deleteLater();
}

void CTextDispFrameWnd::SetHost(CTextDispHost* host) {
    host_ = host;
}

std::unique_ptr<CTextStatBarChild> CTextDispFrameWnd::AllocStatBarChild() {
    return std::make_unique<CTextStatBarChild>(host_);
}

bool CTextDispFrameWnd::CreateStatusBar(const char* resource_key, std::uint16_t language,
                                        IEventManager* events) {
    if (!host_) return false;
    if (host_->IsOutputRedirected() || status_child_) return true;
    std::unique_ptr<CTextStatBarChild> child = AllocStatBarChild();
    if (!child) return true;
    if (!child->Create(resource_key, language, this, events)) return false;
    const bool created = child->CreatePanes();
    // A click on the model pane opens the emulation properties on their Terminal page.
    QPointer<CTextDispFrameWnd> self(this);
    child->open_terminal_page = [self] {
        if (!self) return;
        if (auto* view = dynamic_cast<CTextDispView*>(self->GetActiveView()))
            view->ShowEmulationProperties(CDialogProperties::TerminalTab);
    };
    // A click on the trace pane: the capture or trace command, as the menu would run it.
    child->send_command = [self](unsigned command) {
        if (self) ui::RouteCommand({self->GetActiveView(), self->GetActiveDocument(), self.data()}, command);
    };
    // Restarting the connect time asks first, through the program's message box (which answers No
    // for itself when nobody may be asked).
    child->confirm = [self](const QString& question) {
        if (!self) return false;
        if (IHostApplication* host = CurrentHostApplication())
            return host->ShowMessage(0, question.toStdString(), host->GetApplicationName(),
                                     mb::YesNo | mb::IconQuestion | mb::DefButton2) == mb::IdYes;
        return QMessageBox::question(self, QString(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    status_child_ = child.release();  // deleted with the frame (it may sit in the program's bar)
    return created;
}

void CTextDispFrameWnd::SetBottomBar(QWidget* bar) {
    QWidget* view = GetActiveView();
    if (!view || !bar || bottom_bar_) return;
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setWidget(container);  // takes the view out of the frame; the layout puts it back inside
    layout->addWidget(view, 1);
    layout->addWidget(bar, 0);
    view->show();
    bottom_bar_ = bar;
}

void CTextDispFrameWnd::FitText() {
    if (!host_ || !host_->display()) return;
    host_->display()->RequestFullRelayout();
    host_->display()->RecalcLayout(false);
    SizedText();
}

void CTextDispFrameWnd::changeEvent(QEvent* event) {
    CVarnBaseFrame::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    auto* document = dynamic_cast<CTextDispDoc*>(GetActiveDocument());
    CPopupKeyboardHost* popup = document ? document->GetPopupKeyboard() : nullptr;
    if (isMinimized()) {
        if (popup) popup->HideKeyboard();
        return;
    }
    QMdiArea* area = mdiArea();
    if (area && area->activeSubWindow() != this) return;
    if (popup) popup->ShowKeyboard();
    if (host_ && host_->display()) host_->display()->ShowCaret();
}

void CTextDispFrameWnd::resizeEvent(QResizeEvent* event) {
    CVarnBaseFrame::resizeEvent(event);
    FitText();
}

}  // namespace keswin
