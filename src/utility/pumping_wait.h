#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>

#include "platform/sync.h"

namespace keswin {

/// Waits until one of `objects` can be taken, the time-out passes or `stop` stops, while the calling
/// thread's message loop goes on handling messages and timers (windows keep working; a session may
/// close meanwhile, so the caller checks afterwards that what it works on still exists). Without a
/// message loop it is a plain `WaitAny`. With no objects it only pumps for the time-out.
/// Returns the index of the object taken, `kWaitTimeout` or `kWaitCancelled`.
int PumpingWait(std::span<Waitable* const> objects,
                std::optional<std::chrono::milliseconds> timeout = std::nullopt, std::stop_token stop = {});

/// The same with the callers' argument shape: a count and an array of objects, a reserved word and a
/// time-out (nullopt: no limit).
int WaitWithMessages(std::size_t count, Waitable* const* objects, int reserved,
                     std::optional<std::chrono::milliseconds> timeout);

/// The abort event of a script owner (a session's script host): set when its script is aborted, so
/// that every wait of that script ends. Made on first request; the same object answers each time.
std::shared_ptr<Event> GetScriptAbortHandle(const void* owner);
/// Same as `GetScriptAbortHandle`; the name the communication and transfer modules use.
inline std::shared_ptr<Event> GetAbortHandle(const void* owner) {
    return GetScriptAbortHandle(owner);
}
/// Sets the owner's abort event.
void AbortScript(const void* owner);
/// Clears it again for the next script run.
void ResetScriptAbort(const void* owner);
/// Forgets the owner's event (when the owner goes away).
void ReleaseScriptAbortHandle(const void* owner);

/// Whether a script's blocking wait may not start now: while the host has suppressed waits (it does
/// while it closes sessions and exits) or when waits are already nested too deep on this thread.
/// The argument is reserved (callers pass 0).
bool IsScriptWaitSuppressed(int reserved = 0);
inline bool IsWaitRefused(int reserved = 0) {
    return IsScriptWaitSuppressed(reserved);
}
/// Called by the host around its shutdown.
void SuppressScriptWaits(bool suppress);

}  // namespace keswin
