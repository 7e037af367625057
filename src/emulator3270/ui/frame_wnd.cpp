#include "emulator3270/ui/frame_wnd.h"

#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/status_line.h"
#include "emulator3270/ui/view.h"

namespace keswin::tn3270 {

C3270FrameWnd::~C3270FrameWnd() {
    if (status_child_) status_child_->deleteLater();
}

void C3270FrameWnd::AddEvents(IEventManager* events) {
    CVarnBaseFrame::AddEvents(events);
    if (status_child_ || !events) return;
    status_child_ = new session::CStatBarChild();
    auto* view = dynamic_cast<C3270View*>(GetActiveView());
    const std::uint16_t language = view ? view->Document3270()->SessionLanguage() : 0;
    status_child_->Create(kBrantix.resource_key.data(), language, this, events);
    status_child_->AddConnTimePane(0, nullptr, 0);
}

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
