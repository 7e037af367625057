// The Telnet method through its interface, with the suite's event manager and hoses and a plain
// loopback peer as the host.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "comm/socket/child_process.h"
#include "comm/socket/loopback_peer.h"
#include "fake_session.h"
#include "support/temp_home.h"

namespace keswin::telnet {
namespace {

using namespace std::chrono_literals;
using comm::testing::LoopbackPeer;
using testing::FakeSession;

constexpr int kLineSession = 1;

/// Reads from the peer until `size` bytes came or the stream ended.
std::string ReadText(int fd, std::size_t size) {
    // Fewer bytes come back if the stream ends first. The peers use this with a size of 1 to stay
    // in the call until the method closes its end.
    const auto bytes = LoopbackPeer::ReadExactly(fd, size);
    return std::string(bytes.begin(), bytes.end());
}

class TelnetMethod : public ::testing::Test {
protected:
    // The order matters: the home is set up before the session, and the loop is built before and
    // destroyed after the session that refers to it.
    keswin::testing::TempHome home;
    MessageLoop loop;
    FakeSession session{loop};

    std::map<std::string, std::string> HostSettings(const LoopbackPeer& peer) {
        return {{"HostName", "127.0.0.1"}, {"PortNumber", peer.PortText()}};
    }
    bool ConnectTo(LoopbackPeer& peer, int session_value = kLineSession,
                   std::map<std::string, std::string> extra = {},
                   const std::map<std::string, std::string>& pacing = {}) {
        auto settings = HostSettings(peer);
        // merge keeps keys that are already there, so `extra` can add settings but cannot replace
        // the host or port. It also moves entries out of `extra`, which is why that map is taken
        // by value.
        settings.merge(extra);
        if (!session.Open(session_value, settings, pacing)) return false;
        if (session.method->Connect() != 0) return false;
        // Connect has just started the attempt; the connection counts once the session has logged
        // its "connected" message.
        return session.RunUntil([&] { return session.Logged("connected"); });
    }
};

TEST_F(TelnetMethod, LineDataFlowsBothWaysAndStateMessagesArriveInOrder) {
    LoopbackPeer peer;
    std::string got;
    // The host holds back "bye" until it has read "abc", so the full text can arrive only if data
    // flows in both directions.
    peer.Serve([&](int fd) {
        LoopbackPeer::WriteAll(fd, "hello\r\n", 7);
        got = ReadText(fd, 3);
        LoopbackPeer::WriteAll(fd, "bye", 3);
        ReadText(fd, 1);  // until we close
    });
    ASSERT_TRUE(ConnectTo(peer)) << session.LogText();
    EXPECT_EQ(session.log.front(), "begin-connect 127.0.0.1");
    EXPECT_EQ(session.method->GetState(), kCommConnected);
    EXPECT_STREQ(session.method->GetDescriptionText(), "127.0.0.1");
    EXPECT_EQ(session.method->Connect(), 0) << "connect while connected does nothing";

    session.Send("abc");
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "hello\r\nbye"; })) << session.data;

    EXPECT_EQ(session.method->Disconnect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
    // The session hears that the end has begun before it hears that it is complete; 0 means an end
    // without an error.
    EXPECT_GT(session.Find("disconnected 0"), session.Find("begin-disconnect 0"));
    EXPECT_EQ(session.FindPrefix("commerror"), -1);
    EXPECT_EQ(session.method->Disconnect(), 0) << "disconnect while disconnected does nothing";
    // The peer's last read ends when the method closes the socket. After the join its thread is
    // gone and `got` can be read.
    peer.Join();
    EXPECT_EQ(got, "abc");
}

TEST_F(TelnetMethod, FailedConnectsEndDisconnectedWithTheirError) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> settings;
        std::string error;
    };
    // The port is free and nobody listens on it, so a connect to it is refused at once.
    const int closed_port = comm::testing::FreeLoopbackPort();
    // The errors differ by cause: 10 for a refused connect, 5 for a missing host name and 6 for a
    // name that cannot be resolved. The ".invalid" ending is reserved and resolves to nothing.
    const std::vector<Case> cases = {
        {"refused", {{"HostName", "127.0.0.1"}, {"PortNumber", std::to_string(closed_port)}}, "10"},
        {"no host name", {{"PortNumber", "23"}}, "5"},
        {"unknown host", {{"HostName", "no-such-host.invalid"}, {"PortNumber", "23"}}, "6"},
    };
    for (const auto& c : cases) {
        // Each case gets its own session, so an entry logged by an earlier case cannot satisfy a
        // later wait.
        FakeSession s(loop);
        ASSERT_TRUE(s.Open(kLineSession, c.settings)) << c.name;
        // The result is not checked here; the outcome is read from the log, however early or late
        // the attempt fails.
        s.method->Connect();
        ASSERT_TRUE(s.RunUntil([&] { return s.Logged("disconnected " + c.error); }, 15s)) << c.name << "\n"
                                                                                          << s.LogText();
        EXPECT_TRUE(s.Logged("commerror 3 " + c.error)) << c.name << "\n" << s.LogText();
        EXPECT_EQ(s.method->GetState(), kCommDisconnected) << c.name;
        EXPECT_FALSE(s.method->IsActive()) << c.name;
    }
}

TEST_F(TelnetMethod, DisconnectWhileConnectingCancelsTheAttempt) {
    // A listener that never accepts still completes connects; use an address that drops them.
    ASSERT_TRUE(session.Open(kLineSession, {{"HostName", "10.255.255.1"}, {"PortNumber", "9"}}));
    ASSERT_EQ(session.method->Connect(), 0);
    // The loop has not turned since Connect, so this shows that Connect returns while the attempt
    // is still under way.
    EXPECT_EQ(session.method->GetState(), kCommConnecting);
    EXPECT_EQ(session.method->Disconnect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
    // The loop runs on after the end so that a late result of the cancelled attempt would show up
    // as an error or a "connected".
    session.RunFor(200ms);
    EXPECT_EQ(session.method->GetState(), kCommDisconnected);
    EXPECT_EQ(session.FindPrefix("commerror"), -1) << session.LogText();
    EXPECT_EQ(session.FindPrefix("connected"), -1) << session.LogText();
}

TEST_F(TelnetMethod, TheHostsLastScreenComesBeforeItsClose) {
    LoopbackPeer peer;
    // The screen is 3003 bytes with its end mark, so a cut in the last packet would show.
    std::string screen(3000, 'x');
    screen += "END";
    peer.Serve([&](int fd) {
        // Waiting for a byte keeps the screen and the close from coming before the test has seen
        // the connection.
        ReadText(fd, 1);  // the session's go-ahead
        LoopbackPeer::WriteAll(fd, screen.data(), screen.size());
        ::shutdown(fd, SHUT_RDWR);
    });
    ASSERT_TRUE(ConnectTo(peer)) << session.LogText();
    session.Send("g");
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
    const int begin = session.Find("begin-disconnect 11");
    ASSERT_GE(begin, 0) << session.LogText();
    // Every byte was taken from the hose before the session learnt of the close.
    int bytes_before = 0;
    for (int i = 0; i < begin; ++i) {
        // Entries read "data N" with the byte count after five characters, so "data 1024" adds
        // 1024. Only entries ahead of the begin-disconnect count, since data logged later would
        // mean the close overtook it.
        if (session.log[i].rfind("data ", 0) == 0) bytes_before += std::stoi(session.log[i].substr(5));
    }
    EXPECT_EQ(bytes_before, static_cast<int>(screen.size())) << session.LogText();
    EXPECT_EQ(session.data, screen);
    EXPECT_EQ(session.FindPrefix("commerror"), -1) << "a host's close is no error";
    peer.Join();
}

TEST_F(TelnetMethod, AutoReconnectDialsAgainAfterTheHostClosed) {
    LoopbackPeer peer;
    // The peer's thread counts and the test's thread reads, so the counter is atomic.
    std::atomic<int> calls = 0;
    peer.Serve([&](int fd) {
        ++calls;
        ::shutdown(fd, SHUT_RDWR);
    });
    // What the session does on a disconnection with an error when the method asks for it.
    session.on_message = [&](const std::string& entry) {
        if (entry == "disconnected 11" && session.method->GetAutoReconnect()) {
            // The condition is never true, so the loop runs for the whole 750 ms. It is nested in
            // the handler, and Connect is therefore called from within the handling of the
            // disconnection message.
            session.loop.RunUntil([] { return false; }, 750ms);
            session.method->Connect();
        }
    };
    ASSERT_TRUE(ConnectTo(peer, kLineSession, {{"AutoReconnect", "1"}})) << session.LogText();
    ASSERT_TRUE(session.method->GetAutoReconnect());
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
    // The peer's first round must be over before it is given the script for the second call.
    peer.Join();
    peer.Serve([&](int fd) {
        ++calls;
        LoopbackPeer::WriteAll(fd, "again", 5);
        ReadText(fd, 1);
    });
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "again"; })) << session.LogText();
    EXPECT_EQ(calls, 2);
    int connects = 0;
    for (const auto& e : session.log) connects += e == "connected";
    EXPECT_EQ(connects, 2);
    session.method->Disconnect();
    // The peer stays in its last read until the socket closes, so the loop runs until the method
    // is idle; joining earlier could wait for a close that needs this loop.
    session.RunUntil([&] { return !session.method->IsActive(); });
    peer.Join();
}

TEST_F(TelnetMethod, AMegabyteReachesASlowReaderIntact) {
    LoopbackPeer peer;
    std::string sent(1 << 20, '\0');
    // The letters repeat every 26 bytes and shift by one with each 1024-byte block, so a lost or
    // doubled block changes the text. Byte 1024 is 't' (7169 mod 26 is 19); without the shift it
    // would be 's'.
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>('a' + (i * 7 + i / 1024) % 26);
    std::string got;
    std::atomic<std::size_t> progress{0};
    peer.Serve([&](int fd) {
        // A small receive buffer and the pauses below make the data back up to the sender, so the
        // method has to cope with a full socket.
        const int small = 32 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        std::uint8_t buffer[4096];
        while (got.size() < sent.size()) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(n));
            // The test's thread must not touch `got` while this one appends to it, so the size is
            // published through an atomic.
            progress = got.size();
            // This is true when the last read crossed a multiple of 32 KiB: going from 32000 to
            // 33000 bytes leaves 232, less than the 1000 just read. The megabyte therefore costs
            // 32 pauses, at least 640 ms.
            if (got.size() % (32 * 1024) < static_cast<std::size_t>(n)) std::this_thread::sleep_for(20ms);
        }
    });
    ASSERT_TRUE(ConnectTo(peer)) << session.LogText();
    // The send runs on its own thread so that the session's loop keeps turning even if Send has to
    // wait for the slow reader.
    std::thread sender([&] { session.Send(sent); });
    ASSERT_TRUE(session.RunUntil([&] { return progress >= sent.size(); }, 60s)) << progress;
    sender.join();
    peer.Join();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both megabytes.
    EXPECT_TRUE(got == sent) << "the bytes differ";
    session.method->Disconnect();
}

TEST_F(TelnetMethod, LocalEchoAndTelnetCommandsInLineMode) {
    LoopbackPeer peer;
    std::atomic<bool> peer_done{false};
    peer.Serve([&](int fd) {
        // The host answers after the four typed bytes, so the local echo of all of them comes
        // before the echo option changes.
        ReadText(fd, 4);
        // WILL ECHO makes the host echo; our echo stops. IAC IAC is one 255.
        const std::uint8_t reply[] = {255, 251, 1, 'o', 'k', 255, 255};
        LoopbackPeer::WriteAll(fd, reply, sizeof reply);
        ReadText(fd, 3);  // DO ECHO answer and more
        ReadText(fd, 1);
        peer_done = true;
    });
    ASSERT_TRUE(ConnectTo(peer, kLineSession, {{"TelnetEcho", "1"}})) << session.LogText();
    session.Send(std::string("ab\b\r", 4));
    // Seven bytes are the local echo and three are the host's. The WILL ECHO command must not be
    // among them.
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() >= 7 + 3; })) << session.data;
    // The backspace is echoed as back, blank, back, which wipes the character, and the return as
    // CR LF. Four typed bytes thus become seven.
    EXPECT_EQ(session.data.substr(0, 7), std::string("ab\b \b\r\n", 7));
    EXPECT_EQ(session.data.substr(7), std::string("ok\xff", 3));
    // The host now echoes itself: our local echo is off.
    session.Send("z");
    session.RunFor(100ms);
    // Still ten bytes: the 'z' was not echoed locally, and this host does not really send it back.
    EXPECT_EQ(session.data.size(), 10u);
    session.method->Disconnect();
    // The socket closes as the session's loop turns; only then does a peer still reading see the end.
    EXPECT_TRUE(session.RunUntil([&] { return peer_done.load(); }));
    peer.Join();
}

TEST_F(TelnetMethod, HeldConnectionReadsNothingAndIdleUsesNoCpu) {
    LoopbackPeer peer;
    std::atomic<bool> sent{false};
    std::atomic<bool> got_x{false};
    peer.Serve([&](int fd) {
        LoopbackPeer::WriteAll(fd, "held", 4);
        // The flag is set after the write, so the test knows the host's data has been handed to
        // the connection before it measures.
        sent = true;
        got_x = ReadText(fd, 1) == "x";
        ReadText(fd, 1);
    });
    ASSERT_TRUE(session.Open(kLineSession, HostSettings(peer)));
    // The hold is set before Connect so that there is no moment in which the method could read.
    session.method->SetHold(true);
    session.method->Connect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected") && sent; }));
    session.Send("x");

    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    // A plain sleep, not the loop, so this thread adds next to no CPU time to the figure, which
    // covers the whole process.
    std::this_thread::sleep_for(1s);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const auto cpu_us = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000L + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
    };
    const auto wall_us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    // A fiftieth of the wall time is about 20 ms for the one second, so a thread that spins or
    // polls fast would go over it.
    EXPECT_LT(cpu_us(after) - cpu_us(before), wall_us.count() / 50) << "held and idle threads must sleep";
    // The loop turns once more before the checks, so data that had been read in spite of the hold
    // would have reached the session.
    session.RunFor(100ms);
    EXPECT_EQ(session.data, "") << "held: the host's data waits in the socket";
    EXPECT_FALSE(got_x) << "held: nothing is sent";

    session.method->SetHold(false);
    // Releasing the hold must let both directions go on: the waiting "held" comes in and the
    // queued "x" goes out.
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "held" && got_x; })) << session.data;
    session.method->Disconnect();
    peer.Join();
}

/// A peer that echoes each byte it reads after a delay, and logs when each arrived.
struct EchoPeer {
    LoopbackPeer peer;
    // The peer's thread fills `got` and `arrivals` while the test's thread looks at them, so both
    // are touched under this lock.
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
    std::string got;
    void Serve(bool echo, std::size_t expected) {
        peer.Serve([this, echo, expected](int fd) {
            while (true) {
                {
                    // The lock is released before the blocking read below; kept longer, it would
                    // make Got() wait for the next byte.
                    std::lock_guard lock(mutex);
                    if (got.size() >= expected) break;
                }
                char byte = 0;
                // Bytes are read one by one so that each gets its own arrival time.
                if (::recv(fd, &byte, 1, 0) != 1) break;
                {
                    std::lock_guard lock(mutex);
                    got.push_back(byte);
                    arrivals.push_back(std::chrono::steady_clock::now());
                }
                if (echo) LoopbackPeer::WriteAll(fd, &byte, 1);
            }
            // The peer holds the connection open here until the method closes it, so a test does
            // not see an early close by the host.
            char rest = 0;
            ::recv(fd, &rest, 1, 0);
        });
    }
    std::string Got() {
        std::lock_guard lock(mutex);
        return got;
    }
    // This is the time between bytes i - 1 and i, so i must be at least 1 and byte i must have
    // arrived.
    long GapMs(std::size_t i) {
        std::lock_guard lock(mutex);
        return std::chrono::duration_cast<std::chrono::milliseconds>(arrivals[i] - arrivals[i - 1]).count();
    }
};

TEST_F(TelnetMethod, CharacterPacingWaitsForEachEchoAlsoAfterAReconnection) {
    // Echo wait of 300 ms with a host that never echoes: every byte but the last waits it out.
    const std::map<std::string, std::string> pacing = {{"CharEcho", "1"}, {"CharTimeoutMS", "300"}};
    // Both rounds use the same session and method, so state left over from the first connection's
    // echo wait would show in the second.
    for (int round = 0; round < 2; ++round) {
        EchoPeer host;
        host.Serve(false, 3);
        auto settings = HostSettings(host.peer);
        if (round == 0) {
            ASSERT_TRUE(session.Open(kLineSession, settings, pacing));
        } else {
            ASSERT_TRUE(session.Configure(settings, pacing));
        }
        ASSERT_EQ(session.method->Connect(), 0);
        ASSERT_TRUE(session.RunUntil([&] { return session.method->IsConnected(); })) << session.LogText();
        session.Send("ABC");
        ASSERT_TRUE(session.RunUntil([&] { return host.Got() == "ABC"; }, 10s))
            << round << ": " << host.Got();
        // The limit is 250 and not 300 because the times are taken at the receiving end, where a
        // late read of one byte shortens the gap to the next.
        EXPECT_GE(host.GapMs(1), 250) << round;
        EXPECT_GE(host.GapMs(2), 250) << round;
        session.method->Disconnect();
        ASSERT_TRUE(session.RunUntil([&] { return !session.method->IsActive(); }));
        host.peer.Join();
    }
}

TEST_F(TelnetMethod, LinePacingWaitsForTheLinesEchoAndAnEchoEndsTheWait) {
    const std::map<std::string, std::string> pacing = {{"LineWaitOnChar", "1"}, {"LineTimeoutMS", "3000"}};
    EchoPeer host;
    // The peer echoes all five bytes, the return included, and its echo is what should release the
    // line wait.
    host.Serve(true, 5);
    ASSERT_TRUE(ConnectTo(host.peer, kLineSession, {}, pacing)) << session.LogText();
    const auto start = std::chrono::steady_clock::now();
    session.Send("AB\rCD");
    ASSERT_TRUE(session.RunUntil([&] { return host.Got() == "AB\rCD"; }, 10s)) << host.Got();
    // The echo of the first line ended its wait long before the time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "AB\rCD"; })) << session.data;
    session.method->Disconnect();
    session.RunUntil([&] { return !session.method->IsActive(); });
    host.peer.Join();
}

TEST_F(TelnetMethod, DisconnectEndsAWaitingPacedWriteAtOnce) {
    const std::map<std::string, std::string> pacing = {{"CharEcho", "1"}, {"CharTimeoutMS", "20000"}};
    EchoPeer host;
    // The peer expects two bytes but gets one: it is still reading for the second when the
    // disconnect ends its stream.
    host.Serve(false, 2);
    ASSERT_TRUE(ConnectTo(host.peer, kLineSession, {}, pacing)) << session.LogText();
    session.Send("AB");
    // At this point 'A' has gone and 'B' is held back by an echo that will not come, for up to 20
    // seconds.
    ASSERT_TRUE(session.RunUntil([&] { return host.Got() == "A"; }));
    const auto start = std::chrono::steady_clock::now();
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return !session.method->IsActive(); }));
    session.RunFor(100ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(host.Got(), "A") << "the rest of an aborted packet is dropped";
    host.peer.Join();
}

TEST_F(TelnetMethod, TheHostsCloseEndsAWaitingPacedWriteQuietly) {
    const std::map<std::string, std::string> pacing = {{"CharEcho", "1"}, {"CharTimeoutMS", "300"}};
    LoopbackPeer peer;
    peer.Serve([&](int fd) {
        // The host closes after the first byte, while 'B' is still inside its 300 ms wait.
        ReadText(fd, 1);
        ::shutdown(fd, SHUT_RDWR);
    });
    ASSERT_TRUE(ConnectTo(peer, kLineSession, {}, pacing)) << session.LogText();
    session.Send("AB");
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
    // Well past the echo wait: the rest of the packet is dropped, not written into a closed line.
    session.RunFor(800ms);
    EXPECT_EQ(session.FindPrefix("commerror"), -1) << "a host's close is no error\n" << session.LogText();
    peer.Join();
}

TEST_F(TelnetMethod, AnEmptyPacketInRecordModeSendsNoEndOfRecordAlone) {
    // A 3270 host that agrees end-of-record: each record it reads ends in IAC EOR, and an empty
    // packet of the session's is no record at all.
    LoopbackPeer peer;
    std::string reply;
    std::string record;
    peer.Serve([&](int fd) {
        // This is IAC WILL with option 25, end of record; the reply expected below is IAC DO for
        // the same option.
        LoopbackPeer::WriteAll(fd, "\xff\xfb\x19", 3);
        reply = ReadText(fd, 3);
        // Three bytes are enough to tell the cases apart: if the empty packet sent an end of
        // record, they would be ff ef 7d and not 7d ff ef.
        record = ReadText(fd, 3);
        ::shutdown(fd, SHUT_RDWR);
    });
    ASSERT_TRUE(
        session.Open(6, {{"HostName", "127.0.0.1"}, {"PortNumber", peer.PortText()}, {"Attempt3270E", "0"}}));
    COMM_TERMTYPE type = static_cast<COMM_TERMTYPE>(21);
    session.Fire("CommSetTermType", reinterpret_cast<std::intptr_t>(&type));
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.method->IsConnected(); })) << session.LogText();
    // The pause gives the option exchange time to finish, since the end mark is added once the
    // option is agreed.
    session.RunFor(200ms);
    session.Send("");
    session.Send("\x7d");
    // The host closes once it has read three bytes.
    ASSERT_TRUE(session.RunUntil([&] { return !session.method->IsActive(); })) << session.LogText();
    peer.Join();
    EXPECT_EQ(reply, "\xff\xfd\x19");
    EXPECT_EQ(record, "\x7d\xff\xef") << "no IAC EOR of its own before the record";
}

TEST_F(TelnetMethod, ARecordModeTerminalAtALineModeHostSendsEachPacketAtOnce) {
    // A 3270 session at a host that agrees no option: nothing marks a record's end, so a packet
    // that ends no record (a file transfer's) must not wait in the socket for a piece that never
    // comes. Ten packets, each answered before the next goes: held ones take two seconds.
    constexpr int kRounds = 10;
    // The packet is 92 bytes, far below a full segment, so a socket told to wait for more would
    // hold it back.
    const std::string packet = "\x01" + std::string(90, 'D') + "\r";
    LoopbackPeer peer;
    std::string got;
    peer.Serve([&](int fd) {
        for (int i = 0; i < kRounds; ++i) {
            // Each answer needs the whole packet, so one that is held back in the socket delays
            // every later round.
            got += ReadText(fd, packet.size());
            LoopbackPeer::WriteAll(fd, "Y", 1);
        }
        ReadText(fd, 1);  // until we close
    });
    ASSERT_TRUE(
        session.Open(6, {{"HostName", "127.0.0.1"}, {"PortNumber", peer.PortText()}, {"Attempt3270E", "0"}}));
    COMM_TERMTYPE type = static_cast<COMM_TERMTYPE>(21);
    session.Fire("CommSetTermType", reinterpret_cast<std::intptr_t>(&type));
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.method->IsConnected(); })) << session.LogText();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= kRounds; ++i) {
        // The second argument marks a packet that does not end a record, which is the case that
        // could be held back.
        session.Send(packet, false);
        ASSERT_TRUE(session.RunUntil([&] { return session.data.size() >= static_cast<std::size_t>(i); }))
            << "answer " << i;
    }
    const auto took = std::chrono::steady_clock::now() - start;
    // The limit lies well between an immediate exchange and the two seconds that ten held packets
    // would take.
    EXPECT_LT(took, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_EQ(session.method->Disconnect(), 0);
    peer.Join();
    // Ten packets of 92 bytes make 920: nothing was added to mark records, and nothing was lost.
    EXPECT_EQ(got.size(), packet.size() * kRounds);
}

}  // namespace
}  // namespace keswin::telnet
