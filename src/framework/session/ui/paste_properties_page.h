#pragma once

#include <QString>
#include <array>

#include "interfaces/comm_method.h"
#include "interfaces/text_transfer.h"
#include "utility/ui/loc_property_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace keswin::session {

/// The Paste page of Session Options: pauses and echo waits after each character and each line,
/// the end-of-line handling and the text that replaces blank lines. Session Options builds it and
/// exchanges it with the pacing and paste settings without showing it, so those go back as they
/// came.
class CPastePropertiesPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CPastePropertiesPage(std::uint16_t language);

    /// `load` true fills the page from the records, false stores the page into them.
    void ExchangeSettings(CommPaceConfig& pace, TextTransferSettings& settings, bool load);

private:
    QLineEdit* blank_lines_;
    QSpinBox* char_pause_;
    QSpinBox* char_echo_;
    QCheckBox* char_pause_on_;
    QCheckBox* char_echo_on_;
    QComboBox* end_of_line_;
    QSpinBox* line_pause_;
    QSpinBox* line_echo_;
    QCheckBox* line_pause_on_;
    QCheckBox* line_echo_on_;
    std::array<int, 4> shown_numbers_{};
    int shown_end_of_line_ = 0;
    QString shown_blank_lines_;
};

}  // namespace keswin::session
