#include "ftp/ui/session_ui_proxy.h"

#include "platform/text.h"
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
    // The session's texts are UTF-8, the message box's the text code page.
    return ShowMessageBox({text::Utf8ToCp1252(text), text::Utf8ToCp1252(caption), style});
}

}  // namespace keswin::ftp
