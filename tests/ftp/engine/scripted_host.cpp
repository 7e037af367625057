/*
 * Plays an FTP server over loopback sockets, with one control and one data connection at a time.
 * The constructor starts listening, Accept takes the client, and from then on Send and ReadLine
 * carry the dialogue. ReadLine also notes the address in a PORT line, and OpenData and
 * DataPortOpen connect there, so that line has to be read before either is called. Reads wait in
 * poll with a time limit and report trouble as marker strings in the returned text.
 */
#include "scripted_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace keswin::ftp::testing {

namespace {

sockaddr_in Loopback(const std::string& host, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
    return a;
}

}  // namespace

ScriptedHost::ScriptedHost() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    auto a = Loopback("127.0.0.1", 0);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 4);
    socklen_t length = sizeof a;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
    port_ = ntohs(a.sin_port);
}

ScriptedHost::~ScriptedHost() {
    for (int fd : {listener_, control_, data_})
        if (fd >= 0) ::close(fd);
}

bool ScriptedHost::Accept(int timeout_ms) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    control_ = ::accept(listener_, nullptr, nullptr);
    return control_ >= 0;
}

void ScriptedHost::Send(const std::string& text) {
    [[maybe_unused]] auto n = ::send(control_, text.data(), text.size(), MSG_NOSIGNAL);
}

// Bytes after the first LF stay in pending_, so lines that arrive together come out one per call.
std::string ScriptedHost::ReadLine(int timeout_ms) {
    while (true) {
        auto lf = pending_.find('\n');
        if (lf != std::string::npos) {
            std::string line = pending_.substr(0, lf);
            pending_.erase(0, lf + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Remember where a PORT line points.
            int h1, h2, h3, h4, p1, p2;
            if (std::sscanf(line.c_str(), "PORT %d,%d,%d,%d,%d,%d", &h1, &h2, &h3, &h4, &p1, &p2) == 6) {
                data_host_ = std::to_string(h1) + "." + std::to_string(h2) + "." + std::to_string(h3) + "." +
                             std::to_string(h4);
                // The port arrives as high and low byte: 195,80 gives 195 * 256 + 80 = 50000.
                data_port_ = p1 * 256 + p2;
            }
            return line;
        }
        pollfd p{control_, POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) <= 0) return "<timeout>";
        char buffer[4096];
        auto n = ::recv(control_, buffer, sizeof buffer, 0);
        if (n <= 0) return "<closed>";
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string ScriptedHost::Expect(const std::string& prefix, int timeout_ms) {
    while (true) {
        std::string line = ReadLine(timeout_ms);
        // The '<' test stops on both markers; on an empty line, line[0] is the terminating NUL.
        if (line.rfind(prefix, 0) == 0 || line[0] == '<') return line;
    }
}

bool ScriptedHost::OpenData(const std::string& source) {
    data_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding before connect fixes the address that the client sees as its peer.
    auto from = Loopback(source, 0);
    ::bind(data_, reinterpret_cast<sockaddr*>(&from), sizeof from);
    auto to = Loopback(data_host_, data_port_);
    return ::connect(data_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
}

void ScriptedHost::SendData(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A send may take only part of the bytes, so the loop goes on from done. MSG_NOSIGNAL
        // makes a lost peer an error return instead of a SIGPIPE.
        auto n = ::send(data_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ScriptedHost::ReceiveDataToEnd(int timeout_ms) {
    std::string out;
    while (true) {
        pollfd p{data_, POLLIN, 0};
        // The limit applies to each wait, not to the whole transfer.
        if (::poll(&p, 1, timeout_ms) <= 0) return out + "<timeout>";
        char buffer[65536];
        auto n = ::recv(data_, buffer, sizeof buffer, 0);
        if (n <= 0) return out;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

void ScriptedHost::CloseData() {
    if (data_ >= 0) ::close(data_);
    // With -1 the destructor does not close the descriptor number a second time.
    data_ = -1;
}

bool ScriptedHost::DataPortOpen() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    auto to = Loopback(data_host_, data_port_);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    ::close(fd);
    return ok;
}

void ScriptedHost::CloseControl() {
    if (control_ >= 0) ::close(control_);
    control_ = -1;
}

bool ScriptedHost::AnswerTypeAndPort() {
    std::string line = ReadLine();
    if (line.rfind("TYPE", 0) == 0) {
        Send("200 ok\r\n");
        line = ReadLine();
    }
    if (line.rfind("PORT", 0) != 0) return false;
    Send("200 ok\r\n");
    return true;
}

}  // namespace keswin::ftp::testing
