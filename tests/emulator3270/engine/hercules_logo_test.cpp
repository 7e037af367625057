// A real TN3270 server: Hercules shows its logo screen on a 3270 console with no operating
// system. The test starts it on loopback, speaks the Telnet options a TN3270 client speaks,
// and runs the screen that arrives through the host link and the engine.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine_harness.h"
#include "support/temp_home.h"

namespace keswin::tn3270::testing {
namespace {

constexpr std::uint8_t kIac = 0xFF, kDo = 0xFD, kWill = 0xFB, kSb = 0xFA, kSe = 0xF0;
constexpr std::uint8_t kTerminalType = 0x18;

// The port field stays 0, so bind lets the kernel choose a number and getsockname reads it back.
// The socket is closed before returning because Hercules has to bind that number itself.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

/// Hercules on loopback, stopped at the end of the test.
class Hercules {
public:
    Hercules(const std::filesystem::path& dir, int port) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // configuration is complete on disk before the fork.
        std::ofstream(dir / "hercules.cnf")
            << "CNSLPORT 127.0.0.1:" << port << "\nARCHMODE S/370\nMAINSIZE 16\nNUMCPU 1\n0010 3270\n";
        pid_ = fork();
        if (pid_ == 0) {
            // The child leaves through _exit when something fails, so it runs none of the test
            // process's exit handlers and does not flush its copied output buffers.
            if (chdir(dir.c_str()) != 0) _exit(127);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execlp("hercules", "hercules", "-d", "-f", "hercules.cnf", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    // Hercules does not always act on SIGTERM while it starts up; it then gets SIGKILL.
    ~Hercules() {
        // A failed fork leaves -1 here, and kill(-1, ...) would signal every process this user may
        // signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has
            // ended and been reaped.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid_, SIGKILL);
        // SIGKILL cannot be ignored, so this blocking wait ends and leaves no zombie.
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

int ConnectWithin(int port, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Each attempt takes a new socket, since one whose connect failed is not portably
        // reusable. The caller owns the returned descriptor; -1 means the limit passed.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
        close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

TEST(Hercules, LogoScreenArrivesWhole) {
    if (system("command -v hercules >/dev/null 2>&1") != 0)
        FAIL() << "hercules is missing: ./test installs it";
    keswin::testing::TempDir dir;
    const int port = FreePort();
    // Declared after dir, so the emulator is stopped before its working folder is removed.
    Hercules hercules(dir.Path(), port);
    const int fd = ConnectWithin(port, std::chrono::seconds(30));
    ASSERT_GE(fd, 0) << "hercules did not open its console port";

    EngineHarness h;
    h.engine.SetOnline(1);
    // Bytes not yet consumed: a Telnet sequence split between two recv calls waits here for its
    // remainder.
    Bytes pending;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (h.new_screens == 0 && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        // The 200 ms timeout brings the loop back to its deadline check when the host is silent.
        if (poll(&p, 1, 200) <= 0) continue;
        std::uint8_t chunk[4096];
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        // Zero means the server closed the connection, a negative value an error.
        ASSERT_GT(n, 0);
        pending.insert(pending.end(), chunk, chunk + n);
        // Telnet options before the first record: agree to everything, name a 3278 model 2.
        Bytes data;
        std::size_t i = 0;
        while (i < pending.size()) {
            if (pending[i] == kIac && i + 1 < pending.size() &&
                (pending[i + 1] == kDo || pending[i + 1] == kWill)) {
                if (i + 2 >= pending.size()) break;
                // DO is answered with WILL and WILL with DO for the same option: FF FD 18 gets FF
                // FB 18.
                const std::uint8_t answer[] = {
                    kIac, static_cast<std::uint8_t>(pending[i + 1] == kDo ? kWill : kDo), pending[i + 2]};
                send(fd, answer, sizeof answer, 0);
                i += 3;
            } else if (pending[i] == kIac && i + 1 < pending.size() && pending[i + 1] == kSb) {
                std::size_t j = i + 2;
                while (j + 1 < pending.size() && !(pending[j] == kIac && pending[j + 1] == kSe)) ++j;
                if (j + 1 >= pending.size()) break;
                // Reading i + 2 is within bounds because a closing IAC SE was found at or after
                // it. Subnegotiations of other options are skipped without an answer.
                if (pending[i + 2] == kTerminalType) {
                    // The 0 after the option is the Telnet IS code, which introduces the terminal
                    // name.
                    Bytes is = {kIac, kSb, kTerminalType, 0};
                    for (char ch : std::string("IBM-3278-2")) is.push_back(static_cast<std::uint8_t>(ch));
                    is.push_back(kIac);
                    is.push_back(kSe);
                    send(fd, is.data(), is.size(), 0);
                }
                i = j + 2;
            } else {
                // The first byte that starts neither sequence hands the whole remainder to the
                // link, which does its own IAC handling.
                data.insert(data.end(), pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end());
                i = pending.size();
            }
        }
        // Removes just the consumed part; an incomplete option stays at the front.
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (!data.empty()) h.Receive(data);
    }
    close(fd);
    // The loop also ends on its deadline, so this separates a timeout from a wrong screen.
    ASSERT_GE(h.new_screens, 1) << "no screen arrived";
    EXPECT_EQ(h.engine.State().program_check, 0);
    EXPECT_NE(h.DisplayRow(0).find("Hercules Version"), std::string::npos) << h.DisplayRow(0);
    bool logo = false;
    for (int row = 0; row < h.rows; ++row) logo |= h.DisplayRow(row).find("HHH") != std::string::npos;
    EXPECT_TRUE(logo);
    EXPECT_FALSE(h.Locked());
    if (getenv("KESWIN_SHOW_SCREEN")) {
        for (int row = 0; row < h.rows; ++row) std::printf("|%s|\n", h.DisplayRow(row).c_str());
    }
}

}  // namespace
}  // namespace keswin::tn3270::testing
