#include "emulator3270/ui/view.h"

#include "interfaces/transfer_method.h"
#include "platform/ui/frame_window.h"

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
    if (message.id == kXferPercentMessage) {
        ShowTransferPercent(static_cast<int>(message.wparam));
        return 0;
    }
    if (message.id == kXferProgressClosedMessage) {
        RestoreTransferTitle();
        return 0;
    }
    if (GetDocument() && document_->HandleTransferMessage(message)) return 0;
    return CVarnBaseView::HandleMessage(message);
}

void C3270View::ShowTransferPercent(int percent) {
    ui::FrameWindow* frame = GetParentFrame();
    if (!frame) return;
    if (!frame->isMinimized()) {
        RestoreTransferTitle();
        return;
    }
    if (title_before_percent_.isEmpty()) title_before_percent_ = frame->windowTitle();
    frame->setWindowTitle(QStringLiteral("%1% %2").arg(percent).arg(title_before_percent_));
}

void C3270View::RestoreTransferTitle() {
    ui::FrameWindow* frame = GetParentFrame();
    if (frame && !title_before_percent_.isEmpty()) frame->setWindowTitle(title_before_percent_);
    title_before_percent_.clear();
}

void C3270View::focusInEvent(QFocusEvent* event) {
    CVarnBaseView::focusInEvent(event);
    if (display_) display_->setFocus(Qt::OtherFocusReason);
}

}  // namespace keswin::tn3270
