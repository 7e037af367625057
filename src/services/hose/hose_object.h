#pragma once

#include <memory>

#include "interfaces/hose.h"
#include "services/hose/hose_core.h"

namespace keswin::hose {

class ConsumerEnd;

/// The data hose (`HOSEOB`): a chain of bounded queues from one producer end to one consumer end,
/// into which stages (a producer and a consumer end of a transfer method) are spliced by their order
/// value and taken out again while data flows. A session's connection makes two, one per direction.
///
/// `Stop` and the last release free a producer blocked on a full queue (its put answers 1) and stop the
/// consumers; `Remove` hands the packets still queued at a stage on to the next node, in order.
class Hose final : public ComObject<HOSEOB> {
public:
    Hose();

    /// The module's creation rule for its one class: the interface asked for picks the object.
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int Init(int capacity) override;
    int Connect(ILOOB* producer, ELOOB* consumer) override;
    int Stop() override;
    int Insert(ILOOB* stage_producer, ELOOB* stage_consumer) override;
    int Remove(ILOOB* stage_producer, ELOOB* stage_consumer) override;

private:
    ~Hose() override;
    void OnFinalRelease() override;
    /// Stops a node's consumer end and detaches it, if it is still that node's consumer.
    void StopConsumer(HoseNode* node, ConsumerEnd* consumer);

    std::shared_ptr<HoseCore> core_;
};

}  // namespace keswin::hose
