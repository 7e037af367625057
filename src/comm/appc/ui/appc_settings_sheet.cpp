#include "comm/appc/ui/appc_settings_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/text.h"
#include "utility/loc_string.h"

namespace keswin::appc {

namespace {

constexpr const char* kKey = "CommMethod\\MSAPPC";

QString Text(unsigned id, std::uint16_t language) {
    CLocString holder;
    LoadString(holder, id, kKey, language);
    return QString::fromStdString(text::Cp1252ToUtf8(holder.Text()));
}

QString Q(const std::string& s) {
    return QString::fromStdString(text::Cp1252ToUtf8(s));
}

std::string S(const QString& s) {
    return text::Utf8ToCp1252(s.trimmed().toStdString());
}

int RunSheet(AppcSheetData& data) {
    if (!QApplication::instance()) return 2;
    AppcSheetData working = data;
    CSettingsSheet sheet(working, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

}  // namespace

CSettingsSheet::CSettingsSheet(AppcSheetData& data, QWidget* parent) : QDialog(parent), data_(data) {
    const auto text = [&](unsigned id) { return Text(id, data.language); };
    const AppcSettings& s = data.settings;
    setWindowTitle(text(529));
    setObjectName("AppcSettingsSheet");
    tabs_ = new QTabWidget(this);
    auto* basic = new QWidget(this);
    basic->setObjectName("AppcConnectionPage");

    auto* remote = new QGroupBox(text(16100), basic);
    remote_default_ = new QRadioButton(text(16101), remote);
    remote_alias_ = new QRadioButton(text(16102), remote);
    aliases_ = new QComboBox(remote);
    for (const auto& alias : data.partner_aliases) aliases_->addItem(Q(alias));
    const int current = aliases_->findText(Q(s.remote_alias));
    aliases_->setCurrentIndex(current >= 0 ? current : 0);
    remote_name_ = new QRadioButton(text(16103), remote);
    const auto dot = s.remote_name.find('.');
    net_id_ = new QLineEdit(Q(s.remote_name.substr(0, dot)), remote);
    lu_name_ =
        new QLineEdit(Q(dot == std::string::npos ? std::string() : s.remote_name.substr(dot + 1)), remote);
    net_id_->setMaxLength(8);
    lu_name_->setMaxLength(8);
    net_id_->installEventFilter(this);
    auto* remote_layout = new QGridLayout(remote);
    remote_layout->addWidget(remote_default_, 0, 0, 1, 3);
    remote_layout->addWidget(remote_alias_, 1, 0);
    remote_layout->addWidget(aliases_, 1, 1, 1, 2);
    remote_layout->addWidget(remote_name_, 2, 0);
    remote_layout->addWidget(net_id_, 2, 1);
    remote_layout->addWidget(lu_name_, 2, 2);
    (s.remote_choice == 1   ? remote_alias_
     : s.remote_choice == 2 ? remote_name_
                            : remote_default_)
        ->setChecked(true);

    auto* local = new QGroupBox(text(16104), basic);
    local_default_ = new QRadioButton(text(16105), local);
    local_alias_ = new QRadioButton(text(16106), local);
    local_edit_ = new QLineEdit(Q(s.local_alias), local);
    local_edit_->setMaxLength(8);
    auto* local_layout = new QGridLayout(local);
    local_layout->addWidget(local_default_, 0, 0, 1, 2);
    local_layout->addWidget(local_alias_, 1, 0);
    local_layout->addWidget(local_edit_, 1, 1);
    (s.local_choice == 1 ? local_alias_ : local_default_)->setChecked(true);

    auto* user = new QGroupBox(text(16107), basic);
    user_ = new QLineEdit(Q(s.user_id), user);
    password_ = new QLineEdit(Q(s.password), user);
    user_->setMaxLength(10);
    password_->setMaxLength(10);
    password_->setEchoMode(QLineEdit::Password);
    auto* user_form = new QFormLayout(user);
    auto* user_label = new QLabel(text(16108), user);
    user_label->setBuddy(user_);
    auto* password_label = new QLabel(text(16109), user);
    password_label->setBuddy(password_);
    user_form->addRow(user_label, user_);
    user_form->addRow(password_label, password_);

    auto* basic_layout = new QVBoxLayout(basic);
    basic_layout->addWidget(remote);
    basic_layout->addWidget(local);
    basic_layout->addWidget(user);
    auto* options = new QWidget(this);
    options->setObjectName("AppcOptionsPage");
    auto_connect_ = new QCheckBox(text(16110), options);
    auto_connect_->setChecked(s.auto_connect);
    auto* options_layout = new QVBoxLayout(options);
    options_layout->addWidget(auto_connect_);
    options_layout->addStretch();
    tabs_->addTab(basic, text(16111));
    tabs_->addTab(options, text(16112));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text(16113), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text(16114), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSettingsSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSettingsSheet::reject);
    for (QRadioButton* radio : {remote_default_, remote_alias_, remote_name_, local_default_, local_alias_})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    UpdateEnabled();
    if (data.connected) basic->setEnabled(false);
}

bool CSettingsSheet::eventFilter(QObject* watched, QEvent* event) {
    // A dot in the NETID moves on to the LU name.
    if (watched == net_id_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == ".") {
        lu_name_->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CSettingsSheet::UpdateEnabled() {
    aliases_->setEnabled(remote_alias_->isChecked());
    net_id_->setEnabled(remote_name_->isChecked());
    lu_name_->setEnabled(remote_name_->isChecked());
    local_edit_->setEnabled(local_alias_->isChecked());
}

void CSettingsSheet::accept() {
    AppcSettings& s = data_.settings;
    s.local_choice = local_alias_->isChecked() ? 1 : 0;
    s.local_alias = s.local_choice == 1 ? S(local_edit_->text()) : std::string();
    s.remote_choice = remote_alias_->isChecked() ? 1 : remote_name_->isChecked() ? 2 : 0;
    s.remote_alias = s.remote_choice == 1 ? S(aliases_->currentText()) : std::string();
    s.remote_name =
        s.remote_choice == 2 ? (S(net_id_->text()) + "." + S(lu_name_->text())).substr(0, 17) : std::string();
    s.user_id = S(user_->text());
    s.password = S(password_->text());
    s.auto_connect = auto_connect_->isChecked();
    QDialog::accept();
}

void InstallAppcUi() {
    SetAppcPropertiesRunner(&RunSheet);
}

}  // namespace keswin::appc
