#pragma once

#include "comm/snarui/rui_sheet_data.h"
#include "utility/ui/loc_property_page.h"

class QListWidget;
class QPushButton;

namespace keswin::rui {

/// The "Connection" page of the RUI settings: the LU or pool, from the SNA client's LU list. OK
/// takes the selected name; a double click chooses it and closes the sheet.
class CRuiSnaBasic final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CRuiSnaBasic(RuiSheetData& data);
    bool OnApply() override;

    QListWidget* LuList() const { return list_; }

signals:
    void PressOkNow();

private:
    RuiSheetData& data_;
    QListWidget* list_;
    QPushButton* refresh_;
};

}  // namespace keswin::rui
