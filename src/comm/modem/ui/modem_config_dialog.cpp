/*
 * Edits one line device in a form, either an existing one or, with the add flag, a new one. The
 * fields are filled from the caller's object, and accept() writes a checked copy back through the
 * reference. Nothing is saved to a file here: the caller decides after exec() whether the result
 * goes into the modem list or into a session's settings. The device object has to outlive the
 * dialog.
 */
#include "comm/modem/ui/modem_config_dialog.h"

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
constexpr unsigned kModemConfigDialogTemplate = 171;
}  // namespace

namespace {
// Contains 57600, the default of LineDevice, so a new modem finds its speed in the list.
constexpr int kSpeeds[] = {1200, 2400, 9600, 19200, 38400, 57600, 115200};
}

CModemConfigDialog::CModemConfigDialog(LineDevice& line, bool add, std::uint16_t language, QWidget* parent)
    : CLocDialog(kModemConfigDialogTemplate, kModemResourceKey, language, parent), line_(line) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setWindowTitle(text(strings::kConfigureCaption));
    setObjectName("ModemConfigDialog");
    name_ = new QLineEdit(FromText(line.name), this);
    device_ = new QLineEdit(QString::fromStdString(line.device.string()), this);
    // Name and device identify an existing modem and can be typed only while adding one.
    device_->setReadOnly(!add);
    name_->setReadOnly(!add);
    speed_ = new QComboBox(this);
    for (const int speed : kSpeeds) {
        speed_->addItem(QString::number(speed), speed);
        if (speed == line.speed) speed_->setCurrentIndex(speed_->count() - 1);
    }
    init_ = new QLineEdit(FromText(line.init), this);
    wait_tone_ = new QCheckBox("W", this);
    quiet_ = new QCheckBox("@", this);
    billing_ = new QCheckBox("$", this);
    wait_tone_->setChecked(line.modifiers & kDialDialTone);
    quiet_->setChecked(line.modifiers & kDialQuiet);
    billing_->setChecked(line.modifiers & kDialBilling);

    auto* form = new QFormLayout;
    const auto row = [&](unsigned id, QWidget* field) {
        auto* label = new QLabel(text(id), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(strings::kModemNameLabel, name_);
    row(strings::kDeviceLabel, device_);
    row(strings::kSpeedLabel, speed_);
    row(strings::kInitLabel, init_);
    auto* modifiers = new QHBoxLayout;
    modifiers->addWidget(wait_tone_);
    modifiers->addWidget(quiet_);
    modifiers->addWidget(billing_);
    auto* modifiers_label = new QLabel(text(strings::kModifiersLabel), this);
    modifiers_label->setBuddy(wait_tone_);
    form->addRow(modifiers_label, modifiers);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text(strings::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text(strings::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CModemConfigDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CModemConfigDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CModemConfigDialog::accept() {
    LineDevice changed = line_;
    changed.name = ToText(name_->text().trimmed());
    changed.device = device_->text().trimmed().toStdString();
    changed.speed = speed_->currentData().toInt();
    // A command line of printable characters only: nothing else is sent to the modem.
    std::string init;
    // The accepted range, 0x20 to 0x7E, matches the check in ApplyDeviceConfig(), which would
    // refuse a whole configuration for one character outside it. Such characters are dropped here:
    // a tab inside "ATZ" and "E0" leaves "ATZE0".
    for (const char c : ToText(init_->text().trimmed())) {
        if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) init.push_back(c);
    }
    changed.init = init;
    // The mask is rebuilt from the three boxes alone: "W" and "$" checked give 0x100 | 0x40 =
    // 0x140.
    changed.modifiers = (wait_tone_->isChecked() ? kDialDialTone : 0u) |
                        (quiet_->isChecked() ? kDialQuiet : 0u) | (billing_->isChecked() ? kDialBilling : 0u);
    // An empty device would read as the end of the modem list when the file is loaded. The dialog
    // therefore stays open with the focus on that field, and the caller's object is still
    // unchanged.
    if (changed.device.empty()) {
        device_->setFocus();
        return;
    }
    // The same fallback as in LoadLineDevices(): an unnamed modem is shown by its device path.
    if (changed.name.empty()) changed.name = changed.device.string();
    line_ = changed;
    CLocDialog::accept();
}

}  // namespace keswin::modem
