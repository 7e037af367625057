#include "comm/appc/ui/appc_basic_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comm/appc/ui/appc_texts.h"
#include "utility/ui/loc_text.h"

namespace keswin::appc {

namespace {

std::string S(const QString& s) {
    return ToCp1252(s.trimmed());
}

}  // namespace

CBasicPage::CBasicPage(AppcSheetData& data)
    : CLocPropertyPage(130, kAppcUiKey, data.language, texts::kConnectionPage), data_(data) {
    const AppcSettings& s = data.settings;
    setObjectName("AppcConnectionPage");

    auto* remote = new QGroupBox(Text(texts::kRemoteLu), this);
    remote_default_ = new QRadioButton(Text(texts::kRemoteDefault), remote);
    remote_alias_ = new QRadioButton(Text(texts::kRemoteAlias), remote);
    aliases_ = new QComboBox(remote);
    for (const auto& alias : data.partner_aliases) aliases_->addItem(FromCp1252(alias));
    const int current = aliases_->findText(FromCp1252(s.remote_alias));
    aliases_->setCurrentIndex(current >= 0 ? current : 0);
    remote_name_ = new QRadioButton(Text(texts::kRemoteName), remote);
    const auto dot = s.remote_name.find('.');
    net_id_ = new QLineEdit(FromCp1252(s.remote_name.substr(0, dot)), remote);
    lu_name_ = new QLineEdit(
        FromCp1252(dot == std::string::npos ? std::string() : s.remote_name.substr(dot + 1)), remote);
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

    auto* local = new QGroupBox(Text(texts::kLocalLu), this);
    local_default_ = new QRadioButton(Text(texts::kLocalDefault), local);
    local_alias_ = new QRadioButton(Text(texts::kLocalAlias), local);
    local_edit_ = new QLineEdit(FromCp1252(s.local_alias), local);
    local_edit_->setMaxLength(8);
    auto* local_layout = new QGridLayout(local);
    local_layout->addWidget(local_default_, 0, 0, 1, 2);
    local_layout->addWidget(local_alias_, 1, 0);
    local_layout->addWidget(local_edit_, 1, 1);
    (s.local_choice == 1 ? local_alias_ : local_default_)->setChecked(true);

    auto* user = new QGroupBox(Text(texts::kUser), this);
    user_ = new QLineEdit(FromCp1252(s.user_id), user);
    password_ = new QLineEdit(FromCp1252(s.password), user);
    user_->setMaxLength(10);
    password_->setMaxLength(10);
    password_->setEchoMode(QLineEdit::Password);
    auto* user_form = new QFormLayout(user);
    auto* user_label = new QLabel(Text(texts::kUserId), user);
    user_label->setBuddy(user_);
    auto* password_label = new QLabel(Text(texts::kPassword), user);
    password_label->setBuddy(password_);
    user_form->addRow(user_label, user_);
    user_form->addRow(password_label, password_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(remote);
    layout->addWidget(local);
    layout->addWidget(user);
    for (QRadioButton* radio : {remote_default_, remote_alias_, remote_name_, local_default_, local_alias_})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    UpdateEnabled();
    SetPageHelp(texts::kHelpFile, {});
    if (data.connected) {
        for (QWidget* child : findChildren<QWidget*>()) child->setEnabled(false);
    }
}

bool CBasicPage::eventFilter(QObject* watched, QEvent* event) {
    // A dot in the NETID moves on to the LU name.
    if (watched == net_id_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == ".") {
        lu_name_->setFocus();
        return true;
    }
    return CLocPropertyPage::eventFilter(watched, event);
}

void CBasicPage::UpdateEnabled() {
    aliases_->setEnabled(remote_alias_->isChecked());
    net_id_->setEnabled(remote_name_->isChecked());
    lu_name_->setEnabled(remote_name_->isChecked());
    local_edit_->setEnabled(local_alias_->isChecked());
}

bool CBasicPage::OnApply() {
    AppcSettings& s = data_.settings;
    s.local_choice = local_alias_->isChecked() ? 1 : 0;
    s.local_alias = s.local_choice == 1 ? S(local_edit_->text()) : std::string();
    s.remote_choice = remote_alias_->isChecked() ? 1 : remote_name_->isChecked() ? 2 : 0;
    s.remote_alias = s.remote_choice == 1 ? S(aliases_->currentText()) : std::string();
    s.remote_name =
        s.remote_choice == 2 ? (S(net_id_->text()) + "." + S(lu_name_->text())).substr(0, 17) : std::string();
    s.user_id = S(user_->text());
    s.password = S(password_->text());
    return true;
}

}  // namespace keswin::appc
