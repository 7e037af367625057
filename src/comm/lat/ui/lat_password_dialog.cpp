#include "comm/lat/ui/lat_password_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "comm/lat/lat_settings.h"
#include "comm/lat/lat_strings.h"
#include "comm/lat/ui/ui_text.h"

namespace keswin::lat {

CLatPasswordDialog::CLatPasswordDialog(const LatVariant& variant, const std::string& service,
                                       std::uint16_t language, QWidget* parent)
    : CLocDialog(132, variant.resource_key, language, parent) {
    setWindowTitle(Text(strings::kPasswordCaption));
    setObjectName("LatPasswordDialog");
    // The label speaks the program's language, whatever the session's.
    label_ =
        new QLabel(UiText(variant, strings::kPasswordFor, GetUILanguage()) + FromText(service) + "\":", this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(20);
    label_->setBuddy(password_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(password_);
    layout->addWidget(StandardButtons());
    SetDialogHelp(variant.help_file, {});
    password_->setFocus();
}

std::string CLatPasswordDialog::Password() const {
    return ToText(password_->text());
}

}  // namespace keswin::lat
