#pragma once

#include "host/host_options.h"
#include "utility/ui/loc_property_page.h"

class QCheckBox;
class QComboBox;

namespace keswin::host {

/// Page 0 of the Options sheet: warning before closing a connected session, what a close does
/// with changes, what a disconnection by the host does, exit and keep-running after the last
/// session, flashing.
class OptionsSessionsPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit OptionsSessionsPage(HostOptions& options);
    bool OnApply() override;

    QCheckBox* ConnectedWarning() const { return connected_warning_; }
    QComboBox* CloseOptions() const { return close_options_; }
    QComboBox* DisconnectOption() const { return disconnect_option_; }
    QComboBox* LoginMacro() const { return login_macro_; }

private:
    HostOptions& options_;
    QCheckBox* connected_warning_;
    QComboBox* close_options_;
    QComboBox* disconnect_option_;
    QCheckBox* exit_after_last_;
    QCheckBox* keep_running_;
    QCheckBox* flash_;
    QComboBox* login_macro_;
    QCheckBox* hot_link_urls_;
    QCheckBox* hot_link_email_;
};

}  // namespace keswin::host
