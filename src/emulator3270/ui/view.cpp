#include "emulator3270/ui/view.h"

#include "interfaces/transfer_method.h"
#include "platform/ui/frame_window.h"

namespace keswin::tn3270 {

C3270View::C3270View(C3270Doc* document, QWidget* parent) : CTextDispView(document, parent) {}

C3270View::~C3270View() = default;

std::intptr_t C3270View::HandleMessage(Message& message) {
    if (message.id == kXferPercentMessage) {
        ShowTransferPercent(static_cast<int>(message.wparam));
        return 0;
    }
    if (message.id == kXferProgressClosedMessage) {
        RestoreTransferTitle();
        return 0;
    }
    if (C3270Doc* document = Document3270(); document && document->HandleTransferMessage(message)) return 0;
    return CTextDispView::HandleMessage(message);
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

}  // namespace keswin::tn3270
