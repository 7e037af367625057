#include "framework/session/hose_packets.h"

#include "utility/hose_packets.h"

namespace keswin::session {

HosePacket* AllocPacket() {
    return AllocHosePacket();
}

void FreePacket(HosePacket* packet) {
    FreeHosePacket(packet);
}

}  // namespace keswin::session
