#pragma once

#include "utility/ui/loc_property_page.h"

#include "comm/telnet/telnet_settings.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace keswin::telnet {

/// The "Options" page of the Telnet property sheet: port, break handling, character mode,
/// automatic connection and, for 3270 sessions, the TN3270E choices. The sheet loads it from the
/// method's values (or a host list entry) and stores it back when accepted.
class CAdvancedPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    CAdvancedPage(const TelnetSheetData& data, QWidget* parent = nullptr);

    /// The page's values as they stand.
    TelnetOptions Store() const;
    /// Shows values.
    void Load(const TelnetOptions& options);
    /// The four options a host list entry holds, from its value or the defaults.
    void LoadHostEntry(const std::optional<std::string>& value);
    std::string FormatHostEntry() const { return telnet::FormatHostEntry(Store()); }

    QLineEdit* PortEdit() const { return port_; }
    QCheckBox* Attempt3270ECheck() const { return attempt_3270e_; }
    QLineEdit* LuNameEdit() const { return lu_name_; }
    QRadioButton* AsciiRadio() const { return ascii_; }
    QRadioButton* BinaryRadio() const { return binary_; }
    QRadioButton* BreakRadio() const { return send_break_; }
    QRadioButton* InterruptRadio() const { return send_interrupt_; }
    QCheckBox* AutoConnectCheck() const { return auto_connect_; }
    QCheckBox* AutoReconnectCheck() const { return auto_reconnect_; }

private:
    void UpdateLuName();

    TelnetSessionKind kind_;
    TelnetOptions kept_;  // what the page does not show
    QLineEdit* port_;
    QGroupBox* break_group_;
    QRadioButton* send_break_;
    QRadioButton* send_interrupt_;
    QGroupBox* char_group_;
    QRadioButton* ascii_;
    QRadioButton* binary_;
    QCheckBox* auto_connect_;
    QLabel* lu_label_;
    QLineEdit* lu_name_;
    QCheckBox* attempt_3270e_;
    QCheckBox* auto_reconnect_;
};

}  // namespace keswin::telnet
