#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keswin::ftp::testing {

/// A server process that a test starts and stops: vsftpd with a configuration file written by the
/// test, or the pyftpdlib script. Both listen on 127.0.0.1 only, on a free port.
class PeerProcess {
public:
    /// Starts pyftpdlib serving `root` (user "tester", password "secret pw").
    static PeerProcess Pyftpdlib(const std::filesystem::path& root);
    /// Starts vsftpd for anonymous use with `root` as its root (writable folder "pub").
    static PeerProcess Vsftpd(const std::filesystem::path& root, const std::filesystem::path& work);

    PeerProcess() = default;
    PeerProcess(PeerProcess&& other) noexcept;
    PeerProcess& operator=(PeerProcess&& other) noexcept;
    ~PeerProcess();

    bool Running() const { return pid_ > 0 && port_ > 0; }
    int Port() const { return port_; }
    const std::string& Error() const { return error_; }

private:
    int pid_ = -1;
    int port_ = 0;
    std::string error_;
};

/// One of the two real servers with the account and folders a test uses on it.
struct PeerSession {
    PeerProcess process;
    std::string user;
    std::string password;
    std::filesystem::path folder;  ///< the local path of the folder the session starts in
    std::string host_folder;       ///< the same folder as the host names it
};
/// Starts "vsftpd" (anonymous, in the writable "pub") or "pyftpdlib" over `root`.
PeerSession StartPeer(const std::string& kind, const std::filesystem::path& root,
                      const std::filesystem::path& work);

/// A free loopback port (bound and released).
int FreeLoopbackPort();

}  // namespace keswin::ftp::testing
