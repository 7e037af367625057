#include "platform/ui/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QStyle>

#include "platform/ui/document_template.h"

#include "platform/ui/document.h"
#include "platform/ui/view.h"

namespace keswin::ui {

FrameWindow::FrameWindow(unsigned resource_id, QWidget* parent)
    : QMdiSubWindow(parent), resource_id_(resource_id) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

FrameWindow::~FrameWindow() {
    // Leave the MDI area while this is still a frame: the area announces the change of the active
    // window, and its listeners must not reach a frame whose parts are gone.
    if (QMdiArea* area = mdiArea()) area->removeSubWindow(this);
}

void FrameWindow::SetActiveView(View* view) {
    view_ = view;
    if (view && widget() != view) setWidget(view);
}

Document* FrameWindow::GetActiveDocument() const {
    return view_ ? view_->GetDocument() : nullptr;
}

void FrameWindow::Cascade() {
    QMdiArea* area = mdiArea();
    if (!area) return;
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 1;
    const int offset = DocumentTemplate::CountAllDocuments() * step;
    const QSize client = area->viewport()->size();
    setGeometry(offset, offset, std::max(client.width() - offset - step, 240),
                std::max(client.height() - offset - step, 160));
}

void FrameWindow::InitialUpdateFrame() {
    if (!isVisible()) show();
    if (view_) {
        view_->OnInitialUpdate();
        view_->setFocus();
    }
}

void FrameWindow::CloseWithoutAsking() {
    if (closing_without_asking_) return;
    closing_without_asking_ = true;
    hide();
    deleteLater();
}

bool FrameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Only while the frame itself has the focus and is not being moved or sized by the
            // keyboard: then the keys are the session's, as if its view had the focus.
            if (view_ && QApplication::focusWidget() == this && QWidget::mouseGrabber() != this &&
                QWidget::keyboardGrabber() != this) {
                // Straight to the view: a key that it leaves would otherwise come back to its parent.
                static_cast<QObject*>(view_)->event(event);
                // A shortcut that the view does not claim stays the program's.
                if (event->type() != QEvent::ShortcutOverride || event->isAccepted()) return true;
            }
            break;
        default:
            break;
    }
    return QMdiSubWindow::event(event);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (closing_without_asking_) {
        event->accept();
        return;
    }
    // The document decides; when it agrees it closes itself, and with it this frame.
    event->ignore();
    Document* document = GetActiveDocument();
    if (!document) {
        CloseWithoutAsking();
        return;
    }
    if (document->CanCloseFrame(this)) document->OnCloseDocument();
}

}  // namespace keswin::ui
