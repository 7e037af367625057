#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "components/capture/text_lines.h"
#include "interfaces/text_transfer.h"
#include "services/hose/hose_tap.h"

namespace keswin::textxr {

/// The capture and paste engine (`ITextTransferEngine`) of one session. Its capture splices a
/// stage into the host-data hose and writes what passes, on the hose's thread for a raw capture;
/// a text capture has each buffer converted on the UI thread, where the session's translation
/// lives. A paste runs at once on the UI thread. The user's capture and paste choices are kept in
/// the registry and given to the session through "CommGetTextxrConfig".
class CTextTransferEngine final : public ComObject<ITextTransferEngine> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    CTextTransferEngine();

    int Initialize(IEventManager* events) override;
    int Attach(int direction, HOSEOB* hose) override;
    int StartPaste(TextTransferSettings* settings, std::string text) override;
    int StartCapture(TextTransferSettings* settings) override;
    int Stop() override;
    int GetState() override { return state_.load(); }

    /// The registry key of the kept choices (under the current user).
    static constexpr const char* kSettingsKey = "Software\\Varnel\\Velkor Keswin\\7.0\\Text Transfer";

protected:
    void OnFinalRelease() override;

private:
    class ConfigHandler;
    struct Capture;

    void LoadChoices();
    void SaveChoices() const;
    void FillRecord(TextTransferSettings& record) const;
    void TakeRecord(const TextTransferSettings& record);
    /// Hands one piece of text to the session; false when the session typed nothing and the
    /// outgoing hose refused it.
    bool Deliver(std::string text, bool translate);
    bool Translate(std::string& bytes, int direction, bool engine);
    int Ask(TargetId owner, unsigned text, unsigned caption, const std::string& name, unsigned type);
    void StopCapture();

    ComPtr<IEventManager> events_;
    std::vector<std::unique_ptr<ConfigHandler>> handlers_;
    std::atomic<int> state_{kTextxrIdle};
    HoseTap capture_tap_, paste_tap_;
    std::shared_ptr<Capture> capture_;
    /// The choices kept for the user.
    TextTransferSettings choices_;
};

}  // namespace keswin::textxr
