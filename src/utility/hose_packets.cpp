/*
 * Serves packets from one process-wide pool guarded by a mutex. Take pops the head of the free
 * list and Give pushes a packet back, so the packet freed last is reused first. When the list is
 * empty, Grow adds a block of 64.
 */
#include "utility/hose_packets.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace keswin {

namespace {

// Packets are made in blocks that live as long as the process; freed packets wait in a list linked
// through their own link word.
class PacketPool {
public:
    HosePacket* Take() {
        HosePacket* packet = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (!free_) {
                try {
                    Grow();
                } catch (const std::bad_alloc&) {
                    return nullptr;
                }
            }
            packet = free_;
            free_ = packet->link;
            ++in_use_;
        }
        // By now the packet belongs to this caller alone, so it is cleared outside the lock. This
        // also wipes the old list link.
        std::memset(static_cast<void*>(packet), 0, sizeof(HosePacket));
        return packet;
    }

    void Give(HosePacket* packet) {
        std::lock_guard lock(mutex_);
        // The link word is overwritten here, so a packet must be off every other list and is given
        // back once per Take.
        packet->link = free_;
        free_ = packet;
        --in_use_;
    }

    std::size_t InUse() {
        std::lock_guard lock(mutex_);
        return in_use_;
    }

    std::size_t Made() {
        std::lock_guard lock(mutex_);
        return blocks_.size() * kBlock;
    }

private:
    static constexpr std::size_t kBlock = 64;

    void Grow() {
        // If either allocation throws, the free list has not been touched yet, and Take can return
        // null with the pool intact.
        blocks_.push_back(std::make_unique<HosePacket[]>(kBlock));
        HosePacket* block = blocks_.back().get();
        for (std::size_t i = 0; i < kBlock; ++i) {
            block[i].link = free_;
            free_ = &block[i];
        }
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<HosePacket[]>> blocks_;
    HosePacket* free_ = nullptr;
    std::size_t in_use_ = 0;
};

PacketPool& Pool() {
    static PacketPool pool;
    return pool;
}

}  // namespace

HosePacket* AllocHosePacket() {
    return Pool().Take();
}

void FreeHosePacket(HosePacket* packet) {
    if (packet) Pool().Give(packet);
}

std::size_t HosePacketsInUse() {
    return Pool().InUse();
}

std::size_t HosePacketsMade() {
    return Pool().Made();
}

}  // namespace keswin
