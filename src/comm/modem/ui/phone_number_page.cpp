/*
 * Edits the numbers to dial and the country and area code that go with them. The widgets are
 * filled from the line's settings at construction, and changes stay in them until
 * NumberForDialing, OnKillActive or OnApply copies some or all back. The phone book works on
 * record_, a separate copy: OpenBook loads it from the widgets, and a pick is written to the
 * widgets, not to the settings.
 */
#include "comm/modem/ui/phone_number_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/phone_book_dialog.h"
#include "comm/modem/ui/ui_text.h"

namespace keswin::modem {

namespace {
constexpr unsigned kTemplate = 151;
}  // namespace

CPhoneNumberPage::CPhoneNumberPage(CTapiLine& line, bool disconnected, std::uint16_t language)
    : CLocPropertyPage(kTemplate, kModemResourceKey, language, strings::kPhonePage),
      line_(line),
      language_(language) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setObjectName("PhoneNumberPage");
    const ModemSettings& s = line.Settings();
    use_codes_ = new QCheckBox(text(strings::kUseCodesAndProperties), this);
    country_label_ = new QLabel(text(strings::kCountryLabel), this);
    country_ = new QComboBox(this);
    for (int i = 0; i < line.GetCountryCount(); ++i) country_->addItem(FromText(line.GetCountryEntry(i)));
    country_label_->setBuddy(country_);
    area_label_ = new QLabel(text(strings::kAreaCodeLabel), this);
    area_ = new QLineEdit(FromText(s.area_code), this);
    area_label_->setBuddy(area_);
    auto* form = new QFormLayout;
    form->addRow(use_codes_);
    form->addRow(country_label_, country_);
    form->addRow(area_label_, area_);
    const unsigned labels[4] = {strings::kPhoneNumberLabel, strings::kAlternate1Label,
                                strings::kAlternate2Label, strings::kAlternate3Label};
    for (int i = 0; i < 4; ++i) {
        numbers_[i] = new QLineEdit(FromText(NumberAt(s, i)), this);
        auto* label = new QLabel(text(labels[i]), this);
        label->setBuddy(numbers_[i]);
        form->addRow(label, numbers_[i]);
        // Connected once the text is in place, so filling the page does not emit Changed.
        connect(numbers_[i], &QLineEdit::textChanged, this, &CPhoneNumberPage::Changed);
    }
    book_ = new QPushButton(text(strings::kSelectFromBook), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(book_, 0, Qt::AlignLeft);
    layout->addStretch();

    use_codes_->setChecked(s.use_country_code);
    // Settings without a country start from the country of the line's location.
    SelectCountry(s.country_code.empty() ? line.LocationCountryEntry() : s.country_code);
    // Called by hand because the check was set before its toggled signal was connected.
    UpdateCodes();
    connect(use_codes_, &QCheckBox::toggled, this, [this] { UpdateCodes(); });
    connect(country_, &QComboBox::currentIndexChanged, this, &CPhoneNumberPage::Changed);
    connect(area_, &QLineEdit::textChanged, this, &CPhoneNumberPage::Changed);
    connect(book_, &QPushButton::clicked, this, &CPhoneNumberPage::OpenBook);
    // Has to stay after UpdateCodes, which would otherwise enable the country and area code again
    // when the check is set.
    if (!disconnected) {
        for (QWidget* child : findChildren<QWidget*>()) child->setEnabled(false);
    }
}

// Only an entry whose whole text matches is found; an unknown or empty one falls back to the first
// country.
void CPhoneNumberPage::SelectCountry(const std::string& entry) {
    const int index = country_->findText(FromText(entry));
    country_->setCurrentIndex(index >= 0 ? index : 0);
}

void CPhoneNumberPage::UpdateCodes() {
    const bool on = use_codes_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{country_label_, country_, area_label_, area_})
        w->setEnabled(on);
}

// Spaces alone do not count as a number.
bool CPhoneNumberPage::HasNumber() const {
    for (const auto* edit : numbers_) {
        if (!edit->text().trimmed().isEmpty()) return true;
    }
    return false;
}

// Besides returning the main number, this stores the country, the trimmed area code and the check
// in the settings. The number itself is not stored here; OnApply does that with the returned
// value.
std::string CPhoneNumberPage::NumberForDialing() {
    ModemSettings& s = line_.Settings();
    s.country_code = ToText(country_->currentText());
    s.area_code = ToText(area_->text().trimmed());
    s.use_country_code = use_codes_->isChecked();
    return ToText(numbers_[0]->text().trimmed());
}

bool CPhoneNumberPage::OnKillActive() {
    // Only the check is stored at this point; the other values stay in the widgets.
    line_.Settings().use_country_code = use_codes_->isChecked();
    return true;
}

bool CPhoneNumberPage::OnApply() {
    ModemSettings& s = line_.Settings();
    s.phone_number = NumberForDialing();
    // Field 0 is the main number, so alternate 0 comes from field 1 and alternate 2 from field 3.
    for (int i = 0; i < 3; ++i) s.alternates[i] = ToText(numbers_[i + 1]->text().trimmed());
    return true;
}

void CPhoneNumberPage::OpenBook() {
    // The name and the book are not set here, so record_ still holds those of the last accepted
    // pick and the dialog opens at that entry.
    record_.country_code = ToText(country_->currentText());
    record_.area_code = ToText(area_->text());
    record_.phone_number = ToText(numbers_[0]->text());
    for (int i = 0; i < 3; ++i) record_.alternates[i] = ToText(numbers_[i + 1]->text());
    record_.use_codes = use_codes_->isChecked() ? 1 : 0;
    CPhoneBookDialog dialog(&record_, line_, language_, this);
    // The dialog fills the record only on OK, so after Cancel the page keeps its values.
    if (dialog.exec() != QDialog::Accepted) return;
    SelectCountry(record_.country_code);
    area_->setText(FromText(record_.area_code));
    numbers_[0]->setText(FromText(record_.phone_number));
    for (int i = 0; i < 3; ++i) numbers_[i + 1]->setText(FromText(record_.alternates[i]));
    use_codes_->setChecked(record_.use_codes != 0);
    // Emitted explicitly because the check box has no connection to Changed, and setting a field
    // to the text it already holds raises no signal.
    emit Changed();
}

}  // namespace keswin::modem
