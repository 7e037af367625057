#pragma once

#include "framework/ibmhost/tn_frame_wnd.h"

namespace keswin::tn5250 {

/// The MDI child frame of a 5250 session: the IBM-host frame, whose pane ids 102-108 answer with
/// the texts of the seven panes of the 5250 operator information line. UI thread only.
class C5250FrameWnd final : public ibmhost::CTnFrameWnd {
public:
    using CTnFrameWnd::CTnFrameWnd;
};

}  // namespace keswin::tn5250
