#pragma once

#include <cstdint>

namespace keswin::session {

/// A script wait as the host-data thread asks about it: whether it is waiting now.
class IScriptWaitState {
public:
    virtual ~IScriptWaitState() = default;
    virtual bool IsWaiting() = 0;
};

/// A script wait that looks at host bytes before the terminal does (a string or collect wait).
class IHostByteWait : public IScriptWaitState {
public:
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
