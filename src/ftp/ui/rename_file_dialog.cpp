#include "ftp/ui/rename_file_dialog.h"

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

namespace {
constexpr unsigned kRenameHelpTopic = 814;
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
    SetDialogHelp(kFtpHelpFile, {{this, kRenameHelpTopic}});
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
