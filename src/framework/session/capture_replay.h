#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <thread>

namespace keswin::session {

/// Replays a captured file as if its host had sent it, on a thread of its own: 1024 bytes at a
/// time through the document's host-data hand-over, waiting while the session is held. One replay
/// per document; `Stop` ends it at once and joins the thread, so a closing document never leaves
/// it behind.
class CCaptureReplay {
public:
    /// What the replay needs of its document. `Deliver` and `WaitWhileHeld` run on the replay's
    /// thread and end when `stop` is asked to stop; `ReplayState` too, and must hand the change to
    /// the UI thread.
    class Site {
    public:
        virtual ~Site() = default;
        virtual void Deliver(const std::uint8_t* data, int length, std::stop_token stop) = 0;
        /// Returns when the session is not held (false: stopped while waiting).
        virtual bool WaitWhileHeld(std::stop_token stop) = 0;
        virtual void ReplayState(bool replaying) = 0;
    };

    static constexpr std::size_t kBlockSize = 1024;

    explicit CCaptureReplay(Site& site) : site_(site) {}
    ~CCaptureReplay() { Stop(); }
    CCaptureReplay(const CCaptureReplay&) = delete;
    CCaptureReplay& operator=(const CCaptureReplay&) = delete;

    /// Starts replaying `path`; false while a replay runs (the running one goes on).
    bool Start(const std::filesystem::path& path);
    void Stop();
    bool Running() const;

private:
    void Run(std::filesystem::path path, std::stop_token stop);

    Site& site_;
    std::jthread thread_;
    std::atomic<bool> running_{false};
};

}  // namespace keswin::session
