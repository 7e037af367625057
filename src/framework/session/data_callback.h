#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>

namespace keswin::session {

/// The session document's side of received host data, called on the session's host-data thread.
class CDataCallback {
public:
    virtual ~CDataCallback() = default;
    /// Offers one buffer; returns how many bytes at its end were not consumed (they go back to
    /// the head of the hose). `stop` ends any wait inside at once when the hose stops.
    virtual int ProtectedCommReceive(const std::uint8_t* data, int length, std::stop_token stop) = 0;
    /// True while a lock-step object holds the connection: data stays queued.
    virtual bool IsConnectionLocked() = 0;
};

}  // namespace keswin::session
