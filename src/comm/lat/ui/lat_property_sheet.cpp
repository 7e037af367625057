#include "comm/lat/ui/lat_property_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "comm/lat/comm_lat.h"
#include "comm/lat/lat_strings.h"
#include "comm/lat/ui/lat_password_dialog.h"
#include "comm/lat/ui/lat_ui.h"
#include "comm/lat/ui/services_page.h"
#include "comm/lat/ui/ui_text.h"

namespace keswin::lat {

CSlatProperty::CSlatProperty(LatSheetData& data, QWidget* parent) : QDialog(parent), data_(data) {
    const auto text = [&](unsigned id) { return UiText(*data.variant, id, data.language); };
    setWindowTitle(text(data.variant->caption));
    setObjectName("LatPropertySheet");
    tabs_ = new QTabWidget(this);
    services_ = new CSlatPage1(data, this);
    auto* options = new QWidget(this);
    options->setObjectName("LatOptionsPage");
    save_password_ = new QCheckBox(text(strings::kSavePassword), options);
    auto_connect_ = new QCheckBox(text(strings::kAutoConnect), options);
    save_password_->setChecked(data.save_password);
    auto_connect_->setChecked(data.auto_connect);
    auto* options_layout = new QVBoxLayout(options);
    options_layout->addWidget(save_password_);
    options_layout->addWidget(auto_connect_);
    options_layout->addStretch();
    tabs_->addTab(services_, text(strings::kServicesPage));
    tabs_->addTab(options, text(strings::kOptionsPage));
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(data.active ? text(strings::kOk) : text(strings::kConnect),
                             QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(text(strings::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSlatProperty::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSlatProperty::reject);
    connect(services_, &CSlatPage1::PressOkNow, this, &CSlatProperty::accept, Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void CSlatProperty::accept() {
    services_->Store(data_);
    data_.save_password = save_password_->isChecked();
    data_.auto_connect = auto_connect_->isChecked();
    QDialog::accept();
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
