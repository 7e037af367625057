#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "comm/socket/winsock_error.h"

namespace keswin::ftp::net {

// The few socket operations that the FTP connections need, on non-blocking POSIX sockets, with
// failures given as the socket error numbers of comm::wsa that the session shows texts for.

/// One socket descriptor, closed with its owner.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { Close(); }
    Socket(Socket&& other) noexcept : fd_(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.Release();
        }
        return *this;
    }

    int Fd() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Close();
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

/// Looks a host name or dotted address up (blocking the calling thread) and a service name or decimal
/// port; returns 0 or an error.
int Resolve(const std::string& host, const std::string& service, sockaddr_in& out);
/// Starts a non-blocking connect; the socket becomes writable when it ends (see ConnectResult).
int StartConnect(const sockaddr_in& address, Socket& out);
/// The outcome of a connect once the socket is writable.
int ConnectResult(const Socket& socket);
/// Listens on `address` (port 0: any) with the backlog; `bound` receives the address in use.
int Listen(const sockaddr_in& address, int backlog, Socket& out, sockaddr_in& bound);
/// Takes one waiting caller; `peer` receives its address.
int Accept(const Socket& listener, Socket& out, sockaddr_in& peer);
int LocalAddress(const Socket& socket, sockaddr_in& out);
int PeerAddress(const Socket& socket, sockaddr_in& out);

/// Writes all bytes, waiting (up to `timeout_ms`) while the socket is full.
int SendAll(const Socket& socket, std::span<const std::uint8_t> bytes, int timeout_ms = 30000);
/// Writes what the socket takes now; `sent` receives the count; kWouldBlock when it takes nothing.
int SendSome(const Socket& socket, std::span<const std::uint8_t> bytes, std::size_t& sent);
int SendUrgent(const Socket& socket, std::span<const std::uint8_t> bytes);
/// Reads what is there: `count` 0 with result 0 means the peer closed; kWouldBlock when nothing is.
int ReceiveSome(const Socket& socket, std::span<std::uint8_t> buffer, std::size_t& count);

std::string Dotted(const sockaddr_in& address);

}  // namespace keswin::ftp::net
