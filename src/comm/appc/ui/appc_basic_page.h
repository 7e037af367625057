#pragma once

#include "comm/appc/comm_appc.h"
#include "utility/ui/loc_property_page.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace keswin::appc {

/// The "Connection" page of the APPC settings: remote LU, local LU alias, user and password. The
/// radios enable their own controls; every control is locked while connected. OK stores the page
/// in the sheet's record.
class CBasicPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CBasicPage(AppcSheetData& data);
    bool OnApply() override;

    QRadioButton* RemoteDefault() const { return remote_default_; }
    QRadioButton* RemoteAlias() const { return remote_alias_; }
    QRadioButton* RemoteName() const { return remote_name_; }
    QComboBox* AliasList() const { return aliases_; }
    QLineEdit* NetIdEdit() const { return net_id_; }
    QLineEdit* LuNameEdit() const { return lu_name_; }
    QRadioButton* LocalAlias() const { return local_alias_; }
    QLineEdit* LocalAliasEdit() const { return local_edit_; }
    QLineEdit* UserEdit() const { return user_; }
    QLineEdit* PasswordEdit() const { return password_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateEnabled();

    AppcSheetData& data_;
    QRadioButton* remote_default_;
    QRadioButton* remote_alias_;
    QRadioButton* remote_name_;
    QComboBox* aliases_;
    QLineEdit* net_id_;
    QLineEdit* lu_name_;
    QRadioButton* local_default_;
    QRadioButton* local_alias_;
    QLineEdit* local_edit_;
    QLineEdit* user_;
    QLineEdit* password_;
};

}  // namespace keswin::appc
