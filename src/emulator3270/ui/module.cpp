// Module Brantix: the IBM 3270 personality.

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "framework/session/personality_entry.h"

KESWIN_DEFINE_PERSONALITY_MODULE(keswin::tn3270::kBrantix, keswin::tn3270::C3270Doc,
                                 keswin::tn3270::C3270FrameWnd, keswin::tn3270::C3270View)
