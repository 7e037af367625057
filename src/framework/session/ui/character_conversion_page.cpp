/*
 * Shows two conversion switches and a file character set, and passes them through the page's
 * public fields. The owner fills the fields before OnInitDialog copies them into the controls and
 * reads them after OnApply has copied the controls back.
 */
#include "framework/session/ui/character_conversion_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/session/all_em_doc.h"
#include "framework/session/session_texts.h"

namespace keswin::session {

CCharacterConversionPage::CCharacterConversionPage(std::uint16_t language, int oem_code_page)
    : CLocPropertyPage(140, SessionTextsKey(), language, text_id::ConversionPage) {
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(Text(text_id::ConversionGroup), this);
    auto* group_layout = new QVBoxLayout(group);
    pastes_ = new QCheckBox(Text(text_id::ConversionPastes), group);
    transfers_ = new QCheckBox(Text(text_id::ConversionTransfers), group);
    group_layout->addWidget(pastes_);
    group_layout->addWidget(transfers_);
    layout->addWidget(group);
    auto* label = new QLabel(Text(text_id::ConversionCharset), this);
    charset_ = new QComboBox(this);
    label->setBuddy(charset_);
    // The order matters: index 0 is Windows text and index 1 the OEM code page, the same numbers
    // file_format uses.
    charset_->addItem(Text(text_id::WindowsText));
    charset_->addItem(Text(CAllEmDoc::OemCodePageTextId(oem_code_page)));
    layout->addWidget(label);
    layout->addWidget(charset_);
    layout->addStretch();
    SetPageHelp(text_id::HelpFile, {{pastes_, 1231}, {transfers_, 1232}, {charset_, 1230}});
}

bool CCharacterConversionPage::OnInitDialog() {
    pastes_->setChecked(text_translation);
    transfers_->setChecked(binary_translation);
    // Any value other than 1 selects Windows text, so a file_format of 7 shows entry 0 and becomes
    // 0 on apply.
    charset_->setCurrentIndex(file_format == 1 ? 1 : 0);
    return true;
}

bool CCharacterConversionPage::OnApply() {
    text_translation = pastes_->isChecked();
    binary_translation = transfers_->isChecked();
    // No selection, index -1, also counts as Windows text.
    file_format = charset_->currentIndex() == 1 ? 1 : 0;
    return true;
}

}  // namespace keswin::session
