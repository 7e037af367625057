#pragma once

#include <QPointer>

#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/status_line.h"
#include "framework/ibmhost/tn_view.h"

namespace keswin::tn5250 {

/// The view of a 5250 session: the IBM-host view with the 5250 operator information line under the
/// display, which follows the display's cell size. UI thread only.
class C5250View final : public ibmhost::CTnView {
public:
    using DocumentType = C5250Doc;
    C5250View(C5250Doc* document, QWidget* parent);

    C5250StatusLine* StatusLine() const { return status_; }
    C5250Doc* Document5250() const { return document_; }
    QString StatusPaneText(int pane) const override { return status_ ? status_->PaneText(pane) : QString(); }

protected:
    /// A resized display may have a new cell size, which the status line follows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    C5250Doc* document_;
    QPointer<C5250StatusLine> status_;
};

}  // namespace keswin::tn5250
