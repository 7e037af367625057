#pragma once

#include <functional>

#include "framework/emulator/ui/popup_keyboard_host.h"

namespace keswin {

class CTextDispDoc;

/// The popup terminal keyboard of the IBM host sessions (3270: keyboard type 3, 5250: type 4):
/// a clicked key becomes a key action of the session's terminal, and the key under the pointer is
/// named by the PC key that the keyboard map gives the same action ("Map not active when
/// disconnected." while the session is not connected). The module gives its key caps.
class CTnPopupKeyboard final : public CPopupKeyboardHost {
public:
    /// The character on a key: plain, shifted or in the third state (0: none).
    using KeyCaps = std::function<std::uint16_t(int key, bool shifted, bool third)>;

    CTnPopupKeyboard(IEventManager* events, int keyboard_type, CTextDispDoc* document, KeyCaps caps,
                     std::string disconnected_text);

    /// The primary language (Windows numbering: German 7, Spanish 10, French 12, ...) of the
    /// keyboard layout in use; 9 (English) when it is not known.
    static int KeyboardLayoutLanguage();

protected:
    void OnKeyPressed(int key, std::uint32_t state) override;
    std::uint16_t GetKeyCharacter(int key, std::uint32_t shift, std::uint32_t control,
                                  std::uint32_t alt) override;
    std::string GetKeyText(const KeyActionRecord& record) override;

private:
    CTextDispDoc* document_;
    KeyCaps caps_;
    std::string disconnected_text_;
};

}  // namespace keswin
