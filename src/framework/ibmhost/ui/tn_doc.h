#pragma once

#include <QString>
#include <string>

#include "framework/textdisp/ui/text_disp_doc.h"

namespace keswin {

/// The document layer that the IBM host personalities share (3270 and 5250): their macro file
/// names, no default method, typed and pasted text into the engine, the emulation's name and model
/// texts, and the wait for Esc that replaying a captured file uses. UI thread only.
class CTnDoc : public CTextDispDoc {
public:
    using CTextDispDoc::CTextDispDoc;

    virtual std::string GetDefaultUserScriptFileName() const { return "UserIBM.vlm"; }
    virtual std::string GetDefaultWorkgroupScriptFileName() const { return "WrkgIBM.vlm"; }
    std::string GetDefaultCommMethod() override { return {}; }
    bool UpdateMenu() override;

    /// "IBM".
    QString GetEmulationName() const;
    /// The terminal family of a model code ("3278", "3279", "5251", ...); "Unknown" for others.
    static QString GetEmulationModelText(int model);

    /// Shows "Press <esc> to continue..." and handles the program's events until Esc is typed
    /// or the session closes; false when the session closed meanwhile.
    bool WaitForEscape();
    /// Cleared while the document waits for Esc.
    bool NotWaitingForEscape() const { return not_waiting_for_escape_; }

private:
    bool not_waiting_for_escape_ = true;
};

}  // namespace keswin
