#pragma once

#include <functional>
#include <string>

#include "utility/ui/loc_property_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace keswin::modem {

class CTapiLine;

/// The "Options" page of the modem properties: the dialing location and its properties, redialing,
/// connecting when the session opens and the connected signal. OK stores the page in the line
/// manager.
class COptionsPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    /// `number` asks the phone number page for the number as it stands.
    COptionsPage(CTapiLine& line, std::uint16_t language, std::function<std::string()> number);

    bool OnApply() override;

    QComboBox* LocationCombo() const { return location_; }
    QCheckBox* RedialCheck() const { return redial_; }
    QSpinBox* RedialSpin() const { return count_; }
    QCheckBox* AutoConnectCheck() const { return auto_connect_; }
    QCheckBox* BeepCheck() const { return beep_; }
    QPushButton* PropertiesButton() const { return properties_; }

signals:
    void Changed();

private:
    void FillLocations();
    void UpdateRedial();
    void OpenDialingProperties();

    CTapiLine& line_;
    std::uint16_t language_;
    std::function<std::string()> number_;
    QComboBox* location_;
    QLabel* card_;
    QPushButton* properties_;
    QCheckBox* redial_;
    QLabel* count_label_;
    QSpinBox* count_;
    QLabel* times_label_;
    QCheckBox* auto_connect_;
    QCheckBox* beep_;
};

}  // namespace keswin::modem
