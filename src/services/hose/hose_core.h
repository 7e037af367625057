#pragma once

#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "interfaces/hose.h"
#include "platform/sync.h"

namespace keswin::hose {

class ConsumerEnd;
class ProducerEnd;

/// One bounded queue of a hose's chain: the producer end that feeds it, the consumer end that takes
/// from it and the packets in between, linked through their own link words. Guarded by its hose's lock.
struct HoseNode {
    explicit HoseNode(int node_capacity)
        : capacity(node_capacity),
          items(std::make_shared<Semaphore>(0, std::numeric_limits<std::int32_t>::max())) {}

    /// Whether a producer may queue another packet. Packets pushed back take no slot.
    bool HasSpace() const { return count - pushed_back < capacity; }
    void Append(HosePacket* packet);
    HosePacket* TakeFirst();
    void PushFront(HosePacket* packet);
    /// Moves every queued packet, in order, to the end of `to`, waking its consumer once per packet.
    void MoveAllTo(HoseNode& to);
    void FreeAll();

    int capacity;
    /// Counts the queued packets for the consumer's thread (or for a thread that waits on several).
    std::shared_ptr<Semaphore> items;
    ConsumerEnd* consumer = nullptr;
    ProducerEnd* producer = nullptr;
    HosePacket* first = nullptr;
    HosePacket* last = nullptr;
    int count = 0;
    int pushed_back = 0;
};

/// The state of one hose that its ends share: the chain of nodes, head first, and the one lock that
/// covers every put, take, insertion and removal. Ends keep it alive as long as they point into it.
struct HoseCore {
    std::mutex mutex;
    /// Producers waiting for a free slot; woken by every take, rewiring and stop.
    std::condition_variable_any space;
    std::vector<std::unique_ptr<HoseNode>> nodes;
    int capacity = 0;

    /// The position of a node in the chain, or -1.
    int IndexOf(const HoseNode* node) const;
};

}  // namespace keswin::hose
