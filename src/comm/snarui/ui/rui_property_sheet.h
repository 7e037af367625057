#pragma once

#include "comm/snarui/rui_sheet_data.h"
#include "comm/snarui/ui/rui_advanced_page.h"
#include "comm/snarui/ui/rui_basic_page.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::rui {

/// "Microsoft SNA Server Properties" of the RUI method, which `ShowProperties` runs: the
/// Connection and Options pages, OK and Cancel.
class CRuiSnaProperty final : public CLocPropertySheet {
    Q_OBJECT
public:
    CRuiSnaProperty(RuiSheetData& data, QWidget* parent = nullptr);

    CRuiSnaBasic* BasicPage() const { return basic_; }
    CRuiSnaAdvanced* AdvancedPage() const { return advanced_; }
    QListWidget* LuList() const { return basic_->LuList(); }
    QCheckBox* AutoConnectCheck() const { return advanced_->AutoConnectCheck(); }

private:
    CRuiSnaBasic* basic_;
    CRuiSnaAdvanced* advanced_;
};

/// Installs the sheet in place of the method's hook.
void InstallRuiUi();

}  // namespace keswin::rui
