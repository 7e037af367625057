/*
 * Asks for a folder name and for the side, local or host, that it belongs to. The constructor
 * builds the layout and sets the starting side. Folder() and Host() read straight from the
 * widgets, so the caller must ask while the dialog still exists.
 */
#include "ftp/ui/change_folder_dialog.h"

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

CChangeFolderDialog::CChangeFolderDialog(const QString& caption, bool host, bool host_allowed,
                                         unsigned help_topic, QWidget* parent)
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
    // With host_allowed false the host button cannot be picked, and the line below then starts on
    // local even when host is true.
    host_->setEnabled(host_allowed);
    (host && host_allowed ? host_ : local_)->setChecked(true);
    sides->addWidget(local_);
    sides->addWidget(host_);
    sides->addStretch();
    layout->addLayout(sides);
    layout->addWidget(StandardButtons(true));
    SetDialogHelp(kFtpHelpFile, {{this, help_topic}});
    folder_->setFocus();
}

QString CChangeFolderDialog::Folder() const {
    return folder_->text();
}

bool CChangeFolderDialog::Host() const {
    return host_->isChecked();
}

}  // namespace keswin::ftp
