#include "emulator5250/ui/view.h"

#include <QEvent>
#include <QTimer>

namespace keswin::tn5250 {

C5250View::C5250View(C5250Doc* document, QWidget* parent) : CTnView(document, parent), document_(document) {
    status_ = new C5250StatusLine(this);
    Attach(status_, document_->AttachDisplay(Display(), status_));
    Display()->installEventFilter(this);
}

bool C5250View::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Display() && event->type() == QEvent::Resize) {
        // The display lays its cells out in its own resize handling; the line follows afterwards.
        QTimer::singleShot(0, this, [this] {
            // The document may have gone in the meantime.
            C5250HostStream* stream = GetDocument() ? document_->HostStream() : nullptr;
            if (stream && stream->display() && status_)
                status_->SizedText(stream->display()->cell_width(), stream->display()->cell_height());
        });
    }
    return CTnView::eventFilter(watched, event);
}

}  // namespace keswin::tn5250
