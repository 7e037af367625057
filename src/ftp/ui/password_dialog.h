#pragma once

#include "utility/ui/loc_dialog.h"

class QLineEdit;

namespace keswin::ftp {

/// The Enter Password dialog: shows the host's request for a password or an account and takes the
/// answer, masked.
class CPasswordDialog : public CLocDialog {
    Q_OBJECT
public:
    CPasswordDialog(const QString& prompt, QWidget* parent = nullptr);
    QString Password() const;

private:
    QLineEdit* password_;
};

}  // namespace keswin::ftp
