#pragma once

#include "interfaces/text_transfer.h"
#include "utility/ui/loc_property_page.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace keswin::session {

/// The Capture page of Session Options: the default capture file name (typed or browsed), what a
/// capture keeps (text only or all incoming data), the end-of-line handling and what happens when
/// the file exists. It exchanges those with the session's capture and paste settings.
class CCapturePropertiesPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CCapturePropertiesPage(std::uint16_t language);

    /// `load` true fills the page from the record, false stores the page into it.
    void ExchangeSettings(TextTransferSettings& settings, bool load);

    QLineEdit* FileName() const { return file_; }
    QPushButton* Browse() const { return browse_; }
    QComboBox* EndOfLine() const { return end_of_line_; }
    QButtonGroup* CaptureType() const { return type_; }
    QButtonGroup* Existing() const { return existing_; }

private:
    void OnBrowse();

    QLineEdit* file_;
    QPushButton* browse_;
    QButtonGroup* type_;
    QComboBox* end_of_line_;
    QButtonGroup* existing_;
    int shown_type_ = -1;
    int shown_end_of_line_ = -1;
};

}  // namespace keswin::session
