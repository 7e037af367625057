#pragma once

#include <QPointer>
#include <memory>

#include "framework/session/base_frame.h"
#include "framework/textdisp/ui/text_stat_bar_child.h"

namespace keswin {

class CTextDispHost;

/// The MDI child frame of a text-display session: knows the terminal host, makes the session's
/// status-bar panes, fits the text to its size, and can show a bar of its own under the view (the
/// 3270 operator information area). The document gives it the host when it made one. UI thread only.
class CTextDispFrameWnd : public session::CVarnBaseFrame {
    Q_OBJECT
public:
    explicit CTextDispFrameWnd(unsigned resource_id, QWidget* parent = nullptr);
    ~CTextDispFrameWnd() override;

    /// The host, from the document (null again when the document drops it).
    virtual void SetHost(CTextDispHost* host);
    CTextDispHost* Host() const { return host_; }

    /// Called after each fit of the text to the frame; 0 here.
    virtual int SizedText() { return 0; }
    /// Makes the status-bar panes (none while an outside client draws the session); false when
    /// they could not be made.
    virtual bool CreateStatusBar(const char* resource_key, std::uint16_t language, IEventManager* events);
    virtual std::unique_ptr<CTextStatBarChild> AllocStatBarChild();
    CTextStatBarChild* GetStatBarChild() const { return status_child_; }

    /// Puts a bar under the view, inside the frame (the frame owns it).
    void SetBottomBar(QWidget* bar);
    QWidget* BottomBar() const { return bottom_bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Minimised, the session's popup keyboard hides; restored or maximised as the active session,
    /// it shows again and the caret returns.
    void changeEvent(QEvent* event) override;
    /// Fits the cells to the frame and tells `SizedText`.
    void FitText();

private:
    CTextDispHost* host_ = nullptr;
    QPointer<CTextStatBarChild> status_child_;
    QPointer<QWidget> bottom_bar_;
};

}  // namespace keswin
