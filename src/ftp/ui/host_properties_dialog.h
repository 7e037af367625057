#pragma once

#include "ftp/engine/host_list.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace keswin::ftp {

/// The Host Properties dialog: the options of one host profile. The Logon dialog and the view's
/// Host Properties command open it; OK stores the options only when one of them changed.
class CHostPropertiesDialog : public CLocDialog {
    Q_OBJECT
public:
    /// `can_translate`: whether the session has a character translation to switch on.
    CHostPropertiesDialog(CHostOption& options, const QString& profile_name, bool can_translate,
                          QWidget* parent = nullptr);
    bool Changed() const { return changed_; }

protected:
    bool OnInitDialog() override;
    void accept() override;

private:
    CHostOption& options_;
    QCheckBox *translate_, *refresh_, *timeout_dialog_, *detect_, *retry_;
    QRadioButton *abort_now_, *delay_;
    QLineEdit* seconds_;
    QComboBox* host_type_;
    bool changed_ = false;
};

}  // namespace keswin::ftp
