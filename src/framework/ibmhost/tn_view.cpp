/*
 * Stacks the text display over the status line and links it to the document's host. Attach makes
 * the link with receivers that capture this view, and ReleaseDisplay takes it apart again; the
 * destructor does so before the document drops the host.
 */
#include "framework/ibmhost/tn_view.h"

#include <QVBoxLayout>

namespace keswin::ibmhost {

CTnView::CTnView(CTnDoc* document, QWidget* parent) : CVarnBaseView(document, parent), document_(document) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    display_ = new ui::TextDisplayWidget(this);
    layout->addWidget(display_, 1);
    setFocusPolicy(Qt::StrongFocus);
}

void CTnView::Attach(QWidget* status_line, bool attached) {
    if (status_line) layout()->addWidget(status_line);
    // Without an attached host only the line is added, and the display stays unwired.
    CTextDispHost* host = attached ? document_->TextHost() : nullptr;
    if (!host) return;
    host->SetKeymapSite(display_);
    display_->SetBuffer(host->display());
    display_->SetKeyReceiver([this](CKey& key) { document_->ReceiveKey(key); });
    display_->SetTextReceiver([this](const std::string& text) { document_->ReceiveText(text, false); });
    display_->SetHoldReceiver([this](bool hold) { document_->OnHoldState(hold); });
}

void CTnView::ReleaseDisplay() {
    if (!display_) return;
    display_->SetKeyReceiver(nullptr);
    display_->SetTextReceiver(nullptr);
    display_->SetHoldReceiver(nullptr);
    display_->SetBuffer(nullptr);
}

CTnView::~CTnView() {
    // The display must let go of the host's buffer before DetachDisplay. GetDocument() is the test
    // because document_ itself is not cleared here.
    ReleaseDisplay();
    // The document may have gone first (it clears its views' pointer to it when it does).
    if (GetDocument()) document_->DetachDisplay();
}

void CTnView::focusInEvent(QFocusEvent* event) {
    CVarnBaseView::focusInEvent(event);
    if (display_) display_->setFocus(Qt::OtherFocusReason);
}

}  // namespace keswin::ibmhost
