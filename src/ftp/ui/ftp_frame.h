#pragma once

#include "platform/ui/frame_window.h"

namespace keswin::ftp {

/// The child window of the program's MDI area that holds an FTP session. It keeps a minimum size,
/// takes its cascade place among the open sessions and titles itself from the document.
class CFTPFrameMDI : public ui::FrameWindow {
    Q_OBJECT
public:
    explicit CFTPFrameMDI(unsigned resource_id, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override { return {500, 380}; }
    /// The session in front speaks its own language: menus, dialogs and the form follow it.
    void OnMDIActivate(bool activate, FrameWindow* activated, FrameWindow* deactivated) override;
};

}  // namespace keswin::ftp
