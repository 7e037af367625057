/*
 * Shows the line manager's modem settings in widgets and copies them back in OnApply. The
 * constructor fills the widgets before it connects their signals, so the initial values do not
 * emit Changed. The dialing location takes a path of its own: FillLocations reads it from the line
 * at construction and again after the dialing properties dialog. That step can also write the area
 * code into the settings, ahead of OnApply.
 */
#include "comm/modem/ui/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/dialing_properties_dialog.h"
#include "comm/modem/ui/ui_text.h"

namespace keswin::modem {

namespace {
constexpr unsigned kTemplate = 155;
}  // namespace

COptionsPage::COptionsPage(CTapiLine& line, std::uint16_t language, std::function<std::string()> number)
    : CLocPropertyPage(kTemplate, kModemResourceKey, language, strings::kOptionsPage),
      line_(line),
      language_(language),
      number_(std::move(number)) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setObjectName("OptionsPage");
    const ModemSettings& s = line.Settings();
    auto* location_label = new QLabel(text(strings::kLocationLabel), this);
    location_ = new QComboBox(this);
    location_label->setBuddy(location_);
    auto* card_label = new QLabel(text(strings::kCallingCardLabel), this);
    card_ = new QLabel(this);
    properties_ = new QPushButton(text(strings::kDialingProperties), this);
    redial_ = new QCheckBox(text(strings::kRedial), this);
    count_label_ = new QLabel(text(strings::kRedialCountLabel), this);
    count_ = new QSpinBox(this);
    count_->setRange(1, 20);
    // A stored count outside the range moves to the nearer end: 0 shows as 1 and 35 as 20. OnApply
    // then stores the shown value.
    count_->setValue(std::clamp(s.redials, 1, 20));
    count_label_->setBuddy(count_);
    times_label_ = new QLabel(text(strings::kRedialTimesLabel), this);
    auto_connect_ = new QCheckBox(text(strings::kAutoConnect), this);
    beep_ = new QCheckBox(text(strings::kBeep), this);
    redial_->setChecked(s.redial);
    auto_connect_->setChecked(s.auto_connect);
    beep_->setChecked(s.signal_when_connected);

    auto* form = new QFormLayout;
    form->addRow(location_label, location_);
    form->addRow(card_label, card_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(properties_, 0, Qt::AlignLeft);
    layout->addWidget(redial_);
    auto* count_row = new QHBoxLayout;
    count_row->addWidget(count_label_);
    count_row->addWidget(count_);
    count_row->addWidget(times_label_);
    count_row->addStretch();
    layout->addLayout(count_row);
    layout->addWidget(auto_connect_);
    layout->addWidget(beep_);
    layout->addStretch();

    FillLocations();
    // The check box got its state before toggled was connected, so the count row has to be matched
    // to it by hand.
    UpdateRedial();
    connect(redial_, &QCheckBox::toggled, this, [this] { UpdateRedial(); });
    connect(properties_, &QPushButton::clicked, this, &COptionsPage::OpenDialingProperties);
    // The activated signal comes from a user's choice only, so refilling the combo in
    // FillLocations does not emit Changed.
    connect(location_, &QComboBox::activated, this, &COptionsPage::Changed);
}

void COptionsPage::FillLocations() {
    location_->clear();
    location_->addItem(FromText(line_.Location().name));
    location_->setCurrentIndex(0);
    card_->setText(FromText(line_.Location().calling_card));
    // The area code follows the location until the user confirmed settings of their own.
    if (!line_.settings_confirmed) line_.Settings().area_code = line_.Location().city_code;
}

void COptionsPage::UpdateRedial() {
    const bool on = redial_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{count_label_, count_, times_label_}) w->setEnabled(on);
}

void COptionsPage::OpenDialingProperties() {
    // The callback runs before Translate does, so anything it stores in the line is in place for
    // the translation. Without a callback an empty number is translated.
    line_.Translate(number_ ? number_() : std::string());
    CDialingPropertiesDialog dialog(line_.Location(), language_, this);
    dialog.exec();
    // The dialog's result is not looked at, so the refresh and the Changed signal follow a Cancel
    // as well.
    FillLocations();
    emit Changed();
}

bool COptionsPage::OnApply() {
    ModemSettings& s = line_.Settings();
    // Stored even with redialing off, so the count is still there when it is switched on again.
    s.redials = count_->value();
    s.redial = redial_->isChecked();
    s.signal_when_connected = beep_->isChecked();
    s.auto_connect = auto_connect_->isChecked();
    return true;
}

}  // namespace keswin::modem
