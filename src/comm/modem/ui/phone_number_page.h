#pragma once

#include "comm/modem/phone_book.h"
#include "utility/ui/loc_property_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace keswin::modem {

class CTapiLine;

/// The "Phone Number" page of the modem properties: the main number and three alternates, the
/// country and area code, and the phone book. Disabled while the method is connected or dialing.
/// Leaving the page stores the check in the line manager; OK stores the whole page.
class CPhoneNumberPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    CPhoneNumberPage(CTapiLine& line, bool disconnected, std::uint16_t language);

    /// Whether at least one of the four numbers is set.
    bool HasNumber() const;
    /// The country, area code and check go to the line manager; the main number is returned.
    std::string NumberForDialing();
    bool OnKillActive() override;
    bool OnApply() override;

    QCheckBox* UseCodesCheck() const { return use_codes_; }
    QComboBox* CountryCombo() const { return country_; }
    QLineEdit* AreaEdit() const { return area_; }
    QLineEdit* NumberEdit(int index) const { return numbers_[index]; }
    QPushButton* BookButton() const { return book_; }

signals:
    void Changed();

private:
    void UpdateCodes();
    void OpenBook();
    void SelectCountry(const std::string& entry);

    CTapiLine& line_;
    std::uint16_t language_;
    CPhoneBookEntry record_;
    QCheckBox* use_codes_;
    QLabel* country_label_;
    QComboBox* country_;
    QLabel* area_label_;
    QLineEdit* area_;
    QLineEdit* numbers_[4];
    QPushButton* book_;
};

}  // namespace keswin::modem
