#pragma once

#include <QPrintDialog>
#include <filesystem>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin {

/// The file that printing to a file proposes for a document: its name with ".pdf" in the user's
/// documents folder, or in the home folder where there is none. A name that is empty, or that no
/// file could take, gives "print".
std::filesystem::path ProposedPrintFile(const QString& document_name);

/// The suite's Print dialog over a printer that the caller keeps, captioned with a string of a
/// resource key in a language. Printing to a file proposes `ProposedPrintFile` of the printer's
/// document name, unless the printer already names a file.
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
