#pragma once

#include "host/host_options.h"
#include "utility/ui/loc_property_page.h"

class QLineEdit;

namespace keswin::host {

/// Page 1 of the Options sheet: the connection type and host name that new sessions get without
/// asking (empty: the session asks).
class OptionsNewSessionsPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit OptionsNewSessionsPage(HostOptions& options);
    bool OnApply() override;

    QLineEdit* PresetMethod() const { return preset_method_; }
    QLineEdit* PresetHost() const { return preset_host_; }

private:
    HostOptions& options_;
    QLineEdit* preset_method_;
    QLineEdit* preset_host_;
};

}  // namespace keswin::host
