#include "services/hose/hose_object.h"

#include <new>

#include "services/hose/consumer_end.h"
#include "services/hose/producer_end.h"
#include "utility/module_frame.h"

namespace keswin::hose {

Hose::Hose() : core_(std::make_shared<HoseCore>()) {
    ThisModule().Module().ObjectCreated();
}

Hose::~Hose() {
    // Tear the chain down in order: no producer may put any more, every consumer stops.
    std::vector<std::pair<HoseNode*, ComPtr<ELOOB>>> consumers;
    {
        std::lock_guard lock(core_->mutex);
        for (auto& node : core_->nodes) {
            if (node->producer) node->producer->DetachLocked();
            node->producer = nullptr;
            consumers.emplace_back(node.get(), ComPtr<ELOOB>(node->consumer));
        }
        core_->space.notify_all();
    }
    for (auto& [node, consumer] : consumers) {
        if (consumer) StopConsumer(node, static_cast<ConsumerEnd*>(consumer.Get()));
    }
    std::lock_guard lock(core_->mutex);
    for (auto& node : core_->nodes) node->FreeAll();
    core_->nodes.clear();
}

void Hose::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

HRESULT Hose::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return E_NOINTERFACE;
    try {
        if (iid == HOSEOB::kIid) return MakeComObject<Hose>()->QueryInterface(iid, out);
        if (iid == ILOOB::kIid) return MakeComObject<ProducerEnd>()->QueryInterface(iid, out);
        if (iid == ELOOB::kIid) return MakeComObject<ConsumerEnd>()->QueryInterface(iid, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return E_NOINTERFACE;
}

int Hose::Init(int capacity) {
    if (capacity <= 0) return kHoseRefused;
    std::lock_guard lock(core_->mutex);
    if (!core_->nodes.empty()) return kHoseRefused;
    try {
        core_->nodes.push_back(std::make_unique<HoseNode>(capacity));
    } catch (const std::bad_alloc&) {
        return kHoseNoMemory;
    }
    core_->capacity = capacity;
    return kHoseOk;
}

int Hose::Connect(ILOOB* producer_end, ELOOB* consumer_end) {
    auto* producer = dynamic_cast<ProducerEnd*>(producer_end);
    auto* consumer = dynamic_cast<ConsumerEnd*>(consumer_end);
    if (!producer || !consumer) return kHoseRefused;
    {
        std::lock_guard lock(core_->mutex);
        if (core_->nodes.empty()) return kHoseRefused;
        HoseNode& head = *core_->nodes.front();
        HoseNode& last = *core_->nodes.back();
        head.producer = producer;
        producer->AttachLocked(core_, &head);
        last.consumer = consumer;
        consumer->AttachLocked(core_, &last);
        core_->space.notify_all();
    }
    return consumer->StartWorker();
}

void Hose::StopConsumer(HoseNode* node, ConsumerEnd* consumer) {
    consumer->StopWorker();
    std::lock_guard lock(core_->mutex);
    if (node->consumer == consumer) {
        node->consumer = nullptr;
        consumer->DetachLocked();
    }
    core_->space.notify_all();
}

int Hose::Stop() {
    HoseNode* last = nullptr;
    ComPtr<ELOOB> consumer;
    {
        std::lock_guard lock(core_->mutex);
        if (core_->nodes.empty()) return kHoseOk;
        HoseNode& head = *core_->nodes.front();
        if (head.producer) head.producer->DetachLocked();
        head.producer = nullptr;
        core_->space.notify_all();
        last = core_->nodes.back().get();
        consumer = ComPtr<ELOOB>(last->consumer);
    }
    if (consumer) StopConsumer(last, static_cast<ConsumerEnd*>(consumer.Get()));
    return kHoseOk;
}

int Hose::Insert(ILOOB* stage_producer, ELOOB* stage_consumer) {
    auto* producer = dynamic_cast<ProducerEnd*>(stage_producer);
    auto* consumer = dynamic_cast<ConsumerEnd*>(stage_consumer);
    if (!producer || !consumer) return kHoseRefused;
    const int order = consumer->Order();
    {
        std::unique_ptr<HoseNode> made;
        try {
            made = std::make_unique<HoseNode>(core_->capacity > 0 ? core_->capacity : 1);
        } catch (const std::bad_alloc&) {
            return kHoseNoMemory;
        }
        std::lock_guard lock(core_->mutex);
        auto& nodes = core_->nodes;
        if (nodes.empty()) return kHoseRefused;
        // Before the first node whose consumer runs at this order or later; else before the last node,
        // so that the end consumer stays at the end.
        std::size_t at = nodes.size() - 1;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i]->consumer && nodes[i]->consumer->Order() <= order) {
                at = i;
                break;
            }
        }
        HoseNode& x = *nodes[at];
        HoseNode& fresh = *made;
        fresh.producer = x.producer;
        if (fresh.producer) fresh.producer->AttachLocked(core_, &fresh);
        fresh.consumer = consumer;
        consumer->AttachLocked(core_, &fresh);
        x.producer = producer;
        producer->AttachLocked(core_, &x);
        nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
        core_->space.notify_all();
    }
    return consumer->StartWorker();
}

int Hose::Remove(ILOOB* stage_producer, ELOOB* stage_consumer) {
    auto* producer = dynamic_cast<ProducerEnd*>(stage_producer);
    auto* consumer = dynamic_cast<ConsumerEnd*>(stage_consumer);
    if (!consumer) return kHoseRefused;
    {
        std::lock_guard lock(core_->mutex);
        if (core_->IndexOf(consumer->NodeLocked()) < 0) return kHoseRefused;
    }
    // The stage finishes what it holds (and passes it on) before its queue is handed over.
    consumer->StopWorker();

    std::lock_guard lock(core_->mutex);
    auto& nodes = core_->nodes;
    HoseNode* stage = consumer->NodeLocked();
    const int index = core_->IndexOf(stage);
    if (index < 0) return kHoseRefused;
    HoseNode* next = static_cast<std::size_t>(index) + 1 < nodes.size() ? nodes[index + 1].get() : nullptr;
    ProducerEnd* upstream = stage->producer;
    if (next) {
        stage->MoveAllTo(*next);
        next->producer = upstream;
        if (upstream) upstream->AttachLocked(core_, next);
    } else {
        stage->FreeAll();
        if (upstream) upstream->DetachLocked();
    }
    if (producer && producer != upstream) producer->DetachLocked();
    stage->consumer = nullptr;
    consumer->DetachLocked();
    nodes.erase(nodes.begin() + index);
    core_->space.notify_all();
    return kHoseOk;
}

}  // namespace keswin::hose
