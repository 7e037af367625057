#pragma once

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The LAT services that the simulated LAT drivers offer, from KESWIN_SIM_LAT_SERVICES: names
// separated by ";", each with an optional "=password". A service greets on connect and echoes
// what it is sent; "bye" followed by a carriage return ends its session. The service named FULL
// refuses every session as one too many.
namespace keswin::testing::latsim {

struct Service {
    std::string name;
    std::optional<std::string> password;
};

inline std::vector<Service> Services() {
    std::vector<Service> services;
    const char* spec = std::getenv("KESWIN_SIM_LAT_SERVICES");
    std::string text = spec ? spec : "";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(';', pos);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty()) continue;
        Service s;
        const auto eq = item.find('=');
        s.name = item.substr(0, eq);
        if (eq != std::string::npos) s.password = item.substr(eq + 1);
        services.push_back(s);
    }
    return services;
}

enum class Outcome { Connected, Password, TooMany, NoService };

inline Outcome Check(const std::string& service, const std::string& password) {
    if (service == "FULL") return Outcome::TooMany;
    for (const auto& s : Services()) {
        if (s.name != service) continue;
        if (s.password && *s.password != password) return Outcome::Password;
        return Outcome::Connected;
    }
    return Outcome::NoService;
}

/// One LAT session: what the service has to say, waiting to be read.
class Session {
public:
    explicit Session(const std::string& service) { Say("Welcome to " + service + "\r\n"); }

    /// Blocks until output waits, the session ends or the read is cancelled; bytes copied, 0 when
    /// cancelled, -1 when the session has ended.
    int Read(char* buffer, std::size_t size) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !output_.empty() || ended_ || cancel_read_; });
        if (cancel_read_) {
            cancel_read_ = false;
            return 0;
        }
        if (output_.empty()) return -1;
        std::size_t n = 0;
        while (n < size && !output_.empty()) {
            buffer[n++] = output_.front();
            output_.pop_front();
        }
        return static_cast<int>(n);
    }
    /// Takes at most `limit` bytes of input, as a driver with a small buffer would.
    std::size_t Write(const char* data, std::size_t length, std::size_t limit = 64) {
        std::lock_guard lock(mutex_);
        if (ended_) return 0;
        const std::size_t n = std::min(length, limit);
        for (std::size_t i = 0; i < n; ++i) {
            const char c = data[i];
            output_.push_back(c);
            line_.push_back(c);
            if (c == '\r') {
                if (line_ == "bye\r") ended_ = true;
                line_.clear();
            }
        }
        changed_.notify_all();
        return n;
    }
    void CancelRead() {
        std::lock_guard lock(mutex_);
        cancel_read_ = true;
        changed_.notify_all();
    }
    void End() {
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

private:
    void Say(const std::string& text) { output_.insert(output_.end(), text.begin(), text.end()); }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<char> output_;
    std::string line_;
    bool ended_ = false;
    bool cancel_read_ = false;
};

}  // namespace keswin::testing::latsim
