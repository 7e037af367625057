#pragma once

#include "comm/lat/lat_settings.h"
#include "utility/ui/loc_property_page.h"

class QCheckBox;

namespace keswin::lat {

/// The "Options" page of the LAT settings: "Save service password" and connecting when the session
/// opens. OK leaves both in the sheet's record.
class CSlatPage2 final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CSlatPage2(LatSheetData& data);

    bool OnApply() override;

    QCheckBox* SavePasswordCheck() const { return save_password_; }
    QCheckBox* AutoConnectCheck() const { return auto_connect_; }

private:
    LatSheetData& data_;
    QCheckBox* save_password_;
    QCheckBox* auto_connect_;
};

}  // namespace keswin::lat
