/*
 * Connects the operator information line to the host that the frame shows, and passes its pane
 * texts to the command updates. The line is created when the first 5250 stream arrives and then
 * serves later streams too.
 */
#include "emulator5250/ui/frame_wnd.h"

#include "emulator5250/ui/host_stream.h"
#include "emulator5250/ui/personality.h"

namespace keswin::tn5250 {

void C5250StatBarChild::ShowModel(int model) {
    if (session::CPaneCtrl* pane = PaneAt(Model))
        pane->SetText(QString::fromUtf8(ModelPaneText(model).data()));
}

C5250FrameWnd::~C5250FrameWnd() = default;

void C5250FrameWnd::SetHost(CTextDispHost* host) {
    auto* old_stream = dynamic_cast<C5250HostStream*>(Host());
    // The old stream keeps a plain pointer to the line, so it must let go before another host
    // takes over; setting the same host again skips this.
    if (old_stream && old_stream != host) old_stream->SetStatusSink(nullptr);
    CTextDispFrameWnd::SetHost(host);
    auto* stream = dynamic_cast<C5250HostStream*>(host);
    if (!stream) return;
    if (!status_line_) {
        status_line_ = new C5250StatusLine;
        SetBottomBar(status_line_);
    }
    stream->SetStatusSink(status_line_);
}

int C5250FrameWnd::SizedText() {
    CTextDispHost* host = Host();
    if (!status_line_ || !host || !host->display()) return 0;
    return status_line_->SizedText(host->display()->cell_width(), host->display()->cell_height()) ? 1 : 0;
}

std::unique_ptr<CTextStatBarChild> C5250FrameWnd::AllocStatBarChild() {
    return std::make_unique<C5250StatBarChild>(Host());
}

bool C5250FrameWnd::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id >= kFirstPaneId && id <= kLastPaneId) {
        state.enabled = true;
        // Ids map to panes by offset, so 102 is pane 0 and 108 is pane 6.
        if (status_line_) state.text = status_line_->PaneText(static_cast<int>(id - kFirstPaneId));
        return true;
    }
    return CTextDispFrameWnd::OnUpdateCommand(id, state);
}

}  // namespace keswin::tn5250
