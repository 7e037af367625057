#pragma once

#include <QPointer>

#include "framework/session/base_frame.h"
#include "framework/session/status_panes.h"

namespace keswin::tn3270 {

class C3270StatusLine;

/// The MDI child frame of a 3270 session. Besides the session frame's behaviour it answers the
/// command updates of the operator information area's panes (ids 102-108) with their texts, for
/// the program's status bar and for scripts. The status line itself is drawn in the view, the
/// frame's one child window. UI thread only.
class C3270FrameWnd final : public session::CVarnBaseFrame {
public:
    using CVarnBaseFrame::CVarnBaseFrame;
    ~C3270FrameWnd() override;
    static constexpr unsigned kFirstPaneId = 102, kLastPaneId = 108;

    /// The session's events; the first time also the program status bar's panes of the session.
    void AddEvents(IEventManager* events) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    session::CStatBarChild* StatusBarChild() const { return status_child_; }

private:
    C3270StatusLine* StatusLine() const;
    QPointer<session::CStatBarChild> status_child_;
};

}  // namespace keswin::tn3270
