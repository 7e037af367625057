#pragma once

#include <QPointer>

#include "framework/session/base_frame.h"
#include "framework/session/status_panes.h"

namespace keswin::ibmhost {

/// The MDI child frame of an IBM-host session. Besides the session frame's behaviour it answers the
/// command updates of the operator information line's panes (ids 102-108) with their texts, for
/// the program's status bar and for scripts, and makes the program status bar's panes of the
/// session. The line itself is drawn in the view, the frame's one child window. UI thread only.
class CTnFrameWnd : public session::CVarnBaseFrame {
public:
    using CVarnBaseFrame::CVarnBaseFrame;
    ~CTnFrameWnd() override;
    static constexpr unsigned kFirstPaneId = 102, kLastPaneId = 108;

    /// The session's events; the first time also the program status bar's panes of the session.
    void AddEvents(IEventManager* events) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    session::CStatBarChild* StatusBarChild() const { return status_child_; }

private:
    QPointer<session::CStatBarChild> status_child_;
};

}  // namespace keswin::ibmhost
