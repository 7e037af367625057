/*
 * Lets the user pick the line to dial with and configure it, working directly on the settings of
 * the shared line object. Refill() rebuilds the list and settles on a selection, OnLineChosen()
 * checks a choice the user makes, and Configure() opens the configuration dialog for a new modem,
 * the line in use or the session's own settings. Combo box positions double as line numbers
 * throughout, so the list must be refilled whenever lines are added. Changed tells the owner that
 * something was edited.
 */
#include "comm/modem/ui/modem_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/modem_config_dialog.h"
#include "comm/modem/ui/ui_text.h"
#include "utility/message_box.h"

namespace keswin::modem {

namespace {

constexpr unsigned kTemplate = 154;

/// The message that says why a line cannot be used, by the line check's answer.
unsigned UnusableText(int result) {
    // Answers without a message of their own, 1 among them, get the general "incompatible" text.
    // The callers treat 0 as usable and do not ask for a text then.
    switch (result) {
        case 2:
            return strings::kNoVoice;
        case 3:
            return strings::kNoDataModem;
        case 4:
            return strings::kNoMakeCall;
        case 5:
        case 6:
            return strings::kLineInUse;
        case 7:
            return strings::kNoDataModemClass;
        default:
            return strings::kIncompatibleLine;
    }
}

}  // namespace

CModemPage::CModemPage(CTapiLine& line, bool disconnected, std::uint16_t language)
    : CLocPropertyPage(kTemplate, kModemResourceKey, language, strings::kModemPage),
      line_(line),
      disconnected_(disconnected),
      language_(language) {
    setObjectName("ModemPage");
    label_ = new QLabel(UiText(strings::kConnectUsing, language), this);
    combo_ = new QComboBox(this);
    label_->setBuddy(combo_);
    configure_ = new QPushButton(UiText(strings::kConfigureModem, language), this);
    icon_ = new QLabel("TapiStuff", this);
    auto* row = new QHBoxLayout;
    row->addWidget(icon_);
    row->addWidget(label_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(combo_);
    layout->addWidget(configure_, 0, Qt::AlignLeft);
    layout->addStretch();
    Refill();
    // The activated signal comes only from the user, so selecting an entry in Refill() does not
    // run the check or show its message.
    connect(combo_, &QComboBox::activated, this, &CModemPage::OnLineChosen);
    connect(configure_, &QPushButton::clicked, this, &CModemPage::Configure);
    // During a connection the line cannot be switched, but the configure button stays available.
    if (!disconnected) {
        label_->setEnabled(false);
        combo_->setEnabled(false);
    }
}

void CModemPage::Refill() {
    // Emptied first, so that an entry's index is always its line's number.
    const QSignalBlocker block(combo_);
    combo_->clear();
    for (int i = 0; i < static_cast<int>(line_.Lines().size()); ++i) {
        std::string name;
        line_.GetLineName(i, name);
        combo_->addItem(FromText(name));
    }
    int selected = line_.Settings().device_id;
    if (selected < 0 || selected >= combo_->count() || line_.VerifyUsableLine(selected) != 0) {
        selected = -1;
        for (int i = 0; i < combo_->count() && selected < 0; ++i) {
            if (line_.VerifyUsableLine(i) == 0) selected = i;
        }
        // With no usable line the first entry is still shown; an empty list leaves -1.
        if (selected < 0 && combo_->count() > 0) selected = 0;
    }
    combo_->setCurrentIndex(selected);
    if (selected >= 0) line_.Settings().device_id = selected;
}

int CModemPage::SelectedLine() const {
    return combo_->currentIndex();
}

void CModemPage::OnLineChosen(int index) {
    // The stored configuration belongs to the line chosen before, so its speed and command must
    // not carry over to another modem.
    line_.Settings().device_config.clear();
    emit Changed();
    const int result = line_.VerifyUsableLine(index);
    configure_->setEnabled(result != 1 || line_.Lines().empty());
    if (result == 0) {
        line_.Settings().device_id = index;
        return;
    }
    // The refused entry stays visible in the box, while -1 in the settings records that no line is
    // chosen.
    line_.Settings().device_id = -1;
    MessageBoxById(UnusableText(result), kModemResourceKey, language_, MB_OK | MB_ICONWARNING);
}

void CModemPage::Configure() {
    const int index = combo_->currentIndex();
    if (index < 0 || index >= static_cast<int>(line_.Lines().size())) {
        // No modem yet: set one up.
        LineDevice added;
        CModemConfigDialog dialog(added, true, language_, this);
        if (dialog.exec() != QDialog::Accepted) return;
        SaveLineDevice(-1, added);
        // The lines are read again before Refill(), which builds its entries from them and would
        // otherwise miss the new modem.
        line_.ReloadLines();
        line_.Settings().device_id = static_cast<int>(line_.Lines().size()) - 1;
        Refill();
        emit Changed();
        return;
    }
    // A copy, so a cancelled dialog leaves the line list as it is.
    LineDevice device = line_.Lines()[static_cast<std::size_t>(index)];
    if (!disconnected_) {
        // The line in use: its own configuration.
        CModemConfigDialog dialog(device, false, language_, this);
        if (dialog.exec() == QDialog::Accepted) SaveLineDevice(index, device);
        line_.ReloadLines();
        return;
    }
    // The session's own configuration of the line.
    if (!line_.Settings().device_config.empty()) ApplyDeviceConfig(line_.Settings().device_config, device);
    CModemConfigDialog dialog(device, false, language_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // This goes into the session's settings, not into the modem list, and carries only speed and
    // command.
    line_.Settings().device_config = EncodeDeviceConfig(device);
    emit Changed();
}

}  // namespace keswin::modem
