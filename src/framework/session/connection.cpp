#include "framework/session/connection.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/session/hose_packets.h"
#include "platform/com_creation.h"
#include "utility/convert_sequence.h"

namespace keswin::session {

namespace {

constexpr int kHoseCapacity = 128;
constexpr int kNoMethod = 13;

}  // namespace

// ---- the sink ----------------------------------------------------------------------------------

void CConnectionSink::OnDataAvailable(bool stopping, std::stop_token stop) {
    for (;;) {
        ELOOB* consumer = consumer_.load();
        CDataCallback* callback = callback_.load();
        if (stopping || !consumer || !callback) return;
        // The lock and the hold are tested before every packet: a wait that ends on a buffer's
        // last byte must hold back the buffers behind it.
        if (stop.stop_requested() || Holding() || callback->IsConnectionLocked()) return;
        int count = 0;
        if (consumer->GetCount(&count) != kHoseOk || count <= 0) return;
        HosePacket* packet = nullptr;
        // After the hose stopped, the count can stay up while no buffer comes: leave then.
        if (consumer->GetBuffer(&packet) != kHoseOk || !packet) return;
        if (Discarding() || packet->length <= 0) {
            FreePacket(packet);
            continue;
        }
        const int length = std::min<int>(packet->length, HosePacket::kCapacity);
        const int rest = callback->ProtectedCommReceive(packet->data, length, stop);
        if (rest > 0 && rest < length) {
            std::memmove(packet->data, packet->data + (length - rest), static_cast<std::size_t>(rest));
            packet->length = rest;
            if (consumer->PushBack(packet) != kHoseOk) FreePacket(packet);
            return;
        }
        FreePacket(packet);
    }
}

void CConnectionSink::Wake() {
    if (ELOOB* consumer = consumer_.load()) consumer->Wake();
}

void CConnectionSink::Detach() {
    consumer_.store(nullptr);
    callback_.store(nullptr);
}

// ---- the connection ------------------------------------------------------------------------------

CConnection::CConnection(IEventManager* events) : events_(events) {}

CConnection::~CConnection() {
    Close();
}

bool CConnection::Open(const Guid& method_clsid, CDataCallback* callback, std::uint16_t language,
                       TargetId notify_view, int terminal_family, CCommCallback* comm_callback) {
    Close();
    notify_view_ = notify_view;
    callback_ = callback;
    const auto fail = [this] {
        Close();
        return false;
    };

    method_ = CreateInstance<ICommMethod2>(method_clsid);
    if (!method_) return fail();

    ComPtr<IClassFactory> factory;
    if (Failed(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid())) || !factory)
        return fail();
    if (Failed(factory->CreateInstance(nullptr, HOSEOB::kIid, hose_a_.PutVoid())) || !hose_a_) return fail();
    if (Failed(factory->CreateInstance(nullptr, HOSEOB::kIid, hose_b_.PutVoid())) || !hose_b_) return fail();
    if (Failed(factory->CreateInstance(nullptr, ILOOB::kIid, producer_.PutVoid())) || !producer_)
        return fail();
    if (Failed(factory->CreateInstance(nullptr, ELOOB::kIid, consumer_.PutVoid())) || !consumer_)
        return fail();
    factory.Reset();

    send_string_event_ =
        std::make_unique<EventSubscription>(events_.Get(), "SendStringEvent", [this](EventBlock* block) {
            if (block) block->result = SendString(reinterpret_cast<const char*>(block->arg));
            return 1;
        });
    if (!send_string_event_->IsValid()) return fail();

    if (method_->Initialize(events_.Get(), language, notify_view, terminal_family, comm_callback) != 0)
        return fail();
    if (hose_a_->Init(kHoseCapacity) != kHoseOk || hose_b_->Init(kHoseCapacity) != kHoseOk ||
        producer_->Reset() != kHoseOk || consumer_->Init(0) != kHoseOk)
        return fail();

    sink_ = std::make_shared<CConnectionSink>(consumer_.Get(), callback_);
    if (consumer_->SetSharedSink(sink_) != kHoseOk) return fail();

    ILOOB* method_producer = nullptr;
    ELOOB* method_consumer = nullptr;
    if (method_->GetHoses(&method_producer, &method_consumer) != 0 || !method_producer || !method_consumer)
        return fail();
    if (hose_a_->Connect(method_producer, consumer_.Get()) != kHoseOk) return fail();
    hose_a_joined_ = true;
    if (hose_b_->Connect(producer_.Get(), method_consumer) != kHoseOk) return fail();
    hose_b_joined_ = true;
    return true;
}

void CConnection::Close() {
    // Stopping hose A asks the host-data thread to stop (its waits end at once) and joins it.
    if (hose_a_joined_) {
        hose_a_->Stop();
        hose_a_joined_ = false;
    }
    if (hose_b_joined_) {
        hose_b_->Stop();
        hose_b_joined_ = false;
    }
    if (sink_) sink_->Detach();
    if (consumer_) consumer_->SetSharedSink(nullptr);
    hose_b_.Reset();
    producer_.Reset();
    hose_a_.Reset();
    consumer_.Reset();
    method_.Reset();
    send_string_event_.reset();
    sink_.reset();
}

bool CConnection::SendData(const std::uint8_t* data, std::size_t length, bool end_of_record) {
    return SendDataWithHeader(data, length, nullptr, 0, end_of_record);
}

bool CConnection::SendDataWithHeader(const std::uint8_t* data, std::size_t length, const std::uint8_t* header,
                                     std::size_t header_length, bool end_of_record) {
    if (!producer_) return false;
    header_length = std::min<std::size_t>(header_length, HosePacket::kCapacity);
    HosePacket* packet = AllocPacket();
    if (!packet) return false;
    std::size_t used = 0;
    if (header && header_length > 0) {
        std::memcpy(packet->data, header, header_length);
        used = header_length;
    }
    std::size_t sent = 0;
    for (;;) {
        const std::size_t chunk = std::min(length - sent, HosePacket::kCapacity - used);
        if (chunk > 0) std::memcpy(packet->data + used, data + sent, chunk);
        sent += chunk;
        packet->length = static_cast<std::int32_t>(used + chunk);
        packet->end_of_record = (sent == length && end_of_record) ? 1 : 0;
        packet->use_pacing = 1;
        if (producer_->PutBuffer(packet) != kHoseOk) {
            // A refused packet stays ours: free it, and send nothing after it.
            FreePacket(packet);
            return false;
        }
        if (sent >= length) return true;
        packet = AllocPacket();
        if (!packet) return false;
        used = 0;
    }
}

int CConnection::SendString(const char* text) {
    if (!text) return 0;
    // "<CR>", "<1BH>" and the like become their bytes.
    const std::string converted = ConvertSequence(text);
    std::vector<std::uint8_t> bytes(converted.begin(), converted.end());
    SendData(bytes.data(), bytes.size(), true);
    struct {
        const std::uint8_t* data;
        std::size_t length;
    } record{bytes.data(), bytes.size()};
    FireNamedEvent(events_.Get(), "RecordOutgoingDataEvent", reinterpret_cast<std::intptr_t>(&record));
    return 0;
}

int CConnection::Connect() {
    if (!method_) return kNoMethod;
    // Host data of the new connection may come before the posted begin-connect.
    if (sink_) sink_->SetDiscard(false);
    return method_->Connect();
}

int CConnection::Disconnect() {
    return method_ ? method_->Disconnect() : kNoMethod;
}

bool CConnection::ShowProperties(TargetId view) {
    return method_ && method_->ShowProperties(view) == 1;
}

int CConnection::UpdateMenu(void* menu) {
    if (!method_) return 1;
    return method_->UpdateMenu(menu) == 0 ? 1 : 0;
}

const char* CConnection::GetDescriptionText() {
    return method_ ? method_->GetDescriptionText() : nullptr;
}

int CConnection::IsActive() {
    return method_ ? method_->IsActive() : 0;
}

int CConnection::IsConnected() {
    return method_ ? method_->IsConnected() : 0;
}

STATE_COMM CConnection::GetState() {
    return method_ ? method_->GetState() : kCommDisconnected;
}

int CConnection::GetAutoConnect() {
    return method_ ? method_->GetAutoConnect() : 0;
}

int CConnection::GetAutoReconnect() {
    return method_ ? method_->GetAutoReconnect() : 0;
}

void CConnection::OnBeginConnect() {
    if (sink_) sink_->SetDiscard(false);
}

void CConnection::OnBeginDisconnect() {
    if (sink_) sink_->SetDiscard(true);
}

void CConnection::SetHold(bool hold) {
    if (method_) method_->SetHold(hold);
    if (sink_) {
        sink_->SetHold(hold);
        sink_->Wake();
    }
}

void CConnection::Wake() {
    if (sink_) sink_->Wake();
}

}  // namespace keswin::session
