#include "emulator5250/ui/view.h"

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
    setFocusPolicy(Qt::StrongFocus);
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
