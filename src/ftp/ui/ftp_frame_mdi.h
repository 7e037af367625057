#pragma once

#include "platform/ui/frame_window.h"

namespace keswin::ftp {

/// The child window of the program's MDI area that holds an FTP session. It keeps a minimum size,
/// takes its cascade place among the open sessions and titles itself from the document. An FTP
/// session that serves an emulator session hides when the user turns to another emulator session
/// (whose frame posts "WM_KILL_SESSION_FOCUS" here).
class CFTPFrameMDI : public ui::FrameWindow {
    Q_OBJECT
public:
    explicit CFTPFrameMDI(unsigned resource_id, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override { return {500, 380}; }
    std::intptr_t HandleMessage(Message& message) override;
    void OnMDIActivate(bool activate, ui::FrameWindow* activated, ui::FrameWindow* deactivated) override;
};

}  // namespace keswin::ftp
