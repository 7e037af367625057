#include "ftp/ui/text_viewer.h"

#include <QFile>
#include <QFontDatabase>

#include "ftp/ui/ftp_strings.h"

namespace keswin::ftp {

namespace {
// A viewer shows text, not whole disks: larger files are shown up to this size.
constexpr qint64 kViewLimit = 16 * 1024 * 1024;
}  // namespace

CTextViewer::CTextViewer(const std::filesystem::path& file, const QString& title, QWidget* parent)
    : QPlainTextEdit(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setWindowTitle(FtpText(kDlgViewerTitle).replace(QStringLiteral("%s"), title));
    QFile in(QString::fromStdString(file.string()));
    if (in.open(QIODevice::ReadOnly)) setPlainText(QString::fromUtf8(in.read(kViewLimit)));
    resize(640, 480);
}

}  // namespace keswin::ftp
