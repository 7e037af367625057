#include "ftp/ui/host_properties_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ftp/engine/session/session_texts.h"
#include "ftp/listing/host_types.h"
#include "ftp/ui/ftp_strings.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {

namespace {
constexpr int kHostTypeCount = 15;
}

CHostPropertiesDialog::CHostPropertiesDialog(CHostOption& options, const QString& profile_name,
                                             bool can_translate, QWidget* parent)
    : CLocDialog(kDlgHostPropsTitle, kFtpResourceKey, GetUILanguage(), parent), options_(options) {
    setWindowTitle(Text(kDlgHostPropsTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QString::fromStdString(SessionText(kTextHostPropertiesFor, Language())) + profile_name, this));
    translate_ = new QCheckBox(Text(kDlgTranslate), this);
    translate_->setEnabled(can_translate);
    refresh_ = new QCheckBox(Text(kDlgRefreshAuto), this);
    abort_now_ = new QRadioButton(Text(kDlgAbortImmediately), this);
    delay_ = new QRadioButton(Text(kDlgDelay), this);
    seconds_ = new QLineEdit(this);
    seconds_->setMaxLength(3);
    seconds_->setValidator(new QIntValidator(0, 999, this));
    seconds_->setMaximumWidth(60);
    timeout_dialog_ = new QCheckBox(Text(kDlgTimeoutDialog), this);
    detect_ = new QCheckBox(Text(kDlgDetermineAuto), this);
    host_type_ = new QComboBox(this);
    retry_ = new QCheckBox(Text(kDlgRetryLogon), this);
    layout->addWidget(translate_);
    layout->addWidget(refresh_);
    layout->addWidget(abort_now_);
    auto* delay_row = new QHBoxLayout;
    delay_row->addWidget(delay_);
    delay_row->addWidget(seconds_);
    delay_row->addWidget(new QLabel(Text(kDlgSecondsBefore), this));
    delay_row->addStretch();
    layout->addLayout(delay_row);
    layout->addWidget(timeout_dialog_);
    layout->addWidget(detect_);
    auto* type_row = new QFormLayout;
    auto* type_label = new QLabel(Text(kDlgHostType), this);
    type_label->setBuddy(host_type_);
    type_row->addRow(type_label, host_type_);
    layout->addLayout(type_row);
    layout->addWidget(retry_);
    layout->addWidget(StandardButtons(true));
    connect(detect_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) host_type_->setCurrentIndex(0);
    });
    connect(host_type_, &QComboBox::activated, this, [this](int index) {
        if (index != 0) detect_->setChecked(false);
    });
    SetDialogHelp(5119, {});
}

bool CHostPropertiesDialog::OnInitDialog() {
    for (int i = 0; i < kHostTypeCount; ++i)
        host_type_->addItem(QString::fromStdString(std::string(HostTypeName(i))));
    translate_->setChecked(options_.translate);
    refresh_->setChecked(options_.refresh);
    (options_.timeout_action == 1 ? delay_ : abort_now_)->setChecked(true);
    seconds_->setText(QString::number(options_.timeout_delay));
    timeout_dialog_->setChecked(options_.timeout_dialog);
    detect_->setChecked(options_.detect_host_type);
    host_type_->setCurrentIndex(options_.host_type);
    retry_->setChecked(options_.retry_logon);
    return true;
}

void CHostPropertiesDialog::accept() {
    bool ok = false;
    const int seconds = seconds_->text().toInt(&ok);
    if (!ok || seconds < 0 || seconds > 999) {
        ShowMessageBox({ToCp1252(Text(kDlgDelayRange)), std::string(), MB_OK | MB_ICONWARNING});
        seconds_->setFocus();
        return;
    }
    CHostOption chosen = options_;
    chosen.translate = translate_->isChecked();
    chosen.refresh = refresh_->isChecked();
    chosen.timeout_action = delay_->isChecked() ? 1 : 0;
    chosen.timeout_delay = seconds;
    chosen.timeout_dialog = timeout_dialog_->isChecked();
    chosen.detect_host_type = detect_->isChecked();
    // Checking "Determine automatically" has put the list back to "<unknown>"; a type that was
    // detected and stored stays selected beside it and is no change.
    chosen.host_type = std::max(0, host_type_->currentIndex());
    chosen.retry_logon = retry_->isChecked();
    changed_ = !(chosen == options_);
    if (changed_) options_ = chosen;
    CLocDialog::accept();
}

}  // namespace keswin::ftp
