// Fake services for session tests: small working stand-ins for the event manager, the data hose,
// the session file reader, the inventory and a communication method, served as one module.

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <thread>

#include "fake_control.h"
#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "interfaces/inventory.h"
#include "platform/com_creation.h"
#include "platform/export.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "utility/hose_packets.h"

namespace keswin {
/// A node of the fake inventory's trees.
struct InventoryNode {
    // Find compares this without regard to case; the caller's spelling does not matter.
    std::string name;
    // Each child is allocated on its own, so its address stays put when this vector grows. The
    // handles given to callers and the references Add returns depend on that.
    std::vector<std::unique_ptr<InventoryNode>> children;
    // Refresh fills this for the items under "CommMethod" and "Personality"; folder nodes keep the
    // default.
    ITEMInfo info;
    // Set only on the language nodes of the resource tree.
    std::string title;
};

}  // namespace keswin

namespace keswin::testing {

// The static is built on the first call, and the fakes in this module share that one instance. A
// test sees the same object by calling KeswinFakeControl.
FakeControl& Control() {
    static FakeControl control;
    return control;
}

namespace {

// ---- event manager ----------------------------------------------------------------------------------

class FakeEventManager final : public ComObject<IEventManager> {
public:
    // Asking for an unknown name registers it, so a handle can be fetched before a handler exists
    // for it. An empty name returns early and leaves *out untouched.
    int GetEvent(EventHandle* out, const std::string& name) override {
        if (name.empty()) return kEventEmptyName;
        std::lock_guard lock(mutex_);
        *out = Find(name);
        return kEventOk;
    }
    // The default handler is not stored, so Fire will not call it; the result is the same as that
    // of GetEvent.
    int GetEventWithDefault(EventHandle* out, const std::string& name, CEventHandler* handler) override {
        return GetEvent(out, name);
    }
    // Handlers are kept sorted from high to low priority, and the stable sort leaves equal
    // priorities in order of registration. Adding priorities 1, 5a and 5b in that order gives 5a,
    // 5b, 1. A handler added twice is stored twice and runs twice per Fire.
    int AddHandler(EventHandle* out, const std::string& name, int priority, CEventHandler* handler) override {
        if (!handler) return kEventInvalidHandler;
        std::lock_guard lock(mutex_);
        *out = Find(name);
        events_[*out].push_back({priority, handler});
        std::stable_sort(events_[*out].begin(), events_[*out].end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        return kEventOk;
    }
    int ClearDefaultHandler(EventHandle, CEventHandler*) override { return kEventOk; }
    // Drops each entry of the event that holds this handler, whatever its priority. A handler that
    // was not registered still yields kEventOk.
    int RemoveHandler(EventHandle event, CEventHandler* handler) override {
        std::lock_guard lock(mutex_);
        auto& list = events_[event];
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.second == handler; }),
            list.end());
        return kEventOk;
    }
    // Copies the handler list under the lock and dispatches after releasing it. A handler may
    // therefore add or remove handlers without blocking on the non-recursive mutex; such changes
    // take effect from the next Fire. A handler removed during the round is still called in it, so
    // it must stay alive until Fire returns.
    int Fire(EventHandle event, std::uint32_t mask, void* param) override {
        std::vector<CEventHandler*> handlers;
        {
            std::lock_guard lock(mutex_);
            for (const auto& e : events_[event]) handlers.push_back(e.second);
        }
        EVENT_RECORD record{param, event, 0, 0, 0};
        // One record goes through the whole round. Each result is OR-ed into its flags, so later
        // handlers see what earlier ones returned, for instance 1 and then 4 leave 5.
        for (CEventHandler* h : handlers) record.flags |= static_cast<std::uint32_t>(h->Dispatch(&record));
        return kEventOk;
    }
    int SetGlobalHandler(CEventHandler*) override { return kEventOk; }
    int ClearGlobalHandler(CEventHandler*) override { return kEventOk; }
    int HasGlobalHandler() override { return 0; }
    std::uint32_t GetGlobalMask() override { return 0; }

private:
    // The caller must hold mutex_. Names are folded to upper case, so "Open" and "OPEN" give the
    // same handle. Handles count up from 1, and as names are not erased, size + 1 cannot repeat a
    // handle and 0 is not handed out.
    EventHandle Find(const std::string& name) {
        const std::string key = text::ToUpper(name);
        auto it = names_.find(key);
        if (it == names_.end()) it = names_.emplace(key, names_.size() + 1).first;
        return it->second;
    }
    // Guards both maps; it is not held while handlers run.
    std::mutex mutex_;
    std::map<std::string, EventHandle> names_;
    std::map<EventHandle, std::vector<std::pair<int, CEventHandler*>>> events_;
};

// ---- hose -------------------------------------------------------------------------------------------------

class FakeConsumer final : public ComObject<ELOOB> {
public:
    // The thread is joined first, so no sink call is running when the packets still queued are
    // walked without the lock and freed.
    ~FakeConsumer() override {
        StopThread();
        for (HosePacket* p : queue_) {
            FreeHosePacket(p);
            --Control().packets_alive;
        }
    }
    int Init(int) override { return kHoseOk; }
    // Hands the oldest packet to the caller, who then owns it. An empty queue is not an error: it
    // returns kHoseOk with a null packet, so callers have to check both. After a stop the call is
    // refused even if packets remain; those are left for TakeAll or the destructor.
    int GetBuffer(HosePacket** out) override {
        std::lock_guard lock(mutex_);
        *out = nullptr;
        if (queue_.empty() || stopped_) return stopped_ ? kHoseRefused : kHoseOk;
        *out = queue_.front();
        queue_.pop_front();
        // A slot is free now, which may release a Put waiting at the limit.
        space_.notify_all();
        return kHoseOk;
    }
    int SetOrder(int) override { return kHoseOk; }
    int GetOrder(int* out) override {
        *out = 0;
        return kHoseOk;
    }
    // A plain sink is not owned: it has to outlive its use by the hose thread. Setting it drops a
    // shared sink set earlier.
    int SetSink(CHoseSink* sink) override {
        std::lock_guard lock(mutex_);
        sink_ = sink;
        shared_sink_.reset();
        return kHoseOk;
    }
    // Sets the owning pointer and the raw one together, so Run reads a matching pair. Run copies
    // the owning pointer before it calls the sink, which keeps a sink alive through that call even
    // if it is replaced meanwhile. Null removes the sink.
    int SetSharedSink(std::shared_ptr<CHoseSink> sink) override {
        std::lock_guard lock(mutex_);
        shared_sink_ = std::move(sink);
        sink_ = shared_sink_.get();
        return kHoseOk;
    }
    int GetCount(int* out) override {
        std::lock_guard lock(mutex_);
        *out = static_cast<int>(queue_.size());
        return kHoseOk;
    }
    // Gives the concrete object as void*, which FakeHose::Connect casts straight back to
    // FakeConsumer.
    int GetImpl(void** out) override {
        *out = this;
        return kHoseOk;
    }
    int GetItemsSemaphore(Waitable** out) override { return kHoseRefused; }
    // Returns a packet to the front, so the next GetBuffer yields it again before newer data.
    // puts_ is left alone: counting this as new would make Run call the sink again at once for
    // data it has just declined. On refusal the packet still belongs to the caller.
    int PushBack(HosePacket* packet) override {
        std::lock_guard lock(mutex_);
        if (stopped_) return kHoseRefused;
        queue_.push_front(packet);
        return kHoseOk;
    }
    int Wake() override {
        std::lock_guard lock(mutex_);
        // The flag keeps a wake that arrives while the thread is busy in the sink; several such
        // wakes merge into one more call.
        woken_ = true;
        signal_.notify_all();
        return kHoseOk;
    }

    /// Queues a packet, waiting while 128 are queued; refused once stopped.
    int Put(HosePacket* packet) {
        std::unique_lock lock(mutex_);
        space_.wait(lock, [&] { return stopped_ || queue_.size() < 128; });
        // The wait can end because of a stop as well as because of space. A refused packet stays
        // with the caller, who must free it.
        if (stopped_) return kHoseRefused;
        queue_.push_back(packet);
        ++puts_;
        signal_.notify_all();
        return kHoseOk;
    }
    // Does nothing if the thread already runs or the consumer was stopped; stopped_ is not cleared
    // again, so a stopped consumer cannot be restarted. Packets put before the start are not
    // missed, because puts_ then already differs from puts_seen_.
    void Start() {
        std::lock_guard lock(mutex_);
        if (thread_.joinable() || stopped_) return;
        ++Control().hose_threads;
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    // Sets stopped_ and wakes both conditions, so that a Put blocked on a full queue returns
    // refused, and then joins. A second call finds no joinable thread and leaves the counter
    // alone. It must not be called from the sink, since a thread cannot join itself.
    void StopThread() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
            signal_.notify_all();
            space_.notify_all();
        }
        // The lock is released by now: request_stop runs the callback in Run on this thread, and
        // that callback takes mutex_, as does Run on its way out. Holding it here would deadlock.
        if (thread_.joinable()) {
            thread_.request_stop();
            thread_.join();
            --Control().hose_threads;
        }
    }
    /// Takes every queued packet (the method's own end reads what the session sent this way).
    std::vector<HosePacket*> TakeAll() {
        // Unlike GetBuffer this also works after a stop. The packets belong to the caller
        // afterwards.
        std::lock_guard lock(mutex_);
        std::vector<HosePacket*> out(queue_.begin(), queue_.end());
        queue_.clear();
        space_.notify_all();
        return out;
    }

private:
    void Run(std::stop_token stop) {
        // A stop request does not by itself wake a plain condition variable, so this callback
        // notifies. Taking the lock keeps the notification from falling between the check of the
        // condition and the start of the wait, where it would be lost.
        std::stop_callback wake(stop, [this] {
            std::lock_guard lock(mutex_);
            signal_.notify_all();
        });
        for (;;) {
            CHoseSink* sink = nullptr;
            std::shared_ptr<CHoseSink> keep;
            {
                // Something new: a packet put since the sink last ran, or a wake (pushed-back data is not
                // new).
                std::unique_lock lock(mutex_);
                signal_.wait(lock, [&] { return stop.stop_requested() || woken_ || puts_ != puts_seen_; });
                // A stop wins over waiting data: the sink gets no last call.
                if (stop.stop_requested()) return;
                // Cleared before the sink runs, so a wake during the call leads to another round.
                woken_ = false;
                puts_seen_ = puts_;  // a put while the sink runs wakes it again
                sink = sink_;
                keep = shared_sink_;
            }
            // Called without the lock, because the sink reads through GetBuffer, which takes it.
            // One call can stand for several packets, so a sink should read until the queue is
            // empty.
            if (sink) sink->OnDataAvailable(false, stop);
        }
    }
    std::mutex mutex_;
    std::condition_variable signal_, space_;
    std::deque<HosePacket*> queue_;
    CHoseSink* sink_ = nullptr;
    std::shared_ptr<CHoseSink> shared_sink_;
    // Goes from false to true once and stays there.
    bool stopped_ = false;
    bool woken_ = false;
    // Total packets put, and the total when the sink was last started. With 5 and 3 the sink runs
    // once for the two new packets; with 5 and 5 the thread sleeps, even if the queue still holds
    // data.
    std::uint64_t puts_ = 0, puts_seen_ = 0;
    std::jthread thread_;
};

// The sending end of a hose. It holds no packets itself but passes them to the linked consumer,
// and refuses them before Link and after Unlink.
class FakeProducer final : public ComObject<ILOOB> {
public:
    int Reset() override { return kHoseOk; }
    // Copies the target and the hook under the lock but calls them without it. Put may block on a
    // full queue, and if mutex_ were held then, Unlink would wait too and FakeHose::Stop could not
    // get as far as waking that Put. On any result but kHoseOk the packet remains the caller's.
    int PutBuffer(HosePacket* packet) override {
        FakeConsumer* target = nullptr;
        std::function<void()> after;
        {
            std::lock_guard lock(mutex_);
            target = target_.Get();
            after = after_put;
        }
        if (!target) return kHoseRefused;
        const int result = target->Put(packet);
        if (result == kHoseOk && after) after();
        return result;
    }
    int GetImpl(void** out) override {
        *out = this;
        return kHoseOk;
    }
    void Link(FakeConsumer* consumer) {
        std::lock_guard lock(mutex_);
        target_ = ComPtr<FakeConsumer>(consumer);
    }
    void Unlink() {
        std::lock_guard lock(mutex_);
        target_.Reset();
    }
    // Runs on the sending thread after each accepted packet; an empty function is skipped.
    std::function<void()> after_put;

private:
    std::mutex mutex_;
    ComPtr<FakeConsumer> target_;
};

// Joins one producer to one consumer. Data goes from PutBuffer directly into the consumer's queue,
// and the consumer's own thread tells the sink.
class FakeHose final : public ComObject<HOSEOB> {
public:
    int Init(int) override { return kHoseOk; }
    // Both ends must be this module's fakes, since the pointers from GetImpl are cast without a
    // check. With either end null the call is refused and an existing connection stays as it was.
    int Connect(ILOOB* producer, ELOOB* consumer) override {
        void* p = nullptr;
        void* c = nullptr;
        if (!producer || !consumer) return kHoseRefused;
        producer->GetImpl(&p);
        consumer->GetImpl(&c);
        producer_ = ComPtr<FakeProducer>(static_cast<FakeProducer*>(p));
        consumer_ = ComPtr<FakeConsumer>(static_cast<FakeConsumer*>(c));
        producer_->Link(consumer_.Get());
        consumer_->Start();
        return kHoseOk;
    }
    // Unlinks first, so that new packets are turned away at the producer, then stops the consumer,
    // which frees a sender already waiting in Put. Calling it again, or before Connect, changes
    // nothing and still returns kHoseOk.
    int Stop() override {
        if (producer_) producer_->Unlink();
        if (consumer_) consumer_->StopThread();
        return kHoseOk;
    }
    int Insert(ILOOB*, ELOOB*) override { return kHoseRefused; }
    int Remove(ILOOB*, ELOOB*) override { return kHoseRefused; }

private:
    ComPtr<FakeProducer> producer_;
    ComPtr<FakeConsumer> consumer_;
};

// One class id serves the hose and both of its ends; the requested interface decides which object
// is made.
class HoseFactory final : public ComObject<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) override {
        if (iid == HOSEOB::kIid) return Give(MakeComObject<FakeHose>(), iid, out);
        if (iid == ILOOB::kIid) return Give(MakeComObject<FakeProducer>(), iid, out);
        if (iid == ELOOB::kIid) return Give(MakeComObject<FakeConsumer>(), iid, out);
        return E_NOINTERFACE;
    }
    HRESULT LockServer(bool) override { return S_OK; }

private:
    template <class T>
    HRESULT Give(ComPtr<T> object, const Guid& iid, void** out) {
        // The by-value pointer keeps the new object alive until QueryInterface has taken the
        // caller's reference; if the interface is not supported, the object goes away on return.
        return object->QueryInterface(iid, out);
    }
};

// ---- communication method ------------------------------------------------------------------------------

class FakeMethod final : public ComObject<ICommMethod2> {
public:
    // Creates the method's two hose ends and installs the drain sink. If no hose class can be had,
    // both ends stay null and GetHoses reports that with 1.
    FakeMethod() : drain_(std::make_shared<DrainSink>(this)) {
        ++Control().methods_alive;
        // The method's own ends come from whichever hose is registered, as a real method's do.
        ComPtr<IClassFactory> factory;
        if (Succeeded(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid())) && factory) {
            factory->CreateInstance(nullptr, ILOOB::kIid, producer_.PutVoid());
            factory->CreateInstance(nullptr, ELOOB::kIid, consumer_.PutVoid());
        }
        if (producer_) producer_->Reset();
        if (consumer_) {
            consumer_->Init(0);
            consumer_->SetSharedSink(drain_);
        }
    }
    // The sink is cut off from this object first, because the consumer end may be referenced
    // elsewhere and outlive the method; a sink call that starts later finds null and does nothing.
    // Then the hooks are cleared, of which host_closes captures this object.
    ~FakeMethod() override {
        drain_->method = nullptr;
        if (consumer_) consumer_->SetSharedSink(nullptr);
        {
            std::lock_guard lock(Control().mutex);
            Control().push_host_data = nullptr;
            Control().host_closes = nullptr;
        }
        --Control().methods_alive;
    }
    // Stores the window that Post sends to and publishes the hooks through which a test plays the
    // host. A method initialised later replaces the hooks of an earlier one.
    int Initialize(IEventManager* events, std::uint16_t, TargetId view, int, CCommCallback*) override {
        view_ = view;
        std::lock_guard lock(Control().mutex);
        // A test may still hold a copy of the pusher after this method is gone: it keeps the
        // producer end alive, and a stopped producer end refuses the data.
        Control().push_host_data = [producer = producer_](const std::vector<std::uint8_t>& bytes) {
            return PushHostData(producer.Get(), bytes);
        };
        // Holds a bare pointer to this method, unlike the pusher above, so a copy may be called
        // only while the method lives.
        Control().host_closes = [this] { Lost(kCommErrorPeerClosed); };
        return 0;
    }
    // Both pointers are written in either case; 0 means that both ends exist.
    int GetHoses(ILOOB** producer, ELOOB** consumer) override {
        *producer = producer_.Get();
        *consumer = consumer_.Get();
        return producer_ && consumer_ ? 0 : 1;
    }
    int ShowProperties(TargetId) override { return Control().show_properties_answer.load(); }
    int UpdateMenu(void*) override { return 0; }
    int GetAutoConnect() override { return Control().auto_connect.load(); }
    // True in any state but disconnected, so also while disconnecting, when IsConnected already
    // says no.
    int IsActive() override { return Control().state.load() != kCommDisconnected; }
    int IsConnected() override { return Control().state.load() == kCommConnected; }
    STATE_COMM GetState() override { return static_cast<STATE_COMM>(Control().state.load()); }
    // Points into the control's host_name and is valid only until that string changes.
    const char* GetDescriptionText() override { return Control().host_name.c_str(); }
    void GetDescription(std::string* out) override { *out = Control().host_name; }
    // Returns 0 even when the connection is refused; the outcome is told by messages alone. A
    // refusal gives begin, error, disconnected, and a success gives begin, connected. The state is
    // stored before the message that reports it, so a receiver that asks GetState finds it up to
    // date.
    int Connect() override {
        ++Control().connects;
        Post(WM_NOTIFY_BEGINCONNECT, 0, 0);
        if (Control().refuse_connect) {
            Control().state = kCommDisconnected;
            Post(WM_NOTIFY_COMMERROR, kCommConnecting, kCommErrorRefused);
            Post(WM_NOTIFY_DISCONNECTED, 0, kCommErrorRefused);
            return 0;
        }
        Control().state = kCommConnected;
        Post(WM_NOTIFY_CONNECTED, 0, 0);
        return 0;
    }
    int Disconnect() override {
        // Counts calls, including those made when already disconnected, for which Lost posts
        // nothing.
        ++Control().disconnects;
        Lost(kCommErrorNone);
        return 0;
    }
    void SetHold(bool) override {}
    int GetAutoReconnect() override { return Control().auto_reconnect.load(); }
    int SessionRequest(std::intptr_t, std::intptr_t) override { return 0; }

    /// What the session sent, read from the method's own end.
    void Drain() {
        for (;;) {
            HosePacket* p = nullptr;
            // Stops on a refusal as well as on an empty queue, which comes back as kHoseOk with
            // null.
            if (consumer_->GetBuffer(&p) != kHoseOk || !p) return;
            std::lock_guard lock(Control().mutex);
            // One entry per packet. The two lists grow under the same lock, so the same index in
            // both refers to the same packet.
            Control().sent.emplace_back(p->data, p->data + p->length);
            Control().sent_end_of_record.push_back(p->end_of_record);
            FreeHosePacket(p);
        }
    }

private:
    void Post(const char* name, std::uintptr_t wparam, std::intptr_t lparam) {
        PostMessage(view_, Message{RegisterMessage(name), wparam, lparam, nullptr});
    }
    // Reports the end of a connection once: if the host closes and the session then calls
    // Disconnect, the second call returns here at the first line. Otherwise the state passes
    // through disconnecting to disconnected, each stored before its message is posted.
    void Lost(int reason) {
        if (Control().state == kCommDisconnected) return;
        Control().state = kCommDisconnecting;
        Post(WM_NOTIFY_BEGINDISCONNECT, 0, reason);
        Control().state = kCommDisconnected;
        Post(WM_NOTIFY_DISCONNECTED, 0, reason);
    }
    // Static, so that it needs only the captured producer and not a living method. Splits the
    // bytes into packets of at most kCapacity: twice the capacity plus 1 gives two full packets
    // and one of a single byte.
    static bool PushHostData(ILOOB* producer, const std::vector<std::uint8_t>& bytes) {
        if (!producer) return false;
        std::size_t at = 0;
        // The test at the end lets empty input through once, as one packet of length 0. An exact
        // multiple of the capacity adds no empty packet.
        do {
            HosePacket* packet = AllocHosePacket();
            const std::size_t n = std::min(bytes.size() - at, HosePacket::kCapacity);
            std::memcpy(packet->data, bytes.data() + at, n);
            packet->length = static_cast<std::int32_t>(n);
            at += n;
            // A refused packet is still ours to free. Packets accepted before it stay sent, so
            // false can mean a partial delivery.
            if (producer->PutBuffer(packet) != kHoseOk) {
                FreeHosePacket(packet);
                return false;
            }
        } while (at < bytes.size());
        return true;
    }
    // A separate object, so that the consumer can share ownership of the sink without keeping the
    // method alive.
    struct DrainSink final : CHoseSink {
        explicit DrainSink(FakeMethod* method) : method(method) {}
        void OnDataAvailable(bool stopping, std::stop_token) override {
            if (FakeMethod* m = method.load(); m && !stopping) m->Drain();
        }
        // Atomic because the destructor clears it on one thread while the hose thread reads it on
        // another.
        std::atomic<FakeMethod*> method;
    };
    TargetId view_ = 0;
    std::shared_ptr<DrainSink> drain_;
    ComPtr<ILOOB> producer_;
    ComPtr<ELOOB> consumer_;
};

// ---- session file reader --------------------------------------------------------------------------------

class FakeConfig final : public ComObject<IConfigReadWrite> {
public:
    // Releasing the object in write mode saves the file. The result is lost here, so a caller who
    // needs to know of a failure calls Flush first.
    ~FakeConfig() override { Flush(); }
    // Loads the file in write mode too, so keys that are not written again survive the save.
    // Opening again replaces the values in memory without saving them and clears an earlier
    // failure. Success is 0 here, while the value calls and Flush use 1.
    int Open(const char* file, bool write, const char*, const char* section) override {
        ++Control().configs_opened;
        file_ = file ? file : "";
        write_ = write;
        ini_ = IniFile::Load(file_);
        section_ = section ? section : "";
        failed_ = false;
        return 0;
    }
    void PushStringSource(const char*) override {}
    void PopStringSource() override {}
    int SelectSectionById(unsigned) override { return 0; }
    int SelectSection(const char* section) override {
        section_ = section ? section : "";
        return 1;
    }
    int IsWriteMode() override { return write_ ? 1 : 0; }
    int IntById(unsigned, int*) override { return 0; }
    // One call serves both directions, depending on the mode given to Open. When reading, a
    // missing key leaves *value alone, so the caller sets the default beforehand: with 80 preset
    // and no such key, 80 remains. The result is 1 in either case and does not tell whether the
    // key was there.
    int Int(const char* key, int* value) override {
        if (write_) {
            ini_.Set(section_, key, std::to_string(*value));
        } else if (auto v = ini_.Get(section_, key)) {
            *value = text::ParseLeadingInt(*v);
        }
        return 1;
    }
    int StringBufById(unsigned, char*, std::size_t) override { return 0; }
    int StringBuf(const char*, char*, std::size_t) override { return 0; }
    int StringById(unsigned, std::string*) override { return 0; }
    // Works as Int does, including the untouched default for a missing key.
    int String(const char* key, std::string* value) override {
        if (write_) {
            ini_.Set(section_, key, *value);
        } else if (auto v = ini_.Get(section_, key)) {
            *value = *v;
        }
        return 1;
    }
    int BoolById(unsigned, int*) override { return 0; }
    // Stored as a plain number and not reduced to 0 or 1, so a 2 is read back as 2.
    int Bool(const char* key, int* value) override { return Int(key, value); }
    // Changes only where Flush will save; the values already in memory stay and nothing is loaded
    // from the new file.
    int SetFile(const char* file) override {
        file_ = file;
        return 1;
    }
    // Reading mode has nothing to save and reports success. A failure sticks until the next Open:
    // once failed_ is set, later calls return 0 without trying to save, even if fail_writes has
    // been switched off.
    int Flush() override {
        if (!write_) return 1;
        if (Control().fail_writes) failed_ = true;
        if (!failed_ && ini_.Save(file_)) failed_ = true;
        return failed_ ? 0 : 1;
    }
    void SelectFile(const char* file) override { file_ = file; }
    void GetFileName(std::string* out) override { *out = file_; }
    // The Raw calls name their section themselves and ignore both the selected section and the
    // mode. What they write stays in memory until Flush, which saves only in write mode.
    int RawGetInt(const char* section, const char* key, int default_value) override {
        auto v = ini_.Get(section, key);
        return v ? text::ParseLeadingInt(*v) : default_value;
    }
    void RawGetString(const char* section, const char* key, const char* default_value,
                      std::string* out) override {
        auto v = ini_.Get(section, key);
        *out = v ? *v : std::string(default_value ? default_value : "");
    }
    int RawWriteInt(const char* section, const char* key, int value) override {
        ini_.Set(section, key, std::to_string(value));
        return 1;
    }
    int RawWriteString(const char* section, const char* key, const char* text) override {
        // A null key deletes the whole section, whatever text holds; a null text deletes just the
        // key. An empty text is not null and is stored as an empty value.
        if (!key) {
            ini_.DeleteSection(section);
        } else if (!text) {
            ini_.DeleteKey(section, key);
        } else {
            ini_.Set(section, key, text);
        }
        return 1;
    }
    void SearchFile(const char*, const char*) override {}
    int FirstKeyValue(std::string*, std::string*) override { return 0; }
    int NextKeyValue(std::string*, std::string*) override { return 0; }
    void DeleteSection() override { ini_.DeleteSection(section_); }
    void GetFileVersion(std::string* out) override { out->clear(); }
    void UpgradeSessionFile(std::string, std::string, std::string) override {}

private:
    std::string file_;
    bool write_ = false;
    bool failed_ = false;
    IniFile ini_;
    std::string section_;
};

// ---- inventory
// ------------------------------------------------------------------------------------------------

class FakeInventory final : public ComObject<IInventoryManager2> {
public:
    // Rebuilds both trees from the control's lists. Handles from before the call point to
    // destroyed nodes, so callers must look them up again. A test that changes the lists has to
    // call this before the change is seen.
    int Refresh(const char*, bool) override {
        objects_.children.clear();
        resources_.children.clear();
        auto& methods = Add(objects_, "CommMethod");
        auto& method_resources = Add(resources_, "CommMethod");
        std::lock_guard lock(Control().mutex);
        for (const auto& m : Control().methods) {
            auto& item = Add(methods, m.name);
            item.info.name = m.name;
            item.info.clsid = m.clsid;
            item.info.clsid_text = m.clsid.ToString();
            auto& resource = Add(method_resources, m.name);
            // The title sits one level below the method, under its language. A method without a
            // title gets no language node, so its resource node has no children.
            if (!m.title.empty()) Add(resource, "0409").title = m.title;
        }
        // Adding this folder may move the child vector's storage, but the nodes themselves stay
        // where they are.
        auto& personalities = Add(objects_, "Personality");
        for (const auto& p : Control().personalities) {
            auto& item = Add(personalities, p.name);
            item.info.name = p.name;
            item.info.module = p.module;
        }
        return 0;
    }
    // A null node means the root, here and in the other child and find calls. Callers count index
    // up from 0 until the result is 1.
    int GetObjectChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) override {
        return Child(node ? node : &objects_, index, is_folder, name);
    }
    // The root has no record of its own, so null is an error here rather than the root.
    int GetObjectInfo(InventoryNodeHandle node, ITEMInfo* info) override {
        if (!node) return 1;
        *info = node->info;
        return 0;
    }
    int FindObject(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) override {
        return Find(start ? start : &objects_, path, out);
    }
    int GetResourceChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) override {
        return Child(node ? node : &resources_, index, is_folder, name);
    }
    // Only the title is written; file and language keep what the caller had in them.
    int GetResourceInfo(InventoryNodeHandle node, std::string* file, std::string* language,
                        std::string* title) override {
        if (!node) return 1;
        *title = node->title;
        return 0;
    }
    int FindResourceEntry(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) override {
        return Find(start ? start : &resources_, path, out);
    }
    int Uninstall(const char*) override { return 0; }

private:
    static InventoryNode& Add(InventoryNode& parent, const std::string& name) {
        parent.children.push_back(std::make_unique<InventoryNode>());
        parent.children.back()->name = name;
        return *parent.children.back();
    }
    static int Child(InventoryNodeHandle node, int index, int* is_folder, std::string* name) {
        // The negative test comes first, because the cast would turn -1 into a huge index. Past
        // the end the outputs are left alone.
        if (index < 0 || static_cast<std::size_t>(index) >= node->children.size()) return 1;
        const auto& child = node->children[static_cast<std::size_t>(index)];
        *is_folder = child->children.empty() ? 0 : 1;
        *name = child->name;
        return 0;
    }
    // Looks at direct children only and compares the whole path with one name. A deeper node takes
    // two calls: find "CommMethod" from the root, then the method's name from that handle. A miss
    // sets *out to null and returns 1.
    static int Find(InventoryNodeHandle node, std::string_view path, InventoryNodeHandle* out) {
        for (const auto& child : node->children) {
            if (text::EqualsNoCase(child->name, path)) {
                *out = child.get();
                return 0;
            }
        }
        *out = nullptr;
        return 1;
    }
    InventoryNode objects_, resources_;
};

// ---- factories
// ------------------------------------------------------------------------------------------------

template <class T, class I>
class SimpleFactory final : public ComObject<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown*, const Guid& iid, void** out) override {
        // The temporary pointer lives to the end of this statement, long enough for QueryInterface
        // to give the caller a reference of its own.
        return MakeComObject<T>()->QueryInterface(iid, out);
    }
    HRESULT LockServer(bool) override { return S_OK; }
};

}  // namespace

}  // namespace keswin::testing

using namespace keswin;
using namespace keswin::testing;

// Lets a test outside this module reach the very instance its fakes use.
KESWIN_EXPORT FakeControl* KeswinFakeControl() {
    return &Control();
}

// Makes a new factory per call. Its local reference is dropped on return, so the one taken by
// QueryInterface is what keeps it alive. An unknown class id leaves before the factory pointer is
// used.
KESWIN_EXPORT HRESULT DllGetClassObject(const Guid& clsid, const Guid& iid, void** out) {
    ComPtr<IClassFactory> factory;
    if (clsid == CLSID_EventManager) {
        factory = MakeComObject<SimpleFactory<FakeEventManager, IEventManager>>();
    } else if (clsid == CLSID_Hose) {
        factory = MakeComObject<HoseFactory>();
    } else if (clsid == CLSID_ConfigReadWrite) {
        factory = MakeComObject<SimpleFactory<FakeConfig, IConfigReadWrite>>();
    } else if (clsid == CLSID_InventoryManager) {
        factory = MakeComObject<SimpleFactory<FakeInventory, IInventoryManager2>>();
    } else if (clsid == CLSID_FakeCommMethod) {
        factory = MakeComObject<SimpleFactory<FakeMethod, ICommMethod2>>();
    } else {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory->QueryInterface(iid, out);
}
