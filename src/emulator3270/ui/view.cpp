#include "emulator3270/ui/view.h"

#include <QVBoxLayout>

namespace keswin::tn3270 {

C3270View::C3270View(C3270Doc* document, QWidget* parent)
    : CVarnBaseView(document, parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    display_ = new ui::TextDisplayWidget(this);
    status_ = new C3270StatusLine(this);
    layout->addWidget(display_, 1);
    layout->addWidget(status_, 0);
    if (!document_->AttachDisplay(display_, status_)) return;
    C3270HostStream* stream = document_->HostStream();
    stream->SetKeymapSite(display_);
    status_->SetPanes(&stream->engine()->State().status);
    display_->SetBuffer(stream->display());
    display_->SetKeyReceiver([this](CKey& key) {
        if (C3270HostStream* s = document_->HostStream()) s->ReceiveKey(&key);
    });
    display_->SetTextReceiver([this](const std::string& text) {
        if (C3270HostStream* s = document_->HostStream(); s && s->active_engine())
            s->active_engine()->SendText(text.data(), static_cast<int>(text.size()), false);
    });
    display_->SetHoldReceiver([this](bool hold) { document_->OnHoldState(hold); });
    setFocusPolicy(Qt::StrongFocus);
}

C3270View::~C3270View() {
    if (display_) {
        display_->SetKeyReceiver(nullptr);
        display_->SetBuffer(nullptr);
    }
    // The document may have gone first (it clears its views' pointer to it when it does).
    if (GetDocument()) document_->DetachDisplay();
}

std::intptr_t C3270View::HandleMessage(Message& message) {
    if (GetDocument() && document_->HandleTransferMessage(message)) return 0;
    return CVarnBaseView::HandleMessage(message);
}

void C3270View::focusInEvent(QFocusEvent* event) {
    CVarnBaseView::focusInEvent(event);
    if (display_) display_->setFocus(Qt::OtherFocusReason);
}

}  // namespace keswin::tn3270
