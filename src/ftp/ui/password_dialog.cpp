#include "ftp/ui/password_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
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
    SetDialogHelp(5119, {});
}

QString CPasswordDialog::Password() const {
    return password_->text();
}

}  // namespace keswin::ftp
