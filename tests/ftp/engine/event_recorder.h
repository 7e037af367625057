#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ftp/engine/engine_events.h"

namespace keswin::ftp::testing {

/// Records what an engine reports, for tests that wait on it.
class EventRecorder : public IFtpEngineEvents {
public:
    struct Event {
        std::string kind;
        std::string text;
        std::int64_t a = 0;
        std::int64_t b = 0;
    };

    void ConnectionClosed(int reason) override { Add({"closed", {}, reason, 0}); }
    void Done(int result) override { Add({"done", {}, result, 0}); }
    void Failed(std::string text) override { Add({"failed", std::move(text), 0, 0}); }
    void SocketError(int error) override { Add({"socket", {}, error, 0}); }
    void FileError(int error) override { Add({"file", {}, error, 0}); }
    void OutputLine(std::string line) override { Add({"out", std::move(line), 0, 0}); }
    void Status(std::string text) override { Add({"status", std::move(text), 0, 0}); }
    void ListingStarted() override { Add({"liststart", {}, 0, 0}); }
    void HostFolder(std::string folder, std::string caption) override {
        Add({"folder", folder + "|" + caption, 0, 0});
    }
    void ListingEntry(CFTPListingEntry entry) override {
        Add({"entry", entry.name, entry.folder ? 1 : 0, 0});
    }
    void ListingProgress(int files, int folders) override { Add({"listprogress", {}, files, folders}); }
    void TransferProgress(std::int64_t done, std::int64_t expected) override {
        Add({"progress", {}, done, expected});
    }
    void NeedInput(std::string text) override { Add({"needinput", std::move(text), 0, 0}); }

    /// Waits until the operation that began at event `from` has ended (done, failed, socket or file
    /// error); returns its end event, or kind "timeout".
    Event WaitEnd(std::size_t from, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        Event found{"timeout", {}, 0, 0};
        Wait(
            [&](const std::vector<Event>& events) {
                for (std::size_t i = from; i < events.size(); ++i) {
                    const auto& k = events[i].kind;
                    if (k == "done" || k == "failed" || k == "socket" || k == "file") {
                        found = events[i];
                        return true;
                    }
                }
                return false;
            },
            timeout);
        return found;
    }
    bool Wait(const std::function<bool(const std::vector<Event>&)>& done,
              std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return done(events_); });
    }
    std::size_t Count() {
        std::lock_guard lock(mutex_);
        return events_.size();
    }
    std::vector<Event> Since(std::size_t from) {
        std::lock_guard lock(mutex_);
        return {events_.begin() + static_cast<std::ptrdiff_t>(std::min(from, events_.size())), events_.end()};
    }
    std::vector<std::string> Of(const std::string& kind, std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& e : Since(from))
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }

private:
    void Add(Event e) {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(e));
        }
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Event> events_;
};

}  // namespace keswin::ftp::testing
