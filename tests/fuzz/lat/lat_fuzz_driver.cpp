// A LAT driver whose every answer comes from the fuzz input: both the PATHWORKS interface and the
// SuperLAT device, in one library that "drivers.ini" names for both. It writes no more than the
// caller's buffers hold, as a driver must, but the counts and lengths it reports are whatever the
// input says.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "comm/lat/pathworks_driver.h"
#include "comm/lat/superlat_driver.h"

namespace {

using namespace keswin::lat;

const std::uint8_t* g_data = nullptr;
std::size_t g_size = 0;
std::size_t g_at = 0;

std::uint8_t Next() {
    return g_at < g_size ? g_data[g_at++] : 0xFF;
}

std::uint16_t Next16() {
    const std::uint16_t low = Next();
    return static_cast<std::uint16_t>(low | Next() << 8);
}

/// Copies at most `room` bytes of the input into `out`; how many.
std::size_t Fill(std::uint8_t* out, std::size_t room) {
    const std::size_t n = std::min({room, static_cast<std::size_t>(Next()), g_size - std::min(g_at, g_size)});
    if (n) std::memcpy(out, g_data + g_at, n);
    g_at += n;
    return n;
}

void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

#define DRIVER_EXPORT extern "C" __attribute__((visibility("default")))

/// The answers that follow; the input must outlive the calls that read it.
DRIVER_EXPORT void LatFuzzSetInput(const std::uint8_t* data, std::size_t size) {
    g_data = data;
    g_size = size;
    g_at = 0;
}

/// Whether the input is used up (every later answer is a failure).
DRIVER_EXPORT bool LatFuzzInputDone() {
    return g_at >= g_size;
}

DRIVER_EXPORT int PwInstallCheck(std::uint16_t) {
    return Next() & 0x80 ? 1 : 0;
}

DRIVER_EXPORT int PwSubmit(std::uint16_t, PwIocbRequest* request, PwCompletion* completion) {
    const std::uint8_t how = Next();
    std::uint8_t* iocb = request->iocb;
    Put16(&iocb[6], how & 0x20 ? Next16() : 0);
    Put16(&iocb[8], how & 0x10 ? Next16() : 0);
    switch (iocb[1]) {
        case kPwAllocate:
            Put16(&iocb[2], Next16());
            break;
        case kPwRead: {
            const std::uint16_t asked = static_cast<std::uint16_t>(iocb[20] | iocb[21] << 8);
            const std::size_t put =
                request->pointers[0] ? Fill(static_cast<std::uint8_t*>(request->pointers[0]), asked) : 0;
            Put16(&iocb[20], how & 0x08 ? Next16() : static_cast<std::uint16_t>(put));
            break;
        }
        case kPwListServices: {
            const std::size_t put = Fill(&iocb[20], sizeof request->iocb - 20);
            Put16(&iocb[18], how & 0x08 ? Next16() : static_cast<std::uint16_t>(put));
            break;
        }
        case kPwWrite:
            if (how & 0x08) Put16(&iocb[20], Next16());
            break;
        default:
            break;
    }
    if (how & 0x80) return 1 + (how & 0x07);
    // A request with a completion may say "pending" and complete at once.
    if ((how & 0x40) && completion) {
        completion->done(completion->context);
        return kPwPending;
    }
    return 0;
}

DRIVER_EXPORT void PwCancel(PwIocbRequest*) {}

DRIVER_EXPORT int SlatOpen(const char*) {
    return Next() & 0x80 ? -1 : 3;
}

DRIVER_EXPORT void SlatClose(int) {}

DRIVER_EXPORT int SlatIoControl(int, std::uint32_t code, const void*, std::uint32_t, void* out,
                                std::uint32_t out_size, std::uint32_t* returned) {
    const std::uint8_t how = Next();
    std::size_t put = 0;
    if (out && (code == kSlatRead || code == kSlatQuery))
        put = Fill(static_cast<std::uint8_t*>(out), out_size);
    *returned = static_cast<std::uint32_t>(put);
    if (how & 0x40) *returned = static_cast<std::uint32_t>(Next16()) << (how & 0x0F);
    return how & 0x80 ? 0 : 1;
}

DRIVER_EXPORT void SlatCancel(int, int) {}
