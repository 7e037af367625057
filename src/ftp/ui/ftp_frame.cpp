#include "ftp/ui/ftp_frame.h"

#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_view.h"

namespace keswin::ftp {

CFTPFrameMDI::CFTPFrameMDI(unsigned resource_id, QWidget* parent) : ui::FrameWindow(resource_id, parent) {
    setMinimumSize(500, 380);
}

void CFTPFrameMDI::OnMDIActivate(bool activate, FrameWindow* activated, FrameWindow*) {
    if (!activate || activated != this) return;
    auto* document = dynamic_cast<CFTPDoc*>(GetActiveDocument());
    if (!document) return;
    document->SpeakSessionLanguage();
    if (auto* view = dynamic_cast<CFTPView*>(GetActiveView())) view->Retranslate();
}

}  // namespace keswin::ftp
