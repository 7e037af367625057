#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "interfaces/hose.h"
#include "services/hose/hose_core.h"

namespace keswin::hose {

/// The consumer end of a hose (`ELOOB`): owns a worker thread that calls its sink each time a packet
/// arrives; the sink takes packets with `GetBuffer`. An end without a sink gets no thread: its owner
/// waits on `GetItemsSemaphore` itself (a transfer thread waits on two ends at once that way).
///
/// Stopping asks the worker's stop token to stop (so a sink that waits on it returns at once), waits
/// up to 500 ms and abandons a worker that overstays: it keeps the end, its core and a shared sink
/// alive, and it never calls the sink again. Nothing is killed.
class ConsumerEnd final : public ComObject<ELOOB> {
public:
    ConsumerEnd();

    int Init(int order) override;
    int GetBuffer(HosePacket** out) override;
    int SetOrder(int order) override;
    int GetOrder(int* out) override;
    int SetSink(CHoseSink* sink) override;
    int SetSharedSink(std::shared_ptr<CHoseSink> sink) override;
    int GetCount(int* out) override;
    int GetImpl(void** out) override;
    int GetItemsSemaphore(Waitable** out) override;
    int PushBack(HosePacket* packet) override;
    int Wake() override;

    // Used by the hose.
    int Order() const { return order_.load(std::memory_order_acquire); }
    void AttachLocked(const std::shared_ptr<HoseCore>& core, HoseNode* node);
    void DetachLocked() { node_ = nullptr; }
    HoseNode* NodeLocked() const { return node_; }
    /// Starts the worker when a sink is set (stopping an earlier one first); 1 when no thread can be made.
    int StartWorker();
    /// Stops the worker; call without the core's lock.
    void StopWorker();

private:
    ~ConsumerEnd() override;
    void OnFinalRelease() override;
    std::shared_ptr<HoseCore> Core() const;
    void Run(std::stop_token stop, const std::shared_ptr<Event>& finished);

    std::atomic<int> order_{0};
    mutable std::mutex mutex_;  // guards the members below but node_
    std::shared_ptr<HoseCore> core_;
    CHoseSink* sink_ = nullptr;
    std::shared_ptr<CHoseSink> shared_sink_;
    std::jthread thread_;
    std::shared_ptr<Event> finished_;
    HoseNode* node_ = nullptr;  // guarded by core_->mutex
};

}  // namespace keswin::hose
