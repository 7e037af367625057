#include "utility/ui/loc_property_page.h"

#include "utility/ui/loc_property_sheet.h"
#include "utility/ui/loc_text.h"

namespace keswin {

CLocPropertyPage::CLocPropertyPage(unsigned template_id, std::string_view resource_key, LanguageId language,
                                   unsigned caption_id)
    : template_id_(template_id),
      resource_key_(resource_key),
      language_(language),
      help_(std::string(resource_key), language, template_id) {
    if (caption_id != 0) title_ = Text(caption_id);
}

CLocPropertyPage::~CLocPropertyPage() = default;

QString CLocPropertyPage::Text(unsigned id) const {
    return LocText(id, resource_key_, language_);
}

void CLocPropertyPage::SetTitle(const QString& title) {
    title_ = title;
    if (sheet_) sheet_->OnPageTitleChanged(this);
}

void CLocPropertyPage::SetModified(bool modified) {
    modified_ = modified;
    if (sheet_) sheet_->OnPageModified();
}

void CLocPropertyPage::SetPageHelp(unsigned help_file_id, std::initializer_list<HelpPair> pairs) {
    help_.Set(help_file_id, pairs);
}

void CLocPropertyPage::EnsureInitialised() {
    if (initialised_) return;
    initialised_ = true;
    const LanguageScope scope(language_, resource_key_);
    OnInitDialog();
}

bool CLocPropertyPage::OnInitDialog() {
    return true;
}

bool CLocPropertyPage::OnSetActive() {
    return true;
}

bool CLocPropertyPage::OnKillActive() {
    return true;
}

bool CLocPropertyPage::OnApply() {
    return true;
}

void CLocPropertyPage::OnCancel() {}

}  // namespace keswin
