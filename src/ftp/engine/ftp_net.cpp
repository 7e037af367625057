#include "ftp/engine/ftp_net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace keswin::ftp::net {

namespace {

constexpr int kMaxPort = 65535;
// A service that is neither a port number nor a known name.
constexpr int kServiceNotFound = 10109;

int MakeNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return comm::SocketErrorFromErrno(errno);
    return 0;
}

int NewStreamSocket(Socket& out) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return comm::SocketErrorFromErrno(errno);
    out = Socket(fd);
    return MakeNonBlocking(fd);
}

}  // namespace

void Socket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int Resolve(const std::string& host, const std::string& service, sockaddr_in& out) {
    out = sockaddr_in{};
    out.sin_family = AF_INET;
    int port = 0;
    auto [ptr, ec] = std::from_chars(service.data(), service.data() + service.size(), port);
    if (ec == std::errc{} && ptr == service.data() + service.size()) {
        if (port < 1 || port > kMaxPort) return kServiceNotFound;
        out.sin_port = htons(static_cast<std::uint16_t>(port));
    } else {
        servent* entry = ::getservbyname(service.c_str(), "tcp");
        if (!entry) {
            if (service == "ftp")
                out.sin_port = htons(21);
            else
                return kServiceNotFound;
        } else {
            out.sin_port = static_cast<in_port_t>(entry->s_port);
        }
    }
    if (::inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1) return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || !result)
        return comm::wsa::kHostNotFound;
    out.sin_addr = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
    ::freeaddrinfo(result);
    return 0;
}

int StartConnect(const sockaddr_in& address, Socket& out) {
    if (int error = NewStreamSocket(out)) return error;
    int one = 1;
    ::setsockopt(out.Fd(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (::connect(out.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
    if (errno == EINPROGRESS) return 0;
    int error = comm::SocketErrorFromErrno(errno);
    out.Close();
    return error;
}

int ConnectResult(const Socket& socket) {
    int value = 0;
    socklen_t length = sizeof value;
    if (::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &value, &length) != 0)
        return comm::SocketErrorFromErrno(errno);
    return comm::SocketErrorFromErrno(value);
}

int Listen(const sockaddr_in& address, int backlog, Socket& out, sockaddr_in& bound) {
    if (int error = NewStreamSocket(out)) return error;
    if (::bind(out.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(out.Fd(), backlog) != 0) {
        int error = comm::SocketErrorFromErrno(errno);
        out.Close();
        return error;
    }
    return LocalAddress(out, bound);
}

int Accept(const Socket& listener, Socket& out, sockaddr_in& peer) {
    socklen_t length = sizeof peer;
    int fd =
        ::accept4(listener.Fd(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return comm::SocketErrorFromErrno(errno);
    out = Socket(fd);
    return 0;
}

int LocalAddress(const Socket& socket, sockaddr_in& out) {
    socklen_t length = sizeof out;
    if (::getsockname(socket.Fd(), reinterpret_cast<sockaddr*>(&out), &length) != 0)
        return comm::SocketErrorFromErrno(errno);
    return 0;
}

int PeerAddress(const Socket& socket, sockaddr_in& out) {
    socklen_t length = sizeof out;
    if (::getpeername(socket.Fd(), reinterpret_cast<sockaddr*>(&out), &length) != 0)
        return comm::SocketErrorFromErrno(errno);
    return 0;
}

int SendAll(const Socket& socket, std::span<const std::uint8_t> bytes, int timeout_ms) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t sent = 0;
        int error = SendSome(socket, bytes.subspan(done), sent);
        if (error == comm::wsa::kWouldBlock) {
            pollfd p{socket.Fd(), POLLOUT, 0};
            int n = ::poll(&p, 1, timeout_ms);
            if (n == 0) return comm::wsa::kTimedOut;
            if (n < 0 && errno != EINTR) return comm::SocketErrorFromErrno(errno);
            continue;
        }
        if (error) return error;
        done += sent;
    }
    return 0;
}

int SendSome(const Socket& socket, std::span<const std::uint8_t> bytes, std::size_t& sent) {
    sent = 0;
    while (true) {
        ssize_t n = ::send(socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n >= 0) {
            sent = static_cast<std::size_t>(n);
            return 0;
        }
        if (errno == EINTR) continue;
        return comm::SocketErrorFromErrno(errno);
    }
}

int SendUrgent(const Socket& socket, std::span<const std::uint8_t> bytes) {
    ssize_t n = ::send(socket.Fd(), bytes.data(), bytes.size(), MSG_OOB | MSG_NOSIGNAL);
    return n < 0 ? comm::SocketErrorFromErrno(errno) : 0;
}

int ReceiveSome(const Socket& socket, std::span<std::uint8_t> buffer, std::size_t& count) {
    count = 0;
    while (true) {
        ssize_t n = ::recv(socket.Fd(), buffer.data(), buffer.size(), 0);
        if (n >= 0) {
            count = static_cast<std::size_t>(n);
            return 0;
        }
        if (errno == EINTR) continue;
        return comm::SocketErrorFromErrno(errno);
    }
}

std::string Dotted(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

}  // namespace keswin::ftp::net
