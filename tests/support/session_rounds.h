#pragma once

// Rounds of whole sessions for the leak tests: what the process holds (descriptors, threads and
// resident memory, from /proc/self) after one warm-up round and again after the rounds.
// KESWIN_SESSION_ROUNDS sets the number of rounds (a thousand for a soak run; three by default,
// so that the suite stays quick).

#include <gtest/gtest.h>

#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace keswin::testing {

/// What the process holds: open descriptors, threads and resident memory, from /proc/self.
struct Holdings {
    int descriptors = 0;
    int threads = 0;
    long resident_kb = 0;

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

/// One warm-up round (modules load, caches fill), then the rounds; every descriptor and thread
/// that a round took is given back. `wait` pumps the program while it waits.
inline void RunRounds(const char* kind, const std::function<void()>& round,
                      const std::function<bool(const std::function<bool()>&, int)>& wait) {
    round();
    if (::testing::Test::HasFatalFailure()) return;
    const Holdings before = Holdings::Now();
    const std::string held_before = Holdings::Listing();
    const int rounds = Rounds();
    for (int n = 0; n < rounds && !::testing::Test::HasFailure(); ++n) round();
    // Threads end as their sessions go; the last may still be on its way out.
    Holdings after = Holdings::Now();
    wait(
        [&] {
            after = Holdings::Now();
            return after.descriptors <= before.descriptors && after.threads <= before.threads;
        },
        10000);
    std::printf("%s: %d rounds, descriptors %d -> %d, threads %d -> %d, resident %ld -> %ld kB\n", kind,
                rounds, before.descriptors, after.descriptors, before.threads, after.threads,
                before.resident_kb, after.resident_kb);
    EXPECT_LE(after.descriptors, before.descriptors) << kind;
    EXPECT_LE(after.threads, before.threads) << kind;
    if (::testing::Test::HasFailure())
        std::printf("held before:\n%s\nheld after:\n%s", held_before.c_str(), Holdings::Listing().c_str());
}

}  // namespace keswin::testing
