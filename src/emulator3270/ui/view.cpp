#include "emulator3270/ui/view.h"

namespace keswin::tn3270 {

C3270View::C3270View(C3270Doc* document, QWidget* parent) : CTnView(document, parent), document_(document) {
    status_ = new C3270StatusLine(this);
    const bool attached = document_->AttachDisplay(Display(), status_);
    Attach(status_, attached);
    if (attached) status_->SetPanes(&document_->HostStream()->engine()->State().status);
}

void C3270View::ReleaseDisplay() {
    if (status_) status_->SetPanes(nullptr);
    CTnView::ReleaseDisplay();
}

}  // namespace keswin::tn3270
