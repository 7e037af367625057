#pragma once

#include <QPointer>

#include "emulator3270/ui/status_line.h"
#include "framework/textdisp/ui/text_disp_frame_wnd.h"

namespace keswin::tn3270 {

/// The status-bar panes of a 3270 session: the text display's, with the terminal model and the
/// device (LU) name in the model pane.
class C3270StatBarChild final : public CTextStatBarChild {
    Q_OBJECT
public:
    using CTextStatBarChild::CTextStatBarChild;
    /// "3278-2", two blanks and the device name when there is one; "Unknown" for other codes.
    void ShowModel(int model, const std::string& device_name);
    static QString ModelName(int model);
};

/// The MDI child frame of a 3270 session. It holds the operator information area under the view,
/// sizes its symbols to the screen's cells, and answers the command updates of its panes (ids
/// 102-108) with their texts, for the program and for scripts. UI thread only.
class C3270FrameWnd final : public CTextDispFrameWnd {
    Q_OBJECT
public:
    using CTextDispFrameWnd::CTextDispFrameWnd;
    ~C3270FrameWnd() override;
    static constexpr unsigned kFirstPaneId = 102, kLastPaneId = 108;

    /// With a host: the status line under the view, told by the host of every change.
    void SetHost(CTextDispHost* host) override;
    int SizedText() override;
    std::unique_ptr<CTextStatBarChild> AllocStatBarChild() override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    C3270StatusLine* StatusLine() const { return status_line_; }

private:
    QPointer<C3270StatusLine> status_line_;
};

}  // namespace keswin::tn3270
