#include "ftp/ui/logon_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ftp/engine/session/session_texts.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/host_properties_dialog.h"
#include "utility/message_box.h"
#include "utility/ui/help.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {

namespace {
constexpr int kFieldLimit = 49;
constexpr unsigned kLogonHelpTopic = 800;
constexpr char kAnonymous[] = "anonymous";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}
}  // namespace

CLogonDialog::CLogonDialog(LogonRequest& request, QWidget* parent)
    : CLocDialog(kDlgLogonTitle, kFtpResourceKey, GetUILanguage(), parent), request_(request) {
    setWindowTitle(Text(kDlgLogonTitle));
    auto* form = new QFormLayout;
    profile_ = new QComboBox(this);
    profile_->setEditable(true);
    host_ = new QLineEdit(this);
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    account_ = new QLineEdit(this);
    local_ = new QLineEdit(this);
    host_folder_ = new QLineEdit(this);
    for (QLineEdit* edit : {host_, user_, password_, account_}) edit->setMaxLength(kFieldLimit);
    profile_->lineEdit()->setMaxLength(kFieldLimit);
    password_->setEchoMode(QLineEdit::Password);
    account_->setEchoMode(QLineEdit::Password);
    auto row = [&](unsigned id, QWidget* field) {
        auto* label = new QLabel(Text(id), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(kDlgProfile, profile_);
    row(kDlgHostName, host_);
    auto* user_row = new QHBoxLayout;
    user_row->addWidget(user_, 1);
    auto* anonymous = new QPushButton(Text(kDlgAnonymous), this);
    user_row->addWidget(anonymous);
    auto* user_label = new QLabel(Text(kDlgUserName), this);
    user_label->setBuddy(user_);
    form->addRow(user_label, user_row);
    row(kDlgPassword, password_);
    row(kDlgAccount, account_);
    row(kDlgLocalFolder, local_);
    row(kDlgHostFolder, host_folder_);
    save_password_ = new QCheckBox(Text(kDlgSavePassword), this);
    save_password_->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    auto* connect_button = buttons->addButton(Text(kDlgConnect), QDialogButtonBox::AcceptRole);
    connect_button->setDefault(true);
    buttons->addButton(LocText(loc_text_id::Cancel, kUtilityResourceKey, Language()),
                       QDialogButtonBox::RejectRole);
    auto* new_profile = buttons->addButton(Text(kDlgNewProfile), QDialogButtonBox::ActionRole);
    delete_ = buttons->addButton(Text(kDlgDeleteProfile), QDialogButtonBox::ActionRole);
    auto* properties = buttons->addButton(Text(kDlgProperties), QDialogButtonBox::ActionRole);
    auto* help = buttons->addButton(LocText(loc_text_id::Help, kUtilityResourceKey, Language()),
                                    QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLogonDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLogonDialog::reject);
    connect(new_profile, &QPushButton::clicked, this, &CLogonDialog::NewProfile);
    connect(delete_, &QPushButton::clicked, this, &CLogonDialog::DeleteProfile);
    connect(properties, &QPushButton::clicked, this, &CLogonDialog::Properties);
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelp({ResourceKey(), Language(), kFtpHelpFile, kLogonHelpTopic});
    });
    connect(anonymous, &QPushButton::clicked, this, &CLogonDialog::Anonymous);
    connect(user_, &QLineEdit::textEdited, this, &CLogonDialog::UserChanged);
    connect(profile_, &QComboBox::textActivated, this, [this](const QString& name) { LoadProfile(name); });
    // Typing the name of a stored profile loads it as choosing it would.
    connect(profile_, &QComboBox::editTextChanged, this, [this](const QString& name) {
        if (!loading_ && request_.hosts->Find(S(name))) LoadProfile(name);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(save_password_);
    // Tab goes down the form as it reads, Anonymous beside the user name, then the buttons.
    QWidget* order[] = {profile_,   host_,        user_,          anonymous,      password_,   account_,
                        local_,     host_folder_, save_password_, connect_button, new_profile, delete_,
                        properties, help};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    layout->addWidget(buttons);
    SetDialogHelp(kFtpHelpFile, {{this, kLogonHelpTopic}});
}

bool CLogonDialog::OnInitDialog() {
    CHostList& hosts = *request_.hosts;
    for (const auto& entry : hosts.Entries()) profile_->addItem(Q(entry.profile_name));
    QString select;
    bool new_host = false;
    if (!hosts.preselect_once.empty()) {
        // A host named by the installation: its profile, or a new one of that name.
        if (const CHostEntry* found = hosts.Find(hosts.preselect_once, true)) {
            select = Q(found->profile_name);
        } else {
            ResetFields();
            // Not a name typed by the user: it loads no profile of the same name.
            loading_ = true;
            profile_->insertItem(0, Q(hosts.preselect_once));
            profile_->setCurrentIndex(0);
            loading_ = false;
            host_->setText(Q(hosts.preselect_once));
            new_host = true;
        }
        hosts.preselect_once.clear();
    } else if (!request_.preselect.empty()) {
        select = Q(request_.preselect);
    } else if (!hosts.default_host.empty()) {
        select = Q(hosts.default_host);
    }
    // A default that names no stored profile (any more) leaves the first one selected.
    if (!new_host && (select.isEmpty() || !hosts.Find(S(select))))
        select = profile_->count() > 0 ? profile_->itemText(0) : QString();
    if (!select.isEmpty()) {
        profile_->setCurrentText(select);
        LoadProfile(select);
    }
    UpdateDelete();
    profile_->setFocus();
    return true;
}

void CLogonDialog::ResetFields() {
    host_->clear();
    user_->clear();
    password_->clear();
    account_->clear();
    local_->setText(QDir::currentPath());
    host_folder_->clear();
    options_ = CHostOption{};
    password_kept_ = false;
}

void CLogonDialog::LoadProfile(const QString& name) {
    const CHostEntry* entry = request_.hosts->Find(S(name));
    if (!entry) return;
    loading_ = true;
    ResetFields();
    host_->setText(Q(entry->host_name));
    user_->setText(Q(entry->user_name));
    password_->setText(Q(entry->password));
    account_->setText(Q(entry->account));
    if (!entry->local_folder.empty()) local_->setText(Q(entry->local_folder));
    host_folder_->setText(Q(entry->host_folder));
    options_ = entry->options;
    password_kept_ = true;
    loading_ = false;
    const bool anonymous = user_->text().compare(QLatin1String(kAnonymous), Qt::CaseInsensitive) == 0;
    password_->setEchoMode(anonymous ? QLineEdit::Normal : QLineEdit::Password);
    // An anonymous logon gives the address that anonymous logons use.
    if (anonymous && !request_.hosts->anonymous_password.empty())
        password_->setText(Q(request_.hosts->anonymous_password));
}

const CHostEntry* CLogonDialog::ProfileNamed(const QString& name) const {
    return name.isEmpty() ? nullptr : request_.hosts->Find(S(name));
}

void CLogonDialog::UserChanged() {
    if (loading_) return;
    if (user_->text().compare(QLatin1String(kAnonymous), Qt::CaseInsensitive) == 0) {
        password_->setEchoMode(QLineEdit::Normal);
        password_->setText(Q(request_.hosts->anonymous_password));
        return;
    }
    password_->setEchoMode(QLineEdit::Password);
    if (password_kept_) {
        // The first change away from a loaded user empties the loaded password once.
        password_->clear();
        password_kept_ = false;
    }
}

void CLogonDialog::Anonymous() {
    user_->setText(QLatin1String(kAnonymous));
    password_->setEchoMode(QLineEdit::Normal);
    const std::string& stored = request_.hosts->anonymous_password;
    password_->setText(stored.empty() ? Text(kDlgMyEmail) : Q(stored));
}

void CLogonDialog::NewProfile() {
    ResetFields();
    profile_->setCurrentText(QString());
    profile_->setFocus();
}

void CLogonDialog::DeleteProfile() {
    // The combo may show a typed name that differs in case from the stored one.
    const CHostEntry* entry = ProfileNamed(profile_->currentText());
    if (!entry) return;
    const QString name = Q(entry->profile_name);
    MessageBoxRequest box{ToCp1252(QString::fromStdString(FormatText(kTextRemoveEntry, {S(name)}))),
                          ToCp1252(Q(SessionText(kTextRemoveEntryCaption, Language()))),
                          MB_YESNO | MB_ICONQUESTION};
    if (ShowMessageBox(box) != IDYES) return;
    const std::string next = request_.hosts->Remove(S(name));
    profile_->removeItem(profile_->findText(name));
    ResetFields();
    if (!next.empty()) {
        profile_->setCurrentText(Q(next));
        LoadProfile(Q(next));
    } else {
        profile_->setCurrentText(QString());
    }
    UpdateDelete();
}

void CLogonDialog::Properties() {
    CHostPropertiesDialog dialog(options_, profile_->currentText(), request_.can_translate, this);
    dialog.exec();
}

void CLogonDialog::UpdateDelete() {
    delete_->setEnabled(!request_.hosts->Entries().empty());
}

void CLogonDialog::accept() {
    auto box = [&](int id) {
        ShowMessageBox({ToCp1252(Q(SessionText(id, Language()))), std::string(), MB_OK | MB_ICONWARNING});
    };
    QString profile = profile_->currentText().trimmed();
    QString host = host_->text().trimmed();
    if (profile.isEmpty() && host.isEmpty()) return box(kTextNoHostName);
    if (host.isEmpty()) host = profile;
    if (profile.isEmpty()) profile = host;
    if (user_->text().isEmpty()) return box(kTextNoUserName);
    CHostEntry entry{S(profile),          S(host),           S(user_->text()),        S(password_->text()),
                     S(account_->text()), S(local_->text()), S(host_folder_->text()), options_};
    // The stored profile keeps the password and account only when the user asked for it.
    const bool save_password = save_password_->isChecked();
    CHostEntry stored = entry;
    if (!save_password) {
        stored.password.clear();
        stored.account.clear();
    }
    if (stored.local_folder == S(QDir::currentPath())) stored.local_folder.clear();
    // Checked as the record will hold the fields: a comma or an over-long field would come back
    // from the host list as another profile.
    if (const auto storable = CHostList::CheckStorable(stored); storable != CHostList::Storable::Yes) {
        const unsigned text = storable == CHostList::Storable::Comma ? kDlgNoComma : kDlgFieldTooLong;
        ShowMessageBox({ToCp1252(Text(text)), std::string(), MB_OK | MB_ICONWARNING});
        return;
    }
    request_.chosen = entry;
    request_.save_password = save_password;
    if (request_.hosts->InsertOrUpdate(stored) && entry.user_name == kAnonymous && save_password)
        request_.hosts->anonymous_password = entry.password;
    CLocDialog::accept();
}

}  // namespace keswin::ftp
