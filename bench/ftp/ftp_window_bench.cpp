// The speed of a large host listing with the FTP window alive: an FTP session in its window (off
// screen) logged on to vsftpd lists folders of n/4, n/2 and n files; each time runs from the folder
// change to the window's host file list showing every entry.
//
//     ftp_window_bench [ENTRIES]    (default 50000)

#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "ftp/engine/host_list.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_frame_mdi.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"
#include "peer_process.h"
#include "platform/message_loop.h"
#include "platform/profile.h"
#include "utility/string_tables.h"

namespace fs = std::filesystem;
using namespace keswin;
using namespace keswin::ftp;

namespace {

// Gives both the program's own message loop and Qt's event loop a turn before testing the
// condition, so work queued in either can make it true. The 1 ms sleep keeps the wait from
// spinning and adds at most about that much per pass to the times measured. Returns false when the
// limit passes first.
bool Pump(MessageLoop& loop, const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        loop.ProcessPending();
        QApplication::processEvents();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::atoi(argv[1]) : 50000;
    // An unset or empty variable selects the offscreen platform. This must come before
    // QApplication, whose constructor reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageLoop loop;
    RegisterStringTable(kFtpResourceKey, FtpStrings());

    const fs::path base = fs::temp_directory_path() / ("ftp-window-bench-" + std::to_string(::getpid()));
    const fs::path root = base / "root", work = base / "work", home = base / "home";
    fs::create_directories(root / "pub");
    fs::create_directories(work);
    // The program's data folder is pointed here before the host list is saved and the document is
    // opened, so both work in this temporary folder and the user's own settings stay untouched.
    fs::create_directories(home);
    ::setenv("KESWIN_HOME", home.c_str(), 1);
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root / "pub", fs::perms::all);
    // All folders are filled before the server starts, so creating the files never falls inside a
    // timed listing.
    for (int n = entries / 4; n <= entries; n *= 2) {
        const fs::path folder = root / "pub" / ("list" + std::to_string(n));
        fs::create_directories(folder);
        for (int i = 0; i < n; ++i) std::ofstream(folder / ("file-" + std::to_string(i) + ".txt"));
    }
    testing::PeerProcess peer = testing::PeerProcess::Vsftpd(root, work);
    if (!peer.Running()) {
        std::fprintf(stderr, "vsftpd did not start: %s\n", peer.Error().c_str());
        return 1;
    }
    {
        // The entry has to be saved before the document opens. The session file written below
        // refers to it by the name "bench", so the two names must agree.
        CHostList hosts;
        hosts.InsertOrUpdate({"bench",
                              "127.0.0.1 " + std::to_string(peer.Port()),
                              "anonymous",
                              "x",
                              "",
                              work.string(),
                              "/pub",
                              {}});
        hosts.Save();
    }
    const fs::path session = home / "bench.vlw";
    WritePrivateProfileString("Session Settings", "Personality", "FTP", session);
    WritePrivateProfileString("FTP Settings", "DefaultHost", "bench", session);

    int status = 0;
    {
        // Declared before the window because the view holds its address. The frame is deleted by
        // hand at the end of this block, while the document is still alive.
        CFTPDoc document(kFtpPersonality);
        document.OnOpenDocument(session);
        auto* frame = new CFTPFrameMDI(945);
        auto* view = new CFTPView(&document, frame);
        frame->SetActiveView(view);
        frame->resize(900, 700);
        frame->InitialUpdateFrame();
        CFTPManager& manager = document.Manager();
        CFileListBox* host_files = nullptr;
        // The view holds more than one kind of file list; the one that answers IsHost is the list
        // whose count ends each timing.
        for (auto* list : view->findChildren<CFileListBox*>())
            if (list->IsHost()) host_files = list;
        // The null test comes first, so the logon wait starts only when there is a list to watch.
        // The manager must be both ready and idle within 30 seconds.
        if (!host_files ||
            !Pump(
                loop, [&] { return manager.IsReady() && manager.IsIdle(); }, std::chrono::seconds(30))) {
            std::fprintf(stderr, "logon failed\n");
            return 1;
        }
        for (int n = entries / 4; n <= entries; n *= 2) {
            const auto start = std::chrono::steady_clock::now();
            manager.ChangeHostFolder("/pub/list" + std::to_string(n), true, false);
            // Both conditions are needed: an idle manager does not show that the window has caught
            // up, and a full list does not show that the operation is over. The count must equal n
            // exactly.
            const bool ok = Pump(
                loop, [&] { return manager.IsIdle() && host_files->count() == n; },
                std::chrono::seconds(120));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("listing of %d entries into the window: %.3f s (%d shown)%s\n", n, seconds,
                        host_files->count(), ok ? "" : " FAILED");
            // A listing that times out marks the whole run as failed through the exit status, but
            // the larger sizes are still tried.
            if (!ok) status = 1;
            // Going back to /pub puts the short list of folders in the window again, so the next
            // timing starts from a nearly empty list. This step is not timed.
            manager.ChangeHostFolder("/pub", true, false);
            Pump(
                loop, [&] { return manager.IsIdle(); }, std::chrono::seconds(30));
        }
        delete frame;
    }
    fs::remove_all(base);
    return status;
}
