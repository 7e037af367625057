#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <vector>

#include "transfer/framework/engine_base/com_link.h"

namespace keswin::testing {

/// Sits between an engine and its real link and spoils chosen packets: the engine writes one
/// packet a call, so outgoing faults name the write by its number; incoming faults name a byte of
/// the input stream by its offset.
class FaultLink final : public transfer::ComLink {
public:
    enum class Kind { Drop, Damage, Delay };
    struct Fault {
        Kind kind;
        bool outgoing;
        std::size_t index;  ///< write number (outgoing) or input byte offset (incoming)
        std::chrono::milliseconds delay{0};
    };

    FaultLink(transfer::ComLink& inner, std::vector<Fault> faults)
        : inner_(inner), faults_(std::move(faults)) {}

    transfer::LinkResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                              std::stop_token stop) override;
    transfer::LinkResult Write(std::span<const std::uint8_t> data, std::chrono::milliseconds timeout,
                               std::stop_token stop) override;
    void Clear(transfer::LinkSide side) override { inner_.Clear(side); }

    /// Faults that have happened so far.
    int Applied() const { return applied_; }

private:
    transfer::ComLink& inner_;
    std::vector<Fault> faults_;
    std::size_t writes_ = 0;
    std::size_t read_offset_ = 0;
    int applied_ = 0;
};

}  // namespace keswin::testing
