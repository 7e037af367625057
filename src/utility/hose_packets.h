#pragma once

#include <cstddef>

#include "interfaces/hose.h"

namespace keswin {

/// A zeroed packet, from a free list that recycles freed packets, so that a session that keeps its
/// hoses busy allocates nothing once the list has grown to what it needs. Null only when memory runs
/// out. Thread-safe.
HosePacket* AllocHosePacket();
/// Gives a packet back to the free list (null is ignored).
void FreeHosePacket(HosePacket* packet);

/// Packets handed out and not freed, and packets ever made (for tests and benchmarks).
std::size_t HosePacketsInUse();
std::size_t HosePacketsMade();

}  // namespace keswin
