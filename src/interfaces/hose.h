#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

#include "platform/com.h"
#include "platform/sync.h"

namespace keswin {

/// One buffer of the data hose. Allocated with `AllocHosePacket` and freed with `FreeHosePacket`
/// by whoever takes it last; linked through `link` while queued, so queueing allocates nothing.
struct HosePacket {
    static constexpr std::size_t kCapacity = 1024;

    HosePacket* link = nullptr;
    std::uint8_t data[kCapacity] = {};
    std::int32_t length = 0;         ///< valid bytes, 0 to 1024
    std::int32_t end_of_record = 0;  ///< set on the last packet of a record
    std::int32_t use_pacing = 0;     ///< the method writes it through its pacing
};

/// The callback object of a consumer end, called on the end's own worker thread each time the end
/// is signalled. `stopping` is the end's stop flag; `stop` is asked to stop when the hose stops, so
/// that any wait inside the sink can end at once.
class CHoseSink {
public:
    virtual ~CHoseSink() = default;
    virtual void OnDataAvailable(bool stopping, std::stop_token stop) = 0;
};

inline constexpr Guid CLSID_Hose = MakeGuid("{DE3C3580-F4BC-11CD-8774-0000C0A7248B}");

struct ILOOB;
struct ELOOB;

/// Results of hose operations.
enum HoseResult : int { kHoseOk = 0, kHoseRefused = 1, kHoseNoMemory = 2 };

/// A chain of bounded queues between one producer end and one consumer end; stages may be
/// spliced in and out while data flows.
struct HOSEOB : IUnknown {
    static constexpr Guid kIid = MakeGuid("{DE3C3581-F4BC-11CD-8774-0000C0A7248B}");

    virtual int Init(int capacity) = 0;
    virtual int Connect(ILOOB* producer, ELOOB* consumer) = 0;
    virtual int Stop() = 0;
    virtual int Insert(ILOOB* stage_producer, ELOOB* stage_consumer) = 0;
    virtual int Remove(ILOOB* stage_producer, ELOOB* stage_consumer) = 0;

protected:
    ~HOSEOB() = default;
};

/// The consumer end: owns a worker thread that calls its sink while packets wait.
struct ELOOB : IUnknown {
    static constexpr Guid kIid = MakeGuid("{0A4E0070-F7C3-11CD-8774-0000C0A7248B}");

    virtual int Init(int order) = 0;
    virtual int GetBuffer(HosePacket** out) = 0;
    virtual int SetOrder(int order) = 0;
    virtual int GetOrder(int* out) = 0;
    virtual int SetSink(CHoseSink* sink) = 0;
    virtual int GetCount(int* out) = 0;
    virtual int GetImpl(void** out) = 0;
    /// A waitable that can be taken once per queued packet (so a thread without a sink can wait for
    /// several ends at once with `WaitAny`).
    virtual int GetItemsSemaphore(Waitable** out) = 0;
    virtual int PushBack(HosePacket* packet) = 0;
    virtual int Wake() = 0;
    /// Sets a sink that the end shares ownership of, so that a worker which `Stop` had to abandon
    /// inside the sink still calls a live object (replaces any sink set before).
    virtual int SetSharedSink(std::shared_ptr<CHoseSink> sink) = 0;

protected:
    ~ELOOB() = default;
};

/// The producer end: puts packets into the node it feeds, waiting while that node is full.
struct ILOOB : IUnknown {
    static constexpr Guid kIid = MakeGuid("{A9B89800-F7C5-11CD-8774-0000C0A7248B}");

    virtual int Reset() = 0;
    /// 0 when queued (the hose owns the packet); 1 when refused (the caller keeps and frees it),
    /// also when the hose stopped while the put waited.
    virtual int PutBuffer(HosePacket* packet) = 0;
    virtual int GetImpl(void** out) = 0;

protected:
    ~ILOOB() = default;
};

}  // namespace keswin
