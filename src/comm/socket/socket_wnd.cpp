#include "comm/socket/socket_wnd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "comm/socket/serial_notify_queue.h"
#include "comm/socket/winsock_error.h"

namespace keswin::comm {

/// Tells queued notices whether their socket still exists. Held while a notice runs, so
/// that destruction on another thread waits for it.
struct CSocketWnd::Liveness {
    std::recursive_mutex lock;
    bool alive = true;
};

/// A name lookup in flight. It runs on a thread of its own that nobody waits for: the
/// resolver cannot be interrupted, and a socket that is closed or destroyed meanwhile
/// must not wait for it. Its answer goes through the notify queue and is dropped when
/// the attempt is over.
struct CSocketWnd::Lookup {
    std::string host;
    std::uint64_t attempt;
};

namespace {

void SignalEvent(int fd) {
    if (fd < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
}

void DrainEvent(int fd) {
    std::uint64_t value = 0;
    [[maybe_unused]] const auto got = ::read(fd, &value, sizeof value);
}

}  // namespace

CSocketWnd::CSocketWnd(std::shared_ptr<NotifyQueue> queue)
    : queue_(queue ? std::move(queue) : std::make_shared<SerialNotifyQueue>()),
      liveness_(std::make_shared<Liveness>()) {}

CSocketWnd::~CSocketWnd() {
    Shutdown();
}

template <typename F>
void CSocketWnd::PostGuarded(F task) {
    queue_->Post([liveness = liveness_, task = std::move(task)]() mutable {
        std::lock_guard lock(liveness->lock);
        if (liveness->alive) task();
    });
}

template <typename F>
void CSocketWnd::PostNotice(F notice) {
    std::uint64_t attempt;
    {
        std::lock_guard lock(state_);
        attempt = attempt_;
    }
    PostGuarded([this, attempt, notice = std::move(notice)]() mutable {
        {
            std::lock_guard lock(state_);
            if (attempt != attempt_) return;
        }
        notice();
    });
}

void CSocketWnd::Shutdown() {
    {
        std::lock_guard lock(liveness_->lock);
        liveness_->alive = false;
    }
    StopReceiveThread();
    std::lock_guard write(write_);
    std::lock_guard lock(state_);
    CloseHandle();
    timers_.clear();
    select_mask_ = 0;
    connected_ = false;
    connecting_ = false;
}

void CSocketWnd::ResetForAttempt(const char* host) {
    std::lock_guard lock(state_);
    ++attempt_;
    select_mask_ = 0;
    connected_ = false;
    connecting_ = false;
    connect_cancelled_ = false;
    awaiting_connect_ = false;
    close_deferred_ = false;
    deferred_reason_ = 0;
    reading_stopped_ = false;
    hangup_parked_ = false;
    read_parked_ = false;
    write_armed_ = false;
    urgent_armed_ = true;
    lookup_.reset();
    remote_ = {};
    if (host) host_text_ = host;
    // Every attempt reports its close, also after an earlier attempt failed.
    notify_on_close_ = true;
    timers_.erase(kReceiveTimeoutTimer);
}

int CSocketWnd::PrepareSocket() {
    const int flags = ::fcntl(socket_, F_GETFL);
    if (flags < 0 || ::fcntl(socket_, F_SETFL, flags | O_NONBLOCK) < 0) return SocketErrorFromErrno(errno);
    bool inline_urgent;
    {
        std::lock_guard lock(state_);
        inline_urgent = urgent_inline_;
    }
    if (inline_urgent && socket_type_ == 1) {
        const int on = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_OOBINLINE, &on, sizeof on);
    }
    return 0;
}

int CSocketWnd::Connect(const char* host, const char* service) {
    return Connect(host, service, "tcp");
}

int CSocketWnd::Connect(const char* host, const char* service, const char* protocol) {
    {
        std::lock_guard lock(state_);
        // A held socket stays as it is: the live connection must not be disturbed.
        if (socket_ >= 0) return wsa::kInProgress;
    }
    ResetForAttempt(host ? host : "");
    sockaddr_in address{};
    int type = 0;
    int error = Create(&address, service, protocol, &type);
    if (error == 0) {
        {
            std::lock_guard lock(state_);
            socket_type_ = type;
            remote_ = address;
        }
        error = PrepareSocket();
    }
    if (error != 0) {
        OnConnectComplete(error);
        return error;
    }
    StartReceiveThread();
    in_addr dotted{};
    const std::string text = host ? host : "";
    {
        std::lock_guard lock(state_);
        connecting_ = true;
    }
    if (!text.empty() && ::inet_aton(text.c_str(), &dotted)) {
        {
            std::lock_guard lock(state_);
            remote_.sin_addr = dotted;
        }
        ConnectToAddress(0);
        return 0;
    }
    auto lookup = std::make_shared<Lookup>(Lookup{text, 0});
    {
        std::lock_guard lock(state_);
        lookup->attempt = attempt_;
        lookup_ = lookup;
    }
    // The lookup holds no share of the queue: a queue may have to be destroyed on its own
    // thread, which a late lookup must not be the one to do.
    std::thread([lookup, weak_queue = std::weak_ptr<NotifyQueue>(queue_), liveness = liveness_, this] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int result =
            lookup->host.empty() ? EAI_NONAME : ::getaddrinfo(lookup->host.c_str(), nullptr, &hints, &found);
        int error = SocketErrorFromLookup(result);
        in_addr address{};
        if (result == 0 && found != nullptr) {
            address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
        } else if (error == 0) {
            error = wsa::kNoData;
        }
        if (found) ::freeaddrinfo(found);
        const auto queue = weak_queue.lock();
        if (!queue) return;
        queue->Post([liveness, this, attempt = lookup->attempt, error, address] {
            std::lock_guard lock(liveness->lock);
            if (liveness->alive) OnHostNameResolved(attempt, error, address);
        });
    }).detach();
    return 0;
}

void CSocketWnd::OnHostNameResolved(std::uint64_t attempt, int error, in_addr address) {
    std::string host;
    {
        std::lock_guard lock(state_);
        if (attempt != attempt_ || connect_cancelled_ || !lookup_) return;
        lookup_.reset();
        if (error == 0) remote_.sin_addr = address;
        host = host_text_;
    }
    if (error != 0) {
        in_addr dotted{};
        if (::inet_aton(host.c_str(), &dotted)) {
            std::lock_guard lock(state_);
            remote_.sin_addr = dotted;
            error = 0;
        }
    }
    ConnectToAddress(error);
}

void CSocketWnd::ConnectToAddress(int error) {
    if (error == 0) {
        sockaddr_in remote;
        int fd;
        {
            std::lock_guard lock(state_);
            remote = remote_;
            fd = socket_;
        }
        char dotted[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &remote.sin_addr, dotted, sizeof dotted);
        OnResolved(dotted);
        AddSelectEvents(kFdConnect);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0) {
            PostNotice([this] { OnConnectComplete(0); });
            return;
        }
        if (errno == EINPROGRESS || errno == EINTR) {
            {
                std::lock_guard lock(state_);
                awaiting_connect_ = true;
            }
            Wake();
            return;
        }
        error = SocketErrorFromErrno(errno);
    }
    OnConnectComplete(error);
}

bool CSocketWnd::CancelConnect() {
    {
        std::lock_guard lock(state_);
        if (!connecting_) return false;
        connect_cancelled_ = true;
        connecting_ = false;
        awaiting_connect_ = false;
        lookup_.reset();
        // A cancelled attempt is reported through OnConnect only.
        notify_on_close_ = false;
    }
    Close(0);
    OnConnect(wsa::kConnectionAborted);
    return true;
}

void CSocketWnd::OnConnectComplete(int error) {
    {
        std::lock_guard lock(state_);
        if (connect_cancelled_) return;
        connecting_ = false;
        awaiting_connect_ = false;
        connected_ = error == 0;
        // A failed attempt is closed before it is reported, so that the owner may try
        // again from inside OnConnect. Failed attempts are reported only there.
        if (error != 0) notify_on_close_ = false;
    }
    if (error != 0) Close(0);
    const long extra = OnConnect(error);
    if (error != 0) return;
    bool still_held;
    {
        std::lock_guard lock(state_);
        still_held = socket_ >= 0;
    }
    if (still_held) error = SetSelectEvents(extra | kFdOob | kFdClose);
    if (error != 0) {
        {
            std::lock_guard lock(state_);
            notify_on_close_ = false;
            connected_ = false;
        }
        Close(0);
    }
}

int CSocketWnd::Listen(const sockaddr_in& address, int backlog, sockaddr_in* bound) {
    {
        std::lock_guard lock(state_);
        if (socket_ >= 0) return wsa::kInProgress;
    }
    ResetForAttempt(nullptr);
    sockaddr_in local = address;
    int type = 0;
    int error = Create(&local, nullptr, "tcp", &type);
    if (error != 0) return error;
    {
        std::lock_guard lock(state_);
        socket_type_ = type;
    }
    local.sin_family = AF_INET;
    socklen_t length = sizeof local;
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
        ::listen(socket_, backlog) != 0) {
        error = SocketErrorFromErrno(errno);
        std::lock_guard lock(state_);
        CloseHandle();
        return error;
    }
    if ((error = PrepareSocket()) != 0) {
        std::lock_guard lock(state_);
        CloseHandle();
        return error;
    }
    if (bound) *bound = local;
    StartReceiveThread();
    return SetSelectEvents(kFdAccept);
}

int CSocketWnd::AcceptConnection(const in_addr* only_from) {
    sockaddr_in remote{};
    socklen_t length = sizeof remote;
    int listening;
    {
        std::lock_guard lock(state_);
        listening = socket_;
    }
    const int accepted = ::accept4(listening, reinterpret_cast<sockaddr*>(&remote), &length, SOCK_CLOEXEC);
    if (accepted < 0) return SocketErrorFromErrno(errno);
    if (only_from && remote.sin_addr.s_addr != only_from->s_addr) {
        ::close(accepted);
        AddSelectEvents(kFdAccept);
        return wsa::kConnectionRefused;
    }
    {
        std::lock_guard write(write_);
        std::lock_guard lock(state_);
        ::close(listening);
        socket_ = accepted;
        remote_ = remote;
        select_mask_ &= ~kFdAccept;
    }
    const int error = PrepareSocket();
    Wake();
    return error;
}

void CSocketWnd::OnAccept(int error) {
    if (error == 0) error = AcceptConnection();
    OnConnectComplete(error);
}

int CSocketWnd::Close(int reason) {
    {
        std::lock_guard lock(state_);
        if (socket_ < 0) return -1;
        if (close_deferred_) {
            close_deferred_ = false;
            reason = deferred_reason_;
        }
        if (in_receive_ || std::this_thread::get_id() == receive_thread_id_) {
            // The receive thread is reading: it ends its pass and then the close runs
            // on the notify queue.
            close_deferred_ = true;
            deferred_reason_ = reason;
            return 0;
        }
        stop_ = true;
    }
    StopReceiveThread();
    bool notify;
    {
        std::lock_guard write(write_);
        std::lock_guard lock(state_);
        CloseHandle();
        // Notices that the receive thread queued before it stopped belong to the closed
        // connection: a caller accepted or a close seen then must not reach the owner, which
        // may have a new connection by the time they run.
        ++attempt_;
        select_mask_ = 0;
        receive_timeout_ms_ = 0;
        timers_.erase(kReceiveTimeoutTimer);
        connected_ = false;
        connecting_ = false;
        awaiting_connect_ = false;
        notify = notify_on_close_;
    }
    return notify ? OnClosed(0, reason) : 0;
}

void CSocketWnd::StartReceiveThread() {
    StopReceiveThread();
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const int cancel = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    {
        std::lock_guard lock(state_);
        wake_fd_ = wake;
        cancel_fd_ = cancel;
        stop_ = false;
        in_receive_ = false;
    }
    receive_thread_ = std::jthread([this, wake] { ReceiveLoop(wake); });
    std::lock_guard lock(state_);
    receive_thread_id_ = receive_thread_.get_id();
}

void CSocketWnd::StopReceiveThread() {
    int wake, cancel;
    {
        std::lock_guard lock(state_);
        stop_ = true;
        wake = wake_fd_;
        cancel = cancel_fd_;
    }
    SignalEvent(cancel);
    SignalEvent(wake);
    if (receive_thread_.joinable()) {
        if (receive_thread_.get_id() == std::this_thread::get_id()) {
            receive_thread_.detach();  // destroyed from its own notice; it ends on the stop flag
        } else {
            receive_thread_.join();
        }
    }
    // Writers leave their waits on the cancel event before the events are closed.
    std::lock_guard write(write_);
    std::lock_guard lock(state_);
    if (wake_fd_ >= 0) ::close(wake_fd_);
    if (cancel_fd_ >= 0) ::close(cancel_fd_);
    wake_fd_ = cancel_fd_ = -1;
    receive_thread_id_ = {};
}

void CSocketWnd::Wake() {
    std::lock_guard lock(state_);
    SignalEvent(wake_fd_);
}

void CSocketWnd::ReceiveLoop(int wake_fd) {
    for (;;) {
        pollfd fds[2] = {{wake_fd, POLLIN, 0}, {-1, 0, 0}};
        {
            std::lock_guard lock(state_);
            if (stop_) return;
            short events = 0;
            if (awaiting_connect_) {
                events = POLLOUT;
            } else if (!reading_stopped_ && !hangup_parked_) {
                if (((select_mask_ & kFdRead) && !read_parked_) || (select_mask_ & kFdAccept))
                    events |= POLLIN;
                if ((select_mask_ & kFdOob) && !urgent_inline_ && urgent_armed_) events |= POLLPRI;
                if ((select_mask_ & kFdWrite) && write_armed_) events |= POLLOUT;
            }
            fds[1] = {socket_, events, 0};
        }
        const nfds_t count = fds[1].events != 0 && fds[1].fd >= 0 ? 2 : 1;
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents != 0) {
            DrainEvent(wake_fd);
            continue;
        }
        const short got = fds[1].revents;
        if (count < 2 || got == 0) continue;
        const int fd = fds[1].fd;

        bool connect_done = false;
        long mask;
        {
            std::lock_guard lock(state_);
            mask = select_mask_;
            if (awaiting_connect_) {
                awaiting_connect_ = false;
                connect_done = true;
            }
        }
        if (connect_done) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            const int result = SocketErrorFromErrno(error);
            PostNotice([this, result] { OnConnectComplete(result); });
            continue;
        }
        if ((mask & kFdAccept) && (got & POLLIN)) {
            {
                std::lock_guard lock(state_);
                select_mask_ &= ~kFdAccept;  // asked for again by the next listen
            }
            PostNotice([this] { OnAccept(0); });
            continue;
        }
        bool handled = false;
        if (got & POLLPRI) {
            {
                std::lock_guard lock(state_);
                urgent_armed_ = false;
            }
            PostNotice([this] {
                OnOutOfBand(0);
                std::lock_guard lock(state_);
                urgent_armed_ = true;
                SignalEvent(wake_fd_);
            });
            handled = true;
        }
        if ((got & (POLLOUT | POLLERR | POLLHUP)) && (mask & kFdWrite)) {
            bool armed;
            {
                std::lock_guard lock(state_);
                armed = write_armed_;
                write_armed_ = false;
            }
            if (armed) {
                PostNotice([this] { OnSend(0); });
                handled = true;
            }
        }
        if ((got & (POLLIN | POLLHUP | POLLERR)) && (mask & kFdRead)) {
            std::uint8_t probe;
            const ssize_t peeked = ::recv(fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked > 0) {
                {
                    std::lock_guard lock(state_);
                    if (stop_) return;
                    timers_.erase(kReceiveTimeoutTimer);
                    in_receive_ = true;
                    read_called_ = false;
                }
                OnReceive(0);
                bool deferred;
                {
                    std::lock_guard lock(state_);
                    in_receive_ = false;
                    // An owner that left the data unread is told again only after it
                    // reads (or asks for the notices anew), not at once and for ever.
                    if (!read_called_) read_parked_ = true;
                    deferred = close_deferred_;
                    if (deferred) reading_stopped_ = true;
                }
                if (deferred) PostNotice([this] { OnFdClose(); });
            } else if (peeked == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                // The end of the stream: everything before it has been read and delivered.
                {
                    std::lock_guard lock(state_);
                    reading_stopped_ = true;
                }
                if (mask & kFdClose) PostNotice([this] { OnFdClose(); });
            }
            handled = true;
        }
        if (!handled && (got & (POLLHUP | POLLERR | POLLNVAL))) {
            // Nothing asked for can use the hang-up now (reading is held): wait for a
            // change of the asked-for notices instead of waking again at once.
            std::lock_guard lock(state_);
            hangup_parked_ = true;
        }
    }
}

int CSocketWnd::ApplySelectEvents(long mask) {
    std::lock_guard lock(state_);
    const long added = mask & ~select_mask_;
    select_mask_ = mask;
    hangup_parked_ = false;
    read_parked_ = false;
    if (added & kFdWrite) write_armed_ = true;
    if (!(mask & kFdRead)) timers_.erase(kReceiveTimeoutTimer);
    SignalEvent(wake_fd_);
    return 0;
}

int CSocketWnd::SetSelectEvents(long mask) {
    return ApplySelectEvents(mask);
}

int CSocketWnd::AddSelectEvents(long bits) {
    return ApplySelectEvents(SelectEvents() | bits);
}

int CSocketWnd::RemoveSelectEvents(long bits) {
    return ApplySelectEvents(SelectEvents() & ~bits);
}

long CSocketWnd::SelectEvents() const {
    std::lock_guard lock(state_);
    return select_mask_;
}

void CSocketWnd::SetReceiveTimeout(int ms) {
    {
        std::lock_guard lock(state_);
        receive_timeout_ms_ = ms;
    }
    KillTimer(kReceiveTimeoutTimer);
    if (ms > 0) SetTimer(kReceiveTimeoutTimer, ms);
}

void CSocketWnd::SetTimer(unsigned id, int period_ms) {
    std::uint64_t generation;
    {
        std::lock_guard lock(state_);
        generation = ++timer_generation_;
        timers_[id] = {generation, period_ms};
    }
    ScheduleTimer(id, generation, period_ms);
}

void CSocketWnd::KillTimer(unsigned id) {
    std::lock_guard lock(state_);
    timers_.erase(id);
}

void CSocketWnd::ScheduleTimer(unsigned id, std::uint64_t generation, int period_ms) {
    queue_->PostDelayed(std::chrono::milliseconds(period_ms), [liveness = liveness_, this, id, generation] {
        std::lock_guard guard(liveness->lock);
        if (!liveness->alive) return;
        auto current = [&] {
            std::lock_guard lock(state_);
            const auto it = timers_.find(id);
            return it != timers_.end() && it->second.generation == generation ? it->second.period_ms : -1;
        };
        if (current() < 0) return;
        OnTimer(id);
        if (const int period = current(); period >= 0) ScheduleTimer(id, generation, period);
    });
}

void CSocketWnd::OnTimer(unsigned id) {
    if (OnTimerHook(id)) return;
    if (id != kReceiveTimeoutTimer) return;
    KillTimer(id);
    bool reading;
    {
        std::lock_guard lock(state_);
        reading = connected_ && (select_mask_ & kFdRead);
    }
    if (reading) OnReceive(wsa::kTimedOut);
}

ReceiveResult CSocketWnd::Receive(std::span<std::uint8_t> buffer) {
    {
        std::lock_guard lock(state_);
        read_called_ = true;
        if (read_parked_) {
            read_parked_ = false;
            SignalEvent(wake_fd_);
        }
    }
    ReceiveResult result;
    const ssize_t got = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got > 0) {
        result.count = static_cast<std::size_t>(got);
    } else if (got == 0) {
        result.end_of_stream = buffer.size() > 0;
    } else {
        result.error = SocketErrorFromErrno(errno);
    }
    return result;
}

int CSocketWnd::SendAll(std::span<const std::uint8_t> bytes, bool more) {
    std::lock_guard write(write_);
    int fd, cancel;
    {
        std::lock_guard lock(state_);
        fd = socket_;
        cancel = cancel_fd_;
    }
    if (fd < 0) return wsa::kNotConnected;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done,
                                    MSG_NOSIGNAL | MSG_DONTWAIT | (more ? MSG_MORE : 0));
        if (sent > 0) {
            done += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd fds[2] = {{fd, POLLOUT, 0}, {cancel, POLLIN, 0}};
            if (::poll(fds, cancel >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
                return SocketErrorFromErrno(errno);
            if (fds[1].revents != 0) return wsa::kConnectionAborted;
            continue;
        }
        return SocketErrorFromErrno(sent < 0 ? errno : EPIPE);
    }
    return 0;
}

SendResult CSocketWnd::Send(std::span<const std::uint8_t> bytes) {
    std::lock_guard write(write_);
    SendResult result;
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
        result.count = static_cast<std::size_t>(sent);
        return result;
    }
    result.error = SocketErrorFromErrno(errno);
    if (result.error == wsa::kWouldBlock) {
        std::lock_guard lock(state_);
        write_armed_ = true;
        SignalEvent(wake_fd_);
    }
    return result;
}

int CSocketWnd::SendUrgent(std::span<const std::uint8_t> bytes) {
    std::lock_guard write(write_);
    if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_OOB) < 0)
        return SocketErrorFromErrno(errno);
    return 0;
}

int CSocketWnd::SetNoDelay(bool on) {
    const int value = on ? 1 : 0;
    if (::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0)
        return SocketErrorFromErrno(errno);
    return 0;
}

void CSocketWnd::SetUrgentInline(bool inline_urgent) {
    std::lock_guard lock(state_);
    urgent_inline_ = inline_urgent;
}

bool CSocketWnd::Connected() const {
    std::lock_guard lock(state_);
    return connected_;
}

bool CSocketWnd::Connecting() const {
    std::lock_guard lock(state_);
    return connecting_;
}

std::string CSocketWnd::HostText() const {
    std::lock_guard lock(state_);
    return host_text_;
}

sockaddr_in CSocketWnd::RemoteAddress() const {
    std::lock_guard lock(state_);
    return remote_;
}

void CSocketWnd::OnFdClose() {
    Close(1);
}
void CSocketWnd::OnResolved(const char*) {}
long CSocketWnd::OnConnect(int) {
    return kFdRead;
}
int CSocketWnd::OnClosed(int, int) {
    return 0;
}
void CSocketWnd::OnReceive(int) {}
void CSocketWnd::OnSend(int) {}
bool CSocketWnd::OnTimerHook(unsigned) {
    return false;
}

void CSocketWnd::OnOutOfBand(int error) {
    if (error != 0) return;
    std::uint8_t urgent[128];
    ::recv(socket_, urgent, sizeof urgent, MSG_OOB | MSG_DONTWAIT);
}

}  // namespace keswin::comm
