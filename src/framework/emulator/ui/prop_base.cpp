/*
 * Gives the property pages their shared start and finish: texts are registered and the title set
 * on construction, controls are filled from members on opening and read back on apply.
 */
#include "framework/emulator/ui/prop_base.h"

#include <QLabel>

#include "framework/emulator/ui/emulation_texts.h"
#include "utility/languages.h"

namespace keswin {

CPropBase::CPropBase(unsigned template_id, unsigned caption_id, const EmulationSheetPersonality& personality)
    : CLocPropertyPage(template_id, personality.resource_key, GetUILanguage(), caption_id),
      personality_(personality) {
    RegisterEmulationTexts(personality.resource_key, personality.own_texts);
    SetTitle(Text(caption_id));
}

CPropBase::~CPropBase() = default;

bool CPropBase::OnInitDialog() {
    UpdateData(false);
    CLocPropertyPage::OnInitDialog();
    // Comes last, so that filling the controls above does not leave the page marked as changed.
    SetModified(false);
    return true;
}

bool CPropBase::OnApply() {
    return UpdateData(true);
}

QLabel* CPropBase::Description(unsigned text_id) {
    auto* label = new QLabel(Text(text_id), this);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setWeight(QFont::Normal);
    label->setFont(font);
    return label;
}

}  // namespace keswin
