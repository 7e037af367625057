/*
 * Writes a small configuration, starts the hercules program on it as a child process, and lets a
 * test wait until its console port accepts connections. Construction only launches the process, so
 * Ready should succeed before a client connects to Port.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comm/socket/child_process.h"
#include "comm/socket/loopback_peer.h"

namespace keswin::telnet::testing {

using comm::testing::ChildProcess;
using comm::testing::FreeLoopbackPort;

/// One Hercules with a 3270 console on a free loopback port.
class Hercules {
public:
    explicit Hercules(const std::filesystem::path& folder) : port_(FreeLoopbackPort()) {
        const auto config = folder / "hercules.cnf";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the process below reads it.
        std::ofstream(config) << "CNSLPORT 127.0.0.1:" << port_
                              << "\nARCHMODE S/370\nMAINSIZE 16\nNUMCPU 1\n0010 3270\n";
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"hercules", "-d", "-f", config.string()}, folder / "hercules.log");
    }
    /// Waits until the console port takes callers.
    bool Ready() {
        // If the process did not start, this returns false at once without polling.
        return process_->Started() && comm::testing::Eventually([&] {
                   // Each attempt uses a fresh socket and closes it whatever the outcome, so a
                   // successful probe leaves the console again immediately.
                   const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                   sockaddr_in address{};
                   address.sin_family = AF_INET;
                   address.sin_port = htons(static_cast<std::uint16_t>(port_));
                   address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                   const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                   ::close(fd);
                   return up;
               });
    }
    int Port() const { return port_; }
    std::string Log() const { return process_->Output(); }

private:
    int port_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace keswin::telnet::testing
