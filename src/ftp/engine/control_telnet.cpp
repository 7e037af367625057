#include "ftp/engine/control_telnet.h"

namespace keswin::ftp {

std::size_t ControlTelnet::Receive(std::span<std::uint8_t> bytes, std::vector<std::uint8_t>& answers) {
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
                    state_ = State::Sub;
                } else {
                    state_ = State::Data;  // NOP, DM, GA and the like carry nothing here
                }
                break;
            case State::Option:
                if (verb_ == kDo) answers.insert(answers.end(), {kIac, kWont, b});
                if (verb_ == kWill) answers.insert(answers.end(), {kIac, kDont, b});
                state_ = State::Data;
                break;
            case State::Sub:
                if (b == kIac) state_ = State::SubIac;
                break;
            case State::SubIac:
                state_ = b == kSe ? State::Data : State::Sub;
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
