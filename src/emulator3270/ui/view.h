#pragma once

#include <QPointer>

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/status_line.h"
#include "framework/session/base_view.h"
#include "framework/textdisp/ui/text_display_widget.h"

namespace keswin::tn3270 {

/// The view of a 3270 session: the text display window that shows the host stream's screen and
/// takes the keyboard and mouse, with the operator information area under it. It attaches the
/// display to the document when it is made and detaches it when it goes. UI thread only.
class C3270View final : public session::CVarnBaseView {
public:
    using DocumentType = C3270Doc;
    C3270View(C3270Doc* document, QWidget* parent);
    ~C3270View() override;

    ui::TextDisplayWidget* Display() const { return display_; }
    C3270StatusLine* StatusLine() const { return status_; }
    C3270Doc* Document3270() const { return document_; }

    /// The transfer method's messages go to the document's transfer; the rest to the base.
    std::intptr_t HandleMessage(Message& message) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    C3270Doc* document_;
    QPointer<ui::TextDisplayWidget> display_;
    QPointer<C3270StatusLine> status_;
};

}  // namespace keswin::tn3270
