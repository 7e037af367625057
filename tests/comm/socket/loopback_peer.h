#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace keswin::comm::testing {

/// A plain blocking TCP peer on 127.0.0.1 with a free port, written with bare system
/// calls so that it shares nothing with the socket layer under test.
class LoopbackPeer {
public:
    explicit LoopbackPeer(int backlog = 4) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, backlog);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPeer() {
        ::shutdown(listener_, SHUT_RDWR);  // ends an accept that nobody answered
        if (thread_.joinable()) thread_.join();
        CloseClient();
        if (listener_ >= 0) ::close(listener_);
    }

    int Port() const { return port_; }
    std::string PortText() const { return std::to_string(port_); }

    /// Accepts one caller on a thread and runs `script` with its descriptor.
    void Serve(std::function<void(int fd)> script) {
        thread_ = std::thread([this, script = std::move(script)] {
            client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client_ >= 0) script(client_);
        });
    }
    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    void CloseClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

    static bool WriteAll(int fd, const void* data, std::size_t size) {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        while (size > 0) {
            const ssize_t n = ::send(fd, bytes, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    static bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
        return WriteAll(fd, bytes.data(), bytes.size());
    }
    /// Reads until `size` bytes came or the stream ended.
    static std::vector<std::uint8_t> ReadExactly(int fd, std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::recv(fd, bytes.data() + got, size - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::thread thread_;
};

/// Waits for a condition that other threads make true, with a generous limit so that a
/// broken build fails instead of hanging.
class Signal {
public:
    template <typename Predicate>
    bool WaitFor(Predicate predicate, std::chrono::seconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, predicate);
    }
    /// Notifies under the lock, so that a waiter that returns and destroys the signal
    /// cannot do so while the notifying thread still uses it.
    template <typename F>
    void Change(F change) {
        std::lock_guard lock(mutex_);
        change();
        changed_.notify_all();
    }
    std::mutex& Mutex() { return mutex_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

/// Waits for a state that no thread signals (the kernel's queues), checking it each millisecond.
template <typename Predicate>
bool Eventually(Predicate predicate, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace keswin::comm::testing
