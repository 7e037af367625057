// A simulated SNA APPC client library for the tests: one conversation with a host whose side the
// test plays through the control entry points below.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "comm/appc/appc_driver.h"
#include "sim_bind.h"

namespace {

using namespace keswin::appc;

struct HostRecord {
    std::vector<std::uint8_t> data;
    std::uint16_t what;
    std::uint16_t rc;
};

struct Pending {
    AppcVcb* vcb = nullptr;
    AppcCompletion done = nullptr;
    void* context = nullptr;
};

std::mutex g_mutex;
std::deque<HostRecord> g_host;
std::vector<std::vector<std::uint8_t>> g_sent;
std::vector<std::uint8_t> g_record;  // the record the method is sending
std::string g_user, g_password;
Pending g_receive, g_rts, g_allocate;
bool g_answer_allocate = true;
int g_tp_ended = 0;
int g_deallocated = 0;

void Complete(std::unique_lock<std::mutex>& lock, Pending& slot) {
    Pending p = slot;
    slot = {};
    if (!p.vcb) return;
    lock.unlock();
    p.done(p.context, p.vcb);
    lock.lock();
}

void DeliverReceive(std::unique_lock<std::mutex>& lock) {
    if (!g_receive.vcb || g_host.empty()) return;
    HostRecord r = std::move(g_host.front());
    g_host.pop_front();
    AppcVcb* v = g_receive.vcb;
    const std::size_t n = std::min<std::size_t>(r.data.size(), v->max_length);
    if (n > 0) std::memcpy(v->data, r.data.data(), n);  // an empty record may have no buffer
    v->data_length = static_cast<std::uint16_t>(n);
    v->what_received = r.what;
    v->primary_rc = r.rc;
    Complete(lock, g_receive);
}

std::string Ascii(const std::uint8_t* ebcdic, std::size_t n) {
    // Enough of code page 37 for the test's names: letters, digits and the blank.
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t c = ebcdic[i];
        if (c >= 0xC1 && c <= 0xC9)
            out.push_back(static_cast<char>('A' + c - 0xC1));
        else if (c >= 0xD1 && c <= 0xD9)
            out.push_back(static_cast<char>('J' + c - 0xD1));
        else if (c >= 0xE2 && c <= 0xE9)
            out.push_back(static_cast<char>('S' + c - 0xE2));
        else if (c >= 0xF0 && c <= 0xF9)
            out.push_back(static_cast<char>('0' + c - 0xF0));
        else if (c == 0x40)
            out.push_back(' ');
        else
            out.push_back('?');
    }
    const auto end = out.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : out.substr(0, end + 1);
}

/// With KESWIN_SIM_APPC_HOST=screen the host plays itself, for a session run outside a test: after
/// the allocation it sends one sign-on screen and keeps the turn to receive.
void PlayHost() {
    const char* mode = std::getenv("KESWIN_SIM_APPC_HOST");
    if (!mode || std::string(mode) != "screen") return;
    // Clear unit, write to display, an address on row 2 and the text in code page 37.
    std::vector<std::uint8_t> r = {0,    0,    0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, 0x03,
                                   0x04, 0x40, 0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x02};
    const auto letters = keswin::testing::SimEbcdic("SIGN ON TO THE APPC HOST");
    r.insert(r.end(), letters.begin(), letters.end());
    r[0] = static_cast<std::uint8_t>(r.size() >> 8);
    r[1] = static_cast<std::uint8_t>(r.size());
    g_host.push_back({r, kWhatDataComplete, kRcOk});
}

}  // namespace

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

SIM_EXPORT int AppcStartup(std::uint16_t version) {
    return version == 1 ? 0 : 1;
}

SIM_EXPORT void AppcVerb(AppcVcb* v) {
    std::unique_lock lock(g_mutex);
    v->primary_rc = kRcOk;
    v->secondary_rc = 0;
    switch (v->opcode) {
        case kTpStarted:
            std::memcpy(v->tp_id, "TP000001", 8);
            break;
        case kGetTpProperties:
            std::memcpy(v->lu_alias, "LOCALLU ", 8);
            break;
        case kGetAttributes:
            std::memcpy(v->partner_alias, "AS400   ", 8);
            break;
        case kSendData:
            g_record.insert(g_record.end(), v->data, v->data + v->data_length);
            if (v->send_type == 3) {
                g_sent.push_back(std::move(g_record));
                g_record.clear();
            }
            break;
        case kDeallocate:
            ++g_deallocated;
            break;
        case kTpEnded:
            ++g_tp_ended;
            break;
        default:
            break;
    }
}

SIM_EXPORT void AppcAsyncVerb(AppcVcb* v, AppcCompletion done, void* context) {
    std::unique_lock lock(g_mutex);
    v->primary_rc = kRcOk;
    switch (v->opcode) {
        case kAllocate:
            g_user = Ascii(v->user_id, 10);
            g_password = Ascii(v->password, 10);
            g_allocate = {v, done, context};
            if (!g_answer_allocate) return;  // the host never answers
            v->conv_id = 42;
            if (g_password != "SECRET") v->primary_rc = 0x0600;
            if (v->primary_rc == kRcOk) PlayHost();
            Complete(lock, g_allocate);
            return;
        case kReceiveAndWait:
            g_receive = {v, done, context};
            DeliverReceive(lock);
            return;
        case kTestRts:
            g_rts = {v, done, context};
            return;
        default:
            v->primary_rc = kRcUnsuccessful;
            lock.unlock();
            done(context, v);
    }
}

SIM_EXPORT void AppcCancel(AppcVcb* v) {
    std::unique_lock lock(g_mutex);
    for (Pending* slot : {&g_receive, &g_rts, &g_allocate}) {
        if (slot->vcb == v) {
            v->primary_rc = kRcCancelled;
            Complete(lock, *slot);
        }
    }
}

// ---- the test's side: the host --------------------------------------------------------------------

SIM_EXPORT void AppcSimReset(int answer_allocate) {
    std::lock_guard lock(g_mutex);
    g_host.clear();
    g_sent.clear();
    g_record.clear();
    g_answer_allocate = answer_allocate != 0;
    g_tp_ended = g_deallocated = 0;
}

/// The host sends bytes with what RECEIVE reports for them (and a return code).
SIM_EXPORT void AppcSimHostSend(const std::uint8_t* data, std::uint16_t length, std::uint16_t what,
                                std::uint16_t rc) {
    std::unique_lock lock(g_mutex);
    g_host.push_back({{data, data + length}, what, rc});
    DeliverReceive(lock);
}

SIM_EXPORT void AppcSimRequestToSend() {
    std::unique_lock lock(g_mutex);
    Complete(lock, g_rts);
}

/// The `index`th record the method sent (length, or -1), copied into `data`.
SIM_EXPORT int AppcSimSent(int index, std::uint8_t* data, int size) {
    std::lock_guard lock(g_mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= g_sent.size()) return -1;
    const auto& r = g_sent[static_cast<std::size_t>(index)];
    const std::size_t n = std::min<std::size_t>(r.size(), static_cast<std::size_t>(std::max(size, 0)));
    if (n > 0) std::memcpy(data, r.data(), n);
    return static_cast<int>(r.size());
}

/// 0: TP_ENDED verbs, 1: DEALLOCATE verbs, 2: 1 while an ALLOCATE waits for the host.
SIM_EXPORT int AppcSimCounts(int which) {
    std::lock_guard lock(g_mutex);
    if (which == 2) return g_allocate.vcb ? 1 : 0;
    return which == 0 ? g_tp_ended : g_deallocated;
}

SIM_EXPORT const char* AppcSimUser() {
    return g_user.c_str();
}

SIM_EXPORT int AppcGetConfig(const char*, const char* mode, char (*names)[9], int max) {
    if (std::string(mode) != "QPCSUPP" || max < 2) return 0;
    std::strcpy(names[0], "AS400");
    std::strcpy(names[1], "AS400B");
    return 2;
}
