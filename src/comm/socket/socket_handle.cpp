#include "comm/socket/socket_handle.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "comm/socket/winsock_error.h"

namespace keswin::comm {

CSocketHandle::~CSocketHandle() {
    CloseHandle();
}

void CSocketHandle::CloseHandle() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

int CSocketHandle::PortOf(const char* service, const char* protocol, int* error) {
    *error = wsa::kNoError;
    servent entry{};
    servent* found = nullptr;
    char buffer[1024];
    if (getservbyname_r(service, protocol, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
        return ntohs(static_cast<std::uint16_t>(found->s_port));
    }
    const std::string_view text(service);
    unsigned long value = 0;
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result != std::errc() || end != text.data() + text.size()) {
        *error = wsa::kNoData;
        return 0;
    }
    // A port that does not fit must not wrap round to another one.
    if (value < 1 || value > 65535) {
        *error = wsa::kInvalidArgument;
        return 0;
    }
    return static_cast<int>(value);
}

int CSocketHandle::Create(sockaddr_in* address, const char* service, const char* protocol, int* type) {
    address->sin_family = AF_INET;
    std::string name = protocol ? protocol : "tcp";
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (service != nullptr) {
        int error = 0;
        const int port = PortOf(service, name.c_str(), &error);
        if (port == 0) return error;
        address->sin_port = htons(static_cast<std::uint16_t>(port));
    }
    protoent entry{};
    protoent* found = nullptr;
    char buffer[1024];
    int protocol_number = 0;
    if (getprotobyname_r(name.c_str(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
        protocol_number = found->p_proto;
    } else if (name != "tcp" && name != "udp") {
        return 10043;  // protocol not supported
    }
    const bool datagram = name == "udp";
    const int fd = ::socket(AF_INET, (datagram ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, protocol_number);
    if (fd < 0) return SocketErrorFromErrno(errno);
    CloseHandle();
    socket_ = fd;
    if (type) *type = datagram ? 2 : 1;
    return wsa::kNoError;
}

}  // namespace keswin::comm
