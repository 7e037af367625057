#pragma once

#include <QDialog>

#include "comm/lat/lat_settings.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace keswin::lat {

class CSlatPage1;

/// The LAT settings sheet: the services page and the options page ("Save service password",
/// "Automatically connect"), with OK (which reads "Connect" while disconnected) and Cancel.
class CSlatProperty final : public QDialog {
    Q_OBJECT
public:
    CSlatProperty(LatSheetData& data, QWidget* parent = nullptr);
    void accept() override;

    CSlatPage1* ServicesPage() const { return services_; }
    QCheckBox* SavePasswordCheck() const { return save_password_; }
    QCheckBox* AutoConnectCheck() const { return auto_connect_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* OkButton() const { return ok_; }

private:
    LatSheetData& data_;
    QTabWidget* tabs_;
    CSlatPage1* services_;
    QCheckBox* save_password_;
    QCheckBox* auto_connect_;
    QPushButton* ok_;
};

}  // namespace keswin::lat
