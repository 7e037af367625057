#pragma once

#include <QPrintDialog>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin {

/// The suite's Print dialog over a printer that the caller keeps, captioned with a string of a
/// resource key in a language.
class CLocPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    CLocPrintDialog(QPrinter* printer, std::string_view resource_key, LanguageId language,
                    unsigned caption_id = 0, QWidget* parent = nullptr);
    void SetPrintDialogHelp(unsigned help_file_id, unsigned help_id);

private:
    HelpTable help_;
};

}  // namespace keswin
