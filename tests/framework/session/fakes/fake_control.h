#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/guid.h"

namespace keswin::testing {

/// The class of the fake communication method that the fakes module serves.
inline constexpr Guid CLSID_FakeCommMethod = MakeGuid("{5A1E0001-0000-4000-8000-00000000F001}");

/// How the test drives the fakes module (a module of fake services: event manager, hose, session
/// file reader, inventory and a communication method) and what the fakes saw.
struct FakeControl {
    std::mutex mutex;
    // The communication method.
    std::atomic<bool> refuse_connect{false};  ///< Connect reports "Connection refused."
    std::atomic<int> show_properties_answer{1};
    std::atomic<int> auto_connect{1};
    std::atomic<int> auto_reconnect{0};
    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> methods_alive{0};
    std::atomic<int> state{3};
    std::vector<std::vector<std::uint8_t>> sent;  ///< packets the session sent, under `mutex`
    std::vector<int> sent_end_of_record;
    std::string host_name = "fake.example";
    /// Set by the live method: puts host data into the session's hose (from any thread).
    std::function<bool(const std::vector<std::uint8_t>&)> push_host_data;
    /// Set by the live method: the host closes the connection (reason 11).
    std::function<void()> host_closes;
    // The session file reader.
    std::atomic<bool> fail_writes{false};
    std::atomic<int> configs_opened{0};
    // The hose.
    std::atomic<int> packets_alive{0};
    std::atomic<int> hose_threads{0};
    // The inventory: methods listed under "CommMethod" with their class and title.
    struct Method {
        std::string name;
        Guid clsid;
        std::string title;
    };
    std::vector<Method> methods;
    struct Personality {
        std::string name;
        std::string module;
    };
    std::vector<Personality> personalities;

    void Reset();
};

inline void FakeControl::Reset() {
    std::lock_guard lock(mutex);
    refuse_connect = false;
    show_properties_answer = 1;
    auto_connect = 1;
    auto_reconnect = 0;
    connects = 0;
    disconnects = 0;
    state = 3;
    sent.clear();
    sent_end_of_record.clear();
    fail_writes = false;
    configs_opened = 0;
    methods.clear();
    personalities.clear();
}

}  // namespace keswin::testing

extern "C" keswin::testing::FakeControl* KeswinFakeControl();
using KeswinFakeControlFunction = keswin::testing::FakeControl* (*)();
