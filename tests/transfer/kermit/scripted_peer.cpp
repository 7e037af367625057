#include "scripted_peer.h"

#include <poll.h>
#include <unistd.h>

namespace keswin::testing {

std::string ScriptedPeer::Check(int type, const std::string& bytes) {
    unsigned sum = 0;
    for (const unsigned char c : bytes) sum += c;
    if (type == 2) {
        sum &= 07777;
        return {ToChar((sum >> 6) & 077), ToChar(sum & 077)};
    }
    if (type == 3) {
        // CRC-CCITT, least significant bit first, worked out bit by bit.
        unsigned crc = 0;
        for (const unsigned char c : bytes) {
            crc ^= c;
            for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
        }
        return {ToChar((crc >> 12) & 017), ToChar((crc >> 6) & 077), ToChar(crc & 077)};
    }
    sum &= 0xFF;
    return {ToChar((sum + ((sum & 0300) >> 6)) & 077)};
}

void ScriptedPeer::Send(int seq, char type, const std::string& data, int check) {
    if (check == 0) check = check_;
    const int check_length = check == 2 ? 2 : check == 3 ? 3 : 1;
    std::string body;
    const int length = 2 + static_cast<int>(data.size()) + check_length;
    if (length <= 94) {
        body = {ToChar(length), ToChar(seq % 64), type};
    } else {
        const int n = static_cast<int>(data.size()) + check_length;
        body = {ToChar(0), ToChar(seq % 64), type, ToChar(n / 95), ToChar(n % 95)};
        body += Check(1, body);
    }
    body += data;
    SendRaw("\x01" + body + Check(check, body) + "\r");
}

void ScriptedPeer::SendRaw(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::optional<ScriptedPeer::Packet> ScriptedPeer::Read(std::chrono::milliseconds timeout, int check) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // A whole packet is the bytes from a mark to the next CR.
        const std::size_t mark = pending_.find('\x01');
        if (mark != std::string::npos) {
            const std::size_t end = pending_.find('\r', mark);
            if (end != std::string::npos) {
                const std::string body = pending_.substr(mark + 1, end - mark - 1);
                pending_.erase(0, end + 1);
                if (body.size() < 3) return Packet{0, 0, "", false};
                Packet p;
                p.seq = body[1] - 32;
                p.type = body[2];
                int use = check != 0 ? check : (p.type == 'S' || p.type == 'I') ? 1 : check_;
                const std::size_t check_length = use == 2 ? 2 : use == 3 ? 3 : 1;
                p.extended = body[0] == ' ';
                const std::size_t header = p.extended ? 6 : 3;
                if (body.size() < header + check_length) return Packet{p.seq, p.type, "", false};
                const std::string covered = body.substr(0, body.size() - check_length);
                p.data = covered.substr(header);
                p.good = Check(use, covered) == body.substr(body.size() - check_length);
                return p;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fds{fd_, POLLIN, 0};
        if (::poll(&fds, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[16384];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace keswin::testing
