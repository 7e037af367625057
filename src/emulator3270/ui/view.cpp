#include "emulator3270/ui/view.h"

namespace keswin::tn3270 {

C3270View::C3270View(C3270Doc* document, QWidget* parent) : CTextDispView(document, parent) {}

C3270View::~C3270View() = default;

std::intptr_t C3270View::HandleMessage(Message& message) {
    if (C3270Doc* document = Document3270(); document && document->HandleTransferMessage(message)) return 0;
    return CTextDispView::HandleMessage(message);
}

}  // namespace keswin::tn3270
