#include "utility/ui/loc_print_dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>

#include "utility/ui/loc_text.h"

namespace keswin {

std::filesystem::path ProposedPrintFile(const QString& document_name) {
    // A separator would put the file into another folder; names of only dots name no file.
    QString name = document_name.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.count(QLatin1Char('.')) == name.size()) name = QStringLiteral("print");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return std::filesystem::path(folder.toStdString()) / (name + QStringLiteral(".pdf")).toStdString();
}

CLocPrintDialog::CLocPrintDialog(QPrinter* printer, std::string_view resource_key, LanguageId language,
                                 unsigned caption_id, QWidget* parent)
    : QPrintDialog(printer, parent), help_(std::string(resource_key), language) {
    if (caption_id != 0) setWindowTitle(LocText(caption_id, resource_key, language));
    HelpTable::InstallHelpKey(this, [this] { help_.Show(nullptr); });
    // Qt's own proposal is a fixed name, or on some platforms only a folder. Where the dialog has
    // its output file field, it gets the document's own file.
    if (printer && printer->outputFileName().isEmpty())
        if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(QString::fromStdString(ProposedPrintFile(printer->docName()).string()));
}

void CLocPrintDialog::SetPrintDialogHelp(unsigned help_file_id, unsigned help_id) {
    help_.SetOwnHelpId(help_id);
    help_.Set(help_file_id, {});
}

}  // namespace keswin
