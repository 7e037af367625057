#pragma once

#include "utility/ui/loc_property_page.h"

class QCheckBox;
class QComboBox;

namespace keswin::session {

/// The Character Conversion page of Session Options: whether international characters are
/// converted during pastes and captures and during file transfers, and the character set of files
/// on this computer (Windows text, or the keyboard's OEM code page).
class CCharacterConversionPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    /// `oem_code_page`: the code page whose name the second entry shows.
    CCharacterConversionPage(std::uint16_t language, int oem_code_page);

    /// The values: the two checks and the character set index (1: the OEM code page).
    bool text_translation = false;
    bool binary_translation = false;
    int file_format = 0;

    bool OnInitDialog() override;
    bool OnApply() override;

    QCheckBox* Pastes() const { return pastes_; }
    QCheckBox* Transfers() const { return transfers_; }
    QComboBox* CharacterSet() const { return charset_; }

private:
    QCheckBox* pastes_;
    QCheckBox* transfers_;
    QComboBox* charset_;
};

}  // namespace keswin::session
