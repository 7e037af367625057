#include "peer_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

namespace keswin::ftp::testing {

namespace {

bool CanConnect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

int Spawn(const std::vector<std::string>& argv, int* stdout_pipe) {
    int fds[2] = {-1, -1};
    if (stdout_pipe && ::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        if (stdout_pipe) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
        }
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    if (stdout_pipe) {
        ::close(fds[1]);
        *stdout_pipe = fds[0];
    }
    return pid;
}

}  // namespace

int FreeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

PeerProcess PeerProcess::Pyftpdlib(const std::filesystem::path& root) {
    PeerProcess peer;
    std::filesystem::path script = std::filesystem::path(KESWIN_FTP_PEERS) / "pyftpd_peer.py";
    int out = -1;
    peer.pid_ = Spawn({"/usr/bin/python3", script.string(), root.string()}, &out);
    std::string line;
    char c;
    while (::read(out, &c, 1) == 1 && c != '\n') line += c;
    ::close(out);
    peer.port_ = std::atoi(line.c_str());
    if (peer.port_ <= 0) peer.error_ = "pyftpdlib did not start: " + line;
    return peer;
}

PeerProcess PeerProcess::Vsftpd(const std::filesystem::path& root, const std::filesystem::path& work) {
    PeerProcess peer;
    const int port = FreeLoopbackPort();
    std::filesystem::create_directories("/var/run/vsftpd/empty");
    auto conf = work / "vsftpd.conf";
    std::ofstream(conf) << "listen=YES\nlisten_ipv6=NO\nbackground=NO\nlisten_address=127.0.0.1\n"
                        << "listen_port=" << port << "\n"
                        << "anonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\n"
                        << "anon_root=" << root.string() << "\nwrite_enable=YES\nanon_upload_enable=YES\n"
                        << "anon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
                        << "anon_world_readable_only=NO\nanon_umask=022\nallow_writeable_chroot=YES\n"
                        << "force_dot_files=YES\nascii_upload_enable=YES\nascii_download_enable=YES\npasv_"
                           "enable=NO\nport_enable=YES\nconnect_from_port_20=NO\n"
                        << "seccomp_sandbox=NO\nisolate_network=NO\nisolate=NO\n"
                        << "secure_chroot_dir=/var/run/vsftpd/empty\nxferlog_enable=NO\n"
                        << "vsftpd_log_file=" << (work / "vsftpd.log").string() << "\n"
                        << "ftpd_banner=vsftpd test host ready.\n";
    peer.pid_ = Spawn({"/usr/sbin/vsftpd", conf.string()}, nullptr);
    for (int i = 0; i < 200; ++i) {
        if (CanConnect(port)) {
            peer.port_ = port;
            return peer;
        }
        int status = 0;
        if (::waitpid(peer.pid_, &status, WNOHANG) == peer.pid_) {
            peer.pid_ = -1;
            peer.error_ = "vsftpd exited at start";
            return peer;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    peer.error_ = "vsftpd did not listen";
    return peer;
}

PeerProcess::PeerProcess(PeerProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), port_(other.port_), error_(std::move(other.error_)) {}

PeerProcess& PeerProcess::operator=(PeerProcess&& other) noexcept {
    if (this != &other) {
        this->~PeerProcess();
        pid_ = std::exchange(other.pid_, -1);
        port_ = other.port_;
        error_ = std::move(other.error_);
    }
    return *this;
}

PeerProcess::~PeerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

PeerSession StartPeer(const std::string& kind, const std::filesystem::path& root,
                      const std::filesystem::path& work) {
    namespace fs = std::filesystem;
    PeerSession peer;
    if (kind == "vsftpd") {
        // vsftpd refuses a writable root for anonymous users: the root is read-only, "pub" writable.
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(root / "pub");
        fs::permissions(root / "pub", fs::perms::all);
        peer.process = PeerProcess::Vsftpd(root, work);
        peer.user = "anonymous";
        peer.password = "guest@example.com";
        peer.folder = root / "pub";
        peer.host_folder = "/pub";
    } else {
        peer.process = PeerProcess::Pyftpdlib(root);
        peer.user = "tester";
        peer.password = "secret pw";
        peer.folder = root;
        peer.host_folder = "/";
    }
    return peer;
}

}  // namespace keswin::ftp::testing
