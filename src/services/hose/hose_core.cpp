#include "services/hose/hose_core.h"

#include "utility/hose_packets.h"

namespace keswin::hose {

void HoseNode::Append(HosePacket* packet) {
    packet->link = nullptr;
    if (last) {
        last->link = packet;
    } else {
        first = packet;
    }
    last = packet;
    ++count;
}

HosePacket* HoseNode::TakeFirst() {
    HosePacket* packet = first;
    if (!packet) return nullptr;
    first = packet->link;
    if (!first) last = nullptr;
    packet->link = nullptr;
    --count;
    if (pushed_back > 0) --pushed_back;
    return packet;
}

void HoseNode::PushFront(HosePacket* packet) {
    packet->link = first;
    first = packet;
    if (!last) last = packet;
    ++count;
    ++pushed_back;
}

void HoseNode::MoveAllTo(HoseNode& to) {
    while (HosePacket* packet = TakeFirst()) {
        to.Append(packet);
        to.items->Release(1);
    }
}

void HoseNode::FreeAll() {
    while (HosePacket* packet = TakeFirst()) FreeHosePacket(packet);
}

int HoseCore::IndexOf(const HoseNode* node) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].get() == node) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace keswin::hose
