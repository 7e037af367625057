#include "emulator5250/ui/frame_wnd.h"

#include "emulator5250/ui/personality.h"
#include "emulator5250/ui/status_line.h"
#include "emulator5250/ui/view.h"

namespace keswin::tn5250 {

C5250FrameWnd::~C5250FrameWnd() {
    if (status_child_) status_child_->deleteLater();
}

void C5250FrameWnd::AddEvents(IEventManager* events) {
    CVarnBaseFrame::AddEvents(events);
    if (status_child_ || !events) return;
    status_child_ = new session::CStatBarChild();
    auto* view = dynamic_cast<C5250View*>(GetActiveView());
    const std::uint16_t language = view ? view->Document5250()->SessionLanguage() : 0;
    status_child_->Create(kCorvane.resource_key.data(), language, this, events);
    status_child_->AddConnTimePane(0, nullptr, 0);
}

C5250StatusLine* C5250FrameWnd::StatusLine() const {
    auto* view = dynamic_cast<C5250View*>(GetActiveView());
    return view ? view->StatusLine() : nullptr;
}

bool C5250FrameWnd::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id >= kFirstPaneId && id <= kLastPaneId) {
        state.enabled = true;
        if (C5250StatusLine* line = StatusLine())
            state.text = line->PaneText(static_cast<int>(id - kFirstPaneId));
        return true;
    }
    return CVarnBaseFrame::OnUpdateCommand(id, state);
}

}  // namespace keswin::tn5250
