#include "comm/lat/ui/services_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/lat/lat_port.h"
#include "comm/lat/lat_service_control.h"
#include "comm/lat/lat_strings.h"
#include "comm/lat/ui/ui_text.h"

namespace keswin::lat {

CSlatPage1::CSlatPage1(LatSheetData& data)
    : CLocPropertyPage(130, data.variant->resource_key, data.language, strings::kServicesPage),
      data_(data),
      port_(data.port) {
    const auto text = [&](unsigned id) { return Text(id); };
    setObjectName("ServicesPage");
    services_ = new QComboBox(this);
    services_->setEditable(true);
    services_->setInsertPolicy(QComboBox::NoInsert);
    services_->lineEdit()->setMaxLength(20);
    services_->setEditText(FromText(data.service));
    refresh_ = new QPushButton(text(strings::kRefresh), this);
    password_ = new QLineEdit(FromText(data.password), this);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(20);
    auto* services_label = new QLabel(text(strings::kServicesLabel), this);
    services_label->setBuddy(services_);
    auto* password_label = new QLabel(text(strings::kPasswordLabel), this);
    password_label->setBuddy(password_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(services_label);
    layout->addWidget(services_);
    layout->addWidget(refresh_, 0, Qt::AlignLeft);
    layout->addWidget(password_label);
    layout->addWidget(password_);
    layout->addStretch();
    services_->setEnabled(!data.active);
    refresh_->setEnabled(!data.active);
    connect(refresh_, &QPushButton::clicked, this, &CSlatPage1::RefreshServices);
    services_->view()->viewport()->installEventFilter(this);
    SetPageHelp(data.variant->help_file, {});
    RefreshServices();
}

bool CSlatPage1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) emit PressOkNow();
    return CLocPropertyPage::eventFilter(watched, event);
}

void CSlatPage1::RefreshServices() {
    if (!port_) return;
    const LatServiceControl control = LoadLatServiceControl();
    const QString typed = services_->currentText();
    bool added = false;
    if (port_->BeginServiceList()) {
        std::string name;
        while (port_->NextService(name)) {
            const QString entry = FromText(name);
            // A refresh only adds: a name that is listed already is left alone.
            if (services_->findText(entry, Qt::MatchFixedString) >= 0) continue;
            if (!control.Allows(name)) continue;
            services_->addItem(entry);
            added = true;
        }
    }
    services_->setEditText(typed);
    if (typed.isEmpty() && added) services_->setCurrentIndex(0);
}

bool CSlatPage1::OnApply() {
    data_.service = ToText(services_->currentText().trimmed());
    data_.password = ToText(password_->text());
    return true;
}

}  // namespace keswin::lat
