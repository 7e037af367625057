#pragma once

#include "comm/lat/lat_settings.h"
#include "utility/ui/loc_property_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace keswin::lat {

/// The "Services" page of the LAT settings: the service, chosen from what the LAT port reports
/// (only the allowed ones when "vllat.ini" lists them) or typed, and its password. The list cannot
/// be changed while the method is connected. OK leaves the service and password in the sheet's record.
class CSlatPage1 final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit CSlatPage1(LatSheetData& data);

    /// Adds the services the port reports that are not listed yet.
    void RefreshServices();
    bool OnApply() override;

    QComboBox* ServiceCombo() const { return services_; }
    QPushButton* RefreshButton() const { return refresh_; }
    QLineEdit* PasswordEdit() const { return password_; }

signals:
    /// A service was double-clicked: choose it and close the sheet.
    void PressOkNow();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    LatSheetData& data_;
    CLatPort* port_;
    QComboBox* services_;
    QPushButton* refresh_;
    QLineEdit* password_;
};

}  // namespace keswin::lat
