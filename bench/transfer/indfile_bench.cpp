// IND$FILE download speed and memory through a whole 3270 session against the practice host.
// Each host buffer is followed by the hand-over pause (25 ms, or KESWIN_HANDOVER_PAUSE_MS), so a
// download can go no faster than buffers x pause; the bench reports how close it comes, and the
// peak memory for two file sizes (it must not grow with the file).
#include <sys/resource.h>

#include <cstdio>

#include "framework/session/all_em_doc.h"
#include "indfile_session.h"

namespace keswin::tn3270 {
namespace {

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

class DownloadBench : public IndFileSessionTest {
public:
    bool Run(std::size_t megabytes) {
        IndFileHost host(home_.Path(), {});
        C3270Doc* document = OpenAndLogOn(host, 29);
        if (!document) return false;
        ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
        if (!transfer) return false;
        Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
        Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(false));
        {
            // Written piece by piece, so that the bench's own memory stays small.
            const Bytes piece = EveryByte(4096);
            std::ofstream out(host.Folder() / "BIG.BIN", std::ios::binary);
            for (std::size_t i = 0; i < megabytes; ++i)
                out.write(reinterpret_cast<const char*>(piece.data()),
                          static_cast<std::streamsize>(piece.size()));
        }
        const long peak_before = PeakKilobytes();
        const std::uint32_t buffers_before = document->ReceivedBuffers();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = Call(transfer.Get(), "ReceiveFileAs",
                             {Variant("BIG.BIN"), Variant((local_ / "big.bin").string())})
                            .ToBool();
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::uint32_t buffers = document->ReceivedBuffers() - buffers_before;
        const double pause = static_cast<double>(session::CAllEmDoc::HandoverPause().count()) / 1000.0;
        const double allowed = buffers * pause;
        std::printf(
            "download %zu MiB: %s in %.3f s, %u host buffers, pause %.0f ms -> at least %.3f s; %.1f%% of "
            "what the pause allows; peak memory %ld kB before, %ld kB after\n",
            megabytes, ok ? "ok" : "FAILED", elapsed, buffers, pause * 1000, allowed,
            100.0 * allowed / elapsed, peak_before, PeakKilobytes());
        return ok && fs::file_size(local_ / "big.bin") == megabytes * 1024 * 1024;
    }
};

}  // namespace
}  // namespace keswin::tn3270

int main() {
    using keswin::tn3270::DownloadBench;
    DownloadBench::SetUpTestSuite();
    bool ok = true;
    for (const std::size_t megabytes : {1, 4}) {
        DownloadBench bench;
        bench.SetUp();
        ok = bench.Run(megabytes) && ok;
        bench.TearDown();
    }
    return ok ? 0 : 1;
}
