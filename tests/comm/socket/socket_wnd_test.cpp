// The socket layer against plain loopback peers: connecting, reading to the end of the
// stream, closing from anywhere, sending to slow readers, urgent data, holding.

#include "comm/socket/socket_wnd.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "comm/socket/winsock_error.h"
#include "comm/socket/winsock_init.h"
#include "loopback_peer.h"

namespace keswin::comm {
namespace {

using testing::Eventually;
using testing::LoopbackPeer;
using testing::Signal;

/// Records every notice, and what it read, for the tests to wait on.
class RecordingSocket : public CSocketWnd {
public:
    using CSocketWnd::CSocketWnd;
    // Called in this destructor, while the members that the overrides write to still exist.
    ~RecordingSocket() override { Shutdown(); }

    // Its mutex guards `notices` and `received`: the overrides fill them inside Change, and the
    // waits below read them inside WaitFor.
    Signal signal;
    std::vector<std::string> notices;
    std::vector<std::uint8_t> received;
    // Plain, like `after_read`, so set both before Connect; OnReceive reads them without a lock.
    std::size_t read_per_pass = 1024;
    std::atomic<int> passes = 0;
    std::atomic<bool> ignore_reads = false;
    std::function<void()> after_read;
    std::atomic<int> reads_on_other_threads = 0;
    std::thread::id receive_thread;
    std::atomic<pid_t> receive_tid = 0;
    std::thread::id closed_on;

    // Matches the whole text and also finds a notice that came before the call. The predicate runs
    // with the mutex held, so it reads `notices` directly: Count or Notices would lock the same
    // mutex again and deadlock.
    bool WaitFor(const std::string& notice) {
        return signal.WaitFor(
            [&] { return std::find(notices.begin(), notices.end(), notice) != notices.end(); });
    }
    bool WaitForBytes(std::size_t count) {
        return signal.WaitFor([&] { return received.size() >= count; });
    }
    // Matches from the first character on: "connect" counts every attempt's result, while "connect
    // 0" counts successes only, as "connect 10061" differs from it after the space.
    int Count(const std::string& prefix) {
        std::lock_guard lock(signal.Mutex());
        return static_cast<int>(std::count_if(notices.begin(), notices.end(),
                                              [&](const auto& n) { return n.rfind(prefix, 0) == 0; }));
    }
    // Returns a copy made under the lock, so a test can look through it while notices still
    // arrive.
    std::vector<std::string> Notices() {
        std::lock_guard lock(signal.Mutex());
        return notices;
    }

protected:
    void Note(std::string text) {
        signal.Change([&] { notices.push_back(std::move(text)); });
    }
    long OnConnect(int error) override {
        Note("connect " + std::to_string(error));
        return kFdRead;
    }
    void OnResolved(const char* address) override { Note(std::string("resolved ") + address); }
    int OnClosed(int error, int reason) override {
        // Set before Note, because a test that wakes on the notice reads it without a lock; the
        // mutex taken in Note makes the value visible there.
        closed_on = std::this_thread::get_id();
        Note("closed " + std::to_string(error) + " " + std::to_string(reason));
        return 0;
    }
    void OnFdClose() override {
        // Noted before the base handler runs, so that "fdclose" stands ahead of the "closed" that
        // follows from it.
        Note("fdclose");
        CSocketWnd::OnFdClose();
    }
    void OnReceive(int error) override {
        if (error != 0) {
            Note("receive error " + std::to_string(error));
            return;
        }
        receive_thread = std::this_thread::get_id();
        receive_tid = ::gettid();
        // Counted ahead of the early return, so ignored notices count too.
        ++passes;
        if (ignore_reads) return;
        std::vector<std::uint8_t> buffer(read_per_pass);
        // Reads once per notice, at most `read_per_pass` bytes; whatever is left has to come with
        // a later notice.
        const auto result = Receive(buffer);
        signal.Change(
            [&] { received.insert(received.end(), buffer.begin(), buffer.begin() + result.count); });
        // Called after Change has released the mutex, since a callback that leads to a notice
        // would lock it again.
        if (after_read) after_read();
    }
};

// The term i / 251 keeps the bytes from repeating every 256, as i * 7 alone would. Byte 256 is 1
// and byte 1024 is 4, where both would otherwise be 0 like byte 0, so a lost or swapped packet of
// 1024 bytes shows up in a comparison.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xff);
    return bytes;
}

TEST(SocketErrorText, ReadsTheTable) {
    EXPECT_EQ(GetSocketErrorText(0), "No Error");
    // 10000 itself reads like 0, while numbers that are not in the table, negative ones included,
    // share one fallback text.
    EXPECT_EQ(GetSocketErrorText(10000), "No Error");
    EXPECT_EQ(GetSocketErrorText(10061), "Connection refused");
    EXPECT_EQ(GetSocketErrorText(10065), "No Route to Host");
    EXPECT_EQ(GetSocketErrorText(11004), "Valid name, no data record of requested type");
    EXPECT_EQ(GetSocketErrorText(12345), "Unmapped Winsock Error!");
    EXPECT_EQ(GetSocketErrorText(-1), "Unmapped Winsock Error!");
    EXPECT_EQ(SocketErrorFromErrno(ECONNREFUSED), 10061);
    EXPECT_EQ(SocketErrorFromErrno(ECONNRESET), 10054);
}

TEST(WinsockInit, CountsItsUsers) {
    // Other users may exist in the process, so the counts are compared with this start value and
    // not with 0.
    const int before = CWinsockInit::UseCount();
    {
        CWinsockInit first;
        CWinsockInit second;
        EXPECT_EQ(CWinsockInit::UseCount(), before + 2);
        EXPECT_EQ(CWinsockInit::Status(), 0);
    }
    EXPECT_EQ(CWinsockInit::UseCount(), before);
    // The not-initialised status 10093 can be expected only when the last user has gone, which is
    // the case here if there was none before.
    if (before == 0) {
        EXPECT_EQ(CWinsockInit::Status(), 10093);
    }
}

TEST(SocketHandle, PortTexts) {
    struct Row {
        const char* text;
        int port;
        int error;
    };
    // Two failures are told apart: numbers outside 1-65535 give 10022, and text that is neither a
    // port number nor a known service gives 11004, which takes in "-5", "23x" and the empty text.
    const Row rows[] = {{"telnet", 23, 0},   {"2323", 2323, 0}, {"65535", 65535, 0},
                        {"70000", 0, 10022}, {"0", 0, 10022},   {"-5", 0, 11004},
                        {"23x", 0, 11004},   {"", 0, 11004},    {"no-such-service", 0, 11004}};
    for (const auto& row : rows) {
        int error = -1;
        EXPECT_EQ(CSocketHandle::PortOf(row.text, "tcp", &error), row.port) << row.text;
        EXPECT_EQ(error, row.error) << row.text;
    }
}

TEST(SocketWnd, ConnectsByDottedAddressAndByName) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        LoopbackPeer peer;
        peer.Serve([](int fd) { LoopbackPeer::WriteAll(fd, "hi", 2); });
        RecordingSocket socket;
        ASSERT_EQ(socket.Connect(host, peer.PortText().c_str()), 0);
        ASSERT_TRUE(socket.WaitFor("connect 0")) << host;
        // The address is announced before the connection, and for a dotted host as well, so it is
        // the first notice in both rounds.
        EXPECT_EQ(socket.Notices().front(), "resolved 127.0.0.1");
        ASSERT_TRUE(socket.WaitForBytes(2));
        EXPECT_TRUE(socket.Connected());
        // The host is kept as the caller gave it, not as the address it resolved to.
        EXPECT_EQ(socket.HostText(), host);
    }
}

TEST(SocketWnd, FailedAttemptsReportOnceAndLaterClosesAreStillReported) {
    RecordingSocket socket;
    int closed_port;
    {
        // Binds a free port and gives it up at the end of the block, so the attempt below meets a
        // port without a listener and is refused.
        LoopbackPeer gone;
        closed_port = gone.Port();
    }
    ASSERT_EQ(socket.Connect("127.0.0.1", std::to_string(closed_port).c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("connect 10061"));
    EXPECT_FALSE(socket.Connecting());

    // Cut to 16 bits, 70000 would become port 4464. The error comes back at once here, and the
    // count further down expects it through OnConnect too.
    EXPECT_EQ(socket.Connect("127.0.0.1", "70000"), 10022) << "a port outside 1-65535 does not wrap";
    // Returns 0 because the lookup has only begun; the unknown host is reported later as 11001.
    EXPECT_EQ(socket.Connect("no-such-host.invalid", "23"), 0);
    ASSERT_TRUE(socket.signal.WaitFor([&] {
        return std::find(socket.notices.begin(), socket.notices.end(), "connect 11001") !=
               socket.notices.end();
    }));

    LoopbackPeer peer;
    peer.Serve([](int fd) {
        LoopbackPeer::WriteAll(fd, "bye", 3);
        ::shutdown(fd, SHUT_WR);
    });
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    // The close is expected after the last read, which is why `received` can be compared below
    // without the lock.
    ASSERT_TRUE(socket.WaitFor("closed 0 1"));
    EXPECT_EQ(socket.Count("closed"), 1) << "failed attempts are reported through OnConnect only";
    EXPECT_EQ(socket.Count("connect 10061"), 1);
    EXPECT_EQ(socket.Count("connect 10022"), 1);
    EXPECT_EQ(socket.Count("connect 11001"), 1) << "the unknown host";
    EXPECT_EQ(socket.Count("connect 0"), 1);
    EXPECT_EQ(socket.received, (std::vector<std::uint8_t>{'b', 'y', 'e'}));
}

TEST(SocketWnd, ConnectOnAHeldSocketLeavesTheConnectionAlone) {
    LoopbackPeer peer;
    peer.Serve([&](int fd) {
        auto bytes = LoopbackPeer::ReadExactly(fd, 4);
        LoopbackPeer::WriteAll(fd, bytes);
    });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("connect 0"));
    // Refused with 10036 because the object already holds a socket. The echo that follows shows
    // that the first connection still carries data both ways, and the single "connect" that the
    // refused call gave no notice.
    EXPECT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 10036);
    EXPECT_TRUE(socket.Connected());
    const std::vector<std::uint8_t> ping = {'p', 'i', 'n', 'g'};
    ASSERT_EQ(socket.SendAll(ping), 0);
    ASSERT_TRUE(socket.WaitForBytes(4));
    EXPECT_EQ(socket.received, ping);
    EXPECT_EQ(socket.Count("connect"), 1);
}

TEST(SocketWnd, EverythingIsReadBeforeThePeersCloseIsReported) {
    // 204817 bytes at 1024 per read need at least 201 reads, the last one short, so the peer's
    // close can arrive while much is still unread.
    const auto data = Pattern(200 * 1024 + 17);
    LoopbackPeer peer;
    peer.Serve([&](int fd) {
        LoopbackPeer::WriteAll(fd, data);
        ::close(fd);
    });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("closed 0 1"));
    peer.Join();
    EXPECT_EQ(socket.received.size(), data.size());
    EXPECT_EQ(socket.received, data);
    const auto notices = socket.Notices();
    EXPECT_EQ(notices,
              (std::vector<std::string>{"resolved 127.0.0.1", "connect 0", "fdclose", "closed 0 1"}));
    EXPECT_NE(socket.closed_on, socket.receive_thread) << "the close runs on the notify queue";
}

TEST(SocketWnd, CloseInsideOnReceiveIsDeferredWithItsReason) {
    LoopbackPeer peer;
    peer.Serve([](int fd) {
        LoopbackPeer::WriteAll(fd, "abc", 3);
        // Keeps the peer from closing first, which would give reason 1 in place of the 7 passed to
        // Close.
        LoopbackPeer::ReadExactly(fd, 1);  // until the client closes
    });
    RecordingSocket socket;
    std::atomic<int> close_result = 99;
    // Runs on the receiving thread from within OnReceive. Close returns 0 there, and OnClosed
    // comes later on another thread with the same reason.
    socket.after_read = [&] { close_result = socket.Close(7); };
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("closed 0 7"));
    EXPECT_EQ(close_result, 0);
    EXPECT_NE(socket.closed_on, socket.receive_thread);
    EXPECT_FALSE(socket.HasSocket());
    // The socket is already gone, so a second Close has nothing to end and says so with -1.
    EXPECT_EQ(socket.Close(0), -1);
}

TEST(SocketWnd, AMegabyteReachesASlowReaderIntact) {
    const auto data = Pattern(1024 * 1024);
    std::vector<std::uint8_t> got;
    LoopbackPeer peer;
    peer.Serve([&](int fd) {
        std::vector<std::uint8_t> chunk(997);
        while (got.size() < data.size()) {
            const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (n <= 0) break;
            got.insert(got.end(), chunk.begin(), chunk.begin() + n);
            // With full chunks of 997 bytes the total is a multiple of 64 only at every 64th
            // chunk, so the reader pauses now and then and falls behind the writer.
            if (got.size() % 64 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("connect 0"));
    // A small send buffer fills long before the megabyte is out, so SendAll has to wait for the
    // reader over and over.
    const int small = 8192;
    ::setsockopt(socket.Socket(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ASSERT_EQ(socket.SetNoDelay(true), 0);
    // Packets of a record, as the sending thread hands them over.
    for (std::size_t at = 0; at < data.size(); at += 1024) {
        // The hint says that more follows: it is true for every packet but the last, where at +
        // 1024 equals the full size.
        ASSERT_EQ(socket.SendAll(std::span(data).subspan(at, 1024), at + 1024 < data.size()), 0);
    }
    peer.Join();
    EXPECT_EQ(got.size(), data.size());
    EXPECT_TRUE(got == data);
}

TEST(SocketWnd, CloseEndsAWriterThatWaitsForAReader) {
    Signal release;
    bool released = false;
    LoopbackPeer peer;
    // Holds the connection open without reading. `release` and `released` are declared before the
    // peer, so they outlive the thread that waits on them.
    peer.Serve([&](int fd) { release.WaitFor([&] { return released; }); });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("connect 0"));
    // Large enough that, at usual buffer limits, the send cannot complete while nobody reads.
    const auto data = Pattern(16 * 1024 * 1024);
    std::atomic<int> result = -1;
    std::thread writer([&] { result = socket.SendAll(data); });
    // The peer reads nothing, so the writer ends up waiting with a full send queue.
    ASSERT_TRUE(Eventually([&] {
        int queued = 0;
        ::ioctl(socket.Socket(), TIOCOUTQ, &queued);
        // TIOCOUTQ counts bytes not yet acknowledged by the other side, so a value above 0 shows
        // that the writer has begun to send before Close is called.
        return queued > 0;
    }));
    socket.Close(0);
    writer.join();
    // The writer's call ends with 10053, the local abort, and not with success or an endless wait.
    EXPECT_EQ(result, 10053);
    // The peer's destructor joins its thread, which would otherwise sit out the 20 second limit of
    // WaitFor.
    release.Change([&] { released = true; });
}

TEST(SocketWnd, UrgentDataStaysInTheStreamUnlessAskedOtherwise) {
    // A Telnet Synch: IAC IP, then IAC DM with the urgent mark on the IAC.
    for (const bool inline_urgent : {true, false}) {
        LoopbackPeer peer;
        peer.Serve([](int fd) {
            LoopbackPeer::WriteAll(fd, "\xff\xf4", 2);
            const char mark = static_cast<char>(0xff);
            ::send(fd, &mark, 1, MSG_OOB);
            // The z is no hexadecimal digit, so the escape ends before it and the text is two
            // bytes, 0xf2 and 'z'.
            LoopbackPeer::WriteAll(fd, "\xf2z", 2);
        });
        RecordingSocket socket;
        // Set before Connect, so that it already holds when the peer's first bytes arrive.
        socket.SetUrgentInline(inline_urgent);
        ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
        // With the urgent byte inline all five bytes arrive in order; otherwise the marked 0xff is
        // taken out of the stream and four remain.
        const std::vector<std::uint8_t> expected =
            inline_urgent ? std::vector<std::uint8_t>{0xff, 0xf4, 0xff, 0xf2, 'z'}
                          : std::vector<std::uint8_t>{0xff, 0xf4, 0xf2, 'z'};
        ASSERT_TRUE(socket.WaitForBytes(expected.size()));
        EXPECT_EQ(socket.received, expected);
    }
}

TEST(SocketWnd, HeldDataWaitsInTheSocketAndTheCloseBehindIt) {
    Signal sent;
    bool peer_done = false;
    LoopbackPeer peer;
    peer.Serve([&](int fd) {
        LoopbackPeer::WriteAll(fd, "one", 3);
        LoopbackPeer::ReadExactly(fd, 1);  // the client's go-ahead
        LoopbackPeer::WriteAll(fd, "two", 3);
        ::shutdown(fd, SHUT_WR);
        sent.Change([&] { peer_done = true; });
    });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitForBytes(3));
    // The peer sends "two" only after the go-ahead below, so reading is certain to be off before
    // those bytes can arrive. Sending still works while reading is held.
    socket.RemoveSelectEvents(kFdRead);
    const std::uint8_t go = 'g';
    ASSERT_EQ(socket.SendAll(std::span(&go, 1)), 0);
    ASSERT_TRUE(sent.WaitFor([&] { return peer_done; }));
    // Wait until the bytes and the end of the stream are in our socket.
    ASSERT_TRUE(Eventually([&] {
        int pending = 0;
        ::ioctl(socket.Socket(), FIONREAD, &pending);
        // Exactly the three bytes of "two": they have arrived and nobody has taken them.
        return pending == 3;
    }));
    ASSERT_TRUE(Eventually([&] {
        // FIONREAD counts bytes and cannot show the end of the stream, so a poll that returns at
        // once asks for the peer's shutdown separately.
        pollfd probe = {socket.Socket(), POLLRDHUP, 0};
        return ::poll(&probe, 1, 0) == 1 && (probe.revents & POLLRDHUP);
    }));
    EXPECT_EQ(socket.received.size(), 3u) << "nothing is read while held";
    EXPECT_EQ(socket.Count("fdclose"), 0) << "the close waits behind the held data";
    // Lets the reading go on: the held bytes must come out first, and then the close that waited
    // behind them.
    socket.AddSelectEvents(kFdRead);
    ASSERT_TRUE(socket.WaitFor("closed 0 1"));
    EXPECT_EQ(socket.received, (std::vector<std::uint8_t>{'o', 'n', 'e', 't', 'w', 'o'}));
}

TEST(SocketWnd, CancelConnectEndsAPendingAttempt) {
    // A listener whose queue is full lets further connects hang in the handshake.
    LoopbackPeer full(0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because some of these connects are meant to hang; their results do not
        // matter. The descriptors stay open to the end of the test, so the queue stays full.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(full.Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(fd);
    }
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", full.PortText().c_str()), 0);
    EXPECT_TRUE(socket.Connecting());
    EXPECT_TRUE(socket.CancelConnect());
    EXPECT_FALSE(socket.Connecting());
    EXPECT_FALSE(socket.HasSocket());
    // Checked without a wait: the cancelled attempt must have been reported as 10053 by the time
    // CancelConnect returns.
    EXPECT_EQ(socket.Notices().back(), "connect 10053");
    // No attempt is pending any more, so there is nothing to cancel.
    EXPECT_FALSE(socket.CancelConnect());

    // The object connects again at once, and only the new attempt is reported.
    LoopbackPeer peer;
    peer.Serve([](int fd) { LoopbackPeer::WriteAll(fd, "x", 1); });
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitForBytes(1));
    // One result for the cancelled attempt and one for the new connection. The peer keeps its
    // descriptor open until it is destroyed, so no close is due yet.
    EXPECT_EQ(socket.Count("connect"), 2);
    EXPECT_EQ(socket.Count("closed"), 0);
    for (const int fd : fillers) ::close(fd);
}

TEST(SocketWnd, ListensAndAcceptsACaller) {
    RecordingSocket listener;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in bound{};
    // Port 0 in `any` lets the kernel pick a free one, and `bound` receives it for the caller to
    // use.
    ASSERT_EQ(listener.Listen(any, 1, &bound), 0);
    ASSERT_NE(bound.sin_port, 0);
    // An object that is already listening holds a socket, so it answers 10036 just as a connected
    // one does.
    EXPECT_EQ(listener.Listen(any, 1), 10036);

    const int caller = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(caller, reinterpret_cast<sockaddr*>(&bound), sizeof bound), 0);
    // The accepted caller is reported through OnConnect of the listening object itself, which then
    // receives the data and the close.
    ASSERT_TRUE(listener.WaitFor("connect 0"));
    LoopbackPeer::WriteAll(caller, "data", 4);
    ::close(caller);
    ASSERT_TRUE(listener.WaitFor("closed 0 1"));
    EXPECT_EQ(listener.received, (std::vector<std::uint8_t>{'d', 'a', 't', 'a'}));
}

/// Keeps the notices until the test runs them, so that a socket can be closed between a
/// notice's posting and its turn.
class HeldQueue : public NotifyQueue {
public:
    void Post(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Drops the delay: the task waits for RunAll like the others, in the order of posting.
    void PostDelayed(std::chrono::milliseconds, std::function<void()> task) override {
        Post(std::move(task));
    }
    // False on every thread, even the one that calls RunAll, so nobody who asks is told that it is
    // already on the queue's thread.
    bool IsCurrentThread() const override { return false; }
    std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }
    // Takes tasks from the front until none are left, including those that a running task adds.
    void RunAll() {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.erase(tasks_.begin());
            }
            // Runs outside the lock, since a task may post another one and Post takes the same
            // mutex.
            task();
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

TEST(SocketWnd, NoticesQueuedBeforeACloseNeverReachTheOwner) {
    // A caller that the receive thread saw arrive, on a listener closed before the notice runs:
    // accepting it would fail on the closed handle and report that as the owner's error.
    {
        auto queue = std::make_shared<HeldQueue>();
        RecordingSocket listener(queue);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sockaddr_in bound{};
        ASSERT_EQ(listener.Listen(any, 1, &bound), 0);
        const int caller = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(::connect(caller, reinterpret_cast<sockaddr*>(&bound), sizeof bound), 0);
        // Waits until the arrival has been posted, without running it, so that Close falls between
        // the posting and the notice's turn.
        ASSERT_TRUE(Eventually([&] { return queue->Waiting() > 0; }));
        listener.Close(0);
        queue->RunAll();
        EXPECT_EQ(listener.Count("connect"), 0);
        ::close(caller);
    }
    // The peer's close, seen before the owner closed the connection itself.
    {
        LoopbackPeer peer;
        peer.Serve([](int) {});  // the test closes the peer's end
        auto queue = std::make_shared<HeldQueue>();
        RecordingSocket socket(queue);
        ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
        // Nothing runs the held tasks by itself, so each check runs what has been posted until the
        // connection is reported.
        ASSERT_TRUE(Eventually([&] {
            queue->RunAll();
            return socket.Count("connect 0") == 1;
        }));
        // The serving thread sets the descriptor that CloseClient closes, so it has to be finished
        // first.
        peer.Join();
        peer.CloseClient();
        ASSERT_TRUE(Eventually([&] { return queue->Waiting() > 0; }));
        socket.Close(0);
        queue->RunAll();
        EXPECT_EQ(socket.Count("fdclose"), 0);
        EXPECT_EQ(socket.Count("closed"), 1) << "the owner's own close is reported, once";
    }
}

TEST(SocketWnd, ReceiveTimeoutReportsOnTheNotifyQueue) {
    LoopbackPeer peer;
    // Waits for a byte that the client never sends, so the connection stays open and silent while
    // the time-out runs.
    peer.Serve([](int fd) { LoopbackPeer::ReadExactly(fd, 1); });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitFor("connect 0"));
    socket.SetReceiveTimeout(30);
    ASSERT_TRUE(socket.WaitFor("receive error 10060"));
    EXPECT_EQ(socket.Count("receive error"), 1) << "the time-out runs once";
    socket.Close(0);
}

TEST(SocketWnd, AnOwnerThatLeavesDataUnreadIsNotCalledInALoop) {
    LoopbackPeer peer;
    peer.Serve([](int fd) {
        LoopbackPeer::WriteAll(fd, "later", 5);
        LoopbackPeer::ReadExactly(fd, 1);
    });
    RecordingSocket socket;
    socket.ignore_reads = true;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(Eventually([&] { return socket.passes >= 1; }));
    ASSERT_TRUE(Eventually([&] {
        int pending = 0;
        ::ioctl(socket.Socket(), FIONREAD, &pending);
        return pending == 5;
    }));
    // All five bytes are pending by now, yet the owner has been called only once: a notice left
    // unread is not given again until something asks for it.
    EXPECT_EQ(socket.passes, 1) << "an ignored notice is not repeated at once";
    socket.ignore_reads = false;
    // Sets the same events again. Nothing changes in the mask, but the call arms the notice anew,
    // and the waiting bytes bring the second pass.
    socket.SetSelectEvents(socket.SelectEvents());
    ASSERT_TRUE(socket.WaitForBytes(5));
    EXPECT_EQ(socket.passes, 2);
    socket.Close(0);
}

/// Writes a file's worth of bytes whenever the socket says that it can take more, as
/// an upload does.
class UploadingSocket : public CSocketWnd {
public:
    explicit UploadingSocket(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
    ~UploadingSocket() override { Shutdown(); }
    Signal signal;
    int send_notices = 0;
    int would_block = 0;
    std::size_t done = 0;

protected:
    long OnConnect(int error) override {
        if (error == 0) {
            // Makes the buffer fill early in the upload, so that the would-block path is really
            // taken.
            const int small = 8192;
            ::setsockopt(Socket(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        }
        return kFdWrite;
    }
    void OnSend(int error) override {
        signal.Change([&] { ++send_notices; });
        // `done` keeps the position between notices, so each call goes on where the last one
        // stopped. It advances by the count that Send took, which may be less than the 2048 bytes
        // offered.
        while (done < data_.size()) {
            const auto result =
                Send(std::span(data_).subspan(done, std::min<std::size_t>(2048, data_.size() - done)));
            // 10035 means that the buffer is full and not that the connection failed.
            if (result.error == 10035) {
                signal.Change([&] { ++would_block; });
                return;  // the next notice goes on from here
            }
            if (result.error != 0) return;
            signal.Change([&] { done += result.count; });
        }
        // Reached only when every byte has been handed over; the peer then sees the end of the
        // stream.
        Close(0);
    }

private:
    std::vector<std::uint8_t> data_;
};

TEST(SocketWnd, WritesResumeWhenTheSocketTakesMore) {
    const auto data = Pattern(4 * 1024 * 1024 + 5);
    std::vector<std::uint8_t> got;
    LoopbackPeer peer;
    // Asks for one byte more than the upload holds, so the read ends only when the stream does.
    // That shows the socket's close and would also reveal a surplus byte.
    peer.Serve([&](int fd) { got = LoopbackPeer::ReadExactly(fd, data.size() + 1); });
    UploadingSocket socket(data);
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    peer.Join();
    EXPECT_TRUE(got == data) << got.size();
    std::lock_guard lock(socket.signal.Mutex());
    // Without a full buffer on the way the count below would prove nothing about resuming.
    EXPECT_GT(socket.would_block, 0);
    // If the buffer fills three times, four notices are due: the first after connecting and one
    // for each time that room returns.
    EXPECT_EQ(socket.send_notices, socket.would_block + 1)
        << "one notice after connecting, one per full buffer";
}

/// The scheduler's view of a thread of this process: R while it runs, S while it sleeps.
char ThreadState(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The thread's name stands in parentheses and may itself hold spaces or a ')', so the last ')'
    // is the one to look for. In "12 (a b) S 1" the state is two places after it; a file that
    // cannot be read gives '?'.
    const auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

TEST(SocketWnd, IdleAndHeldConnectionsSleep) {
    Signal closed;
    bool peer_closed = false;
    LoopbackPeer peer;
    peer.Serve([&](int fd) {
        LoopbackPeer::WriteAll(fd, "a", 1);
        LoopbackPeer::ReadExactly(fd, 1);
        LoopbackPeer::WriteAll(fd, "b", 1);
        ::shutdown(fd, SHUT_WR);
        closed.Change([&] { peer_closed = true; });
    });
    RecordingSocket socket;
    ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
    ASSERT_TRUE(socket.WaitForBytes(1));
    // Taken after the first bytes, when OnReceive has stored the id of the thread that reads.
    const pid_t tid = socket.receive_tid;
    auto sleeps = [&] {
        // A thread that spins is running at every sample; one that has just been woken by the
        // last event may still be on its way back to its wait on a loaded machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int running = 0;
        // Takes 50 samples about a millisecond apart, and a single running one fails the check.
        for (int i = 0; i < 50; ++i) {
            if (ThreadState(tid) == 'R') ++running;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return running == 0;
    };
    EXPECT_TRUE(sleeps()) << "idle";
    // Held, with data waiting and the peer gone: still nothing to do until release.
    socket.RemoveSelectEvents(kFdRead);
    const std::uint8_t go = 'g';
    // Only now does the peer send "b" and end its stream, so both meet a socket that is already
    // held.
    ASSERT_EQ(socket.SendAll(std::span(&go, 1)), 0);
    ASSERT_TRUE(closed.WaitFor([&] { return peer_closed; }));
    EXPECT_TRUE(sleeps()) << "held";
    socket.AddSelectEvents(kFdRead);
    ASSERT_TRUE(socket.WaitFor("closed 0 1"));
}

/// Deletes itself when its close is reported, as an owner that is done with it may.
class SelfDeletingSocket : public CSocketWnd {
public:
    SelfDeletingSocket(Signal& signal, bool& gone) : signal_(signal), gone_(gone) {}
    ~SelfDeletingSocket() override { Shutdown(); }
    // Owns the object that it is a member of, so resetting it deletes the socket.
    std::unique_ptr<SelfDeletingSocket> self;

protected:
    int OnClosed(int, int) override {
        // Copies the references to locals, because the members are gone after the reset and only
        // the test's own objects may be used from there on.
        auto& signal = signal_;
        auto& gone = gone_;
        // Runs the destructor, and with it Shutdown, in the middle of the socket's own notice.
        self.reset();
        // Comes after the deletion, so the test wakes only when the destructor has finished.
        signal.Change([&] { gone = true; });
        return 0;
    }
    void OnReceive(int) override {
        std::uint8_t buffer[64];
        Receive(buffer);
    }

private:
    Signal& signal_;
    bool& gone_;
};

TEST(SocketWnd, AnOwnerMayDeleteTheSocketInItsLastNotice) {
    Signal signal;
    bool gone = false;
    LoopbackPeer peer;
    peer.Serve([](int fd) {
        LoopbackPeer::WriteAll(fd, "x", 1);
        ::shutdown(fd, SHUT_WR);
    });
    auto socket = std::make_unique<SelfDeletingSocket>(signal, gone);
    // Kept because the next line moves the ownership into the object and leaves `socket` empty.
    auto* raw = socket.get();
    raw->self = std::move(socket);
    ASSERT_EQ(raw->Connect("127.0.0.1", peer.PortText().c_str()), 0);
    EXPECT_TRUE(signal.WaitFor([&] { return gone; }));
}

TEST(SocketWnd, DestroyingDuringALookupIsSafe) {
    for (int i = 0; i < 5; ++i) {
        auto socket = std::make_unique<RecordingSocket>();
        // The result does not matter: the destruction follows at once, while the lookup may still
        // be running, and five rounds vary the timing.
        socket->Connect("localhost", "9");
        socket.reset();
    }
    // Getting here without a crash or a hang is the whole check.
    SUCCEED();
}

}  // namespace
}  // namespace keswin::comm
