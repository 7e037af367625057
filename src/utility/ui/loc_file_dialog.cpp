#include "utility/ui/loc_file_dialog.h"

#include "utility/ui/loc_text.h"

namespace keswin {

CLocFileDialog::CLocFileDialog(bool open, std::string_view resource_key, LanguageId language,
                               unsigned caption_id, const std::filesystem::path& file_name,
                               const QString& filter, QWidget* parent)
    : QFileDialog(parent), help_(std::string(resource_key), language) {
    // Qt's own dialog, so that it looks and behaves the same on every desktop and under test.
    setOption(QFileDialog::DontUseNativeDialog);
    // The list shows each filter's description as the module wrote it; the patterns that Qt needs
    // after it would otherwise show a second time ("Session Files (*.vlw) (*.vlw)").
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (caption_id != 0) setWindowTitle(LocText(caption_id, resource_key, language));
    if (!filter.isEmpty()) setNameFilters(NameFilters(filter));
    if (!file_name.empty()) {
        if (file_name.has_parent_path())
            setDirectory(QString::fromStdString(file_name.parent_path().string()));
        selectFile(QString::fromStdString(file_name.filename().string()));
    }
    HelpTable::InstallHelpKey(this, [this] { help_.Show(nullptr); });
}

std::filesystem::path CLocFileDialog::GetPathName() const {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    return std::filesystem::path(files.front().toStdString());
}

void CLocFileDialog::SetFileDialogHelp(unsigned help_file_id, unsigned help_id) {
    help_.SetOwnHelpId(help_id);
    help_.Set(help_file_id, {});
}

QStringList CLocFileDialog::NameFilters(const QString& pairs) {
    QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty()) break;
        QString patterns_spaced = patterns;
        patterns_spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns between the last parentheses; a description that shows them already
        // would otherwise lose the real ones.
        filters << description + QStringLiteral(" (") + patterns_spaced + QLatin1Char(')');
    }
    return filters;
}

}  // namespace keswin
