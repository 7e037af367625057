#include "utility/ui/loc_print_dialog.h"

#include "utility/ui/loc_text.h"

namespace keswin {

CLocPrintDialog::CLocPrintDialog(QPrinter* printer, std::string_view resource_key, LanguageId language,
                                 unsigned caption_id, QWidget* parent)
    : QPrintDialog(printer, parent), help_(std::string(resource_key), language) {
    if (caption_id != 0) setWindowTitle(LocText(caption_id, resource_key, language));
    HelpTable::InstallHelpKey(this, [this] { help_.Show(nullptr); });
}

void CLocPrintDialog::SetPrintDialogHelp(unsigned help_file_id, unsigned help_id) {
    help_.SetOwnHelpId(help_id);
    help_.Set(help_file_id, {});
}

}  // namespace keswin
