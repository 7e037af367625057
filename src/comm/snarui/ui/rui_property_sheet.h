#pragma once

#include <QDialog>

#include "comm/snarui/rui_sheet_data.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace keswin::rui {

/// "Microsoft SNA Server Properties" of the RUI method: the Connection page (the LU or pool, from
/// the SNA client's LU list) and the Options page (connect when the session opens).
class CRuiSnaProperty final : public QDialog {
    Q_OBJECT
public:
    CRuiSnaProperty(RuiSheetData& data, QWidget* parent = nullptr);
    void accept() override;

    QListWidget* LuList() const { return list_; }
    QCheckBox* AutoConnectCheck() const { return auto_connect_; }
    QTabWidget* Tabs() const { return tabs_; }

private:
    RuiSheetData& data_;
    QTabWidget* tabs_;
    QListWidget* list_;
    QPushButton* refresh_;
    QCheckBox* auto_connect_;
};

/// Installs the sheet in place of the method's hook.
void InstallRuiUi();

}  // namespace keswin::rui
