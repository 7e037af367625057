#include "emulator5250/ui/view.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace keswin::tn5250 {

C5250View::C5250View(C5250Doc* document, QWidget* parent)
    : CVarnBaseView(document, parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    display_ = new ui::TextDisplayWidget(this);
    status_ = new C5250StatusLine(this);
    layout->addWidget(display_, 1);
    layout->addWidget(status_, 0);
    if (!document_->AttachDisplay(display_, status_)) return;
    C5250HostStream* stream = document_->HostStream();
    stream->SetKeymapSite(display_);
    display_->SetBuffer(stream->display());
    display_->SetKeyReceiver([this](CKey& key) {
        if (C5250HostStream* s = document_->HostStream()) s->ReceiveKey(&key);
    });
    display_->SetTextReceiver([this](const std::string& text) {
        if (C5250HostStream* s = document_->HostStream(); s && s->active_engine())
            s->active_engine()->SendText(text.data(), static_cast<int>(text.size()), false);
    });
    display_->SetHoldReceiver([this](bool hold) { document_->OnHoldState(hold); });
    display_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
}

bool C5250View::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display_ && event->type() == QEvent::Resize) {
        // The display lays its cells out in its own resize handling; the line follows afterwards.
        QTimer::singleShot(0, this, [this] {
            C5250HostStream* stream = document_->HostStream();
            if (stream && stream->display() && status_)
                status_->SizedText(stream->display()->cell_width(), stream->display()->cell_height());
        });
    }
    return CVarnBaseView::eventFilter(watched, event);
}

C5250View::~C5250View() {
    if (display_) {
        display_->SetKeyReceiver(nullptr);
        display_->SetBuffer(nullptr);
    }
    // The document may have gone first (it clears its views' pointer to it when it does).
    if (GetDocument()) document_->DetachDisplay();
}

void C5250View::focusInEvent(QFocusEvent* event) {
    CVarnBaseView::focusInEvent(event);
    if (display_) display_->setFocus(Qt::OtherFocusReason);
}

}  // namespace keswin::tn5250
