#pragma once

#include <QDialog>

#include "comm/appc/comm_appc.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace keswin::appc {

/// "Microsoft SNA Server Properties" of the APPC method: the Connection page (remote LU, local LU
/// alias, user and password) and the Options page. Every control of the Connection page is locked
/// while connected.
class CSettingsSheet final : public QDialog {
    Q_OBJECT
public:
    CSettingsSheet(AppcSheetData& data, QWidget* parent = nullptr);
    void accept() override;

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
    QCheckBox* AutoConnectCheck() const { return auto_connect_; }
    QTabWidget* Tabs() const { return tabs_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateEnabled();

    AppcSheetData& data_;
    QTabWidget* tabs_;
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
    QCheckBox* auto_connect_;
};

void InstallAppcUi();

}  // namespace keswin::appc
