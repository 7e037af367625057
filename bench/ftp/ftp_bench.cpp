// Measures the FTP engine against vsftpd on loopback in active mode: a large download and upload
// beside curl's time for the same file, the peak memory while they run, and listings of growing
// folders. Prints the figures; asserts nothing.
//
//     ftp_bench [megabytes] [entries]      (defaults 512 and 50000)

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <condition_variable>
#include <mutex>

#include "ftp/engine/ftp_engine.h"
#include "peer_process.h"

namespace fs = std::filesystem;
using keswin::ftp::CFTPEngine;
using keswin::ftp::ListingRequest;
using keswin::ftp::testing::PeerProcess;
using Clock = std::chrono::steady_clock;

namespace {

/// Counts what the engine reports and wakes the bench only at an operation's end, so that the
/// figures are the engine's and not a recorder's.
class BenchEvents final : public keswin::ftp::IFtpEngineEvents {
public:
    void ConnectionClosed(int) override {}
    // A result of zero counts as success; any other value ends the run as failed.
    void Done(int result) override { End(result == 0); }
    void Failed(std::string) override { End(false); }
    void SocketError(int) override { End(false); }
    void FileError(int) override { End(false); }
    void OutputLine(std::string) override {}
    void Status(std::string) override {}
    void ListingStarted() override {}
    void HostFolder(std::string, std::string) override {}
    void ListingEntry(keswin::ftp::CFTPListingEntry) override { ++entries; }
    void ListingProgress(int, int) override {}
    void TransferProgress(std::int64_t, std::int64_t) override {}
    // Nobody is there to answer a prompt, so it ends the run as a failure at once instead of
    // letting Run wait out its limit.
    void NeedInput(std::string) override { End(false); }

    /// Runs an operation to its end; true when it ended well.
    bool Run(const std::function<void()>& operation, double& seconds) {
        // The flag is reset before the operation starts, and the lock is released while it starts.
        // End takes the same non-recursive mutex, so an operation that ended inside this call
        // would otherwise deadlock.
        std::unique_lock lock(mutex_);
        ended_ = false;
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        operation();
        lock.lock();
        // The predicate catches an end that came before the wait began, when the notification
        // found nobody waiting. After 600 seconds without an end, ended_ is still false and Run
        // reports failure; ok_ may then hold the previous run's value, which is why both are
        // tested below.
        ended_changed_.wait_for(lock, std::chrono::seconds(600), [&] { return ended_; });
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return ended_ && ok_;
    }

    // Atomic because it is raised in ListingEntry without the mutex, while the main thread resets
    // and reads it.
    std::atomic<long> entries{0};

private:
    void End(bool ok) {
        std::lock_guard lock(mutex_);
        ended_ = true;
        ok_ = ok;
        ended_changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable ended_changed_;
    bool ended_ = false;
    bool ok_ = false;
};

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// On Linux ru_maxrss is a high-water mark in kilobytes that never falls, so two readings show
// growth, not current use. RUSAGE_SELF leaves out the server and curl, which are separate
// processes.
long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The --ftp-port option makes curl use active mode, as the engine's side of the comparison does.
// The time covers starting the shell and curl as well, and it is returned even when curl fails;
// the failure shows only on stderr.
double Curl(const std::string& arguments) {
    const auto start = Clock::now();
    const std::string command = "curl -s -S --ftp-port 127.0.0.1 " + arguments;
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "curl failed: %s\n", command.c_str());
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 512;
    const int entries = argc > 2 ? std::atoi(argv[2]) : 50000;
    const fs::path base = fs::temp_directory_path() / ("ftp-bench-" + std::to_string(::getpid()));
    const fs::path root = base / "root", work = base / "work", local = base / "local";
    fs::create_directories(root / "pub");
    fs::create_directories(work);
    fs::create_directories(local);
    // Only the owner may write to the root, because vsftpd refuses an anonymous login whose root
    // is writable to it. The pub folder is open to all so that the uploads have somewhere to go.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root / "pub", fs::perms::all);
    {
        std::ofstream out(root / "pub" / "big.bin", std::ios::binary);
        // The fixed seed gives the same file contents on each run. A block is 131072 words of 8
        // bytes, exactly 1 MiB, so the bench holds one block however large the file is, and frees
        // it before the transfers.
        std::mt19937_64 random(1);
        std::vector<std::uint64_t> block(1 << 17);
        for (long mb = 0; mb < megabytes; ++mb) {
            for (auto& word : block) word = random();
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size() * 8));
        }
    }
    PeerProcess peer = PeerProcess::Vsftpd(root, work);
    if (!peer.Running()) {
        std::fprintf(stderr, "vsftpd did not start: %s\n", peer.Error().c_str());
        return 1;
    }
    const std::string url = "ftp://anonymous:x@127.0.0.1:" + std::to_string(peer.Port()) + "/pub/";

    BenchEvents events;
    CFTPEngine engine(events);
    double seconds = 0;
    // The listing runs only if the connection succeeded. It also moves the session into /pub,
    // which the bare file names in GetFile and PutFile below rely on. The time taken is not
    // reported.
    if (!events.Run([&] { engine.Connect("127.0.0.1 " + std::to_string(peer.Port()), "anonymous", "x", ""); },
                    seconds) ||
        !events.Run(
            [&] {
                engine.ChangeFolderAndList(ListingRequest{"/pub", "", false}, "", false, true);
            },
            seconds)) {
        std::fprintf(stderr, "logon failed\n");
        return 1;
    }
    engine.SetOptions({8, false, keswin::ftp::kModeBinary});
    const long rss_before = PeakKb();

    double down = 0, up = 0;
    const bool got = events.Run([&] { engine.GetFile("big.bin", (local / "big.bin").string()); }, down);
    // Uploads the file just downloaded, so it depends on the download having worked. It gets a
    // name of its own beside curl's upload.
    const bool put = events.Run([&] { engine.PutFile((local / "big.bin").string(), "up.bin"); }, up);
    // Read before curl runs, so the pair of readings brackets just the engine's two transfers.
    const long rss_after = PeakKb();
    const double curl_down = Curl("-o " + (local / "curl.bin").string() + " " + url + "big.bin");
    const double curl_up = Curl("-T " + (local / "big.bin").string() + " " + url + "curl-up.bin");
    // A ratio above 1 means the engine was slower: 3.00 s against curl's 2.00 s prints 1.50.
    std::printf("%ld MB download: engine %.2f s%s, curl %.2f s, ratio %.2f\n", megabytes, down,
                got ? "" : " (FAILED)", curl_down, down / curl_down);
    std::printf("%ld MB upload:   engine %.2f s%s, curl %.2f s, ratio %.2f\n", megabytes, up,
                put ? "" : " (FAILED)", curl_up, up / curl_up);
    std::printf("peak resident memory: %ld KB before the transfers, %ld KB after\n", rss_before, rss_after);
    fs::remove(local / "big.bin");
    fs::remove(local / "curl.bin");
    fs::remove(root / "pub" / "big.bin");
    fs::remove(root / "pub" / "up.bin");
    fs::remove(root / "pub" / "curl-up.bin");

    // The size doubles from a quarter of the total: 50000 gives 12500, 25000 and 50000. Time
    // growing faster than the size would show as more than double from one line to the next.
    for (int n = entries / 4; n <= entries; n *= 2) {
        const fs::path folder = root / "pub" / ("list" + std::to_string(n));
        fs::create_directories(folder);
        // The temporary stream creates an empty file and closes it at once; the listing needs only
        // names.
        for (int i = 0; i < n; ++i) std::ofstream(folder / ("file-" + std::to_string(i) + ".txt"));
        events.entries = 0;
        double listed = 0;
        const bool ok = events.Run(
            [&] {
                // The folder is named relative to /pub, so the session has to be back there before
                // each round. The call after the printout sees to that.
                engine.ChangeFolderAndList({folder.filename().string(), "", false}, "", true, true);
            },
            listed);
        std::printf("listing of %d entries: %.3f s (%ld entries reported)%s\n", n, listed,
                    events.entries.load(), ok ? "" : " FAILED");
        events.Run([&] { engine.ChangeFolderAndList({"/pub", "", false}, "", false, true); }, listed);
    }
    fs::remove_all(base);
    return 0;
}
