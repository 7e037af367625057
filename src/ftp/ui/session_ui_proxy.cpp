#include "ftp/ui/session_ui_proxy.h"

#include "utility/message_box.h"

namespace keswin::ftp {

int CSessionUiProxy::MessageBox(const std::string& text, const std::string& caption, Buttons buttons) {
    if (target_) return target_->MessageBox(text, caption, buttons);
    unsigned style = MB_OK;
    switch (buttons) {
        case Buttons::YesNo:
            style = MB_YESNO;
            break;
        case Buttons::YesNoCancel:
            style = MB_YESNOCANCEL;
            break;
        case Buttons::AbortRetryIgnore:
            style = MB_ABORTRETRYIGNORE;
            break;
        default:
            break;
    }
    return ShowMessageBox({text, caption, style});
}

}  // namespace keswin::ftp
