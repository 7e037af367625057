#include "framework/session/capture_replay.h"

#include <array>
#include <fstream>

namespace keswin::session {

bool CCaptureReplay::Start(const std::filesystem::path& path) {
    if (Running()) return false;
    if (thread_.joinable()) thread_.join();
    running_ = true;
    try {
        thread_ = std::jthread([this, path](std::stop_token stop) { Run(path, stop); });
    } catch (const std::system_error&) {
        running_ = false;
        return false;
    }
    return true;
}

void CCaptureReplay::Stop() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}

bool CCaptureReplay::Running() const {
    return running_.load();
}

void CCaptureReplay::Run(std::filesystem::path path, std::stop_token stop) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        running_ = false;
        return;
    }
    site_.ReplayState(true);
    // Two blocks in turn: the hand-over copies each one, but the one handed over last is kept
    // whole while the next is read all the same.
    std::array<std::array<std::uint8_t, kBlockSize>, 2> blocks{};
    std::size_t current = 0;
    while (!stop.stop_requested()) {
        if (!site_.WaitWhileHeld(stop)) break;
        auto& block = blocks[current];
        file.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got > 0) site_.Deliver(block.data(), static_cast<int>(got), stop);
        current ^= 1;
        if (got < kBlockSize) break;
    }
    site_.ReplayState(false);
    running_ = false;
}

}  // namespace keswin::session
