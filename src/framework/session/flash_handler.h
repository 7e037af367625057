#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace keswin::session {

class CVarnBaseFrame;

/// Makes a minimised session stand out when host data arrives: its title blinks once a second
/// until the session is restored or maximised, and the main window is asked for attention. Owned
/// by the session frame; runs on the UI thread. The "Flash Window" option ("Other Options") turns
/// it off; it is read at most every two seconds.
class CFlashHandler {
public:
    explicit CFlashHandler(CVarnBaseFrame* frame) : frame_(frame) {}
    ~CFlashHandler() { Stop(); }

    void OnHostDataArrived();
    void OnTimerTick();
    void OnSizeChanged(bool restored_or_maximised);
    void Stop();
    bool IsFlashing() const { return flashing_; }
    /// Whether the blinking title is in its marked phase.
    bool MarkedPhase() const { return marked_; }

private:
    bool RefreshSetting();

    CVarnBaseFrame* frame_;
    bool flashing_ = false;
    bool marked_ = false;
    std::optional<std::chrono::steady_clock::time_point> last_read_;
    bool enabled_ = true;
};

}  // namespace keswin::session
