/*
 * Turns a file descriptor into a link whose waits can be cut short. Reads and writes try the
 * non-blocking descriptor first and, when it is not ready, wait in poll() together with an eventfd
 * that a stop request writes to.
 */
#include "fd_link.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace keswin::testing {

using transfer::LinkResult;
using transfer::LinkStatus;

FdLink::FdLink(int fd) : fd_(fd), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

FdLink::~FdLink() {
    ::close(fd_);
    ::close(wake_);
}

namespace {

// Waits until `fd` is ready for `events`, the time-out passes or the wake descriptor fires.
LinkStatus WaitFor(int fd, short events, int wake, std::chrono::milliseconds timeout, std::stop_token stop) {
    // If a stop was already requested, the callback runs right here and poll() returns at once.
    // Its destructor unregisters it, so it cannot write to the eventfd after this function
    // returns.
    std::stop_callback on_stop(stop, [wake] {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wake, &one, sizeof one);
    });
    pollfd fds[2] = {{fd, events, 0}, {wake, POLLIN, 0}};
    for (;;) {
        const int n = ::poll(fds, 2, static_cast<int>(timeout.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LinkStatus::Failed;
        // Checked before the descriptor, so a stop wins over ready data. The read sets the counter
        // back to 0, or the next wait would end as cancelled too.
        if (fds[1].revents) {
            std::uint64_t value = 0;
            [[maybe_unused]] auto r = ::read(wake, &value, sizeof value);
            return LinkStatus::Cancelled;
        }
        if (n == 0) return LinkStatus::TimedOut;
        // A hang-up also counts as ready; the caller's next read or write finds out about it.
        return LinkStatus::Ok;
    }
}

}  // namespace

LinkResult FdLink::Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                        std::stop_token stop) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        if (n > 0) return {LinkStatus::Ok, static_cast<std::size_t>(n)};
        // A closed socket peer gives 0, while on Linux a pty master fails with EIO once the slave
        // side is closed.
        if (n == 0 || (n < 0 && errno == EIO)) return {LinkStatus::Closed, 0};
        if (errno != EAGAIN && errno != EINTR) return {LinkStatus::Failed, 0};
        const LinkStatus waited = WaitFor(fd_, POLLIN, wake_, timeout, stop);
        if (waited != LinkStatus::Ok) return {waited, 0};
    }
}

LinkResult FdLink::Write(std::span<const std::uint8_t> data, std::chrono::milliseconds timeout,
                         std::stop_token stop) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EIO) return {LinkStatus::Closed, done};
        if (n < 0 && errno != EAGAIN && errno != EINTR) return {LinkStatus::Failed, done};
        // The time-out applies to each wait, not to the whole write. If 60 of 100 bytes went out
        // before it passes, the result is TimedOut with 60.
        const LinkStatus waited = WaitFor(fd_, POLLOUT, wake_, timeout, stop);
        if (waited != LinkStatus::Ok) return {waited, done};
    }
    return {LinkStatus::Ok, done};
}

void FdLink::Clear(transfer::LinkSide side) {
    if (side != transfer::LinkSide::Receive) return;
    std::uint8_t scratch[4096];
    // Ends when no input is left, because the non-blocking read then fails instead of waiting.
    while (::read(fd_, scratch, sizeof scratch) > 0) {
    }
}

}  // namespace keswin::testing
