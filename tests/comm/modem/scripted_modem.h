#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace keswin::modem::testing {

/// A Hayes modem on a pseudo-terminal: the method opens the terminal's device as its serial line,
/// and the modem answers each command line with what the test's script says. After a "CONNECT"
/// answer it is online: bytes from the method are the host's input until the method hangs up (it
/// closes the device, which the modem sees as the end of the call).
class ScriptedModem {
public:
    /// The answer to a command ("ATZ", "ATDT5551234;"), sent back as it is.
    using Script = std::function<std::string(const std::string& command)>;

    explicit ScriptedModem(Script script) : script_(std::move(script)) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master_);
        ::unlockpt(master_);
        device_ = ::ptsname(master_);
        // Keep the terminal alive between calls: the modem's own handle on the device.
        thread_ = std::thread([this] { Run(); });
    }
    ~ScriptedModem() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        thread_.join();
        ::close(master_);
    }

    const std::string& Device() const { return device_; }

    /// Bytes from the host to the method, at any time.
    void SendToMethod(const std::string& text) {
        std::lock_guard lock(mutex_);
        [[maybe_unused]] const auto n = ::write(master_, text.data(), text.size());
    }

    std::vector<std::string> Commands() {
        std::lock_guard lock(mutex_);
        return commands_;
    }
    std::vector<std::string> Dials() {
        std::vector<std::string> dials;
        for (const auto& c : Commands()) {
            if (c.rfind("ATD", 0) == 0) dials.push_back(c);
        }
        return dials;
    }
    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    int HangUps() {
        std::lock_guard lock(mutex_);
        return hang_ups_;
    }
    bool Online() {
        std::lock_guard lock(mutex_);
        return online_;
    }
    /// Waits (without a message loop) until `done` holds.
    bool WaitFor(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    void Run() {
        std::string line;
        bool attached = false;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stop_) return;
            }
            pollfd fd{master_, POLLIN, 0};
            ::poll(&fd, 1, 20);
            if (!(fd.revents & (POLLIN | POLLHUP))) continue;
            char buffer[512];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                // The method closed the device: the call is over.
                if (attached) {
                    std::lock_guard lock(mutex_);
                    ++hang_ups_;
                    online_ = false;
                    attached = false;
                    line.clear();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            attached = true;
            std::lock_guard lock(mutex_);
            for (ssize_t i = 0; i < n; ++i) {
                const char c = buffer[i];
                if (online_) {
                    received_.push_back(c);
                    continue;
                }
                if (c == '\r') {
                    if (line.empty()) continue;
                    commands_.push_back(line);
                    const std::string answer = script_(line);
                    line.clear();
                    if (answer.find("CONNECT") != std::string::npos) online_ = true;
                    [[maybe_unused]] const auto w = ::write(master_, answer.data(), answer.size());
                } else if (c != '\n') {
                    line.push_back(c);
                }
            }
        }
    }

    Script script_;
    int master_ = -1;
    std::string device_;
    std::thread thread_;
    std::mutex mutex_;
    bool stop_ = false;
    bool online_ = false;
    int hang_ups_ = 0;
    std::vector<std::string> commands_;
    std::string received_;
};

}  // namespace keswin::modem::testing
