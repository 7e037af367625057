#pragma once

#include "framework/session/base_frame.h"

namespace keswin::tn3270 {

class C3270StatusLine;

/// The MDI child frame of a 3270 session. Besides the session frame's behaviour it answers the
/// command updates of the operator information area's panes (ids 102-108) with their texts, for
/// the program's status bar and for scripts. The status line itself is drawn in the view, the
/// frame's one child window. UI thread only.
class C3270FrameWnd final : public session::CVarnBaseFrame {
public:
    using CVarnBaseFrame::CVarnBaseFrame;
    static constexpr unsigned kFirstPaneId = 102, kLastPaneId = 108;

    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

private:
    C3270StatusLine* StatusLine() const;
};

}  // namespace keswin::tn3270
