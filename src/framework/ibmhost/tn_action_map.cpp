#include "framework/ibmhost/tn_action_map.h"

#include "framework/textdisp/text_disp_buffer.h"
#include "framework/textdisp/text_disp_host.h"
#include "framework/textdisp/text_disp_selection.h"

namespace keswin {

std::uint32_t CTnActionMap::NormaliseAction(std::uint32_t type) {
    switch (type) {
        case mouseaction::TypeCharacter:
        case mouseaction::TypeInitial:
        case mouseaction::TypeRegion:
            return mouseaction::None;
        case mouseaction::TypeWord:
            return mouseaction::TypeWordAsKey;
        case mouseaction::TypeEndOfLine:
            return mouseaction::TypeEnter;
        default:
            return type;
    }
}

void CTnActionMap::ReadAction(IConfigReadWrite* config, int event, std::uint32_t default_type,
                              const int* overrides) {
    CTextDispMouse::ReadAction(config, event, default_type, overrides);
    MouseActionRecord& record = action_at(event);
    record.action = NormaliseAction(record.action);
}

int CTnActionMap::WordAsKeyAction(const MouseActionRecord& a, int x, int y) {
    CTextDispBuffer* buffer = host().display();
    if (!buffer) return 0;
    const auto word = buffer->GetSelection().GetWordAt(x, y);
    if (!word) return 0;
    if (SendKeyByName(*word, true)) return 1;
    TextDispMouseSite* site = mouse_site();
    if (site && site->OfferToButtonPalette(*word)) return 1;
    std::string text = *word;
    if (a.send_cr) text.push_back('\r');
    if (site) site->SendText(text);
    return 1;
}

int CTnActionMap::EnterAction(const MouseActionRecord&) {
    SendKeyCode(kEnterKey);
    return 1;
}

}  // namespace keswin
