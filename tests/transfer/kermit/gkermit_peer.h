#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fd_link.h"

namespace keswin::testing {

/// Runs the installed gkermit on the slave side of a fresh pty, in `folder`, and hands out a link
/// over the master side. The pty is raw from the start, so nothing is echoed before gkermit sets
/// its own modes.
class GkermitPeer {
public:
    static constexpr const char* kProgram = "/usr/bin/gkermit";

    GkermitPeer(const std::filesystem::path& folder, const std::vector<std::string>& args);
    ~GkermitPeer();
    GkermitPeer(const GkermitPeer&) = delete;
    GkermitPeer& operator=(const GkermitPeer&) = delete;

    bool Started() const { return pid_ > 0; }
    FdLink& Link() { return *link_; }
    /// Waits for gkermit to end (killing it after `limit_seconds`); its exit status, -1 when killed.
    int Wait(int limit_seconds = 60);

private:
    pid_t pid_ = -1;
    std::unique_ptr<FdLink> link_;
};

}  // namespace keswin::testing
