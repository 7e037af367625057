#include "ftp/ui/prompt_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ftp/ui/ftp_strings.h"

namespace keswin::ftp {

CPasswordDialog::CPasswordDialog(const QString& prompt, QWidget* parent)
    : CLocDialog(kDlgPasswordTitle, kFtpResourceKey, GetUILanguage(), parent) {
    setWindowTitle(Text(kDlgPasswordTitle));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(prompt, this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    auto* label = new QLabel(Text(kDlgPasswordLabel), this);
    label->setBuddy(password_);
    form->addRow(label, password_);
    layout->addLayout(form);
    layout->addWidget(StandardButtons());
    password_->setFocus();
}

QString CPasswordDialog::Password() const {
    return password_->text();
}

CWaitingDialog::CWaitingDialog(QWidget* parent)
    : CLocDialog(kDlgWaitingTitle, kFtpResourceKey, GetUILanguage(), parent) {
    setWindowTitle(Text(kDlgWaitingTitle));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Text(kDlgWaitingText), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(Text(kDlgWaitingCountLabel), frame));
    count_ = new QLabel(QStringLiteral("20"), frame);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(count_);
    row->addWidget(new QLabel(Text(kDlgWaitingSeconds), frame));
    layout->addWidget(frame);
    auto* buttons = new QDialogButtonBox(this);
    auto* abort_now = buttons->addButton(Text(kDlgAbortNow), QDialogButtonBox::AcceptRole);
    abort_now->setDefault(true);
    buttons->addButton(Text(kDlgDontAbort), QDialogButtonBox::RejectRole);
    // The dialog does not close itself: the session closes it when it stops waiting.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { emit Answered(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { emit Answered(false); });
    layout->addWidget(buttons);
}

void CWaitingDialog::SetCount(int seconds) {
    if (seconds != 0) count_->setText(QString::number(seconds));
}

CConfirmationDialog::CConfirmationDialog(CFTPOption& options, QWidget* parent)
    : CLocDialog(kDlgConfirmTitle, kFtpResourceKey, GetUILanguage(), parent), options_(options) {
    setWindowTitle(Text(kDlgConfirmTitle));
    auto* layout = new QVBoxLayout(this);
    transfer_ = new QCheckBox(Text(kDlgConfirmTransfer), this);
    replace_ = new QCheckBox(Text(kDlgConfirmReplace), this);
    rename_ = new QCheckBox(Text(kDlgConfirmRename), this);
    remove_ = new QCheckBox(Text(kDlgConfirmRemove), this);
    delete_ = new QCheckBox(Text(kDlgConfirmDelete), this);
    transfer_->setChecked(options.confirm_transfer);
    replace_->setChecked(options.confirm_overwrite);
    rename_->setChecked(options.confirm_rename);
    remove_->setChecked(options.confirm_remove_dir);
    delete_->setChecked(options.confirm_delete);
    rename_->hide();  // every rename asks for its new name anyway; the value is kept
    for (QCheckBox* box : {transfer_, replace_, rename_, remove_, delete_}) layout->addWidget(box);
    layout->addWidget(StandardButtons(true));
}

void CConfirmationDialog::accept() {
    options_.confirm_transfer = transfer_->isChecked();
    options_.confirm_overwrite = replace_->isChecked();
    options_.confirm_rename = rename_->isChecked();
    options_.confirm_remove_dir = remove_->isChecked();
    options_.confirm_delete = delete_->isChecked();
    CLocDialog::accept();
}

CChangeFolderDialog::CChangeFolderDialog(const QString& caption, bool host, bool host_allowed,
                                         QWidget* parent)
    : CLocDialog(kDlgFolderName, kFtpResourceKey, GetUILanguage(), parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    folder_ = new QLineEdit(this);
    auto* label = new QLabel(Text(kDlgFolderName), this);
    label->setBuddy(folder_);
    form->addRow(label, folder_);
    layout->addLayout(form);
    auto* sides = new QHBoxLayout;
    local_ = new QRadioButton(Text(kDlgSideLocal), this);
    host_ = new QRadioButton(Text(kDlgSideHost), this);
    host_->setEnabled(host_allowed);
    (host && host_allowed ? host_ : local_)->setChecked(true);
    sides->addWidget(local_);
    sides->addWidget(host_);
    sides->addStretch();
    layout->addLayout(sides);
    layout->addWidget(StandardButtons(true));
    folder_->setFocus();
}

QString CChangeFolderDialog::Folder() const {
    return folder_->text();
}

bool CChangeFolderDialog::Host() const {
    return host_->isChecked();
}

CRenameFileDialog::CRenameFileDialog(const QString& caption, const QString& name, const QString& new_name,
                                     bool new_name_only, QWidget* parent)
    : CLocDialog(kDlgRenameTitle, kFtpResourceKey, GetUILanguage(), parent) {
    setWindowTitle(caption.isEmpty() ? Text(kDlgRenameTitle) : caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    current_ = new QLineEdit(name, this);
    new_name_ = new QLineEdit(new_name, this);
    auto* current_label = new QLabel(Text(kDlgCurrentName), this);
    current_label->setBuddy(current_);
    auto* new_label = new QLabel(Text(kDlgNewName), this);
    new_label->setBuddy(new_name_);
    form->addRow(current_label, current_);
    form->addRow(new_label, new_name_);
    layout->addLayout(form);
    layout->addWidget(StandardButtons(true));
    current_->setEnabled(!new_name_only);
    if (name.isEmpty() && !new_name_only) {
        current_->setFocus();
    } else {
        new_name_->setFocus();
        new_name_->selectAll();
    }
}

QString CRenameFileDialog::Name() const {
    return current_->text();
}

QString CRenameFileDialog::NewName() const {
    return new_name_->text();
}

}  // namespace keswin::ftp
