// Module Corvane: the IBM 5250 personality.

#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/frame_wnd.h"
#include "emulator5250/ui/personality.h"
#include "emulator5250/ui/view.h"
#include "framework/session/personality_entry.h"

// Joins the Corvane record to the document, frame and view classes that make up a 5250 session.
KESWIN_DEFINE_PERSONALITY_MODULE(keswin::tn5250::kCorvane, keswin::tn5250::C5250Doc,
                                 keswin::tn5250::C5250FrameWnd, keswin::tn5250::C5250View)
