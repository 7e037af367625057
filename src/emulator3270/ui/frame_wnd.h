#pragma once

#include "framework/ibmhost/tn_frame_wnd.h"

namespace keswin::tn3270 {

/// The MDI child frame of a 3270 session: the IBM-host frame, whose pane ids 102-108 answer with
/// the texts of the 3270 operator information area. UI thread only.
class C3270FrameWnd final : public ibmhost::CTnFrameWnd {
public:
    using CTnFrameWnd::CTnFrameWnd;
};

}  // namespace keswin::tn3270
