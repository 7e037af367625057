// A simulated SuperLAT driver for the tests: the device "\\.\Lat" and its requests, over the
// services of lat_sim_service.h.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "comm/lat/superlat_driver.h"
#include "lat_sim_service.h"

namespace {

using namespace keswin::lat;
using keswin::testing::latsim::Session;

// The state of one open handle. A start request sets `started`, a connect request leaves its
// outcome in `status`, and `session` stays null until a connect succeeds. The session is shared so
// that a call still using it keeps it alive after the handle is closed.
struct Handle {
    bool started = false;
    std::uint32_t status = 0;
    std::shared_ptr<Session> session;
    std::size_t next_service = 0;
};

std::mutex g_mutex;
std::map<int, Handle> g_handles;
// Handles count up from 1 and are not reused, so the number of a closed handle does not come to
// mean a later one; -1 is left for a failed open.
int g_next = 1;

// The caller must hold g_mutex and keep it while it uses the pointer, since a close on another
// thread erases the entry.
Handle* Find(int handle) {
    const auto it = g_handles.find(handle);
    return it == g_handles.end() ? nullptr : &it->second;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int SlatOpen(const char* device) {
    if (std::strcmp(device, "\\\\.\\Lat") != 0) return -1;
    std::lock_guard lock(g_mutex);
    g_handles[g_next] = Handle{};
    return g_next++;
}

extern "C" __attribute__((visibility("default"))) void SlatClose(int handle) {
    std::lock_guard lock(g_mutex);
    if (Handle* h = Find(handle); h && h->session) h->session->End();
    g_handles.erase(handle);
}

extern "C" __attribute__((visibility("default"))) void SlatCancel(int handle, int which) {
    // The session is copied out under the lock and cancelled after it, so CancelRead does not run
    // with g_mutex held.
    std::shared_ptr<Session> session;
    {
        std::lock_guard lock(g_mutex);
        if (Handle* h = Find(handle)) session = h->session;
    }
    if (session && which == 0) session->CancelRead();
}

// Start, connect and query are answered under g_mutex; read and write run after it is released, so
// a read that waits does not hold up a cancel or another handle. Returns 1 for a request carried
// out and 0 for one refused.
extern "C" __attribute__((visibility("default"))) int SlatIoControl(int handle, std::uint32_t code,
                                                                    const void* in, std::uint32_t in_size,
                                                                    void* out, std::uint32_t out_size,
                                                                    std::uint32_t* returned) {
    *returned = 0;
    std::shared_ptr<Session> session;
    {
        std::lock_guard lock(g_mutex);
        Handle* h = Find(handle);
        if (!h) return 0;
        if (code == kSlatStart) {
            if (in_size != 132 || static_cast<const std::uint8_t*>(in)[0] != 2) return 0;
            h->started = true;
            return 1;
        }
        if (code == kSlatConnect) {
            const auto* block = static_cast<const std::uint8_t*>(in);
            if (!h->started || in_size != kSlatConnectBlockSize || block[0] != 1 || block[4] != 96 ||
                block[6] != 14)
                return 0;
            // strnlen stops at the size of the field, so a name that fills all 18 bytes without a
            // closing zero is still read within its field; the password below is bounded the same
            // way at 41.
            const std::string service(reinterpret_cast<const char*>(block + 12),
                                      ::strnlen(reinterpret_cast<const char*>(block + 12), 18));
            const std::string password(reinterpret_cast<const char*>(block + 63),
                                       ::strnlen(reinterpret_cast<const char*>(block + 63), 41));
            switch (keswin::testing::latsim::Check(service, password)) {
                case keswin::testing::latsim::Outcome::Connected:
                    h->status = kSlatStatusConnected;
                    h->session = std::make_shared<Session>(service);
                    break;
                case keswin::testing::latsim::Outcome::Password:
                    h->status = kSlatStatusPassword;
                    break;
                case keswin::testing::latsim::Outcome::TooMany:
                    h->status = kSlatStatusTooMany;
                    break;
                default:
                    h->status = 3;
            }
            // A refused connect is still a request carried out: the caller learns of the refusal
            // through the status query.
            return 1;
        }
        if (code == kSlatQuery && in_size == 4) {
            const std::uint32_t query = *static_cast<const std::uint32_t*>(in);
            if (query == kSlatQueryStatus && out_size >= 4) {
                std::memcpy(out, &h->status, 4);
                *returned = 4;
                return 1;
            }
            if (query == kSlatQueryService && out_size >= kSlatServiceReplySize) {
                const auto services = keswin::testing::latsim::Services();
                // The end of the list is a success without bytes: with two services, the third
                // query returns 1 and leaves `*returned` at 0. The position belongs to the handle,
                // so a new handle starts at the first service again.
                if (h->next_service >= services.size()) return 1;
                std::memset(out, 0, out_size);
                const std::string& name = services[h->next_service++].name;
                // Like a driver that fills the whole reply: a long name comes without its end.
                std::memcpy(out, name.data(), std::min<std::size_t>(name.size(), kSlatServiceReplySize));
                *returned = kSlatServiceReplySize;
                return 1;
            }
            return 0;
        }
        session = h->session;
    }
    if (!session) return 0;
    if (code == kSlatRead) {
        const int n = session->Read(static_cast<char*>(out), out_size);
        // A negative count fails the request, while 0 is a success with nothing read.
        if (n < 0) return 0;
        *returned = static_cast<std::uint32_t>(n);
        return 1;
    }
    if (code == kSlatWrite) {
        *returned = static_cast<std::uint32_t>(session->Write(static_cast<const char*>(in), in_size));
        return 1;
    }
    return 0;
}
