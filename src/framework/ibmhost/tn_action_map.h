#pragma once

#include "framework/textdisp/text_disp_mouse.h"

namespace keswin {

/// The mouse handler of the IBM host sessions (3270 and 5250): mouse actions that these terminals
/// cannot do are read as ones they can (typing a character, an initial or a region does nothing;
/// a word is tried as a key name; end of line is Enter), a hot-spot click runs the key that the
/// word under the pointer names or else types the word, and the Enter action presses the
/// emulator's ENTER key. The personality's document makes it for the view.
class CTnActionMap : public CTextDispMouse {
public:
    /// The emulator key of ENTER.
    static constexpr std::int32_t kEnterKey = 0x77;

    using CTextDispMouse::CTextDispMouse;

    void ReadAction(IConfigReadWrite* config, int event, std::uint32_t default_type,
                    const int* overrides) override;
    /// The action type that these terminals use in place of a stored one.
    static std::uint32_t NormaliseAction(std::uint32_t type);

protected:
    int WordAsKeyAction(const MouseActionRecord& a, int x, int y) override;
    int EnterAction(const MouseActionRecord& a) override;
};

}  // namespace keswin
