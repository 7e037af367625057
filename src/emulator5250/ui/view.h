#pragma once

#include <QPointer>

#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/status_line.h"
#include "framework/session/base_view.h"
#include "framework/textdisp/ui/text_display_widget.h"

namespace keswin::tn5250 {

/// The view of a 5250 session: the text display window that shows the host stream's screen and
/// takes the keyboard and mouse, with the operator information line under it. It attaches the
/// display to the document when it is made and detaches it when it goes. UI thread only.
class C5250View final : public session::CVarnBaseView {
public:
    using DocumentType = C5250Doc;
    C5250View(C5250Doc* document, QWidget* parent);
    ~C5250View() override;

    ui::TextDisplayWidget* Display() const { return display_; }
    C5250StatusLine* StatusLine() const { return status_; }
    C5250Doc* Document5250() const { return document_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    /// A resized display may have a new cell size, which the status line follows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    C5250Doc* document_;
    QPointer<ui::TextDisplayWidget> display_;
    QPointer<C5250StatusLine> status_;
};

}  // namespace keswin::tn5250
