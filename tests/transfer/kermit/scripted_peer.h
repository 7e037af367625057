#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keswin::testing {

/// The far end of a Kermit exchange, driven by a test script over one end of a socket pair. It
/// frames, checks and parses packets with its own small code (block checks worked out bit by
/// bit), so that the engine's packet layer is measured against something it did not write.
class ScriptedPeer {
public:
    struct Packet {
        int seq = 0;
        char type = 0;
        std::string data;
        bool good = true;       ///< the block check matched
        bool extended = false;  ///< sent in the extended-length form
    };

    explicit ScriptedPeer(int fd) : fd_(fd) {}  ///< does not own `fd`

    /// Block check type used for what it sends and reads (after the send-init exchange).
    void SetCheck(int type) { check_ = type; }

    void Send(int seq, char type, const std::string& data, int check = 0);
    /// Sends raw bytes as they are.
    void SendRaw(const std::string& bytes);
    /// The next packet, or nullopt when none came within `timeout`. "S" and "I" packets and their
    /// acknowledgement are checked with type 1 when `check` is 0.
    std::optional<Packet> Read(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
                               int check = 0);

    static std::string Check(int type, const std::string& bytes);
    static char ToChar(int x) { return static_cast<char>(x + 32); }

private:
    int fd_;
    int check_ = 1;
    std::string pending_;
};

}  // namespace keswin::testing
