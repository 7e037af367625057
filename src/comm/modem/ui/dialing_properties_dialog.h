#pragma once

#include "utility/ui/loc_dialog.h"

#include "comm/modem/telephony_setup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace keswin::modem {

/// "Dialing Properties": where the user dials from (the one location) and how numbers are turned
/// into what the modem dials. Shows the number as it will be dialed; OK saves the location.
class CDialingPropertiesDialog final : public CLocDialog {
    Q_OBJECT
public:
    CDialingPropertiesDialog(DialLocation& location, std::uint16_t language, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* NameEdit() const { return name_; }
    QComboBox* CountryCombo() const { return country_; }
    QLineEdit* AreaEdit() const { return area_; }
    QLineEdit* OutsideEdit() const { return outside_; }

private:
    DialLocation& location_;
    QLineEdit* name_;
    QComboBox* country_;
    QLineEdit* area_;
    QLineEdit* outside_;
    QLineEdit* long_distance_;
    QLineEdit* international_;
    QLineEdit* call_waiting_;
    QCheckBox* tone_;
};

}  // namespace keswin::modem
