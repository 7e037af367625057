#include "services/hose/hose_tap.h"

#include <algorithm>
#include <cstring>

#include "platform/com_creation.h"
#include "utility/hose_packets.h"

namespace keswin {

/// The consumer end's sink: takes each packet, shows it to the observer and puts it on.
class HoseTap::Sink final : public CHoseSink {
public:
    Sink(ELOOB* consumer, ILOOB* producer) : consumer_(consumer), producer_(producer) {}

    void SetObserver(Observer observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
    }
    void Forget() {
        std::lock_guard lock(mutex_);
        observer_ = nullptr;
    }

    void OnDataAvailable(bool stopping, std::stop_token stop) override {
        HosePacket* packet = nullptr;
        while (consumer_->GetBuffer(&packet) == kHoseOk && packet) {
            const auto length =
                static_cast<std::size_t>(std::clamp<std::int32_t>(packet->length, 0, HosePacket::kCapacity));
            {
                std::lock_guard lock(mutex_);
                if (observer_ && length > 0) observer_({packet->data, length});
            }
            if (producer_->PutBuffer(packet) != kHoseOk) FreeHosePacket(packet);
            packet = nullptr;
        }
    }

private:
    // The ends outlive the sink's use: the tap holds them until the stage is out of the hose.
    ELOOB* consumer_;
    ILOOB* producer_;
    std::mutex mutex_;
    Observer observer_;
};

HoseTap::~HoseTap() {
    Detach();
}

bool HoseTap::Attach(HOSEOB* hose, int order, Observer observer) {
    if (!hose || hose_) return false;
    ComPtr<IClassFactory> factory;
    if (!Succeeded(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid())) || !factory)
        return false;
    ComPtr<ILOOB> producer;
    ComPtr<ELOOB> consumer;
    if (!Succeeded(factory->CreateInstance(nullptr, ILOOB::kIid, producer.PutVoid())) ||
        !Succeeded(factory->CreateInstance(nullptr, ELOOB::kIid, consumer.PutVoid())) ||
        producer->Reset() != kHoseOk || consumer->Init(order) != kHoseOk)
        return false;
    auto sink = std::make_shared<Sink>(consumer.Get(), producer.Get());
    sink->SetObserver(std::move(observer));
    if (consumer->SetSharedSink(sink) != kHoseOk) return false;
    if (hose->Insert(producer.Get(), consumer.Get()) != kHoseOk) return false;
    hose_ = ComPtr<HOSEOB>(hose);
    producer_ = producer;
    consumer_ = consumer;
    sink_ = std::move(sink);
    return true;
}

void HoseTap::SetObserver(Observer observer) {
    if (sink_) sink_->SetObserver(std::move(observer));
}

bool HoseTap::Inject(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(inject_mutex_);
    if (!producer_) return false;
    while (!bytes.empty()) {
        HosePacket* packet = AllocHosePacket();
        if (!packet) return false;
        const std::size_t length = std::min(bytes.size(), HosePacket::kCapacity);
        std::memcpy(packet->data, bytes.data(), length);
        packet->length = static_cast<std::int32_t>(length);
        packet->end_of_record = length == bytes.size() ? 1 : 0;
        if (producer_->PutBuffer(packet) != kHoseOk) {
            FreeHosePacket(packet);
            return false;
        }
        bytes = bytes.subspan(length);
    }
    return true;
}

void HoseTap::Detach() {
    if (!hose_) return;
    // Removing the stage stops its worker after it has passed on what it holds.
    hose_->Remove(producer_.Get(), consumer_.Get());
    if (sink_) sink_->Forget();
    std::lock_guard lock(inject_mutex_);
    hose_ = nullptr;
    producer_ = nullptr;
    consumer_ = nullptr;
    sink_.reset();
}

}  // namespace keswin
