#pragma once

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace keswin::comm::testing {

/// The share of one second of wall time that the whole process spent on a CPU while the caller
/// slept, in parts per thousand: an idle link whose threads block uses next to none.
inline long IdleCpuPerMille() {
    const auto cpu_us = [] {
        rusage r{};
        ::getrusage(RUSAGE_SELF, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000L + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
    };
    const long before = cpu_us();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long used = cpu_us() - before;
    const auto wall =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return used * 1000 / static_cast<long>(wall.count());
}

}  // namespace keswin::comm::testing
