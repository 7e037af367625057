#pragma once

// Rounds of whole sessions for the leak tests: what the process holds (descriptors, threads and
// resident memory, from /proc/self, and the heap in use, from the allocator) after one warm-up
// round and again after the rounds.
// KESWIN_SESSION_ROUNDS sets the number of rounds (a thousand for a soak run; three by default,
// so that the suite stays quick). KESWIN_SESSION_FIGURES=1 prints the holdings after every round:
// resident memory that grows while the heap in use stays flat is the allocator's, not a leak.

#include <gtest/gtest.h>

#include <malloc.h>

#include <QPixmapCache>
#include <QThreadPool>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators keep their own count; the C library's arenas then hold next to nothing.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace keswin::testing {

/// What the process holds: open descriptors, threads and resident memory, from /proc/self, and
/// the bytes that the allocator has handed out and not had back.
struct Holdings {
    int descriptors = 0;
    int threads = 0;
    long resident_kb = 0;
    long heap_kb = 0;

    static Holdings Now() {
        // Qt's shared pool keeps idle workers for a while; they are a cache, not a session's.
        QThreadPool::globalInstance()->waitForDone();
        Holdings h;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            ++h.descriptors;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
            ++h.threads;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) h.resident_kb = std::stol(line.substr(6));
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        h.heap_kb = static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
        // Small blocks in use in every arena, and the large ones that have mappings of their own.
        const struct mallinfo2 heap = mallinfo2();
        h.heap_kb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
        return h;
    }
    /// The descriptors' targets and the threads' names, for a failure's message.
    static std::string Listing() {
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            text += entry.path().filename().string() + " " +
                    std::filesystem::read_symlink(entry.path(), error).string() + "\n";
        }
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(entry.path() / "comm");
            std::string name;
            std::getline(comm, name);
            text += "thread " + name + "\n";
        }
        return text;
    }
};

/// Rounds of each kind; KESWIN_SESSION_ROUNDS asks for more (a thousand for a soak run).
inline int Rounds() {
    const char* asked = std::getenv("KESWIN_SESSION_ROUNDS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 3;
}

/// Whether to print the holdings after every round.
inline bool FiguresEveryRound() {
    const char* asked = std::getenv("KESWIN_SESSION_FIGURES");
    return asked && *asked && std::string(asked) != "0";
}

/// Qt's pixmap cache off while it lives. The cache keeps the scaled and greyed forms of every icon
/// that a window drew, under keys of that window's icons, up to its limit (10 MB by default): a
/// cache and not a session's, but it would hide a session's growth in the heap's figures.
class NoPixmapCache {
public:
    NoPixmapCache() : limit_(QPixmapCache::cacheLimit()) { QPixmapCache::setCacheLimit(0); }
    ~NoPixmapCache() { QPixmapCache::setCacheLimit(limit_); }
    NoPixmapCache(const NoPixmapCache&) = delete;
    NoPixmapCache& operator=(const NoPixmapCache&) = delete;

private:
    int limit_;
};

/// What the heap in use may gain over the rounds after the warm-up: what the allocator's and Qt's
/// own bookkeeping settle into (a few hundred kB at most over a thousand sessions), where a
/// session's window or list that stays adds its size round after round.
constexpr long kHeapSlackKb = 512;
inline long HeapAllowanceKb(int rounds) {
    return kHeapSlackKb + rounds / 8;
}

/// One warm-up round (modules load, caches fill), then the rounds; every descriptor and thread
/// that a round took is given back, and the heap does not grow with them. `wait` pumps the
/// program while it waits.
inline void RunRounds(const char* kind, const std::function<void()>& round,
                      const std::function<bool(const std::function<bool()>&, int)>& wait) {
    const NoPixmapCache no_pixmap_cache;
    round();
    if (::testing::Test::HasFatalFailure()) return;
    const Holdings before = Holdings::Now();
    const std::string held_before = Holdings::Listing();
    const int rounds = Rounds();
    const bool figures = FiguresEveryRound();
    for (int n = 0; n < rounds && !::testing::Test::HasFailure(); ++n) {
        round();
        if (!figures) continue;
        const Holdings now = Holdings::Now();
        std::printf("%s round %d: descriptors %d, threads %d, resident %ld kB, heap in use %ld kB\n", kind,
                    n + 1, now.descriptors, now.threads, now.resident_kb, now.heap_kb);
    }
    // Threads end as their sessions go; the last may still be on its way out.
    Holdings after = Holdings::Now();
    wait(
        [&] {
            after = Holdings::Now();
            return after.descriptors <= before.descriptors && after.threads <= before.threads;
        },
        10000);
    std::printf(
        "%s: %d rounds, descriptors %d -> %d, threads %d -> %d, resident %ld -> %ld kB, "
        "heap in use %ld -> %ld kB\n",
        kind, rounds, before.descriptors, after.descriptors, before.threads, after.threads,
        before.resident_kb, after.resident_kb, before.heap_kb, after.heap_kb);
    EXPECT_LE(after.descriptors, before.descriptors) << kind;
    EXPECT_LE(after.threads, before.threads) << kind;
    EXPECT_LT(after.heap_kb - before.heap_kb, HeapAllowanceKb(rounds)) << kind << ": the heap in use grew";
    if (::testing::Test::HasFailure())
        std::printf("held before:\n%s\nheld after:\n%s", held_before.c_str(), Holdings::Listing().c_str());
}

}  // namespace keswin::testing
