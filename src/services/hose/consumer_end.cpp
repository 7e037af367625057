#include "services/hose/consumer_end.h"

#include <chrono>
#include <system_error>

#include "utility/module_frame.h"

namespace keswin::hose {

namespace {

// How long a stop waits for a worker before it abandons it.
constexpr std::chrono::milliseconds kStopWait{500};

}  // namespace

ConsumerEnd::ConsumerEnd() {
    ThisModule().Module().ObjectCreated();
}

ConsumerEnd::~ConsumerEnd() {
    if (auto core = Core()) {
        std::lock_guard lock(core->mutex);
        if (node_ && node_->consumer == this) node_->consumer = nullptr;
        node_ = nullptr;
        core->space.notify_all();
    }
    // The worker holds a reference to the end while it runs, so a joinable thread here has finished
    // its work, or is this very thread releasing that reference.
    if (thread_.joinable()) {
        if (thread_.get_id() == std::this_thread::get_id()) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }
}

void ConsumerEnd::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

std::shared_ptr<HoseCore> ConsumerEnd::Core() const {
    std::lock_guard lock(mutex_);
    return core_;
}

void ConsumerEnd::AttachLocked(const std::shared_ptr<HoseCore>& core, HoseNode* node) {
    {
        std::lock_guard lock(mutex_);
        core_ = core;
    }
    node_ = node;
}

int ConsumerEnd::Init(int order) {
    StopWorker();
    order_.store(order, std::memory_order_release);
    if (auto core = Core()) {
        std::lock_guard lock(core->mutex);
        if (node_ && node_->consumer == this) node_->consumer = nullptr;
        node_ = nullptr;
        core->space.notify_all();
    }
    std::lock_guard lock(mutex_);
    sink_ = nullptr;
    shared_sink_.reset();
    return kHoseOk;
}

int ConsumerEnd::GetBuffer(HosePacket** out) {
    const auto core = Core();
    if (!core || !out) return kHoseRefused;
    std::lock_guard lock(core->mutex);
    HoseNode* node = node_;
    if (!node) return kHoseRefused;
    if (!node->producer || node->count == 0) {
        *out = nullptr;
        return kHoseRefused;
    }
    *out = node->TakeFirst();
    core->space.notify_all();
    return kHoseOk;
}

int ConsumerEnd::SetOrder(int order) {
    order_.store(order, std::memory_order_release);
    return kHoseOk;
}

int ConsumerEnd::GetOrder(int* out) {
    if (out) *out = Order();
    return kHoseOk;
}

int ConsumerEnd::SetSink(CHoseSink* sink) {
    std::lock_guard lock(mutex_);
    sink_ = sink;
    shared_sink_.reset();
    return kHoseOk;
}

int ConsumerEnd::SetSharedSink(std::shared_ptr<CHoseSink> sink) {
    std::lock_guard lock(mutex_);
    sink_ = sink.get();
    shared_sink_ = std::move(sink);
    return kHoseOk;
}

int ConsumerEnd::GetCount(int* out) {
    const auto core = Core();
    if (!core) return kHoseRefused;
    std::lock_guard lock(core->mutex);
    if (!node_) return kHoseRefused;
    if (out) *out = node_->count;
    return kHoseOk;
}

int ConsumerEnd::GetImpl(void** out) {
    if (out) *out = this;
    return kHoseOk;
}

int ConsumerEnd::GetItemsSemaphore(Waitable** out) {
    const auto core = Core();
    if (!core) return kHoseRefused;
    std::lock_guard lock(core->mutex);
    if (!node_) return kHoseRefused;
    if (out) *out = node_->items.get();
    return kHoseOk;
}

int ConsumerEnd::PushBack(HosePacket* packet) {
    const auto core = Core();
    if (!core || !packet) return kHoseRefused;
    std::lock_guard lock(core->mutex);
    if (!node_) return kHoseRefused;
    node_->PushFront(packet);
    return kHoseOk;
}

int ConsumerEnd::Wake() {
    const auto core = Core();
    if (!core) return kHoseRefused;
    bool has_sink = false;
    {
        std::lock_guard lock(mutex_);
        has_sink = sink_ != nullptr;
    }
    std::lock_guard lock(core->mutex);
    if (!node_) return kHoseRefused;
    if (has_sink) node_->items->Release(1);
    return kHoseOk;
}

int ConsumerEnd::StartWorker() {
    StopWorker();
    {
        std::lock_guard lock(mutex_);
        if (!sink_) return kHoseOk;
    }
    auto finished = std::make_shared<Event>(Event::Reset::Manual);
    try {
        std::jthread worker(
            [this, keep = ComPtr<ELOOB>(this), finished](std::stop_token stop) { Run(stop, finished); });
        std::lock_guard lock(mutex_);
        thread_ = std::move(worker);
        finished_ = std::move(finished);
    } catch (const std::system_error&) {
        return kHoseRefused;
    }
    return kHoseOk;
}

void ConsumerEnd::StopWorker() {
    std::jthread worker;
    std::shared_ptr<Event> finished;
    {
        std::lock_guard lock(mutex_);
        worker = std::move(thread_);
        finished = std::move(finished_);
    }
    if (!worker.joinable()) return;
    worker.request_stop();
    if (worker.get_id() == std::this_thread::get_id()) {
        // A sink stopping its own hose: the loop ends when the sink returns.
        worker.detach();
        return;
    }
    if (WaitOne(*finished, kStopWait)) {
        worker.join();
    } else {
        // The sink overstays; the worker keeps what it uses alive and ends by itself.
        worker.detach();
    }
}

void ConsumerEnd::Run(std::stop_token stop, const std::shared_ptr<Event>& finished) {
    const auto core = Core();
    while (core && !stop.stop_requested()) {
        std::shared_ptr<Semaphore> items;
        {
            std::lock_guard lock(core->mutex);
            if (!node_) break;
            items = node_->items;
        }
        Waitable* waitables[] = {items.get()};
        if (WaitAny(waitables, std::nullopt, stop) != 0) continue;
        CHoseSink* sink = nullptr;
        std::shared_ptr<CHoseSink> keep_sink;
        {
            std::lock_guard lock(mutex_);
            sink = sink_;
            keep_sink = shared_sink_;
        }
        if (sink) sink->OnDataAvailable(stop.stop_requested(), stop);
    }
    finished->Set();
}

}  // namespace keswin::hose
