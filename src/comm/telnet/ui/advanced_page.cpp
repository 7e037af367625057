/*
 * Builds the Options page and carries option values into its controls and out again. The
 * constructor creates the controls, loads the given options and then fixes or hides what the
 * session kind does not leave to the user. Load and Store are the two directions; LoadHostEntry
 * joins them, so picking another host replaces the listed options and leaves the other edits
 * alone. Load depends on the session kind, which is set before the first Load and does not change
 * afterwards.
 */
#include "comm/telnet/ui/advanced_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comm/telnet/telnet_strings.h"
#include "comm/telnet/ui/ui_text.h"

namespace keswin::telnet {

CAdvancedPage::CAdvancedPage(const TelnetSheetData& data, QWidget* parent)
    : CLocPropertyPage(132, kTelnetResourceKey, data.language, strings::kOptionsPage), kind_(data.kind) {
    const auto text = [&](unsigned id) { return UiText(id, data.language); };
    setObjectName("OptionsPage");

    auto* port_label = new QLabel(text(strings::kPortLabel), this);
    port_ = new QLineEdit(this);
    // The buddy makes the label's access key move the focus to the field.
    port_label->setBuddy(port_);

    break_group_ = new QGroupBox(text(strings::kBreakGroup), this);
    // Radio buttons exclude each other among the children of one parent. The group box as parent
    // keeps the break choice independent of the character mode choice.
    send_break_ = new QRadioButton(text(strings::kSendBreak), break_group_);
    send_interrupt_ = new QRadioButton(text(strings::kSendInterrupt), break_group_);
    auto* break_layout = new QVBoxLayout(break_group_);
    break_layout->addWidget(send_break_);
    break_layout->addWidget(send_interrupt_);

    char_group_ = new QGroupBox(text(strings::kCharModeGroup), this);
    ascii_ = new QRadioButton(text(strings::kAscii), char_group_);
    binary_ = new QRadioButton(text(strings::kBinary), char_group_);
    auto* char_layout = new QVBoxLayout(char_group_);
    char_layout->addWidget(ascii_);
    char_layout->addWidget(binary_);

    auto_connect_ = new QCheckBox(text(strings::kAutoConnect), this);
    lu_label_ = new QLabel(text(strings::kLuNameLabel), this);
    lu_name_ = new QLineEdit(this);
    lu_label_->setBuddy(lu_name_);
    attempt_3270e_ = new QCheckBox(text(strings::kAttempt3270E), this);
    auto_reconnect_ = new QCheckBox(text(strings::kAutoReconnect), this);

    auto* layout = new QVBoxLayout(this);
    auto* port_row = new QHBoxLayout;
    port_row->addWidget(port_label);
    port_row->addWidget(port_);
    layout->addLayout(port_row);
    auto* groups = new QHBoxLayout;
    groups->addWidget(break_group_);
    groups->addWidget(char_group_);
    layout->addLayout(groups);
    layout->addWidget(auto_connect_);
    layout->addWidget(attempt_3270e_);
    auto* lu_row = new QHBoxLayout;
    lu_row->addWidget(lu_label_);
    lu_row->addWidget(lu_name_);
    layout->addLayout(lu_row);
    layout->addWidget(auto_reconnect_);
    layout->addStretch();

    setTabOrder(port_, send_break_);
    setTabOrder(send_break_, send_interrupt_);
    setTabOrder(send_interrupt_, ascii_);
    setTabOrder(ascii_, binary_);
    setTabOrder(binary_, auto_connect_);
    setTabOrder(auto_connect_, attempt_3270e_);
    setTabOrder(attempt_3270e_, lu_name_);
    setTabOrder(lu_name_, auto_reconnect_);

    TelnetOptions options = data.options;
    // A printer session is always set to TN3270E. The check box is disabled further down, and
    // Store reads it back as true whatever the caller passed.
    if (kind_ == TelnetSessionKind::Printer3270) options.attempt_3270e = true;
    Load(options);

    // The port stays readable but fixed while connected; Store still returns it.
    if (data.connected) port_->setEnabled(false);
    const bool record_session = kind_ != TelnetSessionKind::Line;
    if (record_session) {
        // 3270 and 5250 records are always binary.
        binary_->setChecked(true);
        break_group_->setEnabled(false);
        char_group_->setEnabled(false);
    }
    const bool tn3270 = kind_ == TelnetSessionKind::Display3270 || kind_ == TelnetSessionKind::Printer3270;
    // Hidden controls keep their loaded values, so Store hands the 3270 options of a line or 5250
    // session back.
    lu_label_->setVisible(tn3270);
    lu_name_->setVisible(tn3270);
    attempt_3270e_->setVisible(tn3270);
    auto_reconnect_->setVisible(tn3270);
    attempt_3270e_->setEnabled(kind_ != TelnetSessionKind::Printer3270);
    // This is connected after the first Load, so the direct call below sets the initial state.
    // Later loads that change the check box arrive here through the signal.
    connect(attempt_3270e_, &QCheckBox::toggled, this, [this] { UpdateLuName(); });
    UpdateLuName();
}

// The LU name can be edited only while TN3270E is chosen. Its text is kept when disabled and is
// still stored.
void CAdvancedPage::UpdateLuName() {
    const bool on = attempt_3270e_->isChecked();
    lu_label_->setEnabled(on);
    lu_name_->setEnabled(on);
}

// Needs the controls and the session kind in place. A break mode other than 1 shows as "send
// break".
void CAdvancedPage::Load(const TelnetOptions& options) {
    kept_ = options;
    port_->setText(QString::fromLatin1(options.port_number.c_str()));
    (options.break_mode == 1 ? send_interrupt_ : send_break_)->setChecked(true);
    // Sessions other than line sessions show binary whatever the options say. A 5250 session
    // loaded with character mode 0 checks the binary button, and Store then returns 1.
    const int char_mode = kind_ == TelnetSessionKind::Line ? options.char_mode : 1;
    (char_mode == 1 ? binary_ : ascii_)->setChecked(true);
    auto_connect_->setChecked(options.auto_connect);
    lu_name_->setText(QString::fromLatin1(options.lu_name.c_str()));
    attempt_3270e_->setChecked(options.attempt_3270e);
    auto_reconnect_->setChecked(options.auto_reconnect);
}

void CAdvancedPage::LoadHostEntry(const std::optional<std::string>& value) {
    // Starting from the controls rather than the last loaded values keeps unsaved edits to the LU
    // name, TN3270E and automatic reconnection when the host changes.
    TelnetOptions options = Store();
    // The qualifier is needed: the member of the same name would hide the free function.
    telnet::LoadHostEntry(value, options);
    Load(options);
}

TelnetOptions CAdvancedPage::Store() const {
    // All seven present fields are overwritten below. A new option without a control would pass
    // through unchanged from the last Load.
    TelnetOptions options = kept_;
    // The port is kept as text, so the word "Default" goes through like a number.
    options.port_number = port_->text().trimmed().toLatin1().toStdString();
    options.break_mode = send_interrupt_->isChecked() ? 1 : 0;
    options.char_mode = binary_->isChecked() ? 1 : 0;
    options.auto_connect = auto_connect_->isChecked();
    options.lu_name = lu_name_->text().trimmed().toLatin1().toStdString();
    options.attempt_3270e = attempt_3270e_->isChecked();
    options.auto_reconnect = auto_reconnect_->isChecked();
    return options;
}

}  // namespace keswin::telnet
