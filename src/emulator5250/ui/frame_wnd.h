#pragma once

#include <QPointer>

#include "framework/session/base_frame.h"
#include "framework/session/status_panes.h"

namespace keswin::tn5250 {

class C5250StatusLine;

/// The MDI child frame of a 5250 session. Besides the session frame's behaviour it answers the
/// command updates of the operator information line's seven panes (ids 102-108) with their texts,
/// for the program's status bar and for scripts. The status line itself is drawn in the view, the
/// frame's one child window. UI thread only.
class C5250FrameWnd final : public session::CVarnBaseFrame {
public:
    using CVarnBaseFrame::CVarnBaseFrame;
    ~C5250FrameWnd() override;
    static constexpr unsigned kFirstPaneId = 102, kLastPaneId = 108;

    /// The session's events; the first time also the program status bar's panes of the session.
    void AddEvents(IEventManager* events) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

private:
    C5250StatusLine* StatusLine() const;
    QPointer<session::CStatBarChild> status_child_;
};

}  // namespace keswin::tn5250
