#include "utility/ui/loc_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "utility/ui/loc_text.h"

namespace keswin {

CLocDialog::CLocDialog(unsigned template_id, std::string_view resource_key, LanguageId language,
                       QWidget* parent)
    : QDialog(parent),
      template_id_(template_id),
      resource_key_(resource_key),
      language_(language),
      help_(std::string(resource_key), language, template_id) {
    HelpTable::InstallHelpKey(this, [this] { ShowHelp(); });
}

CLocDialog::~CLocDialog() = default;

QString CLocDialog::Text(unsigned id) const {
    return LocText(id, resource_key_, language_);
}

void CLocDialog::SetDialogHelp(unsigned help_file_id, std::initializer_list<HelpPair> pairs) {
    help_.Set(help_file_id, pairs);
}

void CLocDialog::ShowHelp() {
    help_.Show(QApplication::focusWidget());
}

QDialogButtonBox* CLocDialog::StandardButtons(bool with_help) {
    auto* buttons = new QDialogButtonBox(this);
    const auto text = [this](unsigned id) { return LocText(id, kUtilityResourceKey, language_); };
    buttons->addButton(text(loc_text_id::Ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text(loc_text_id::Cancel), QDialogButtonBox::RejectRole);
    if (with_help) {
        connect(buttons->addButton(text(loc_text_id::Help), QDialogButtonBox::HelpRole),
                &QPushButton::clicked, this, &CLocDialog::ShowHelp);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &CLocDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLocDialog::reject);
    return buttons;
}

void CLocDialog::setVisible(bool visible) {
    if (visible && !initialised_) {
        initialised_ = true;
        // What the dialog's initialisation calls asks the language of the dialog in hand.
        const LanguageScope scope(language_, resource_key_);
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

bool CLocDialog::OnInitDialog() {
    return true;
}

}  // namespace keswin
