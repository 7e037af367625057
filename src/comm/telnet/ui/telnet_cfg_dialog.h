#pragma once

#include <string>

#include "comm/telnet/host_list.h"
#include "comm/telnet/telnet_settings.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::telnet {

class CAdvancedPage;
class CBasicPage;

/// The Telnet property sheet: the "Host" and "Options" pages with OK, Cancel and Help (no Apply).
/// Accepting checks the host, saves the host list and leaves the accepted values in the data.
class CTelnetCfgSheet final : public CLocPropertySheet {
    Q_OBJECT
public:
    CTelnetCfgSheet(TelnetSheetData& data, std::string host_list_file = kHostListFile,
                    QWidget* parent = nullptr);

    void accept() override;

    CBasicPage* BasicPage() const { return basic_; }
    CAdvancedPage* AdvancedPage() const { return advanced_; }

private:
    TelnetSheetData& data_;
    CAdvancedPage* advanced_;
    CBasicPage* basic_;
};

}  // namespace keswin::telnet
