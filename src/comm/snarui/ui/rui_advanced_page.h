#pragma once

#include "comm/snarui/rui_sheet_data.h"
#include "utility/ui/loc_property_page.h"

class QCheckBox;

namespace keswin::rui {

/// The "Options" page of the RUI settings: connecting when the session opens.
class CRuiSnaAdvanced final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CRuiSnaAdvanced(RuiSheetData& data);
    bool OnApply() override;

    QCheckBox* AutoConnectCheck() const { return auto_connect_; }

private:
    RuiSheetData& data_;
    QCheckBox* auto_connect_;
};

}  // namespace keswin::rui
