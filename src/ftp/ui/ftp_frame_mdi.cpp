/*
 * Ties an FTP session in an MDI child window to changes of focus: gaining activation reaches the
 * document, and a focus message naming another event manager makes an attached document run
 * MinMaxNotify(1).
 */
#include "ftp/ui/ftp_frame_mdi.h"

#include "framework/session/session_messages.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/ui/ftp_doc.h"

namespace keswin::ftp {

CFTPFrameMDI::CFTPFrameMDI(unsigned resource_id, QWidget* parent) : ui::FrameWindow(resource_id, parent) {
    setMinimumSize(500, 380);
}

std::intptr_t CFTPFrameMDI::HandleMessage(Message& message) {
    // The identifier is registered by name at run time, so it is compared here and cannot be a
    // case label.
    if (message.id != RegisterMessage(session::kWmKillSessionFocus)) return 0;
    auto* document = dynamic_cast<CFTPDoc*>(GetActiveDocument());
    // Turning to the emulator session that this one serves leaves it shown.
    if (document && document->Manager().Attached() &&
        reinterpret_cast<IEventManager*>(message.lparam) != document->GetEventManager())
        document->MinMaxNotify(1);
    return 0;
}

void CFTPFrameMDI::OnMDIActivate(bool activate, ui::FrameWindow* activated, ui::FrameWindow*) {
    if (!activate || activated != this) return;
    if (auto* document = dynamic_cast<CFTPDoc*>(GetActiveDocument())) document->OnActivated();
}

}  // namespace keswin::ftp
