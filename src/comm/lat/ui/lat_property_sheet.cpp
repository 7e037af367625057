#include "comm/lat/ui/lat_property_sheet.h"

#include <QApplication>
#include <QPushButton>

#include "comm/lat/comm_lat.h"
#include "comm/lat/lat_strings.h"
#include "comm/lat/ui/lat_password_dialog.h"
#include "comm/lat/ui/lat_ui.h"
#include "comm/lat/ui/options_page.h"
#include "comm/lat/ui/services_page.h"

namespace keswin::lat {

CSlatProperty::CSlatProperty(LatSheetData& data, QWidget* parent)
    : CLocPropertySheet(data.variant->caption, data.variant->resource_key, data.language, parent) {
    setObjectName("LatPropertySheet");
    ShowApplyButton(false);
    services_ = new CSlatPage1(data);
    options_ = new CSlatPage2(data);
    AddPage(services_);
    AddPage(options_);
    if (!data.active) OkButton()->setText(Text(strings::kConnect));
    // A double click on a service chooses it and closes the sheet.
    connect(services_, &CSlatPage1::PressOkNow, this, &CSlatProperty::accept, Qt::QueuedConnection);
}

QCheckBox* CSlatProperty::SavePasswordCheck() const {
    return options_->SavePasswordCheck();
}

QCheckBox* CSlatProperty::AutoConnectCheck() const {
    return options_->AutoConnectCheck();
}

namespace {

int RunSheet(LatSheetData& data) {
    if (!QApplication::instance()) return 2;
    LatSheetData working = data;
    CSlatProperty sheet(working, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

std::optional<std::string> AskPassword(const LatVariant& variant, const std::string& service,
                                       std::uint16_t language) {
    if (!QApplication::instance()) return std::nullopt;
    CLatPasswordDialog dialog(variant, service, language, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Password();
}

}  // namespace

void InstallLatUi() {
    SetLatUi(&RunSheet, &AskPassword);
}

}  // namespace keswin::lat
