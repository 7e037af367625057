/*
 * Creates the session's status bar panes on the first AddEvents call that has both an event
 * manager and an active CTnView, and answers pane command updates with texts asked from that view.
 */
#include "framework/ibmhost/tn_frame_wnd.h"

#include "framework/ibmhost/tn_view.h"

namespace keswin::ibmhost {

CTnFrameWnd::~CTnFrameWnd() {
    if (status_child_) status_child_->deleteLater();
}

void CTnFrameWnd::AddEvents(IEventManager* events) {
    CVarnBaseFrame::AddEvents(events);
    auto* view = dynamic_cast<CTnView*>(GetActiveView());
    if (status_child_ || !events || !view) return;
    status_child_ = new session::CStatBarChild();
    const session::Personality& personality = view->TnDocument()->GetPersonality();
    status_child_->Create(std::string(personality.resource_key).c_str(),
                          view->TnDocument()->SessionLanguage(), this, events);
    status_child_->AddConnTimePane(0, nullptr, 0);
}

bool CTnFrameWnd::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    // Ids 102 to 108 become panes 0 to 6, so id 105 asks for pane 3. Without an active CTnView the
    // pane is still enabled, but its text stays as it came.
    if (id >= kFirstPaneId && id <= kLastPaneId) {
        state.enabled = true;
        if (auto* view = dynamic_cast<CTnView*>(GetActiveView()))
            state.text = view->StatusPaneText(static_cast<int>(id - kFirstPaneId));
        return true;
    }
    return CVarnBaseFrame::OnUpdateCommand(id, state);
}

}  // namespace keswin::ibmhost
