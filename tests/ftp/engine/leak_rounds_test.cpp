// Many rounds of open, log on, transfer and close against the practice host in one process: the
// open file descriptors and the threads come back to where they started. KESWIN_LEAK_ROUNDS
// asks for a longer run than the default.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "comm/socket/child_process.h"
#include "event_recorder.h"
#include "file_bytes.h"
#include "ftp/engine/ftp_engine.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::EventRecorder;
using testing::ReadAll;

int Count(const char* folder) {
    int count = 0;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error))
        ++count;
    return count;
}

struct Usage {
    int descriptors;
    int threads;
};

Usage Now() {
    // The iterator's own descriptor counts in both readings alike.
    return {Count("/proc/self/fd"), Count("/proc/self/task")};
}

int Rounds() {
    const char* rounds = std::getenv("KESWIN_LEAK_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 40;
}

TEST(LeakRounds, DescriptorsAndThreadsComeBackAfterManySessions) {
    keswin::testing::TempDir work;
    const fs::path root = work.Path() / "root";
    const fs::path local = work.Path() / "local";
    fs::create_directories(root);
    fs::create_directories(local);
    const std::string content(200000, 'p');
    std::ofstream(root / "file.bin", std::ios::binary) << content;
    std::ofstream(local / "up.bin", std::ios::binary) << content;

    comm::testing::ChildProcess host({"/usr/bin/python3", KESWIN_PRACTICE_HOST, "--ftp", "0", "--ftp-root",
                                      root.string(), "--password", "demo"},
                                     work.Path() / "practice.out");
    ASSERT_TRUE(host.WaitForOutput("ready")) << host.Output();
    const std::string out = host.Output();
    const auto at = out.find("ftp 127.0.0.1 ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string address = "127.0.0.1 " + std::to_string(std::stoi(out.substr(at + 14)));

    Usage peak{0, 0};
    const auto round = [&](int n) {
        EventRecorder events;
        CFTPEngine engine(events);
        auto from = events.Count();
        engine.Connect(address, "pat", "demo", "");
        ASSERT_EQ(events.WaitEnd(from).kind, "done") << "round " << n;
        engine.SetOptions({0, false, kModeBinary});
        from = events.Count();
        engine.GetFile("file.bin", (local / "down.bin").string());
        ASSERT_EQ(events.WaitEnd(from).kind, "done") << "round " << n;
        from = events.Count();
        engine.PutFile((local / "up.bin").string(), "up.bin");
        ASSERT_EQ(events.WaitEnd(from).kind, "done") << "round " << n;
        const Usage open = Now();
        peak = {std::max(peak.descriptors, open.descriptors), std::max(peak.threads, open.threads)};
        engine.Reset();
    };

    // One round first, so that what is made once for the whole process is there before counting.
    round(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ReadAll(local / "down.bin"), content);
    const Usage before = Now();
    const int rounds = Rounds();
    const auto started = std::chrono::steady_clock::now();
    for (int n = 1; n <= rounds; ++n) {
        round(n);
        ASSERT_FALSE(HasFatalFailure());
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Threads that are ending may take a moment to leave the process's list.
    Usage after = Now();
    for (int wait = 0;
         wait < 500 && (after.descriptors > before.descriptors || after.threads > before.threads); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        after = Now();
    }
    std::printf("%d rounds in %.1f s: descriptors %d -> %d (%d in a session), threads %d -> %d (%d)\n",
                rounds, seconds, before.descriptors, after.descriptors, peak.descriptors, before.threads,
                after.threads, peak.threads);
    EXPECT_LE(after.descriptors, before.descriptors);
    EXPECT_LE(after.threads, before.threads);
    EXPECT_EQ(ReadAll(root / "up.bin"), content);
}

}  // namespace
}  // namespace keswin::ftp
