#include "framework/emulator/view_messages.h"

#include <algorithm>

#include "utility/convert_sequence.h"

namespace keswin {

int ViewMessages::SendString(std::string_view text) {
    if (!target_.HasDocument()) return 0;
    const std::string cut(text.substr(0, std::min(text.find('\0'), kMaxSendString)));
    if (target_.IsOnline())
        target_.SendString(cut);
    else
        target_.ProcessReceivedData(ConvertSequence(cut));
    return 1;
}

int ViewMessages::LoadButtons(std::string_view name) {
    if (!target_.HasButtonPalette()) return 0;
    target_.LoadButtonPalette(std::string(name.substr(0, std::min(name.find('\0'), kMaxPaletteName))),
                              target_.HasFocus());
    return 1;
}

int ViewMessages::SetStatusText(bool flag, const char* text) {
    target_.SetStatusText(flag || text ? std::string(text ? text : "") : std::string());
    return 1;
}

int ViewMessages::Redraw() {
    target_.RedrawScreen();
    return 1;
}

int ViewMessages::ButtonsOp() {
    if (target_.HasButtonPalette()) target_.ButtonPaletteOperation();
    return 1;
}

int ViewMessages::RefreshButtons() {
    if (target_.HasButtonPalette()) target_.RefreshButtonPalette();
    return 1;
}

}  // namespace keswin
