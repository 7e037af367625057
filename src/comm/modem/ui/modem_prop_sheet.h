#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace keswin::modem {

class CModemPage;
class COptionsPage;
class CPhoneNumberPage;
class CTapiLine;

/// The "Modem Properties" sheet: the phone number, options and modem pages with OK (which reads
/// "Dial" while disconnected) and Cancel. Accepting stores the pages in the line manager; a usable
/// line confirms the settings.
class CModemPropSheet final : public QDialog {
    Q_OBJECT
public:
    CModemPropSheet(CTapiLine& line, bool disconnected, std::uint16_t language, QWidget* parent = nullptr);
    void accept() override;

    CPhoneNumberPage* PhonePage() const { return phone_; }
    COptionsPage* OptionsPage() const { return options_; }
    CModemPage* ModemPage() const { return modem_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* OkButton() const { return ok_; }

private:
    void UpdateOk();

    CTapiLine& line_;
    QTabWidget* tabs_;
    CPhoneNumberPage* phone_;
    COptionsPage* options_;
    CModemPage* modem_;
    QPushButton* ok_;
};

/// Runs the sheet modally over the line manager; 1 after OK, 2 after Cancel.
int RunModemProperties(CTapiLine& line, bool disconnected, std::uint16_t language);

}  // namespace keswin::modem
