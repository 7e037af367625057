#include "framework/emulator/ui/save_scheme_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/emulator/ui/emulation_texts.h"

namespace keswin {

CSaveSchemeDialog::CSaveSchemeDialog(std::string_view resource_key, LanguageId language, QWidget* parent)
    : CLocDialog(2595, resource_key, language, parent) {
    setWindowTitle(Text(emulation_text::SaveSchemeTitle));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Text(emulation_text::SchemeName), this);
    name_ = new QLineEdit(this);
    name_->setMaxLength(80);
    label->setBuddy(name_);
    layout->addWidget(label);
    layout->addWidget(name_);
    layout->addWidget(StandardButtons());
    name_->setFocus();
}

QString CSaveSchemeDialog::Name() const {
    return name_->text().trimmed();
}

}  // namespace keswin
