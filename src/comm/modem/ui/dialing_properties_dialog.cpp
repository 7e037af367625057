/*
 * Edits the caller's dialing location in a form. The constructor copies the values into the
 * fields, and accept() builds a changed copy, filters it, writes it back through the reference and
 * saves it to the file. Cancelling touches neither the object nor the file. The location has to
 * outlive the dialog, which holds only a reference to it.
 */
#include "comm/modem/ui/dialing_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/modem/modem_strings.h"
#include "comm/modem/ui/ui_text.h"

namespace keswin::modem {

namespace {
constexpr unsigned kDialingPropertiesDialogTemplate = 170;
}  // namespace

CDialingPropertiesDialog::CDialingPropertiesDialog(DialLocation& location, std::uint16_t language,
                                                   QWidget* parent)
    : CLocDialog(kDialingPropertiesDialogTemplate, kModemResourceKey, language, parent), location_(location) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setWindowTitle(text(strings::kDialingPropertiesCaption));
    setObjectName("DialingPropertiesDialog");
    name_ = new QLineEdit(FromText(location.name), this);
    country_ = new QComboBox(this);
    for (const auto& country : Countries()) {
        // The id travels as item data and accept() reads it back from there, so the visible text
        // and the order of the list can change freely.
        country_->addItem(FromText(CountryEntry(country)), country.id);
        // The entry just added is the last one, hence count() - 1.
        if (country.id == location.country_id) country_->setCurrentIndex(country_->count() - 1);
    }
    area_ = new QLineEdit(FromText(location.city_code), this);
    outside_ = new QLineEdit(FromText(location.outside_line), this);
    long_distance_ = new QLineEdit(FromText(location.long_distance), this);
    international_ = new QLineEdit(FromText(location.international), this);
    call_waiting_ = new QLineEdit(FromText(location.disable_call_waiting), this);
    tone_ = new QCheckBox(text(strings::kToneDialing), this);
    tone_->setChecked(location.tone);

    auto* form = new QFormLayout;
    // The buddy link lets a mnemonic in the label's text move the focus to its field.
    const auto row = [&](unsigned id, QWidget* field) {
        auto* label = new QLabel(text(id), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(strings::kLocationNameLabel, name_);
    row(strings::kCountryLabel, country_);
    row(strings::kAreaCodeLabel, area_);
    row(strings::kOutsideLineLabel, outside_);
    row(strings::kLongDistanceLabel, long_distance_);
    row(strings::kInternationalLabel, international_);
    row(strings::kDisableCallWaitingLabel, call_waiting_);
    form->addRow(tone_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text(strings::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text(strings::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialingPropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDialingPropertiesDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CDialingPropertiesDialog::accept() {
    // Starting from a copy keeps the members that have no field here, such as the calling card.
    DialLocation changed = location_;
    changed.name = ToText(name_->text().trimmed());
    // A name of nothing but blanks keeps the previous one.
    if (changed.name.empty()) changed.name = location_.name;
    changed.country_id = country_->currentData().toUInt();
    // Only what a modem can dial goes into the prefixes.
    changed.city_code = DialCharacters(ToText(area_->text()));
    // Separators typed for readability vanish, while pauses survive: "9, " is stored as "9,". A
    // field may end up empty.
    changed.outside_line = DialCharacters(ToText(outside_->text()));
    changed.long_distance = DialCharacters(ToText(long_distance_->text()));
    changed.international = DialCharacters(ToText(international_->text()));
    changed.disable_call_waiting = DialCharacters(ToText(call_waiting_->text()));
    changed.tone = tone_->isChecked();
    // The caller's object changes only here, after all fields have been read.
    location_ = changed;
    SaveLocation(location_);
    CLocDialog::accept();
}

}  // namespace keswin::modem
