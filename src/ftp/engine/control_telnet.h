#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace keswin::ftp {

/// The Telnet layer of the control connection: removes Telnet commands from received bytes (a
/// doubled IAC stays as one 0xFF), refuses every option the host offers or asks for except
/// TERMINAL-TYPE, which it answers with the VT names, and doubles 0xFF in sent lines.
class ControlTelnet {
public:
    /// Filters `bytes` in place and returns the count of data bytes left; answers go to `answers`.
    std::size_t Receive(std::span<std::uint8_t> bytes, std::vector<std::uint8_t>& answers);
    /// The bytes of a line as sent: every 0xFF doubled.
    static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> line);
    void Reset() {
        state_ = State::Data;
        next_name_ = kFirstName;
    }

    static constexpr std::uint8_t kIac = 0xFF;
    static constexpr std::uint8_t kDont = 0xFE;
    static constexpr std::uint8_t kDo = 0xFD;
    static constexpr std::uint8_t kWont = 0xFC;
    static constexpr std::uint8_t kWill = 0xFB;
    static constexpr std::uint8_t kSb = 0xFA;
    static constexpr std::uint8_t kSe = 0xF0;
    static constexpr std::uint8_t kDataMark = 0xF2;
    static constexpr std::uint8_t kInterruptProcess = 0xF4;
    static constexpr std::uint8_t kTerminalType = 24;
    static constexpr std::uint8_t kSubSend = 1;
    static constexpr std::uint8_t kSubIs = 0;

private:
    enum class State { Data, Iac, Option, Sub, SubIac };
    void AnswerSubnegotiation(std::vector<std::uint8_t>& answers);

    // The names a host asking for a terminal type gets: VT100 first, then each further request the
    // next one, and back to VT100 after the last.
    static constexpr std::size_t kFirstName = 6;
    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    std::vector<std::uint8_t> sub_;
    std::size_t next_name_ = kFirstName;
};

}  // namespace keswin::ftp
