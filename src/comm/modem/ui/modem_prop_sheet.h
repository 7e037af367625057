#pragma once

#include <cstdint>

#include "utility/ui/loc_property_sheet.h"

namespace keswin::modem {

class CModemPage;
class COptionsPage;
class CPhoneNumberPage;
class CTapiLine;

/// The "Modem Properties" sheet that the modem method's `ShowProperties` runs: the phone number,
/// options and modem pages with OK (which reads "Dial" while disconnected) and Cancel. Accepting
/// stores the pages in the line manager; a usable line confirms the settings.
class CModemPropSheet final : public CLocPropertySheet {
    Q_OBJECT
public:
    CModemPropSheet(CTapiLine& line, bool disconnected, std::uint16_t language, QWidget* parent = nullptr);

    CPhoneNumberPage* PhonePage() const { return phone_; }
    COptionsPage* OptionsPage() const { return options_; }
    CModemPage* ModemPage() const { return modem_; }

private:
    void UpdateOk();
    void OnApplied();

    CTapiLine& line_;
    CPhoneNumberPage* phone_;
    COptionsPage* options_;
    CModemPage* modem_;
};

/// Runs the sheet modally over the line manager; 1 after OK, 2 after Cancel.
int RunModemProperties(CTapiLine& line, bool disconnected, std::uint16_t language);

}  // namespace keswin::modem
