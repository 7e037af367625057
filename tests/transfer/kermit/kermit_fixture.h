#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <functional>
#include <memory>
#include <thread>

#include "fd_link.h"
#include "platform/sync.h"
#include "scripted_peer.h"
#include "temp_home.h"
#include "transfer/framework/engine_base/local_file_engine.h"
#include "transfer/kermit/engine/kermit_engine.h"

namespace keswin::testing {

/// A monitor that tells when the engine has started a transaction (and emptied its input).
class StartMonitor final : public transfer::TransferMonitor {
public:
    void Start(transfer::TransferDirection) override { started.Set(); }
    Event started{Event::Reset::Auto};
};

/// An engine on one end of a socket pair and a scripted peer on the other, with a fresh folder
/// for the files.
class KermitFixture : public ::testing::Test {
protected:
    KermitFixture() {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        link_ = std::make_unique<FdLink>(fds[0]);
        peer_fd_ = fds[1];
        peer_ = std::make_unique<ScriptedPeer>(peer_fd_);
        files_ = std::make_unique<transfer::LocalFileEngine>(dir_.Path(), false);
        engine_ = std::make_unique<kermit::CKermitEngine>(*link_, monitor_, *files_);
        engine_->SetFailurePause(std::chrono::milliseconds(0));
        settings_.time = 1;
    }
    ~KermitFixture() override {
        if (script_.joinable()) script_.join();
        ::close(peer_fd_);
    }

    /// Runs `script` as the peer while the test drives the engine, once the engine has started.
    void Peer(std::function<void(ScriptedPeer&)> script) {
        script_ = std::thread([this, script = std::move(script)] {
            if (WaitOne(monitor_.started, std::chrono::seconds(30))) script(*peer_);
        });
    }
    void JoinPeer() {
        if (script_.joinable()) script_.join();
    }

    /// The send-init that the scripted peer offers: MAXL 94, TIME 1, no padding, CR, "#", QBIN,
    /// CHKT, REPT.
    static std::string PeerInit(char check = '1', char qbin = 'Y', char rept = '~') {
        return std::string("~! @-#") + qbin + check + rept;
    }

    TempDir dir_;
    StartMonitor monitor_;
    std::unique_ptr<FdLink> link_;
    int peer_fd_ = -1;
    std::unique_ptr<ScriptedPeer> peer_;
    std::unique_ptr<transfer::LocalFileEngine> files_;
    std::unique_ptr<kermit::CKermitEngine> engine_;
    kermit::KermitSettings settings_;
    std::thread script_;
};

}  // namespace keswin::testing
