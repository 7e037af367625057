#pragma once

#include "ftp/engine/session/session_ui.h"
#include "utility/ui/loc_dialog.h"

class QComboBox;
class QLineEdit;
class QCheckBox;
class QPushButton;

namespace keswin::ftp {

/// The FTP Logon dialog: picks or makes a host profile, fills in the logon data and connects. The
/// logon job shows it; on Connect the profile is stored in the host list (its password and account
/// only when "Save Password" is checked) and handed back in the request.
class CLogonDialog : public CLocDialog {
    Q_OBJECT
public:
    CLogonDialog(LogonRequest& request, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void accept() override;

private:
    void LoadProfile(const QString& name);
    void ResetFields();
    void UserChanged();
    void Anonymous();
    void NewProfile();
    void DeleteProfile();
    void Properties();
    void UpdateDelete();
    /// The stored profile that a name typed or chosen in the combo stands for, if any.
    const CHostEntry* ProfileNamed(const QString& name) const;

    LogonRequest& request_;
    CHostOption options_;
    QComboBox* profile_;
    QLineEdit *host_, *user_, *password_, *account_, *local_, *host_folder_;
    QCheckBox* save_password_;
    QPushButton* delete_;
    bool loading_ = false;
    bool password_kept_ = false;
};

}  // namespace keswin::ftp
