#pragma once

#include "host/host_options.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::host {

class OptionsFoldersPage;
class OptionsNewSessionsPage;
class OptionsSessionsPage;

/// The program's Options sheet: what happens when sessions close or the host disconnects and
/// flashing (page 0), what new sessions get without asking (page 1), and the folders by kind
/// (page 2). It edits a copy of the options; OK and Apply leave the result in `Result` and tell
/// `Applied`, and the caller stores it.
class OptionsDialog : public CLocPropertySheet {
    Q_OBJECT
public:
    OptionsDialog(const HostOptions& options, int page = 0, QWidget* parent = nullptr);
    HostOptions Result() const { return options_; }

    OptionsSessionsPage* SessionsPage() const { return sessions_; }
    OptionsNewSessionsPage* NewSessionsPage() const { return new_sessions_; }
    OptionsFoldersPage* FoldersPage() const { return folders_; }

private:
    HostOptions options_;
    OptionsSessionsPage* sessions_;
    OptionsNewSessionsPage* new_sessions_;
    OptionsFoldersPage* folders_;
};

}  // namespace keswin::host
