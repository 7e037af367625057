#pragma once

#include "utility/ui/loc_dialog.h"

class QLineEdit;

namespace keswin::ftp {

/// The Rename dialog: the current name and the new one (or the new one only).
class CRenameFileDialog : public CLocDialog {
    Q_OBJECT
public:
    CRenameFileDialog(const QString& caption, const QString& name, const QString& new_name,
                      bool new_name_only, QWidget* parent = nullptr);
    QString Name() const;
    QString NewName() const;

private:
    QLineEdit *current_, *new_name_;
};

}  // namespace keswin::ftp
