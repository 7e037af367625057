// A simulated PATHWORKS LAT interface for the tests: IOCBs over the services of
// lat_sim_service.h. Reads complete on a thread of their own, as the interface's do.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "comm/lat/pathworks_driver.h"
#include "lat_sim_service.h"

namespace {

using namespace keswin::lat;
using keswin::testing::latsim::Session;

// A password set before the connect is kept here until Check compares it; session stays null until
// a connect succeeds, and the calls that need one test for that.
struct Socket {
    std::string password;
    std::shared_ptr<Session> session;
};

std::mutex g_mutex;
std::map<std::uint16_t, Socket> g_sockets;
// Keyed by the request's address, so PwCancel can find the session whose read it has to wake.
std::map<PwIocbRequest*, std::shared_ptr<Session>> g_pending;
std::uint16_t g_next = 3;

// Low byte first: the bytes 0x80 0x02 read as 0x0280.
std::uint16_t Get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}
void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}
// Writes the outcome into the IOCB: error 9 gives 0xFFFF at offset 6 and 9 at offset 8, success
// gives 0 in both.
void Finish(PwIocbRequest* r, int error) {
    Put16(&r->iocb[6], static_cast<std::uint16_t>(error == 0 ? 0 : -1));
    Put16(&r->iocb[8], static_cast<std::uint16_t>(error));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int PwInstallCheck(std::uint16_t value) {
    return value == kPwInstallValue ? 0 : 1;
}

// Only wakes the read; its own thread then removes the entry and completes the request with error
// 9. A request that is not pending is ignored.
extern "C" __attribute__((visibility("default"))) void PwCancel(PwIocbRequest* request) {
    std::lock_guard lock(g_mutex);
    if (const auto it = g_pending.find(request); it != g_pending.end()) it->second->CancelRead();
}

extern "C" __attribute__((visibility("default"))) int PwSubmit(std::uint16_t value, PwIocbRequest* r,
                                                               PwCompletion* completion) {
    std::uint8_t* b = r->iocb;
    // Both bits of 0x280 must be set, so 0x200 alone is refused. A refusal returns 1 and leaves
    // the IOCB untouched, while later failures return 0 and report through Finish.
    if (value != kPwSubmitValue || b[0] != 0x49 || (Get16(&b[4]) & 0x280) != 0x280) return 1;
    const std::uint16_t socket = Get16(&b[2]);
    std::unique_lock lock(g_mutex);
    switch (b[1]) {
        case kPwLocalInfo:
            Finish(r, 0);
            return 0;
        case kPwAllocate:
            Put16(&b[2], g_next);
            g_sockets[g_next++] = Socket{};
            Finish(r, 0);
            return 0;
        case kPwSetOption: {
            const auto it = g_sockets.find(socket);
            if (it == g_sockets.end()) return Finish(r, 9), 0;
            // The length is a single byte behind the second pointer, so the password needs no
            // terminator. Other options succeed without effect.
            if (Get16(&b[18]) == 4) {
                const auto length = *static_cast<const std::uint8_t*>(r->pointers[1]);
                it->second.password.assign(static_cast<const char*>(r->pointers[0]), length);
            }
            Finish(r, 0);
            return 0;
        }
        case kPwConnect: {
            const auto it = g_sockets.find(socket);
            if (it == g_sockets.end()) return Finish(r, 9), 0;
            const std::string service(reinterpret_cast<const char*>(&b[20]),
                                      std::min<std::size_t>(Get16(&b[18]), 96));
            // A driver that takes the request and never completes it: its status stays "pending".
            if (service == "UNANSWERED") return 0;
            using keswin::testing::latsim::Outcome;
            switch (keswin::testing::latsim::Check(service, it->second.password)) {
                case Outcome::Connected:
                    // The new session already holds its greeting, so the first read completes
                    // without waiting.
                    it->second.session = std::make_shared<Session>(service);
                    Finish(r, 0);
                    break;
                case Outcome::Password:
                    Finish(r, 13);
                    break;
                case Outcome::TooMany:
                    Finish(r, 55);
                    break;
                default:
                    Finish(r, 2);
            }
            return 0;
        }
        case kPwClose: {
            // End wakes a blocked read, whose thread holds its own reference, so erasing the
            // socket does not destroy the session under it.
            if (const auto it = g_sockets.find(socket); it != g_sockets.end() && it->second.session)
                it->second.session->End();
            g_sockets.erase(socket);
            Finish(r, 0);
            return 0;
        }
        case kPwListServices: {
            const auto services = keswin::testing::latsim::Services();
            const std::uint8_t cursor = b[114];  // the kept IOCB remembers where the list stands
            // One name per call: with two services the cursor goes 0, 1, 2 and the third call
            // reports length 0, the end of the list.
            if (cursor >= services.size()) {
                Put16(&b[18], 0);
            } else {
                const std::string& name = services[cursor].name;
                Put16(&b[18], static_cast<std::uint16_t>(name.size()));
                std::memcpy(&b[20], name.data(), std::min<std::size_t>(name.size(), 90));
                b[114] = static_cast<std::uint8_t>(cursor + 1);
            }
            Finish(r, 0);
            return 0;
        }
        default:
            break;
    }
    const auto it = g_sockets.find(socket);
    if (it == g_sockets.end() || !it->second.session) return Finish(r, 9), 0;
    const auto session = it->second.session;
    if (b[1] == kPwWaitForData) {
        Finish(r, 0);
        return 0;
    }
    if (b[1] == kPwWrite) {
        // Offset 20 carries the requested length in and the accepted length out: of 100 bytes the
        // session takes 64, and the caller must submit the other 36 again.
        lock.unlock();
        Put16(&b[20], static_cast<std::uint16_t>(
                          session->Write(static_cast<const char*>(r->pointers[0]), Get16(&b[20]))));
        Finish(r, Get16(&b[20]) > 0 ? 0 : 9);
        return 0;
    }
    if (b[1] == kPwRead && completion) {
        // Registered while g_mutex is held, so the thread's erase cannot come first.
        g_pending[r] = session;
        // The thread outlives this call and so copies the completion; the request and its buffer
        // are not copied and must stay valid until done runs.
        const PwCompletion done = *completion;
        std::thread([r, session, done] {
            const int n = session->Read(static_cast<char*>(r->pointers[0]), Get16(&r->iocb[20]));
            {
                std::lock_guard lock(g_mutex);
                g_pending.erase(r);
            }
            Put16(&r->iocb[20], static_cast<std::uint16_t>(n > 0 ? n : 0));
            Finish(r, n > 0 ? 0 : 9);
            // Called last and without g_mutex, so the callback finds the results in place and can
            // submit again.
            done.done(done.context);
        }).detach();
        return kPwPending;
    }
    return Finish(r, 9), 0;
}
