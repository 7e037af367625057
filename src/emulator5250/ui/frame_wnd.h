#pragma once

#include <QPointer>

#include "emulator5250/ui/status_line.h"
#include "framework/textdisp/ui/text_disp_frame_wnd.h"
#include "framework/textdisp/ui/text_stat_bar_child.h"

namespace keswin::tn5250 {

/// The status-bar panes of a 5250 session: the text display's, with the 5250 model in the model
/// pane.
class C5250StatBarChild final : public CTextStatBarChild {
    Q_OBJECT
public:
    using CTextStatBarChild::CTextStatBarChild;
    /// "3179-2" for model 42 (strings 887-896); "Unknown" for other codes.
    void ShowModel(int model);
};

/// The MDI child frame of a 5250 session. It holds the operator information line under the view,
/// sizes it to the screen's cells, and answers the command updates of its seven panes (ids
/// 102-108) with their texts, for the program and for scripts. UI thread only.
class C5250FrameWnd final : public CTextDispFrameWnd {
    Q_OBJECT
public:
    using CTextDispFrameWnd::CTextDispFrameWnd;
    ~C5250FrameWnd() override;
    static constexpr unsigned kFirstPaneId = 102, kLastPaneId = 108;

    /// With a host: the status line under the view, told by the host of every change.
    void SetHost(CTextDispHost* host) override;
    int SizedText() override;
    std::unique_ptr<CTextStatBarChild> AllocStatBarChild() override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    C5250StatusLine* StatusLine() const { return status_line_; }

private:
    QPointer<C5250StatusLine> status_line_;
};

}  // namespace keswin::tn5250
