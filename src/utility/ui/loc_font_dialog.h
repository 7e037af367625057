#pragma once

#include <QFontDialog>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin {

/// The suite's font dialog, captioned with a string of a resource key in a language.
class CLocFontDialog : public QFontDialog {
    Q_OBJECT
public:
    CLocFontDialog(const QFont& initial, std::string_view resource_key, LanguageId language,
                   unsigned caption_id = 0, QWidget* parent = nullptr);
    void SetFontDialogHelp(unsigned help_file_id, unsigned help_id);

private:
    HelpTable help_;
};

}  // namespace keswin
