#include "host/ui/options_new_sessions_page.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "host/host_texts.h"
#include "utility/languages.h"
#include "utility/ui/loc_text.h"

namespace keswin::host {

OptionsNewSessionsPage::OptionsNewSessionsPage(HostOptions& options)
    : CLocPropertyPage(host_text::OptionsNewSessions, HostTextsKey(), GetUILanguage(),
                       host_text::OptionsNewSessions),
      options_(options) {
    auto* form = new QFormLayout(this);
    preset_method_ = new QLineEdit(FromCp1252(options.preset_method), this);
    auto* method_label = new QLabel(Text(host_text::OptionsPresetMethod), this);
    method_label->setBuddy(preset_method_);
    form->addRow(method_label, preset_method_);
    preset_host_ = new QLineEdit(FromCp1252(options.preset_host), this);
    auto* host_label = new QLabel(Text(host_text::OptionsPresetHost), this);
    host_label->setBuddy(preset_host_);
    form->addRow(host_label, preset_host_);
    for (QLineEdit* edit : {preset_method_, preset_host_})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
}

bool OptionsNewSessionsPage::OnApply() {
    options_.preset_method = ToCp1252(preset_method_->text().trimmed());
    options_.preset_host = ToCp1252(preset_host_->text().trimmed());
    return true;
}

}  // namespace keswin::host
