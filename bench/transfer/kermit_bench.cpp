// Kermit transfer speed against gkermit, next to two gkermits talking to each other over the same
// kind of pty at the same packet length, without streaming. One file of noise and runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "gkermit_peer.h"
#include "hose_rig.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "test_files.h"
#include "transfer/framework/engine_base/local_file_engine.h"
#include "transfer/kermit/engine/kermit_engine.h"

namespace keswin::testing {
namespace {

#include <cstdlib>

// The file size: 2 MiB, or KESWIN_BENCH_FILE_MB mebibytes (to see that memory does not grow with it).
const std::size_t kFileSize = [] {
    const char* mb = std::getenv("KESWIN_BENCH_FILE_MB");
    return static_cast<std::size_t>(mb ? std::atoi(mb) : 2) * 1024 * 1024;
}();

// Writes the file piece by piece, so that the benchmark's own memory stays small.
void WriteFile(const std::filesystem::path& path) {
    const std::string piece = AllBytesContent();
    std::ofstream out(path, std::ios::binary);
    for (std::size_t done = 0; done < kFileSize; done += piece.size())
        out.write(piece.data(), static_cast<std::streamsize>(std::min(piece.size(), kFileSize - done)));
}

std::vector<std::string> Common(int length) {
    return {"-i", "-P", "-q", "-w", "-S", "-e", std::to_string(length)};
}

std::vector<std::string> With(std::vector<std::string> first, int length) {
    const auto common = Common(length);
    first.insert(first.end(), common.begin(), common.end());
    return first;
}

// Starts gkermit with `fd` (the master side of a pty) as its terminal.
pid_t SpawnOn(int fd, const std::filesystem::path& folder, const std::vector<std::string>& args) {
    std::vector<std::string> text = {GkermitPeer::kProgram};
    text.insert(text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : text) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string dir = folder.string();
    const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(null_fd, 2);
        ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) & ~O_NONBLOCK);
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::execv(GkermitPeer::kProgram, argv.data());
        ::_exit(127);
    }
    ::close(null_fd);
    return pid;
}

kermit::KermitSettings Settings(int length) {
    kermit::KermitSettings s;
    s.maxPacketLength = length;
    return s;
}

void EngineSends(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    TempDir from, to;
    WriteFile(from.Path() / "data.bin");
    for (auto _ : state) {
        GkermitPeer peer(to.Path(), With({"-r"}, length));
        transfer::TransferMonitor monitor;
        transfer::LocalFileEngine files(from.Path(), false);
        kermit::CKermitEngine engine(peer.Link(), monitor, files);
        if (engine.SendFiles(Settings(length), {from.Path() / "data.bin"}, "") != 0 || peer.Wait() != 0)
            state.SkipWithError("transfer failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

void EngineReceives(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    TempDir from, to;
    WriteFile(from.Path() / "data.bin");
    for (auto _ : state) {
        GkermitPeer peer(from.Path(), With({"-s", "data.bin"}, length));
        transfer::TransferMonitor monitor;
        transfer::LocalFileEngine files(to.Path(), true);
        kermit::CKermitEngine engine(peer.Link(), monitor, files);
        if (engine.ReceiveFiles(Settings(length), "", "") != 0 || peer.Wait() != 0)
            state.SkipWithError("transfer failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

// The same transfers through a session's hoses: the transfer worker, the link over the hoses, and
// a stand-in for the communication method between the hoses and the pty.
void HoseTransfer(benchmark::State& state, bool send) {
    const int length = static_cast<int>(state.range(0));
    TempHome home;
    static const bool registered = RegisterBuiltModule("hose") == S_OK;
    if (!registered) state.SkipWithError("no hose module");
    TempDir from, to;
    WriteFile(from.Path() / "data.bin");
    for (auto _ : state) {
        GkermitPeer peer(send ? to.Path() : from.Path(),
                         send ? With({"-r"}, length) : With({"-s", "data.bin"}, length));
        HoseRig rig(peer.Link(), false);
        const int result = rig.Run([&](transfer::ComLink& link, std::stop_token stop) {
            transfer::TransferMonitor monitor(stop);
            transfer::LocalFileEngine files(send ? from.Path() : to.Path(), true);
            kermit::CKermitEngine engine(link, monitor, files);
            return send ? engine.SendFiles(Settings(length), {from.Path() / "data.bin"}, "")
                        : engine.ReceiveFiles(Settings(length), "", "");
        });
        if (result != 0 || peer.Wait() != 0) state.SkipWithError("transfer failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

void HoseSends(benchmark::State& state) {
    HoseTransfer(state, true);
}

void HoseReceives(benchmark::State& state) {
    HoseTransfer(state, false);
}

void TwoGkermits(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    TempDir from, to;
    WriteFile(from.Path() / "data.bin");
    for (auto _ : state) {
        GkermitPeer receiver(to.Path(), With({"-r"}, length));
        const pid_t sender = SpawnOn(receiver.Link().Fd(), from.Path(), With({"-s", "data.bin"}, length));
        int status = 0;
        ::waitpid(sender, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || receiver.Wait() != 0)
            state.SkipWithError("transfer failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

BENCHMARK(EngineSends)
    ->Arg(94)
    ->Arg(1024)
    ->Arg(8192)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(EngineReceives)
    ->Arg(94)
    ->Arg(1024)
    ->Arg(8192)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(HoseSends)
    ->Arg(94)
    ->Arg(1024)
    ->Arg(8192)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(HoseReceives)
    ->Arg(94)
    ->Arg(1024)
    ->Arg(8192)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(TwoGkermits)
    ->Arg(94)
    ->Arg(1024)
    ->Arg(8192)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace keswin::testing

BENCHMARK_MAIN();
