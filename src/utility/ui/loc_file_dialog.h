#pragma once

#include <QFileDialog>
#include <filesystem>
#include <string>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin {

/// The file Open and Save As dialog of the suite, captioned with a string of a resource key in a
/// language. Filters may be given as modules store them: pairs of description and patterns between
/// '|' ("Session Files (*.vlw)|*.vlw|All Files (*.*)|*.*||").
class CLocFileDialog : public QFileDialog {
    Q_OBJECT
public:
    CLocFileDialog(bool open, std::string_view resource_key, LanguageId language, unsigned caption_id = 0,
                   const std::filesystem::path& file_name = {}, const QString& filter = {},
                   QWidget* parent = nullptr);

    /// The chosen file.
    std::filesystem::path GetPathName() const;
    void SetFileDialogHelp(unsigned help_file_id, unsigned help_id);

    /// "Desc|pattern;pattern|..." to Qt's name filters.
    static QStringList NameFilters(const QString& pairs);

private:
    HelpTable help_;
};

}  // namespace keswin
