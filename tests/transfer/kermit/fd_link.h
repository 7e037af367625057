#pragma once

#include "transfer/framework/engine_base/com_link.h"

namespace keswin::testing {

/// A link over a file descriptor (a pty master, one end of a socket pair), for the tests that run
/// the Kermit engine against a real peer. Reads block in poll() and end at once on a stop request.
class FdLink final : public transfer::ComLink {
public:
    explicit FdLink(int fd);  ///< takes ownership of `fd`
    ~FdLink() override;

    transfer::LinkResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                              std::stop_token stop) override;
    transfer::LinkResult Write(std::span<const std::uint8_t> data, std::chrono::milliseconds timeout,
                               std::stop_token stop) override;
    void Clear(transfer::LinkSide side) override;

    int Fd() const { return fd_; }

private:
    int fd_;
    int wake_;  ///< eventfd written when a stop is requested
};

}  // namespace keswin::testing
