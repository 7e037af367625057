#include "comm/modem/ui/modem_prop_sheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/modem_page.h"
#include "comm/modem/ui/options_page.h"
#include "comm/modem/ui/phone_number_page.h"
#include "comm/modem/ui/ui_text.h"

namespace keswin::modem {

CModemPropSheet::CModemPropSheet(CTapiLine& line, bool disconnected, std::uint16_t language, QWidget* parent)
    : QDialog(parent), line_(line) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setWindowTitle(text(strings::kSheetCaption));
    setObjectName("ModemPropSheet");
    // The sheet starts from what is stored: a device configuration is taken afresh from the line.
    line.ReloadLines();
    tabs_ = new QTabWidget(this);
    phone_ = new CPhoneNumberPage(line, disconnected, language, this);
    options_ = new COptionsPage(
        line, language, [this] { return phone_->NumberForDialing(); }, this);
    modem_ = new CModemPage(line, disconnected, language, this);
    tabs_->addTab(phone_, text(strings::kPhonePage));
    tabs_->addTab(options_, text(strings::kOptionsPage));
    tabs_->addTab(modem_, text(strings::kModemPage));
    auto* buttons = new QDialogButtonBox(this);
    ok_ =
        buttons->addButton(text(disconnected ? strings::kDial : strings::kOk), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(text(strings::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CModemPropSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CModemPropSheet::reject);
    connect(phone_, &CPhoneNumberPage::Changed, this, &CModemPropSheet::UpdateOk);
    connect(options_, &COptionsPage::Changed, this, &CModemPropSheet::UpdateOk);
    connect(modem_, &CModemPage::Changed, this, &CModemPropSheet::UpdateOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    UpdateOk();
}

void CModemPropSheet::UpdateOk() {
    ok_->setEnabled(phone_->HasNumber());
}

void CModemPropSheet::accept() {
    phone_->Store();
    options_->Store();
    const int selected = modem_->SelectedLine();
    if (line_.VerifyUsableLine(selected) == 0) {
        line_.Settings().device_id = selected;
        line_.settings_confirmed = true;
    }
    line_.Translate(line_.Settings().phone_number);
    QDialog::accept();
}

int RunModemProperties(CTapiLine& line, bool disconnected, std::uint16_t language) {
    if (!QApplication::instance()) return 2;
    line.language = language;
    CModemPropSheet sheet(line, disconnected, language, QApplication::activeWindow());
    return sheet.exec() == QDialog::Accepted ? 1 : 2;
}

}  // namespace keswin::modem
