#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace keswin::ftp {

/// The Telnet layer of the control connection: removes Telnet commands from received bytes (a
/// doubled IAC stays as one 0xFF), refuses every option the host offers or asks for, and doubles 0xFF
/// in sent lines. FTP hosts use the Telnet stream but negotiate nothing, so refusing is all they need.
class ControlTelnet {
public:
    /// Filters `bytes` in place and returns the count of data bytes left; answers go to `answers`.
    std::size_t Receive(std::span<std::uint8_t> bytes, std::vector<std::uint8_t>& answers);
    /// The bytes of a line as sent: every 0xFF doubled.
    static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> line);
    void Reset() { state_ = State::Data; }

    static constexpr std::uint8_t kIac = 0xFF;
    static constexpr std::uint8_t kDont = 0xFE;
    static constexpr std::uint8_t kDo = 0xFD;
    static constexpr std::uint8_t kWont = 0xFC;
    static constexpr std::uint8_t kWill = 0xFB;
    static constexpr std::uint8_t kSb = 0xFA;
    static constexpr std::uint8_t kSe = 0xF0;
    static constexpr std::uint8_t kDataMark = 0xF2;
    static constexpr std::uint8_t kInterruptProcess = 0xF4;

private:
    enum class State { Data, Iac, Option, Sub, SubIac };
    State state_ = State::Data;
    std::uint8_t verb_ = 0;
};

}  // namespace keswin::ftp
