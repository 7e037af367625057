/*
 * Starts gkermit as a child process on a pty and later collects its exit status. The constructor
 * reports no error itself: when the setup fails, pid_ stays at -1, so Started() must be checked
 * before Link() is used.
 */
#include "gkermit_peer.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace keswin::testing {

GkermitPeer::GkermitPeer(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    const std::string slave_name = ::ptsname(master);
    const int slave = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        ::close(master);
        return;
    }
    termios modes{};
    ::tcgetattr(slave, &modes);
    ::cfmakeraw(&modes);
    ::tcsetattr(slave, TCSANOW, &modes);
    link_ = std::make_unique<FdLink>(master);

    // Everything the child needs is prepared before fork().
    std::vector<std::string> argv_text = {kProgram};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    // These pointers lead into argv_text, which must not change any more; execv needs the closing
    // null pointer.
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string dir = folder.string();
    const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

    // The child ends with 126 if it cannot enter the folder and 127 if the program cannot be run,
    // through _exit so that the test process's exit handlers do not run in it as well. The parent
    // closes its copy of the slave, so the link sees a hang-up once the child is gone.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setsid();
        ::dup2(slave, 0);
        ::dup2(slave, 1);
        ::dup2(null_fd, 2);
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::execv(kProgram, argv.data());
        ::_exit(127);
    }
    ::close(slave);
    ::close(null_fd);
}

// Wait sets pid_ to -1 after reaping the child, so the kill here cannot hit another process that
// was given the same number.
GkermitPeer::~GkermitPeer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

int GkermitPeer::Wait(int limit_seconds) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    // An end by a signal has no exit status and gives -1, like a kill after the limit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace keswin::testing
