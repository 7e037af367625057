#pragma once

#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace keswin::testing {

/// A small Telnet server in front of a program on a pty: it refuses every option (so the session
/// stays in plain line mode), takes Telnet commands out of what the client sends, turns "CR NUL"
/// back into CR and doubles IAC in what goes to the client. Runs until either side closes.
inline void RelayTelnet(int client, int pty) {
    constexpr std::uint8_t kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250, kSe = 240;
    enum class State { Data, Iac, Option, Sub, SubIac, Cr } state = State::Data;
    std::uint8_t verb = 0;
    std::uint8_t buffer[8192];
    pollfd fds[2] = {{client, POLLIN, 0}, {pty, POLLIN, 0}};
    const auto write_all = [](int fd, const std::uint8_t* data, std::size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    };
    for (;;) {
        if (::poll(fds, 2, -1) < 0) return;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) return;
            std::vector<std::uint8_t> to_pty, answer;
            for (ssize_t i = 0; i < n; ++i) {
                const std::uint8_t b = buffer[i];
                switch (state) {
                    case State::Data:
                        if (b == kIac) {
                            state = State::Iac;
                        } else {
                            to_pty.push_back(b);
                            if (b == '\r') state = State::Cr;
                        }
                        break;
                    case State::Cr:
                        state = State::Data;
                        if (b == 0) break;
                        --i;  // not "CR NUL": this byte is data of its own
                        break;
                    case State::Iac:
                        if (b == kIac) {
                            to_pty.push_back(b);
                            state = State::Data;
                        } else if (b >= kWill && b <= kDont) {
                            verb = b;
                            state = State::Option;
                        } else {
                            state = b == kSb ? State::Sub : State::Data;
                        }
                        break;
                    case State::Option:
                        if (verb == kDo || verb == kWill)
                            answer.insert(answer.end(), {kIac, verb == kDo ? kWont : kDont, b});
                        state = State::Data;
                        break;
                    case State::Sub:
                        if (b == kIac) state = State::SubIac;
                        break;
                    case State::SubIac:
                        state = b == kSe ? State::Data : State::Sub;
                        break;
                }
            }
            if (!answer.empty() && !write_all(client, answer.data(), answer.size())) return;
            if (!to_pty.empty() && !write_all(pty, to_pty.data(), to_pty.size())) return;
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(pty, buffer, sizeof buffer);
            if (n <= 0) return;
            std::vector<std::uint8_t> out;
            for (ssize_t i = 0; i < n; ++i) {
                out.push_back(buffer[i]);
                if (buffer[i] == kIac) out.push_back(kIac);
            }
            if (!write_all(client, out.data(), out.size())) return;
        }
    }
}

}  // namespace keswin::testing
