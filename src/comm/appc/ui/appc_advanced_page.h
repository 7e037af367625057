#pragma once

#include "comm/appc/comm_appc.h"
#include "utility/ui/loc_property_page.h"

class QCheckBox;

namespace keswin::appc {

/// The "Options" page of the APPC settings: connecting when the session opens.
class CAdvancedPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CAdvancedPage(AppcSheetData& data);
    bool OnApply() override;

    QCheckBox* AutoConnectCheck() const { return auto_connect_; }

private:
    AppcSheetData& data_;
    QCheckBox* auto_connect_;
};

}  // namespace keswin::appc
