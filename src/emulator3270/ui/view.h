#pragma once

#include <QPointer>

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/status_line.h"
#include "framework/ibmhost/tn_view.h"

namespace keswin::tn3270 {

/// The view of a 3270 session: the IBM-host view with the 3270 operator information area under the
/// display. UI thread only.
class C3270View final : public ibmhost::CTnView {
public:
    using DocumentType = C3270Doc;
    C3270View(C3270Doc* document, QWidget* parent);

    C3270StatusLine* StatusLine() const { return status_; }
    C3270Doc* Document3270() const { return document_; }
    QString StatusPaneText(int pane) const override { return status_ ? status_->PaneText(pane) : QString(); }
    /// The status line also stops reading the engine's panes.
    void ReleaseDisplay() override;

private:
    C3270Doc* document_;
    QPointer<C3270StatusLine> status_;
};

}  // namespace keswin::tn3270
