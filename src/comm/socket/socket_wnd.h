#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "comm/socket/notify_queue.h"
#include "comm/socket/socket_handle.h"

namespace keswin::comm {

/// The notices a socket can be asked for, by their traditional bit values.
inline constexpr long kFdRead = 0x01;
inline constexpr long kFdWrite = 0x02;
inline constexpr long kFdOob = 0x04;
inline constexpr long kFdAccept = 0x08;
inline constexpr long kFdConnect = 0x10;
inline constexpr long kFdClose = 0x20;

/// The timer that a receive time-out runs as.
inline constexpr unsigned kReceiveTimeoutTimer = 1;

struct ReceiveResult {
    std::size_t count = 0;
    int error = 0;               // 0, 10035 when nothing is there yet, or another socket error
    bool end_of_stream = false;  // the peer closed its side and everything was read
};

struct SendResult {
    std::size_t count = 0;
    int error = 0;  // 0, 10035 when the socket takes nothing now (OnSend follows), or another error
};

/// One TCP connection, from the name lookup to the orderly close, with its notices.
///
/// Names are looked up without blocking the caller, connects are asynchronous, and a
/// receive thread of the socket waits for data and calls OnReceive (0) whenever some can
/// be read, until the end of the stream; only after the last byte has been read is the
/// peer's close reported (OnFdClose). Every other notice (OnConnect, OnFdClose, OnClosed,
/// OnAccept, OnSend, OnOutOfBand, timers, and OnReceive with an error) runs on the
/// notify queue, one at a time and in order. No thread ever polls: each one blocks until
/// there is something to do, and every wait ends when the socket closes.
///
/// The Telnet method's connection and the FTP client's control and data connections
/// derive from it. A derived class that overrides a notice calls Shutdown () first in
/// its destructor, so that no notice reaches a half-destroyed object.
class CSocketWnd : public CSocketHandle {
public:
    /// Notices run on `queue`; without one the socket makes its own serial queue.
    explicit CSocketWnd(std::shared_ptr<NotifyQueue> queue = nullptr);
    ~CSocketWnd() override;

    /// Starts connecting to a host name or dotted address, for a service name or port
    /// number. Returns 0 when the attempt is under way or done (OnConnect reports its
    /// end), 10036 when a socket is already held (nothing changes then), else a socket
    /// error after OnConnect has been told.
    int Connect(const char* host, const char* service);
    int Connect(const char* host, const char* service, const char* protocol);
    /// Ends an attempt that is still looking up or connecting: OnConnect (10053) follows
    /// at once and a late completion is ignored. False when no attempt is under way.
    bool CancelConnect();
    /// Listens on `address` (port 0 = any); OnAccept reports a caller. `bound` receives
    /// the address in use. Returns 0 or a socket error; 10036 when a socket is held.
    int Listen(const sockaddr_in& address, int backlog, sockaddr_in* bound = nullptr);
    /// Takes the waiting caller in place of the listening socket. Returns 0 or an error.
    /// With `only_from`, a caller from another address is turned away (10061) and the
    /// socket keeps listening.
    int AcceptConnection(const in_addr* only_from = nullptr);

    /// Orderly close. Called while the receive thread is inside OnReceive it is deferred:
    /// the close runs on the notify queue, through OnFdClose, once the pass has ended,
    /// and with the reason given here. Returns -1 without a socket, else OnClosed's
    /// result (0 when closes are not reported).
    virtual int Close(int reason);

    int SetSelectEvents(long mask);
    int AddSelectEvents(long bits);
    int RemoveSelectEvents(long bits);
    long SelectEvents() const;

    /// Starts (or, with 0, stops) the receive time-out: with no data for `ms`
    /// milliseconds, OnReceive (10060) is called on the notify queue.
    void SetReceiveTimeout(int ms);
    /// A repeating timer whose ticks reach OnTimerHook on the notify queue.
    void SetTimer(unsigned id, int period_ms);
    void KillTimer(unsigned id);

    /// Reads what is there, without waiting.
    ReceiveResult Receive(std::span<std::uint8_t> buffer);
    /// Writes all of `bytes`, waiting while the peer is slow; the wait ends when the
    /// socket closes. `more` says that the rest of the same record follows at once, so
    /// that the pieces leave together. One lock orders the writes of all threads.
    int SendAll(std::span<const std::uint8_t> bytes, bool more = false);
    /// Writes what the socket takes now; when it takes nothing, OnSend follows later.
    SendResult Send(std::span<const std::uint8_t> bytes);
    /// Sends bytes as urgent data.
    int SendUrgent(std::span<const std::uint8_t> bytes);
    int SetNoDelay(bool on);
    /// Urgent data arrives in the stream (as Telnet needs for its Synch) unless this is
    /// turned off before connecting; then OnOutOfBand reports it.
    void SetUrgentInline(bool inline_urgent);

    bool Connected() const;
    bool Connecting() const;
    std::string HostText() const;
    sockaddr_in RemoteAddress() const;

protected:
    /// The peer closed (after everything it sent was read); default `Close` (1).
    virtual void OnFdClose();
    /// The address is known and the connect is about to start.
    virtual void OnResolved(const char* dotted_address);
    /// An attempt ended (0 = connected); returns the notices to ask for besides FD_OOB
    /// and FD_CLOSE. Default FD_READ.
    virtual long OnConnect(int error);
    /// A caller waits; default: accept it and complete the connection.
    virtual void OnAccept(int error);
    virtual int OnClosed(int error, int reason);
    /// Data can be read (error 0, on the receive thread) or the receive failed (on the
    /// notify queue). Read with Receive; a pass that reads nothing is not repeated until
    /// Receive is called or the notices are asked for again.
    virtual void OnReceive(int error);
    virtual void OnSend(int error);
    /// Urgent data arrived out of the stream; default: read up to 128 bytes and drop them.
    virtual void OnOutOfBand(int error);
    /// Offered every timer tick first; true when it handled it.
    virtual bool OnTimerHook(unsigned id);

    void OnConnectComplete(int error);
    /// Stops the receive thread, closes the socket and drops every notice still queued,
    /// without reporting anything.
    void Shutdown();

private:
    struct Liveness;
    struct Lookup;
    struct Timer {
        std::uint64_t generation;
        int period_ms;
    };

    void ResetForAttempt(const char* host);
    int PrepareSocket();
    void StartReceiveThread();
    void StopReceiveThread();
    void ReceiveLoop(int wake_fd);
    void ConnectToAddress(int error);
    void OnHostNameResolved(std::uint64_t attempt, int error, in_addr address);
    void OnTimer(unsigned id);
    void ScheduleTimer(unsigned id, std::uint64_t generation, int period_ms);
    int ApplySelectEvents(long mask);
    void Wake();
    /// Queues a notice for the current attempt; it is dropped once the socket is gone or
    /// closed, or another attempt has begun.
    template <typename F>
    void PostNotice(F notice);
    template <typename F>
    void PostGuarded(F task);

    std::shared_ptr<NotifyQueue> queue_;
    std::shared_ptr<Liveness> liveness_;

    mutable std::mutex state_;
    std::mutex write_;
    int socket_type_ = 0;
    long select_mask_ = 0;
    int receive_timeout_ms_ = 0;
    bool connected_ = false;
    bool notify_on_close_ = true;
    bool connecting_ = false;
    bool connect_cancelled_ = false;
    bool awaiting_connect_ = false;
    bool urgent_inline_ = true;
    std::uint64_t attempt_ = 0;
    sockaddr_in remote_{};
    std::string host_text_;
    std::shared_ptr<Lookup> lookup_;

    std::jthread receive_thread_;
    std::thread::id receive_thread_id_;
    int wake_fd_ = -1;
    int cancel_fd_ = -1;  // signalled once at close; ends every wait of a writer
    bool stop_ = false;
    bool in_receive_ = false;
    bool reading_stopped_ = false;
    bool hangup_parked_ = false;
    bool read_called_ = false;
    bool read_parked_ = false;
    bool write_armed_ = false;
    bool urgent_armed_ = true;
    bool close_deferred_ = false;
    int deferred_reason_ = 0;

    std::map<unsigned, Timer> timers_;
    std::uint64_t timer_generation_ = 0;
};

}  // namespace keswin::comm
