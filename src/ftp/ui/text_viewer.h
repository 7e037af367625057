#pragma once

#include <QPlainTextEdit>
#include <filesystem>

namespace keswin::ftp {

/// The viewer of the View command: a window that shows a text file read-only. The view opens one
/// per file; it deletes itself when closed.
class CTextViewer : public QPlainTextEdit {
    Q_OBJECT
public:
    CTextViewer(const std::filesystem::path& file, const QString& title, QWidget* parent = nullptr);
};

}  // namespace keswin::ftp
