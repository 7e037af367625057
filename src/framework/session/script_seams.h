#pragma once

#include <cstdint>

namespace keswin::session {

/// A script wait that looks at host bytes before the terminal does (a string or collect wait).
class IHostByteWait {
public:
    virtual ~IHostByteWait() = default;
    virtual bool IsWaiting() = 0;
    /// Feeds one byte; sets whether the wait consumes the bytes it saw and whether it is done.
    virtual void OnChar(std::uint8_t byte, bool* consume, bool* done) = 0;
};

/// A script's lock-step object: while locked, host data stays in the hose.
class ILockStep {
public:
    virtual ~ILockStep() = default;
    virtual bool IsLocked() = 0;
};

}  // namespace keswin::session
