#include "framework/session/hose_packets.h"

#include <new>

namespace keswin::session {

HosePacket* AllocPacket() {
    return new (std::nothrow) HosePacket();
}

void FreePacket(HosePacket* packet) {
    delete packet;
}

}  // namespace keswin::session
