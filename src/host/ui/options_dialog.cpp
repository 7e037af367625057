#include "host/ui/options_dialog.h"

#include "host/host_texts.h"
#include "host/ui/options_folders_page.h"
#include "host/ui/options_new_sessions_page.h"
#include "host/ui/options_sessions_page.h"
#include "utility/languages.h"

namespace keswin::host {

OptionsDialog::OptionsDialog(const HostOptions& options, int page, QWidget* parent)
    : CLocPropertySheet(host_text::OptionsTitle, HostTextsKey(), GetUILanguage(), parent, page),
      options_(options) {
    sessions_ = new OptionsSessionsPage(options_);
    new_sessions_ = new OptionsNewSessionsPage(options_);
    folders_ = new OptionsFoldersPage(options_);
    AddPage(sessions_);
    AddPage(new_sessions_);
    AddPage(folders_);
}

}  // namespace keswin::host
