// A simulated SNA RUI client library for the tests: one dependent LU whose host the test plays
// through the control entry points below (what the host sends, what the method wrote).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "comm/snarui/rui_driver.h"
#include "sim_bind.h"

namespace {

using namespace keswin::rui;

struct HostRu {
    std::uint8_t type;
    std::uint8_t flow;
    std::uint8_t rh[3];
    std::uint8_t th[6];
    std::vector<std::uint8_t> data;
};

struct Pending {
    LuaVerb* verb = nullptr;
    RuiCompletion done = nullptr;
    void* context = nullptr;
};

std::mutex g_mutex;
std::deque<HostRu> g_host;
std::vector<HostRu> g_written;
Pending g_read;
int g_inits = 0;
bool g_active = false;
bool g_ended = false;

void Deliver(std::unique_lock<std::mutex>& lock) {
    if (!g_read.verb) return;
    Pending read = g_read;
    LuaVerb* v = read.verb;
    if (g_ended) {
        v->primary_rc = kRcSessionFailure;
        v->secondary_rc = 0x3108;
    } else if (!g_host.empty()) {
        HostRu ru = std::move(g_host.front());
        g_host.pop_front();
        v->primary_rc = kRcOk;
        v->message_type = ru.type;
        v->flow = ru.flow;
        std::memcpy(v->rh, ru.rh, 3);
        std::memcpy(v->th, ru.th, 6);
        const std::size_t n = std::min<std::size_t>(ru.data.size(), v->max_length);
        if (n > 0) std::memcpy(v->data, ru.data.data(), n);
        v->data_length = static_cast<std::uint16_t>(n);
        if (n < ru.data.size()) {
            v->primary_rc = kRcUnsuccessful;
            v->secondary_rc = 0x03000000;
        }
    } else {
        return;
    }
    g_read = {};
    lock.unlock();
    read.done(read.context, v);
    lock.lock();
}

/// With KESWIN_SIM_RUI_HOST=screen the host plays itself, for a session run outside a test: it binds
/// the LU and sends one screen.
void PlayHost() {
    const char* mode = std::getenv("KESWIN_SIM_RUI_HOST");
    if (!mode || std::string(mode) != "screen") return;
    g_host.push_back(
        {kBind, kFlowSscpNormal, {0x6B, 0x80, 0}, {0x2C, 0, 1, 2, 0, 1}, keswin::testing::SimBind()});
    // Erase/Write, a write control character, the address of row 2 and the text in code page 37.
    std::vector<std::uint8_t> screen = {0xF5, 0xC3, 0x11, 0xC1, 0x50};
    const auto letters = keswin::testing::SimEbcdic("HELLO FROM THE SNA HOST");
    screen.insert(screen.end(), letters.begin(), letters.end());
    g_host.push_back({kLuData, kFlowLuNormal, {0x03, 0x90, 0xA0}, {0x2C, 0, 1, 2, 0, 2}, screen});
}

}  // namespace

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

SIM_EXPORT int RuiStartup(std::uint16_t version) {
    return version == 1 ? 0 : 1;
}

SIM_EXPORT std::uint32_t RuiGetLastInitStatus(std::uint32_t, RuiStatusNotice, void*) {
    std::lock_guard lock(g_mutex);
    return g_active ? kStatusActive : kStatusWaiting;
}

SIM_EXPORT void RuiVerb(LuaVerb* verb, RuiCompletion done, void* context) {
    std::unique_lock lock(g_mutex);
    verb->primary_rc = kRcOk;
    verb->secondary_rc = 0;
    switch (verb->opcode) {
        case kRuiInit:
            ++g_inits;
            if (std::string(verb->lu_name, 8) != "LU01    " || verb->init_flag != 1) {
                verb->primary_rc = kRcUnsuccessful;
                verb->secondary_rc = 1;
            } else {
                verb->session_id = 7;
                g_active = true;
                g_ended = false;
                PlayHost();
            }
            break;
        case kRuiRead:
            g_read = {verb, done, context};
            Deliver(lock);
            return;
        case kRuiWrite: {
            HostRu ru{verb->message_type, verb->flow, {}, {}, {verb->data, verb->data + verb->data_length}};
            std::memcpy(ru.rh, verb->rh, 3);
            std::memcpy(ru.th, verb->th, 6);
            g_written.push_back(std::move(ru));
            break;
        }
        case kRuiTerm:
            g_active = false;
            if (g_read.verb) {
                Pending read = g_read;
                g_read = {};
                read.verb->primary_rc = kRcCancelled;
                read.verb->secondary_rc = 0x80000000;
                lock.unlock();
                read.done(read.context, read.verb);
                lock.lock();
            }
            break;
        default:
            verb->primary_rc = kRcUnsuccessful;
    }
    lock.unlock();
    done(context, verb);
}

// ---- the test's side: the host --------------------------------------------------------------------

SIM_EXPORT void RuiSimReset() {
    std::lock_guard lock(g_mutex);
    g_host.clear();
    g_written.clear();
    g_inits = 0;
}

SIM_EXPORT void RuiSimHostSend(std::uint8_t type, std::uint8_t flow, const std::uint8_t* rh,
                               const std::uint8_t* th, const std::uint8_t* data, std::uint16_t length) {
    std::unique_lock lock(g_mutex);
    HostRu ru{
        type, flow, {rh[0], rh[1], rh[2]}, {th[0], th[1], th[2], th[3], th[4], th[5]}, {data, data + length}};
    g_host.push_back(std::move(ru));
    Deliver(lock);
}

SIM_EXPORT void RuiSimEndSession() {
    std::unique_lock lock(g_mutex);
    g_ended = true;
    Deliver(lock);
}

/// The `index`th RU the method wrote: its bytes into `data` (up to `size`), its type, flow and
/// headers into `head` (type, flow, rh 3 bytes, th 6 bytes); its length, or -1 past the last.
SIM_EXPORT int RuiSimWritten(int index, std::uint8_t* head, std::uint8_t* data, int size) {
    std::lock_guard lock(g_mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= g_written.size()) return -1;
    const HostRu& ru = g_written[static_cast<std::size_t>(index)];
    head[0] = ru.type;
    head[1] = ru.flow;
    std::memcpy(head + 2, ru.rh, 3);
    std::memcpy(head + 5, ru.th, 6);
    const std::size_t n = std::min<std::size_t>(ru.data.size(), static_cast<std::size_t>(std::max(size, 0)));
    if (n > 0) std::memcpy(data, ru.data.data(), n);  // an empty RU may have no buffer
    return static_cast<int>(ru.data.size());
}

SIM_EXPORT int RuiSimInits() {
    std::lock_guard lock(g_mutex);
    return g_inits;
}
