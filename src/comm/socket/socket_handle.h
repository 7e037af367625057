#pragma once

#include <netinet/in.h>

namespace keswin::comm {

/// Owns one socket descriptor (-1 when none) and creates it for a service and protocol.
/// The socket window derives from it; the FTP data connection creates its listening
/// socket through it.
class CSocketHandle {
public:
    CSocketHandle() = default;
    virtual ~CSocketHandle();
    CSocketHandle(const CSocketHandle&) = delete;
    CSocketHandle& operator=(const CSocketHandle&) = delete;

    /// Makes a socket for `protocol` ("tcp" gives a stream, "udp" a datagram socket)
    /// and fills the address family and, when a service is given, the port: a service
    /// name, or a decimal port from 1 to 65535. Returns 0 or a socket error number;
    /// `type` receives 1 for a stream and 2 for a datagram socket.
    int Create(sockaddr_in* address, const char* service, const char* protocol, int* type);

    int Socket() const { return socket_; }
    bool HasSocket() const { return socket_ >= 0; }
    /// Closes the descriptor, if any.
    void CloseHandle();

    /// Reads a port text: a service name for the protocol, or a number from 1 to 65535.
    /// Returns the port in host order, or 0 with `error` set.
    static int PortOf(const char* service, const char* protocol, int* error);

protected:
    int socket_ = -1;
};

}  // namespace keswin::comm
