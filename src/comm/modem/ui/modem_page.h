#pragma once

#include "utility/ui/loc_property_page.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace keswin::modem {

class CTapiLine;

/// The "Modem" page of the modem properties: the line to dial with and its configuration. Without
/// any modem, "Configure Modem" sets one up.
class CModemPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    CModemPage(CTapiLine& line, bool disconnected, std::uint16_t language);

    /// Fills the list of lines again (a modem was added) and selects the stored line.
    void Refill();
    int SelectedLine() const;

    QComboBox* LineCombo() const { return combo_; }
    QPushButton* ConfigureButton() const { return configure_; }
    QLabel* IconLabel() const { return icon_; }

signals:
    void Changed();

private:
    void OnLineChosen(int index);
    void Configure();

    CTapiLine& line_;
    bool disconnected_;
    std::uint16_t language_;
    QLabel* label_;
    QComboBox* combo_;
    QPushButton* configure_;
    QLabel* icon_;
};

}  // namespace keswin::modem
