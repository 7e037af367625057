/*
 * Connects the popup keyboard to the document's current host: clicks become key actions, and key
 * names come from the host's keyboard map. The host is fetched anew on each use, so the popup can
 * stay open while there is none; clicks then do nothing and names are empty.
 */
#include "framework/ibmhost/ui/tn_popup_keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

#include "framework/textdisp/ui/text_disp_doc.h"

namespace keswin {

int CTnPopupKeyboard::KeyboardLayoutLanguage() {
    // The input method is asked for only when an application object exists; otherwise English is
    // assumed and the result is 9.
    const QInputMethod* input = QGuiApplication::instance() ? QGuiApplication::inputMethod() : nullptr;
    switch (input ? input->locale().language() : QLocale::English) {
        case QLocale::German:
            return 7;
        case QLocale::Spanish:
            return 10;
        case QLocale::French:
            return 12;
        default:
            return 9;
    }
}

CTnPopupKeyboard::CTnPopupKeyboard(IEventManager* events, int keyboard_type, CTextDispDoc* document,
                                   KeyCaps caps, std::string disconnected_text)
    : CPopupKeyboardHost(events, keyboard_type),
      document_(document),
      caps_(std::move(caps)),
      disconnected_text_(std::move(disconnected_text)) {}

void CTnPopupKeyboard::OnKeyPressed(int key, std::uint32_t state) {
    CTextDispHost* host = document_ ? document_->GetHost() : nullptr;
    if (!host) return;
    host->ExecuteKeyAction(BuildKeyEvent(key, state));
}

std::uint16_t CTnPopupKeyboard::GetKeyCharacter(int key, std::uint32_t shift, std::uint32_t control,
                                                std::uint32_t alt) {
    // Any Ctrl state, or a missing key cap function, gives 0, meaning no character. Alt selects
    // the third state.
    if (!caps_ || control != 0) return 0;
    return caps_(key, shift != 0, alt != 0);
}

std::string CTnPopupKeyboard::GetKeyText(const KeyActionRecord& record) {
    CTextDispHost* host = document_ ? document_->GetHost() : nullptr;
    if (!host) return {};
    if (!document_->IsConnected()) return disconnected_text_;
    std::string text;
    host->keyboard().GetKeyActionText(&text, record);
    return text;
}

}  // namespace keswin
