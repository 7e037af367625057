#include "comm/lat/ui/lat_password_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/lat/lat_settings.h"
#include "comm/lat/lat_strings.h"
#include "comm/lat/ui/ui_text.h"

namespace keswin::lat {

CLatPasswordDialog::CLatPasswordDialog(const LatVariant& variant, const std::string& service,
                                       std::uint16_t language, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(UiText(variant, strings::kPasswordCaption, language));
    setObjectName("LatPasswordDialog");
    label_ = new QLabel(UiText(variant, strings::kPasswordFor, language) + FromText(service) + "\":", this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(20);
    label_->setBuddy(password_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(UiText(variant, strings::kOk, language), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(UiText(variant, strings::kCancel, language), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLatPasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLatPasswordDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(password_);
    layout->addWidget(buttons);
    password_->setFocus();
}

std::string CLatPasswordDialog::Password() const {
    return ToText(password_->text());
}

}  // namespace keswin::lat
