/*
 * Shows an FTP session's confirmation settings as check boxes and writes them back when the user
 * agrees. The constructor copies the current options into the boxes, changes stay in the boxes,
 * and accept() moves them to the options before the dialog closes. Cancelling leaves the options
 * as they were.
 */
#include "ftp/ui/confirmation_dialog.h"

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
constexpr unsigned kConfirmationHelpTopic = 818;
}

// The dialog keeps a reference to options, not a copy, so the options object must outlive it.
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
    SetDialogHelp(kFtpHelpFile, {{this, kConfirmationHelpTopic}});
}

void CConfirmationDialog::accept() {
    options_.confirm_transfer = transfer_->isChecked();
    options_.confirm_overwrite = replace_->isChecked();
    // The box is hidden, so this writes back the value it was given in the constructor.
    options_.confirm_rename = rename_->isChecked();
    options_.confirm_remove_dir = remove_->isChecked();
    options_.confirm_delete = delete_->isChecked();
    CLocDialog::accept();
}

}  // namespace keswin::ftp
