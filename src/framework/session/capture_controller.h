#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/text_transfer.h"

namespace keswin::session {

class CAllEmDoc;
class CVarnBaseView;

/// The emulator document's side of capture and paste: it creates the capture and paste engine,
/// keeps the settings record that it hands to the engine and to "CommGetTextxrConfig" and
/// "CommSetTextxrConfig", and runs the Capture and Paste from File dialogs. UI thread.
class CCaptureController {
public:
    explicit CCaptureController(IEventManager* events);
    ~CCaptureController();
    CCaptureController(const CCaptureController&) = delete;
    CCaptureController& operator=(const CCaptureController&) = delete;

    /// Creates the engine; false (and no engine) when the component is missing.
    bool CreateEngine(CAllEmDoc* document, CVarnBaseView* view);
    ITextTransferEngine* engine() const { return engine_.Get(); }
    TextTransferSettings& settings() { return settings_; }
    /// The engine's state; 0 without an engine.
    int EngineState() const { return engine_ ? engine_->GetState() : kTextxrIdle; }

    /// Paste from File: true when files were chosen; the list then holds those files only.
    bool SelectPasteFiles();
    /// Capture to File: true when a capture file was chosen.
    bool SelectCaptureFile();

    /// Takes a paste selection: the list becomes these paths (each followed by "|"); the folder
    /// and name of the first one are offered next time.
    void TakePasteSelection(const std::vector<std::filesystem::path>& paths);
    /// Takes a chosen capture file: with the "Text Only" filter (2) ".TXT" is added unless the
    /// name ends with it (in any case), with the other ".CAP" likewise.
    void TakeCaptureFile(const std::filesystem::path& path, int filter_index, bool include_screen,
                         bool translate);
    /// Fires "CommGetTextxrConfig" / "CommSetTextxrConfig" with the record.
    void GetConfig();
    void SetConfig();

private:
    std::filesystem::path DefaultFolder() const;

    ComPtr<IEventManager> events_;
    CAllEmDoc* document_ = nullptr;
    CVarnBaseView* view_ = nullptr;
    ComPtr<ITextTransferEngine> engine_;
    TextTransferSettings settings_;
    std::filesystem::path paste_folder_;
    std::string paste_file_name_;
};

}  // namespace keswin::session
