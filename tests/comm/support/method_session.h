/*
 * Drives one communication method through real hoses, events and messages, and records what comes
 * back so that a test can assert on it. Open creates the method and cross-connects two hoses:
 * `hose_a` carries packets from the method to `consumer`, `hose_b` from `producer` to the method.
 * Send feeds `producer`, while Drain empties `consumer` into `data`, `records` and `sizes`. State
 * messages and callbacks become text entries in `log`, which the Find family searches. Waiting
 * goes through RunUntil, which alternates draining, testing the condition and turning the loop.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/automation.h"
#include "platform/com_creation.h"
#include "platform/message_loop.h"
#include "services/eventmgr/events/event_object.h"
#include "services/service_modules.h"
#include "utility/hose_packets.h"

namespace keswin::comm::testing {

/// A session as small as a communication method needs: the suite's event manager and hoses, joined
/// the way the session's connection joins them, a view that logs the state messages and a document
/// callback. Lives on the test's thread, which runs a message loop; host data is taken from the
/// session's hose end whenever the loop turns.
class MethodSession final : public MessageTarget, public CCommCallback {
public:
    MethodSession(MessageLoop& loop, Guid method_class, std::string module, std::string section)
        : loop(loop), class_(method_class), section_(std::move(section)) {
        // Registration comes before the first CreateInstance, which looks classes up by id. The
        // literals are spelled as std::string because a braced list in a range-for needs one
        // element type, and `module` is a string.
        for (const std::string& name :
             {std::string("Wendle"), std::string("hose"), std::string("config"), module}) {
            EXPECT_EQ(keswin::testing::RegisterBuiltModule(name), S_OK) << name;
        }
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        ComPtr<IClassFactory> factory;
        // One class factory makes both hoses and both ends; the interface id passed to
        // CreateInstance selects which kind of object comes back.
        CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid());
        factory->CreateInstance(nullptr, HOSEOB::kIid, hose_a.PutVoid());
        factory->CreateInstance(nullptr, HOSEOB::kIid, hose_b.PutVoid());
        factory->CreateInstance(nullptr, ILOOB::kIid, producer.PutVoid());
        factory->CreateInstance(nullptr, ELOOB::kIid, consumer.PutVoid());
    }
    ~MethodSession() override { Close(); }

    /// Creates the method and joins the hoses; the settings are read before anything else.
    bool Open(int session_value, const std::map<std::string, std::string>& settings = {}) {
        method = CreateInstance<ICommMethod2>(class_);
        if (!method) return false;
        // This object is handed over twice: Id() as the target for messages, which arrive in
        // HandleMessage, and `this` for direct calls to CommMethodCallback.
        if (method->Initialize(events.Get(), 1033, Id(), session_value, this) != 0) return false;
        // These calls answer zero for success, so the first non-zero one ends Open with `joined_`
        // still false, and Close then leaves the hoses alone.
        if (hose_a->Init(128) || hose_b->Init(128) || producer->Reset() || consumer->Init(0)) return false;
        ILOOB* method_producer = nullptr;
        ELOOB* method_consumer = nullptr;
        method->GetHoses(&method_producer, &method_consumer);
        if (hose_a->Connect(method_producer, consumer.Get()) ||
            hose_b->Connect(producer.Get(), method_consumer))
            return false;
        joined_ = true;
        // Without settings no ConfigUsingFile event is fired. If Configure fails, Open returns
        // false but the hoses stay joined until Close.
        return settings.empty() || Configure(settings);
    }

    /// A session file with these keys in the method's section.
    std::filesystem::path WriteFile(const std::map<std::string, std::string>& settings) {
        // The process id keeps parallel test processes apart and the counter keeps one session's
        // files apart: process 4242 writes keswin-method-4242-1.vlw first. A direct caller has to
        // remove the file itself.
        const auto file =
            std::filesystem::temp_directory_path() /
            ("keswin-method-" + std::to_string(::getpid()) + "-" + std::to_string(++files_) + ".vlw");
        std::ofstream out(file, std::ios::binary);
        out << "[" << section_ << "]\r\n";
        for (const auto& [k, v] : settings) out << k << "=" << v << "\r\n";
        return file;
    }

    /// Hands the method a session file to read (or, with `write`, to write).
    bool Exchange(const std::filesystem::path& file, bool write) {
        auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        if (!config || !config->Open(file.string().c_str(), write, nullptr, nullptr)) return false;
        // The event carries a bare pointer as an integer; the local ComPtr keeps the object alive
        // while the handlers run.
        const auto result = Fire("ConfigUsingFile", reinterpret_cast<std::intptr_t>(config.Get()));
        if (write) config->Flush();
        // Only exactly 1 counts as success, so an event whose result stays at its initial 0 is
        // reported as a failure.
        return result == 1;
    }
    bool Configure(const std::map<std::string, std::string>& settings) {
        // The stream is closed when WriteFile returns, so the settings are on disk before Exchange
        // opens the file.
        const auto file = WriteFile(settings);
        const bool ok = Exchange(file, false);
        std::filesystem::remove(file);
        return ok;
    }

    std::intptr_t Fire(const char* name, std::intptr_t arg = 0) {
        CEventObject event(events.Get(), name, nullptr);
        EventBlock block{0, arg, 0};
        event.Fire(block);
        return block.result;
    }

    /// Sends bytes as the session does: packets of up to 1024, the last one ending the record.
    void Send(const std::string& bytes, bool end_of_record = true, bool paced = true) {
        std::size_t offset = 0;
        // The body runs at least once, so an empty string still sends one zero-length packet,
        // which can end a record. For 2500 bytes the chunks are 1024, 1024 and 452, and only the
        // third can carry the end-of-record mark.
        do {
            HosePacket* packet = AllocHosePacket();
            const std::size_t chunk = std::min<std::size_t>(HosePacket::kCapacity, bytes.size() - offset);
            std::memcpy(packet->data, bytes.data() + offset, chunk);
            packet->length = static_cast<std::int32_t>(chunk);
            offset += chunk;
            packet->end_of_record = offset >= bytes.size() && end_of_record;
            packet->use_pacing = paced ? 1 : 0;
            // An accepted packet now belongs to the hose; a refused one is still ours and must be
            // freed here.
            if (producer->PutBuffer(packet) != kHoseOk) FreeHosePacket(packet);
        } while (offset < bytes.size());
    }

    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (true) {
            // Draining first lets `done` see the newest host data. The condition is tested before
            // the deadline, so it is checked at least once even with a zero limit.
            Drain();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            // The inner condition is never true, so each turn handles messages for about 5 ms
            // before `done` is asked again.
            loop.RunUntil([&] { return false; }, std::chrono::milliseconds(5));
        }
    }
    void RunFor(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, time);
    }

    /// An automation member by name, as a script reaches it.
    HRESULT Invoke(const char* name, DispatchKind kind, std::vector<Variant> arguments,
                   Variant* result = nullptr) {
        // E_NOINTERFACE also covers a session with no open method, and a failed name lookup
        // becomes DISP_E_UNKNOWNNAME whatever code it gave.
        ComPtr<IDispatch> dispatch;
        if (!method || Failed(method->QueryInterface(IDispatch::kIid, dispatch.PutVoid())) || !dispatch)
            return E_NOINTERFACE;
        DispId id = kDispIdUnknown;
        if (Failed(dispatch->GetIDOfName(name, &id))) return DISP_E_UNKNOWNNAME;
        return dispatch->Invoke(id, kind, arguments, result);
    }
    Variant Get(const char* name) {
        Variant value;
        // A failed read marks the test as failed but does not stop it; the caller gets whatever
        // `value` holds, normally an empty Variant.
        EXPECT_EQ(Invoke(name, DispatchKind::PropertyGet, {}, &value), S_OK) << name;
        return value;
    }
    HRESULT Put(const char* name, Variant value) {
        return Invoke(name, DispatchKind::PropertyPut, {std::move(value)});
    }

    bool Logged(const std::string& entry) const { return Find(entry) >= 0; }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) n += e == entry ? 1 : 0;
        return n;
    }
    // Passing the previous match plus one as `from` checks order: with entries "connected",
    // "commerror 1 2", "connected", a search from 1 returns 2.
    int Find(const std::string& entry, int from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(from); i < log.size(); ++i) {
            if (log[i] == entry) return static_cast<int>(i);
        }
        return -1;
    }
    int FindPrefix(const std::string& prefix) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            // rfind with position 0 can match only at the start, so this is a starts-with test.
            if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    std::string LogText() const {
        std::string text;
        for (const auto& entry : log) text += entry + "\n";
        return text;
    }

    // May be called repeatedly, and the destructor calls it too. The hoses stop first, then the
    // packets still available are collected, and the method is released last.
    void Close() {
        if (joined_) {
            hose_a->Stop();
            hose_b->Stop();
            joined_ = false;
        }
        Drain();
        method = nullptr;
    }

    void Drain() {
        HosePacket* packet = nullptr;
        while (consumer && consumer->GetBuffer(&packet) == kHoseOk && packet) {
            const std::string bytes(reinterpret_cast<const char*>(packet->data),
                                    static_cast<std::size_t>(packet->length));
            data += bytes;
            // `records` and `sizes` get one element per packet, not per record, and share indexes;
            // `data` is the plain concatenation, without packet boundaries.
            records.push_back(packet->end_of_record != 0);
            sizes.push_back(packet->length);
            FreeHosePacket(packet);
        }
    }

    std::intptr_t HandleMessage(Message& message) override {
        // Packets already waiting are collected first, so `data` is up to date when `on_message`
        // runs for this notice.
        Drain();
        // The ids come from RegisterMessage at run time, so they cannot be switch labels; the
        // table is built once, on the first message.
        static const std::map<MessageId, std::string> kNames = {
            {RegisterMessage(WM_NOTIFY_BEGINCONNECT), "begin-connect"},
            {RegisterMessage(WM_NOTIFY_CONNECTED), "connected"},
            {RegisterMessage(WM_NOTIFY_BEGINDISCONNECT), "begin-disconnect"},
            {RegisterMessage(WM_NOTIFY_DISCONNECTED), "disconnected"},
            {RegisterMessage(WM_NOTIFY_COMMERROR), "commerror"},
            {RegisterMessage(WM_ASYNCH_DISCONNECT), "asynch-disconnect"}};
        const auto name = kNames.find(message.id);
        if (name == kNames.end()) return 0;
        std::string entry = name->second;
        // Exact searches must include the numbers: a commerror with wparam 3 and lparam 104 is
        // logged as "commerror 3 104", and a disconnect with lparam 0 as "disconnected 0". The
        // other notices are logged by name alone.
        if (entry == "commerror") {
            entry += " " + std::to_string(message.wparam) + " " + std::to_string(message.lparam);
        } else if (entry == "begin-disconnect" || entry == "disconnected") {
            entry += " " + std::to_string(message.lparam);
        }
        log.push_back(entry);
        if (on_message) on_message(entry);
        return 0;
    }

    // Both pointers are read during the call and only text is kept. Unlike HandleMessage this does
    // not drain, so `data` may lag behind these entries.
    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t) override {
        if (id == kCallbackDeviceName) {
            log.push_back("device " + *reinterpret_cast<const std::string*>(a));
        } else if (id == kCallbackLinkState) {
            const auto* s = reinterpret_cast<const CommLinkState*>(a);
            log.push_back("state " + std::to_string(s->state));
        }
        return 0;
    }

    // Held by reference, so the loop must outlive the session.
    MessageLoop& loop;
    ComPtr<IEventManager> events;
    ComPtr<HOSEOB> hose_a;
    ComPtr<HOSEOB> hose_b;
    ComPtr<ILOOB> producer;
    ComPtr<ELOOB> consumer;
    ComPtr<ICommMethod2> method;
    std::vector<std::string> log;
    std::string data;
    std::vector<bool> records;
    std::vector<int> sizes;
    std::function<void(const std::string&)> on_message;

private:
    Guid class_;
    std::string section_;
    bool joined_ = false;
    int files_ = 0;
};

}  // namespace keswin::comm::testing
