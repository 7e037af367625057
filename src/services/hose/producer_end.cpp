#include "services/hose/producer_end.h"

#include "utility/module_frame.h"

namespace keswin::hose {

ProducerEnd::ProducerEnd() {
    ThisModule().Module().ObjectCreated();
}

ProducerEnd::~ProducerEnd() {
    if (auto core = Core()) {
        std::lock_guard lock(core->mutex);
        if (node_ && node_->producer == this) node_->producer = nullptr;
        node_ = nullptr;
    }
}

void ProducerEnd::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

std::shared_ptr<HoseCore> ProducerEnd::Core() const {
    std::lock_guard lock(core_mutex_);
    return core_;
}

void ProducerEnd::AttachLocked(const std::shared_ptr<HoseCore>& core, HoseNode* node) {
    {
        std::lock_guard lock(core_mutex_);
        core_ = core;
    }
    node_ = node;
}

int ProducerEnd::Reset() {
    if (auto core = Core()) {
        std::lock_guard lock(core->mutex);
        if (node_ && node_->producer == this) node_->producer = nullptr;
        node_ = nullptr;
        core->space.notify_all();
    }
    return kHoseOk;
}

int ProducerEnd::PutBuffer(HosePacket* packet) {
    if (!packet) return kHoseRefused;
    const auto core = Core();
    if (!core) return kHoseRefused;
    std::unique_lock lock(core->mutex);
    for (;;) {
        HoseNode* node = node_;
        if (!node || !node->consumer || node->producer != this) return kHoseRefused;
        if (node->HasSpace()) {
            node->Append(packet);
            node->items->Release(1);
            return kHoseOk;
        }
        core->space.wait(lock);
    }
}

int ProducerEnd::GetImpl(void** out) {
    if (out) *out = this;
    return kHoseOk;
}

}  // namespace keswin::hose
