#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "interfaces/hose.h"
#include "platform/com_creation.h"
#include "platform/sync.h"
#include "services/service_modules.h"
#include "utility/hose_packets.h"

namespace keswin::testing {

/// A consumer end's sink that hands every packet's bytes to a function, in order.
class BytesSink final : public CHoseSink {
public:
    using Take = std::function<void(std::string_view bytes, std::stop_token stop)>;
    explicit BytesSink(Take take) : take_(std::move(take)) {}
    void Attach(ELOOB* end) { end_ = end; }
    void OnDataAvailable(bool stopping, std::stop_token stop) override {
        if (stopping || !end_) return;
        HosePacket* p = nullptr;
        while (end_->GetBuffer(&p) == kHoseOk && p) {
            take_(
                std::string_view(reinterpret_cast<const char*>(p->data), static_cast<std::size_t>(p->length)),
                stop);
            FreeHosePacket(p);
            p = nullptr;
        }
    }

private:
    Take take_;
    ELOOB* end_ = nullptr;
};

/// Bytes collected by a sink, with a wait for a count.
class Collected {
public:
    void Add(std::string_view bytes) {
        std::lock_guard lock(mutex_);
        text_ += bytes;
        arrived_.Set();
    }
    std::string Text() {
        std::lock_guard lock(mutex_);
        return text_;
    }
    /// Waits until at least `size` bytes arrived.
    bool WaitFor(std::size_t size, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (Text().size() >= size) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            WaitOne(arrived_, left);
        }
    }

private:
    std::mutex mutex_;
    std::string text_;
    Event arrived_{Event::Reset::Auto};
};

/// The two data hoses of a session as its connection joins them, with the communication method's
/// ends on one side and the session's ends on the other:
///   to host:   session_out -> [stages] -> comm_in
///   from host: comm_out    -> [stages] -> session_in
/// By default both consumer ends collect what reaches them.
class HoseLoop {
public:
    explicit HoseLoop(int capacity = 128, BytesSink::Take to_session = {}, BytesSink::Take to_comm = {})
        : session_sink_(to_session ? to_session
                                   : [this](std::string_view b, std::stop_token) { session_got.Add(b); }),
          comm_sink_(to_comm ? to_comm : [this](std::string_view b, std::stop_token) { comm_got.Add(b); }) {
        EXPECT_EQ(RegisterBuiltModule("hose"), S_OK);
        ComPtr<IClassFactory> factory;
        EXPECT_EQ(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid()), S_OK);
        factory->CreateInstance(nullptr, HOSEOB::kIid, to_host.PutVoid());
        factory->CreateInstance(nullptr, HOSEOB::kIid, from_host.PutVoid());
        factory->CreateInstance(nullptr, ILOOB::kIid, session_out.PutVoid());
        factory->CreateInstance(nullptr, ELOOB::kIid, session_in.PutVoid());
        factory->CreateInstance(nullptr, ILOOB::kIid, comm_out.PutVoid());
        factory->CreateInstance(nullptr, ELOOB::kIid, comm_in.PutVoid());
        to_host->Init(capacity);
        from_host->Init(capacity);
        session_out->Reset();
        comm_out->Reset();
        session_in->Init(0);
        comm_in->Init(0);
        session_sink_.Attach(session_in.Get());
        comm_sink_.Attach(comm_in.Get());
        session_in->SetSink(&session_sink_);
        comm_in->SetSink(&comm_sink_);
        EXPECT_EQ(to_host->Connect(session_out.Get(), comm_in.Get()), kHoseOk);
        EXPECT_EQ(from_host->Connect(comm_out.Get(), session_in.Get()), kHoseOk);
    }
    ~HoseLoop() {
        to_host->Stop();
        from_host->Stop();
    }

    /// Puts bytes into a hose through a producer end, in packets of at most 1024 bytes.
    static bool Put(ILOOB* producer, std::string_view bytes) {
        while (!bytes.empty()) {
            HosePacket* p = AllocHosePacket();
            const std::size_t n = std::min(bytes.size(), HosePacket::kCapacity);
            std::memcpy(p->data, bytes.data(), n);
            p->length = static_cast<std::int32_t>(n);
            if (producer->PutBuffer(p) != kHoseOk) {
                FreeHosePacket(p);
                return false;
            }
            bytes.remove_prefix(n);
        }
        return true;
    }
    bool FromHost(std::string_view bytes) { return Put(comm_out.Get(), bytes); }
    bool FromSession(std::string_view bytes) { return Put(session_out.Get(), bytes); }

    ComPtr<HOSEOB> to_host, from_host;
    ComPtr<ILOOB> session_out, comm_out;
    ComPtr<ELOOB> session_in, comm_in;
    Collected session_got, comm_got;

private:
    BytesSink session_sink_;
    BytesSink comm_sink_;
};

}  // namespace keswin::testing
