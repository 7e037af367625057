#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com_creation.h"
#include "platform/message_loop.h"
#include "services/eventmgr/events/event_handlers.h"
#include "services/eventmgr/events/event_object.h"
#include "services/service_modules.h"
#include "utility/hose_packets.h"

namespace keswin::telnet::testing {

inline constexpr Guid kTelnetClass = MakeGuid("{EF618A61-DEB1-11CD-9A03-0000C02062E1}");

/// A session as small as a Telnet method needs: the suite's event manager and hoses, joined the
/// way the session's connection joins them, a view that logs the state messages, a document
/// callback and a "CommNotifyTermType" handler. Lives on the test's thread, which runs a message
/// loop. Host data is taken from the session's hose end whenever the loop turns and, as the
/// session does, before any notice is acted on; so `log` shows data and notices in the order the
/// session would see them.
class FakeSession final : public MessageTarget, public CCommCallback, public CCommNotifyTermTypeHandler {
public:
    /// `loop` is the test thread's message loop, made before the session.
    explicit FakeSession(MessageLoop& loop) : loop(loop) {
        for (const char* module : {"Wendle", "hose", "config", "Pellham"}) {
            EXPECT_EQ(keswin::testing::RegisterBuiltModule(module), S_OK) << module;
        }
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        ComPtr<IClassFactory> factory;
        CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid());
        factory->CreateInstance(nullptr, HOSEOB::kIid, hose_a.PutVoid());
        factory->CreateInstance(nullptr, HOSEOB::kIid, hose_b.PutVoid());
        factory->CreateInstance(nullptr, ILOOB::kIid, producer.PutVoid());
        factory->CreateInstance(nullptr, ELOOB::kIid, consumer.PutVoid());
        notify_term_type_ = std::make_unique<CHandlerEventObject>(events.Get(), "CommNotifyTermType", this);
    }
    ~FakeSession() override { Close(); }

    /// Creates the method and joins the hoses; the settings file is read before anything else.
    bool Open(int session_value, const std::map<std::string, std::string>& settings = {},
              const std::map<std::string, std::string>& pacing = {}) {
        method = CreateInstance<ICommMethod2>(kTelnetClass);
        if (!method) return false;
        if (method->Initialize(events.Get(), 1033, Id(), session_value, this) != 0) return false;
        if (hose_a->Init(128) || hose_b->Init(128) || producer->Reset() || consumer->Init(0)) return false;
        ILOOB* method_producer = nullptr;
        ELOOB* method_consumer = nullptr;
        method->GetHoses(&method_producer, &method_consumer);
        if (hose_a->Connect(method_producer, consumer.Get()) ||
            hose_b->Connect(producer.Get(), method_consumer)) {
            return false;
        }
        joined_ = true;
        return Configure(settings, pacing);
    }

    /// Hands the method a session file with these "Comm-Telnet" and "Xfer-Text" keys.
    bool Configure(const std::map<std::string, std::string>& settings,
                   const std::map<std::string, std::string>& pacing = {}) {
        const auto file =
            std::filesystem::temp_directory_path() /
            ("keswin-telnet-" + std::to_string(::getpid()) + "-" + std::to_string(++files_) + ".ini");
        {
            std::ofstream out(file);
            out << "[Comm-Telnet]\r\n";
            for (const auto& [k, v] : settings) out << k << "=" << v << "\r\n";
            out << "[Xfer-Text]\r\n";
            for (const auto& [k, v] : pacing) out << k << "=" << v << "\r\n";
        }
        auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        if (!config || !config->Open(file.string().c_str(), false, nullptr, nullptr)) return false;
        const int result = Fire("ConfigUsingFile", reinterpret_cast<std::intptr_t>(config.Get()));
        std::filesystem::remove(file);
        return result == 1;
    }

    /// Fires a named event of the session with one argument; the handlers' result.
    std::intptr_t Fire(const char* name, std::intptr_t arg = 0) {
        CEventObject event(events.Get(), name, nullptr);
        EventBlock block{0, arg, 0};
        event.Fire(block);
        return block.result;
    }

    /// Sends bytes as the session does: packets of up to 1024, paced, the last one ending the record.
    void Send(const std::string& bytes, bool end_of_record = true) {
        std::size_t offset = 0;
        do {
            HosePacket* packet = AllocHosePacket();
            const std::size_t chunk = std::min<std::size_t>(HosePacket::kCapacity, bytes.size() - offset);
            std::memcpy(packet->data, bytes.data() + offset, chunk);
            packet->length = static_cast<std::int32_t>(chunk);
            offset += chunk;
            packet->end_of_record = offset >= bytes.size() && end_of_record;
            packet->use_pacing = 1;
            if (producer->PutBuffer(packet) != kHoseOk) FreeHosePacket(packet);
        } while (offset < bytes.size());
    }

    /// Turns the loop until `done` answers true or the limit passes.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (true) {
            Drain();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            loop.RunUntil([&] { return false; }, std::chrono::milliseconds(5));
        }
    }
    void RunFor(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, time);
    }

    bool Logged(const std::string& entry) const { return Find(entry) >= 0; }
    int Find(const std::string& entry) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i] == entry) return static_cast<int>(i);
        }
        return -1;
    }
    int FindPrefix(const std::string& prefix) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    std::string LogText() const {
        std::string text;
        for (const auto& entry : log) text += entry + "\n";
        return text;
    }

    void Close() {
        if (joined_) {
            hose_a->Stop();
            hose_b->Stop();
            joined_ = false;
        }
        Drain();
        method = nullptr;
    }

    // The session's end of the host-data hose: everything that came, in order.
    void Drain() {
        HosePacket* packet = nullptr;
        while (consumer && consumer->GetBuffer(&packet) == kHoseOk && packet) {
            const std::string bytes(reinterpret_cast<const char*>(packet->data),
                                    static_cast<std::size_t>(packet->length));
            data += bytes;
            ++packets;
            if (!bytes.empty()) log.push_back("data " + std::to_string(bytes.size()));
            FreeHosePacket(packet);
        }
    }

    std::intptr_t HandleMessage(Message& message) override {
        Drain();
        static const std::map<MessageId, std::string> kNames = {
            {RegisterMessage(WM_NOTIFY_BEGINCONNECT), "begin-connect"},
            {RegisterMessage(WM_NOTIFY_CONNECTED), "connected"},
            {RegisterMessage(WM_NOTIFY_BEGINDISCONNECT), "begin-disconnect"},
            {RegisterMessage(WM_NOTIFY_DISCONNECTED), "disconnected"},
            {RegisterMessage(WM_NOTIFY_COMMERROR), "commerror"}};
        const auto name = kNames.find(message.id);
        if (name == kNames.end()) return 0;
        std::string entry = name->second;
        if (name->second == "begin-connect") {
            const std::string* text = message.Get<std::string>();
            entry += " " + (text ? *text : std::string("?"));
        } else if (name->second == "commerror") {
            entry += " " + std::to_string(message.wparam) + " " + std::to_string(message.lparam);
        } else if (name->second != "connected") {
            entry += " " + std::to_string(message.lparam);
        }
        log.push_back(entry);
        if (on_message) on_message(entry);
        return 0;
    }

    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t) override {
        Drain();
        if (id == kCallbackDeviceName) {
            log.push_back("device " + *reinterpret_cast<const std::string*>(a));
        } else if (id == kCallbackLinkState) {
            const auto* s = reinterpret_cast<const CommLinkState*>(a);
            log.push_back("state " + std::to_string(s->state) + " " + std::to_string(s->bind_image) +
                          std::to_string(s->data_stream_ctl) + std::to_string(s->responses) +
                          std::to_string(s->scs_ctl_codes) + std::to_string(s->sysreq));
        }
        return 0;
    }

    int DoNotifyTermType(COMM_TERMTYPE* type) override {
        Drain();
        log.push_back("termtype " + std::to_string(type ? static_cast<int>(*type) : -1));
        return 0;
    }

    MessageLoop& loop;
    ComPtr<IEventManager> events;
    ComPtr<HOSEOB> hose_a;
    ComPtr<HOSEOB> hose_b;
    ComPtr<ILOOB> producer;
    ComPtr<ELOOB> consumer;
    ComPtr<ICommMethod2> method;
    std::vector<std::string> log;
    std::string data;
    int packets = 0;
    std::function<void(const std::string&)> on_message;

private:
    std::unique_ptr<CHandlerEventObject> notify_term_type_;
    bool joined_ = false;
    int files_ = 0;
};

}  // namespace keswin::telnet::testing
