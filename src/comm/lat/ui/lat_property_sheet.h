#pragma once

#include "comm/lat/lat_settings.h"
#include "utility/ui/loc_property_sheet.h"

class QCheckBox;

namespace keswin::lat {

class CSlatPage1;
class CSlatPage2;

/// The LAT settings sheet: the services page and the options page, with OK (which reads "Connect"
/// while disconnected) and Cancel. The LAT methods' `ShowProperties` runs it; accepting leaves the
/// pages' values in the sheet's record, which the method takes.
class CSlatProperty final : public CLocPropertySheet {
    Q_OBJECT
public:
    CSlatProperty(LatSheetData& data, QWidget* parent = nullptr);

    CSlatPage1* ServicesPage() const { return services_; }
    CSlatPage2* OptionsPage() const { return options_; }
    QCheckBox* SavePasswordCheck() const;
    QCheckBox* AutoConnectCheck() const;

private:
    CSlatPage1* services_;
    CSlatPage2* options_;
};

}  // namespace keswin::lat
