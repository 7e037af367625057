#pragma once

#include <string>

#include "interfaces/host_application.h"

namespace keswin {

/// The application class of the suite's own host program. A session offers the program's options
/// and language dialogs, and takes a preset communication method for new sessions, only when the
/// application object is one of these; another host (a test, an embedding program) has none of
/// them, and the commands then do nothing.
class CVarnWinApp : public IHostApplication {
public:
    /// The communication method that new sessions get without asking; false when none.
    virtual bool GetPresetCommMethod(std::string* name) = 0;
    /// The program's options dialog over a window, on a page.
    virtual void ShowOptionsDialog(TargetId window, int page) = 0;
    /// The program's language dialog.
    virtual void ShowLanguageDialog() = 0;
};

/// The host of this process when it is the suite's host program; null otherwise.
CVarnWinApp* CurrentVarnWinApp();

}  // namespace keswin
