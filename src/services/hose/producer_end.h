#pragma once

#include <memory>
#include <mutex>

#include "interfaces/hose.h"
#include "services/hose/hose_core.h"

namespace keswin::hose {

/// The producer end of a hose (`ILOOB`): a communication method's receive thread or the session's
/// sender puts packets through it. `PutBuffer` waits while the node it feeds is full, and gives up
/// (result 1) when the hose stops or the end is taken out, re-reading its node whenever the chain
/// changes underneath it.
class ProducerEnd final : public ComObject<ILOOB> {
public:
    ProducerEnd();

    int Reset() override;
    int PutBuffer(HosePacket* packet) override;
    int GetImpl(void** out) override;

    // Wiring by the hose, with the core's lock held.
    void AttachLocked(const std::shared_ptr<HoseCore>& core, HoseNode* node);
    void DetachLocked() { node_ = nullptr; }
    HoseNode* NodeLocked() const { return node_; }

private:
    ~ProducerEnd() override;
    void OnFinalRelease() override;
    std::shared_ptr<HoseCore> Core() const;

    mutable std::mutex core_mutex_;
    std::shared_ptr<HoseCore> core_;
    HoseNode* node_ = nullptr;  // guarded by core_->mutex
};

}  // namespace keswin::hose
