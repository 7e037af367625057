#pragma once

#include "comm/appc/comm_appc.h"
#include "comm/appc/ui/appc_advanced_page.h"
#include "comm/appc/ui/appc_basic_page.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::appc {

/// "Microsoft SNA Server Properties" of the APPC method, which `ShowProperties` runs: the
/// Connection and Options pages with OK and Cancel.
class CSettingsSheet final : public CLocPropertySheet {
    Q_OBJECT
public:
    CSettingsSheet(AppcSheetData& data, QWidget* parent = nullptr);

    CBasicPage* BasicPage() const { return basic_; }
    CAdvancedPage* AdvancedPage() const { return advanced_; }

private:
    CBasicPage* basic_;
    CAdvancedPage* advanced_;
};

void InstallAppcUi();

}  // namespace keswin::appc
