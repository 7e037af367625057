#pragma once

#include "interfaces/hose.h"

namespace keswin::session {

/// Hose packets as the session makes and frees them. Every end of a hose frees what it takes last
/// with the same allocator, whichever module made the packet.
HosePacket* AllocPacket();
void FreePacket(HosePacket* packet);

}  // namespace keswin::session
