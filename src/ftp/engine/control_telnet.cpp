/*
 * Strips Telnet commands from received control bytes in place and collects the replies for the
 * caller to send. Receive is a state machine whose position survives between calls, so a command
 * split over two reads is still recognized. Completed subnegotiations go to AnswerSubnegotiation,
 * and Encode does the escaping for the other direction.
 */
#include "ftp/engine/control_telnet.h"

#include <array>
#include <string_view>

namespace keswin::ftp {

namespace {

constexpr std::array<std::string_view, 9> kTerminalNames{
    "VT420", "DEC-VT420", "VT320", "DEC-VT320", "VT220", "DEC-VT220", "VT100", "DEC-VT100", "DEC-VT100"};

}  // namespace

void ControlTelnet::AnswerSubnegotiation(std::vector<std::uint8_t>& answers) {
    // Anything but a complete terminal type SEND request goes unanswered.
    if (sub_.size() < 2 || sub_[0] != kTerminalType || sub_[1] != kSubSend) return;
    std::string_view name = kTerminalNames[next_name_];
    // The index runs 6, 7, 8 and back to 6. Names 7 and 8 are equal, and a repeated name tells the
    // host that the list has ended.
    next_name_ = next_name_ + 1 < kTerminalNames.size() ? next_name_ + 1 : kFirstName;
    answers.insert(answers.end(), {kIac, kSb, kTerminalType, kSubIs});
    answers.insert(answers.end(), name.begin(), name.end());
    answers.insert(answers.end(), {kIac, kSe});
}

std::size_t ControlTelnet::Receive(std::span<std::uint8_t> bytes, std::vector<std::uint8_t>& answers) {
    // Each byte read stores at most one, so writing never overtakes reading.
    std::size_t out = 0;
    for (std::uint8_t b : bytes) {
        switch (state_) {
            case State::Data:
                if (b == kIac)
                    state_ = State::Iac;
                else
                    bytes[out++] = b;
                break;
            case State::Iac:
                if (b == kIac) {
                    bytes[out++] = b;
                    state_ = State::Data;
                } else if (b == kDo || b == kDont || b == kWill || b == kWont) {
                    verb_ = b;
                    state_ = State::Option;
                } else if (b == kSb) {
                    sub_.clear();
                    state_ = State::Sub;
                } else {
                    state_ = State::Data;  // NOP, DM, GA and the like carry nothing here
                }
                break;
            case State::Option:
                if (verb_ == kDo)
                    answers.insert(answers.end(), {kIac, b == kTerminalType ? kWill : kWont, b});
                // DONT and WONT get no reply, which keeps the two sides from answering each other
                // endlessly.
                if (verb_ == kWill) answers.insert(answers.end(), {kIac, kDont, b});
                state_ = State::Data;
                break;
            case State::Sub:
                if (b == kIac)
                    state_ = State::SubIac;
                else
                    sub_.push_back(b);
                break;
            case State::SubIac:
                if (b == kSe) {
                    AnswerSubnegotiation(answers);
                    state_ = State::Data;
                } else {
                    // A doubled IAC is one data byte; any other pair is dropped.
                    if (b == kIac) sub_.push_back(b);
                    state_ = State::Sub;
                }
                break;
        }
    }
    return out;
}

std::vector<std::uint8_t> ControlTelnet::Encode(std::span<const std::uint8_t> line) {
    std::vector<std::uint8_t> out;
    out.reserve(line.size() + 2);
    for (std::uint8_t b : line) {
        out.push_back(b);
        if (b == kIac) out.push_back(kIac);
    }
    return out;
}

}  // namespace keswin::ftp
