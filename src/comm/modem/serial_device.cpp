/*
 * Runs the serial line to a modem through a non-blocking descriptor, so that all waiting happens
 * in poll. Two eventfd counters join those waits: one ends a blocked read, the other a write that
 * waits for room, and another thread can raise either. A read consumes its wake-up, whereas an
 * abort stays raised until it is cleared. Opening closes an earlier device first, and a failure to
 * create the counters closes the device again.
 */
#include "comm/modem/serial_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

namespace keswin::modem {

namespace {

struct SpeedRow {
    int bits_per_second;
    speed_t code;
};

constexpr std::array<SpeedRow, 12> kSpeeds = {{
    {300, B300},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
    {230400, B230400},
    {460800, B460800},
    {921600, B921600},
}};

// A speed outside the table falls back to 9600: 14400, for example, yields B9600.
speed_t SpeedCode(int speed) {
    for (const auto& row : kSpeeds) {
        if (row.bits_per_second == speed) return row.code;
    }
    return B9600;
}

// An eventfd read returns the whole count and sets it to zero, so several signals collapse into
// one; the next read fails with EAGAIN and ends the loop. On a blocking descriptor that read would
// hang.
void Drain(int fd) {
    std::uint64_t value = 0;
    while (::read(fd, &value, sizeof value) > 0) {
    }
}

}  // namespace

CSerialDevice::~CSerialDevice() {
    Close();
}

int CSerialDevice::Open(const std::filesystem::path& device, int speed) {
    Close();
    // O_NONBLOCK keeps the open from waiting for a carrier; O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        // CLOCAL lets the modem take commands before there is a carrier; HUPCL drops the modem
        // control lines on the last close.
        tio.c_cflag |= CLOCAL | CREAD | HUPCL;
        tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
        tio.c_cc[VMIN] = 1;
        tio.c_cc[VTIME] = 0;
        ::cfsetispeed(&tio, SpeedCode(speed));
        ::cfsetospeed(&tio, SpeedCode(speed));
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    fd_ = fd;
    wake_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    abort_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_fd_ < 0 || abort_fd_ < 0) {
        // Saved first, because closing the descriptors may overwrite errno.
        const int error = errno;
        Close();
        return error;
    }
    SetDtr(true);
    return 0;
}

void CSerialDevice::Close() {
    for (int* fd : {&fd_, &wake_fd_, &abort_fd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

ReadResult CSerialDevice::Read(std::span<std::uint8_t> buffer, std::size_t& count, bool want_data,
                               std::optional<std::chrono::milliseconds> timeout) {
    count = 0;
    if (fd_ < 0) return ReadResult::Closed;
    for (;;) {
        // Poll reports a hang-up even where no events are requested, so a held reader still learns
        // that the device ended.
        pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {fd_, static_cast<short>(want_data ? POLLIN : 0), 0}};
        const int wait = timeout ? static_cast<int>(timeout->count()) : -1;
        const int ready = ::poll(fds, 2, wait);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return ReadResult::Error;
        }
        // A time-out looks like a wake-up to the caller: Woken with a count of 0.
        if (ready == 0) return ReadResult::Woken;
        // A wake-up goes before data; bytes that arrived with it stay in the device for the next
        // call.
        if (fds[0].revents & POLLIN) {
            Drain(wake_fd_);
            return ReadResult::Woken;
        }
        if (fds[1].revents & POLLIN) {
            const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
            if (n > 0) {
                count = static_cast<std::size_t>(n);
                return ReadResult::Data;
            }
            // The buffer must not be empty: a read of size 0 also returns 0 and would pass for the
            // end of the device.
            if (n == 0) return ReadResult::Closed;
            if (errno == EAGAIN || errno == EINTR) continue;
            return errno == EIO ? ReadResult::Closed : ReadResult::Error;
        }
        // Tested after POLLIN, so bytes that came before a hang-up are delivered first.
        if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) return ReadResult::Closed;
    }
}

void CSerialDevice::Wake() {
    if (wake_fd_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wake_fd_, &one, sizeof one);
}

void CSerialDevice::Abort() {
    if (abort_fd_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(abort_fd_, &one, sizeof one);
}

void CSerialDevice::ClearAbort() {
    if (abort_fd_ >= 0) Drain(abort_fd_);
}

// An abort is noticed only when the queue is full; while the device takes the bytes, the loop
// never looks at it. Part of the data may already be out when this returns false.
bool CSerialDevice::WriteAll(std::span<const std::uint8_t> bytes) {
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        if (fd_ < 0) return false;
        const ssize_t n = ::write(fd_, bytes.data() + offset, bytes.size() - offset);
        if (n > 0) {
            offset += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        // The output queue is full: wait for room, or for the end of the connection.
        pollfd fds[2] = {{abort_fd_, POLLIN, 0}, {fd_, POLLOUT, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
        if (fds[0].revents & POLLIN) return false;
        if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
    }
    return true;
}

bool CSerialDevice::WriteText(std::string_view text) {
    return WriteAll(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool CSerialDevice::SetDtr(bool on) {
    if (fd_ < 0) return false;
    int bits = TIOCM_DTR;
    return ::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}

bool CSerialDevice::SendBreak(std::chrono::milliseconds duration) {
    if (fd_ < 0) return false;
    if (::ioctl(fd_, TIOCSBRK, 0) != 0) return false;
    std::this_thread::sleep_for(duration);
    // The break lasts until it is cleared here; the calling thread sleeps in between.
    return ::ioctl(fd_, TIOCCBRK, 0) == 0;
}

bool CSerialDevice::Flush() {
    return fd_ >= 0 && ::tcflush(fd_, TCIOFLUSH) == 0;
}

bool CSerialDevice::ResumeOutput() {
    return fd_ >= 0 && ::tcflow(fd_, TCOON) == 0;
}

void CSerialDevice::WatchCarrier(bool on) {
    termios tio{};
    if (fd_ < 0 || ::tcgetattr(fd_, &tio) != 0) return;
    if (on) {
        tio.c_cflag &= ~static_cast<tcflag_t>(CLOCAL);
    } else {
        tio.c_cflag |= CLOCAL;
    }
    ::tcsetattr(fd_, TCSANOW, &tio);
}

}  // namespace keswin::modem
