#pragma once

#include <QPointer>
#include <QString>

#include "framework/ibmhost/tn_doc.h"
#include "framework/session/base_view.h"
#include "framework/textdisp/ui/text_display_widget.h"

namespace keswin::ibmhost {

/// The view of an IBM-host session: the text display window that shows the host's screen and
/// takes the keyboard and mouse, with the personality's operator information line under it. The
/// derived view makes its line and has the document attach the display; this class wires the
/// display to the host and detaches it when it goes. UI thread only.
class CTnView : public session::CVarnBaseView {
public:
    CTnView(CTnDoc* document, QWidget* parent);
    ~CTnView() override;

    ui::TextDisplayWidget* Display() const { return display_; }
    CTnDoc* TnDocument() const { return document_; }
    /// The display shows nothing and sends nothing any more: its host is about to go.
    virtual void ReleaseDisplay();
    /// The text of a pane of the operator information line, for the frame's command updates.
    virtual QString StatusPaneText(int pane) const = 0;

protected:
    /// Puts the line under the display; when the document attached the display (`attached`), the
    /// display shows the host's buffer and its keys, text and hold state go to the document.
    void Attach(QWidget* status_line, bool attached);
    void focusInEvent(QFocusEvent* event) override;

private:
    CTnDoc* document_;
    QPointer<ui::TextDisplayWidget> display_;
};

}  // namespace keswin::ibmhost
