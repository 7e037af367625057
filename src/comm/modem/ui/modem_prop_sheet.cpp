/*
 * Assembles the phone number, options and modem pages into one sheet over a shared line object and
 * runs it. Each page reports edits through Changed, which rechecks whether OK may be pressed, and
 * applying the sheet confirms the chosen line and translates the number. RunModemProperties() is
 * the entry that shows the sheet and turns its outcome into a number.
 */
#include "comm/modem/ui/modem_prop_sheet.h"

#include <QApplication>
#include <QPushButton>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/modem_page.h"
#include "comm/modem/ui/options_page.h"
#include "comm/modem/ui/phone_number_page.h"

namespace keswin::modem {

CModemPropSheet::CModemPropSheet(CTapiLine& line, bool disconnected, std::uint16_t language, QWidget* parent)
    : CLocPropertySheet(strings::kSheetCaption, kModemResourceKey, language, parent), line_(line) {
    setObjectName("ModemPropSheet");
    ShowApplyButton(false);
    // The sheet starts from what is stored: a device configuration is taken afresh from the line.
    line.ReloadLines();
    phone_ = new CPhoneNumberPage(line, disconnected, language);
    // The callback reads the phone page whenever it is called, so that page is created first.
    options_ = new COptionsPage(line, language, [this] { return phone_->NumberForDialing(); });
    modem_ = new CModemPage(line, disconnected, language);
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced.
    for (CLocPropertyPage* page : std::initializer_list<CLocPropertyPage*>{phone_, options_, modem_}) {
        page->SetPageHelp(strings::kHelpFile, {});
        AddPage(page);
    }
    if (disconnected) OkButton()->setText(Text(strings::kDial));
    connect(phone_, &CPhoneNumberPage::Changed, this, &CModemPropSheet::UpdateOk);
    connect(options_, &COptionsPage::Changed, this, &CModemPropSheet::UpdateOk);
    connect(modem_, &CModemPage::Changed, this, &CModemPropSheet::UpdateOk);
    connect(this, &CLocPropertySheet::Applied, this, &CModemPropSheet::OnApplied);
    UpdateOk();
}

void CModemPropSheet::UpdateOk() {
    OkButton()->setEnabled(phone_->HasNumber());
}

void CModemPropSheet::OnApplied() {
    const int selected = modem_->SelectedLine();
    // An unusable selection leaves the stored line and the confirmation flag alone; the number is
    // translated either way.
    if (line_.VerifyUsableLine(selected) == 0) {
        line_.Settings().device_id = selected;
        line_.settings_confirmed = true;
    }
    line_.Translate(line_.Settings().phone_number);
}

int RunModemProperties(CTapiLine& line, bool disconnected, std::uint16_t language) {
    // Without an application object no widget can be created, so the answer is 2, the same as for
    // a cancelled sheet.
    if (!QApplication::instance()) return 2;
    line.language = language;
    CModemPropSheet sheet(line, disconnected, language, QApplication::activeWindow());
    return sheet.exec() == QDialog::Accepted ? 1 : 2;
}

}  // namespace keswin::modem
