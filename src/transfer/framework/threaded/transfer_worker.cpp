#include "transfer/framework/threaded/transfer_worker.h"

#include <algorithm>
#include <cstring>

#include "platform/com_creation.h"
#include "utility/hose_packets.h"

namespace keswin::transfer {

namespace {

// How long `Stop` lets the thread finish on its own before it frees puts that wait for room.
constexpr std::chrono::milliseconds kStopGrace{250};
// A round whose driver did not finish is run again after this, or as soon as the state changes.
constexpr std::chrono::milliseconds kRetryRound{100};

}  // namespace

TransferWorker::TransferWorker(Owner& owner) : owner_(owner) {}

TransferWorker::~TransferWorker() {
    Stop();
}

bool TransferWorker::Start(HOSEOB* to_host, HOSEOB* from_host) {
    if (thread_.joinable() || !to_host || !from_host) return false;
    ComPtr<IClassFactory> factory;
    bool ok = Succeeded(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid())) && factory;
    ok = ok && Succeeded(factory->CreateInstance(nullptr, ILOOB::kIid, from_host_producer_.PutVoid())) &&
         Succeeded(factory->CreateInstance(nullptr, ELOOB::kIid, from_host_consumer_.PutVoid())) &&
         Succeeded(factory->CreateInstance(nullptr, ILOOB::kIid, to_host_producer_.PutVoid())) &&
         Succeeded(factory->CreateInstance(nullptr, ELOOB::kIid, to_host_consumer_.PutVoid()));
    ok = ok && from_host_producer_->Reset() == kHoseOk && to_host_producer_->Reset() == kHoseOk &&
         from_host_consumer_->Init(kStageOrder) == kHoseOk && to_host_consumer_->Init(kStageOrder) == kHoseOk;
    if (ok) {
        to_host_hose_ = ComPtr<HOSEOB>(to_host);
        from_host_hose_ = ComPtr<HOSEOB>(from_host);
        joined_to_host_ = to_host->Insert(to_host_producer_.Get(), to_host_consumer_.Get()) == kHoseOk;
        joined_from_host_ = joined_to_host_ && from_host->Insert(from_host_producer_.Get(),
                                                                 from_host_consumer_.Get()) == kHoseOk;
        ok = joined_to_host_ && joined_from_host_;
    }
    ok = ok && from_host_consumer_->GetItemsSemaphore(&from_host_items_) == kHoseOk &&
         to_host_consumer_->GetItemsSemaphore(&to_host_items_) == kHoseOk;
    if (ok) {
        try {
            finished_.ResetEvent();
            thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
        } catch (const std::system_error&) {
            ok = false;
        }
    }
    if (!ok) {
        Stop();
        return false;
    }
    return true;
}

bool TransferWorker::Stop() {
    if (thread_.joinable()) {
        thread_.request_stop();
        if (!WaitOne(finished_, kStopGrace)) {
            // A put is waiting for room in a hose that is not drained (its reader may be waiting
            // for the thread that stops us): resetting the ends frees it, and what it held is
            // pushed back so that taking the ends out hands it on.
            if (to_host_producer_) to_host_producer_->Reset();
            if (from_host_producer_) from_host_producer_->Reset();
        }
        thread_.join();
    }
    bool ok = true;
    if (joined_to_host_) {
        ok = to_host_hose_->Remove(to_host_producer_.Get(), to_host_consumer_.Get()) == kHoseOk && ok;
        joined_to_host_ = false;
    }
    if (joined_from_host_) {
        ok = from_host_hose_->Remove(from_host_producer_.Get(), from_host_consumer_.Get()) == kHoseOk && ok;
        joined_from_host_ = false;
    }
    Release();
    return ok;
}

void TransferWorker::Release() {
    from_host_items_ = to_host_items_ = nullptr;
    from_host_producer_ = {};
    from_host_consumer_ = {};
    to_host_producer_ = {};
    to_host_consumer_ = {};
    to_host_hose_ = {};
    from_host_hose_ = {};
    rest_.clear();
    rest_pos_ = 0;
}

void TransferWorker::Run(std::stop_token stop) {
    Waitable* const objects[] = {from_host_items_, to_host_items_, &wake_};
    bool idle = true;
    while (!stop.stop_requested()) {
        if (const int mode = owner_.Mode(); mode != 0) {
            // What the session sent before the transfer was asked for (the command that starts
            // the host's side, say) goes ahead of the transfer's first packet; only what comes
            // after waits for the end.
            if (idle) PassToHost(true);
            idle = false;
            owner_.RunTransfer(mode, stop);
            // A round that did not end the state (a request that is not the worker's, a driver that
            // asks to be called again) waits for a change rather than spinning.
            if (owner_.Mode() == mode) {
                Waitable* const wake[] = {&wake_};
                WaitAny(wake, kRetryRound, stop);
            }
            continue;
        }
        idle = true;
        const int which = WaitAny(objects, std::nullopt, stop);
        if (which == kWaitCancelled) break;
        if (which == 0) PassFromHost();
        if (which == 1) PassToHost();
        // Session data that arrived while host data was passed goes on too, before the next wait.
        if (which == 0 && to_host_items_) PassToHost();
    }
    finished_.Set();
}

void TransferWorker::PassFromHost() {
    HosePacket* packet = nullptr;
    while (owner_.Mode() == 0 && from_host_consumer_->GetBuffer(&packet) == kHoseOk && packet) {
        std::uint8_t* begin = packet->data;
        std::uint8_t* end = packet->data + std::clamp<std::int32_t>(packet->length, 0, HosePacket::kCapacity);
        const int started = owner_.InspectIdleData(begin, end);
        if (begin == end && end != packet->data) {
            FreeHosePacket(packet);
        } else {
            if (begin != packet->data) {
                packet->length = static_cast<std::int32_t>(end - begin);
                std::memmove(packet->data, begin, static_cast<std::size_t>(packet->length));
            }
            if (from_host_producer_->PutBuffer(packet) != kHoseOk) {
                // Refused while stopping: it waits at the front, and leaves with the stage.
                if (from_host_consumer_->PushBack(packet) != kHoseOk) FreeHosePacket(packet);
                return;
            }
        }
        packet = nullptr;
        if (started == 1) break;  // the rest belongs to the receive the host started
    }
}

void TransferWorker::PassToHost(bool evenInTransfer) {
    HosePacket* packet = nullptr;
    while ((evenInTransfer || owner_.Mode() == 0) && to_host_consumer_->GetBuffer(&packet) == kHoseOk &&
           packet) {
        if (to_host_producer_->PutBuffer(packet) != kHoseOk) {
            if (to_host_consumer_->PushBack(packet) != kHoseOk) FreeHosePacket(packet);
            return;
        }
        packet = nullptr;
    }
}

std::size_t TransferWorker::TakeHostData(std::span<std::uint8_t> buffer) {
    std::size_t count = 0;
    if (rest_pos_ < rest_.size()) {
        count = std::min(buffer.size(), rest_.size() - rest_pos_);
        std::memcpy(buffer.data(), rest_.data() + rest_pos_, count);
        rest_pos_ += count;
        if (rest_pos_ == rest_.size()) {
            rest_.clear();
            rest_pos_ = 0;
        }
    }
    HosePacket* packet = nullptr;
    while (count < buffer.size() && from_host_consumer_->GetBuffer(&packet) == kHoseOk && packet) {
        const auto length =
            static_cast<std::size_t>(std::clamp<std::int32_t>(packet->length, 0, HosePacket::kCapacity));
        const std::size_t n = std::min(length, buffer.size() - count);
        std::memcpy(buffer.data() + count, packet->data, n);
        count += n;
        if (n < length) rest_.assign(packet->data + n, packet->data + length);
        FreeHosePacket(packet);
        packet = nullptr;
    }
    return count;
}

LinkResult TransferWorker::ReadFromHost(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                                        std::stop_token stop) {
    if (!from_host_consumer_ || !from_host_items_) return {LinkStatus::Closed, 0};
    if (buffer.empty()) return {LinkStatus::Ok, 0};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const std::size_t count = TakeHostData(buffer); count > 0) return {LinkStatus::Ok, count};
        if (stop.stop_requested()) return {LinkStatus::Cancelled, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {LinkStatus::TimedOut, 0};
        // One count per packet put; a count whose packet was already taken only loops once more.
        if (!WaitOne(*from_host_items_, left, stop))
            return {stop.stop_requested() ? LinkStatus::Cancelled : LinkStatus::TimedOut, 0};
    }
}

int TransferWorker::WriteToHost(std::span<const std::uint8_t> data) {
    if (!to_host_producer_) return -1;
    std::size_t put = 0;
    while (put < data.size()) {
        HosePacket* packet = AllocHosePacket();
        if (!packet) return put == 0 ? -1 : static_cast<int>(put);
        const std::size_t n = std::min(data.size() - put, HosePacket::kCapacity);
        std::memcpy(packet->data, data.data() + put, n);
        packet->length = static_cast<std::int32_t>(n);
        if (to_host_producer_->PutBuffer(packet) != kHoseOk) {
            FreeHosePacket(packet);
            break;
        }
        put += n;
    }
    return static_cast<int>(put);
}

void TransferWorker::DropHostData() {
    rest_.clear();
    rest_pos_ = 0;
    if (!from_host_consumer_) return;
    HosePacket* packet = nullptr;
    while (from_host_consumer_->GetBuffer(&packet) == kHoseOk && packet) {
        FreeHosePacket(packet);
        packet = nullptr;
    }
}

}  // namespace keswin::transfer
