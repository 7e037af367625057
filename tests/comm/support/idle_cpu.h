#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace keswin::comm::testing {

/// The share of wall time that the whole process spent on a CPU while the caller slept, in parts
/// per thousand: an idle link whose threads block uses next to none. One window of a second can
/// catch work that is not the link's (a thread of the last connection on its way out, the
/// sanitizer's own housekeeping, a loaded machine that slows all of it down), so up to five
/// windows are measured and the least is answered, stopping at the first below `enough`. A link
/// that polls or spins stays above it in every window.
inline long IdleCpuPerMille(long enough = 20) {
    const auto cpu_us = [] {
        rusage r{};
        ::getrusage(RUSAGE_SELF, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000L + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
    };
    long least = 1000;
    for (int window = 0; window < 5 && least >= enough; ++window) {
        const long before = cpu_us();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long used = cpu_us() - before;
        const auto wall =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        least = std::min(least, used * 1000 / static_cast<long>(wall.count()));
    }
    return least;
}

}  // namespace keswin::comm::testing
