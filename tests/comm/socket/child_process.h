#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace keswin::comm::testing {

/// A peer program that a test starts and stops: its output goes to a file, which the
/// test can read while it runs. Stopped by its own process id, never by name.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& output)
        : output_(output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> args;
        for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProcess() { Stop(SIGTERM); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    std::string Output() const {
        std::ifstream in(output_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Waits until the output holds `text`, or the program ended, or the limit passed.
    bool WaitForOutput(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (Output().find(text) != std::string::npos) return true;
            if (Exited()) return Output().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    bool Exited() {
        if (pid_ <= 0) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            exit_status_ = status;
            return true;
        }
        return false;
    }
    /// Sends `signal` and waits for the end; after 10 s it is killed.
    int Stop(int signal_number) {
        if (pid_ <= 0) return exit_status_;
        ::kill(pid_, signal_number);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Exited()) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid_, SIGKILL);
                int status = 0;
                ::waitpid(pid_, &status, 0);
                pid_ = -1;
                exit_status_ = status;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return exit_status_;
    }
    /// Waits for the program to end by itself.
    int Wait() {
        if (pid_ > 0) {
            ::waitpid(pid_, &exit_status_, 0);
            pid_ = -1;
        }
        return exit_status_;
    }

private:
    pid_t pid_ = -1;
    int exit_status_ = -1;
    std::filesystem::path output_;
};

/// A port that nothing listens on at the moment of asking.
inline int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

/// Whether a program can be found on the search path.
inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

/// Captures the loopback traffic of one port into a file with tshark, for an outside
/// reading of what went over the wire. Start returns once packets really reach the
/// file: it sends marker datagrams to a port of its own until the file grows.
class LoopbackCapture {
public:
    LoopbackCapture(int port, const std::filesystem::path& file, const std::filesystem::path& log)
        : file_(file),
          marker_port_(FreeLoopbackPort()),
          tshark_({"dumpcap", "-i", "lo", "-f",
                   "tcp port " + std::to_string(port) + " or udp port " + std::to_string(marker_port_), "-w",
                   file.string()},
                  log) {}
    bool Start() { return tshark_.Started() && tshark_.WaitForOutput("File:") && Mark("start"); }
    /// Ends the capture once everything sent so far has reached the file.
    bool Finish() {
        const bool complete = Mark("end");
        tshark_.Stop(SIGINT);
        return complete;
    }
    const std::filesystem::path& File() const { return file_; }

private:
    /// The capture hands packets to the file in batches, in order: once a marker sent
    /// now is in the file, so is everything sent before it.
    bool Mark(const std::string& kind) {
        const std::string marker =
            "capture-" + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(marker_port_);
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(marker_port_));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool seen = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!seen && std::chrono::steady_clock::now() < end) {
            ::sendto(fd, marker.data(), marker.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream in(file_, std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            seen = content.find(marker) != std::string::npos;
        }
        ::close(fd);
        return seen;
    }

    std::filesystem::path file_;
    int marker_port_;
    ChildProcess tshark_;
};

/// Runs a program to its end and returns what it printed.
inline std::string RunAndRead(const std::vector<std::string>& argv, const std::filesystem::path& output) {
    ChildProcess child(argv, output);
    child.Wait();
    return child.Output();
}

/// What a shell command writes on standard output; empty when it cannot run.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    return output;
}

}  // namespace keswin::comm::testing
