#include "emulator3270/ui/frame_wnd.h"

#include "emulator3270/ui/status_line.h"
#include "emulator3270/ui/view.h"

namespace keswin::tn3270 {

C3270StatusLine* C3270FrameWnd::StatusLine() const {
    auto* view = dynamic_cast<C3270View*>(GetActiveView());
    return view ? view->StatusLine() : nullptr;
}

bool C3270FrameWnd::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id >= kFirstPaneId && id <= kLastPaneId) {
        state.enabled = true;
        if (C3270StatusLine* line = StatusLine())
            state.text = line->PaneText(static_cast<int>(id - kFirstPaneId));
        return true;
    }
    return CVarnBaseFrame::OnUpdateCommand(id, state);
}

}  // namespace keswin::tn3270
