// Sending, receiving and server commands against a scripted peer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <ctime>
#include <future>

#include "kermit_fixture.h"
#include "test_files.h"

namespace keswin::testing {
namespace {

using namespace transfer;
using P = ScriptedPeer;

// The peer's side of a send: it acknowledges everything (after the send-init) and keeps what came.
struct Received {
    // In order of arrival: the send-init is at 0, the first file header at 1 and, for a file with
    // content and no attributes, its first data packet at 2.
    std::vector<P::Packet> packets;
    // One letter for each packet, so a whole exchange can be compared at once: one small file
    // gives "SFDZB".
    std::string Types() const {
        std::string t;
        for (const auto& p : packets) t += p.type;
        return t;
    }
};

// Damaged packets are kept and answered too; a test that cares looks at their good flag. The
// script ends at an error packet, after the answer to the break, or when nothing more comes.
void AcknowledgeAll(P& p, Received& got, const std::string& init, int check, bool after_break = false) {
    const auto s = p.Read();
    if (!s) return;
    got.packets.push_back(*s);
    // This answer has a type 1 check whatever was agreed; the agreed type starts with the packet
    // after it.
    p.Send(0, 'Y', init, 1);
    p.SetCheck(check);
    while (const auto packet = p.Read()) {
        got.packets.push_back(*packet);
        // An error packet ends the exchange and gets no answer.
        if (packet->type == 'E') return;
        p.Send(packet->seq, 'Y', "");
        if (packet->type == 'B') {
            // What follows the break, when the test expects something.
            if (after_break)
                if (const auto last = p.Read()) got.packets.push_back(*last);
            return;
        }
    }
}

// The peer as a sender: its send-init, then files, each with the data packets given (already
// encoded), then the break. Every packet waits for an acknowledgement of its number.
struct SentFile {
    // Goes out as it stands, so a test must do the quoting itself: "a##b" means a#b.
    std::string name;
    // Each string becomes one data packet; an empty list makes an empty file.
    std::vector<std::string> data;
    std::string end = "";  // data of the end-of-file packet
};

// The caller's number runs on past 63, while a packet's number wraps: 64 is answered as 0. The
// answer is stored before it is judged, so a refusal is still the last entry in the list.
bool Expect(P& p, int seq, std::vector<P::Packet>* answers) {
    const auto a = p.Read();
    if (!a) return false;
    if (answers) answers->push_back(*a);
    return a->type == 'Y' && a->seq == seq % 64;
}

void SendBatch(P& p, const std::string& init, int check, const std::vector<SentFile>& files,
               std::vector<P::Packet>* answers = nullptr) {
    // The send-init and its acknowledgement both use check type 1; SetCheck comes after the pair,
    // or the first answer would be read with the wrong length.
    p.Send(0, 'S', init, 1);
    const auto ack = p.Read(std::chrono::milliseconds(5000), 1);
    if (!ack || ack->type != 'Y') return;
    if (answers) answers->push_back(*ack);
    p.SetCheck(check);
    int seq = 1;
    for (const SentFile& f : files) {
        p.Send(seq, 'F', f.name);
        // The number moves on only after the packet sent with it, so the answer is compared with
        // the same number. Anything but its acknowledgement ends the script; nothing is sent
        // again.
        if (!Expect(p, seq++, answers)) return;
        for (const std::string& d : f.data) {
            p.Send(seq, 'D', d);
            if (!Expect(p, seq++, answers)) return;
        }
        p.Send(seq, 'Z', f.end);
        if (!Expect(p, seq++, answers)) return;
    }
    p.Send(seq, 'B', "");
    // Nothing follows the break, so the outcome does not matter here; the call still records the
    // answer.
    Expect(p, seq, answers);
}

class Transaction : public KermitFixture {};

TEST_F(Transaction, ReceivedNamesStayInTheFolder) {
    struct Case {
        std::string sent;  // as it goes on the wire
        const char* stored;
    };
    // A null stored name means that the file must be refused. Quoting is undone before the name is
    // judged: "#~" is a plain "~", while "#A" gives 65 XOR 64 = 1, a control character. Of a path
    // the last part counts, so "sub/.." comes down to ".." and "x/" to nothing.
    const Case cases[] = {
        {"../../x", "x"},        {"/etc/passwd-x", "passwd-x"},
        {"a\\b", "b"},           {"c:y", "y"},
        {"a#~1.txt", "a~1.txt"}, {"a##b", "a#b"},
        {"sub/..", nullptr},     {"..", nullptr},
        {"x/", nullptr},         {"bad#Aname", nullptr},
        {"", nullptr},           {std::string(300, 'n'), nullptr},  // longer than a file name may be
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so that the check for an empty one sees nothing from the
        // case before.
        TempDir folder;
        LocalFileEngine files(folder.Path(), false);
        auto engine = std::make_unique<kermit::CKermitEngine>(*link_, monitor_, files);
        // No pause after a failure, as half of the cases end in one.
        engine->SetFailurePause(std::chrono::milliseconds(0));
        std::vector<P::Packet> answers;
        Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {{c.sent, {"hi"}}}, &answers); });
        const int result = engine->ReceiveFiles(settings_, "", "");
        // The peer fills answers while the engine runs; the list may be read only once it has been
        // joined.
        JoinPeer();
        if (c.stored) {
            EXPECT_EQ(result, 0) << c.sent;
            EXPECT_EQ(ReadContent(folder.Path() / c.stored), "hi") << c.sent;
        } else {
            EXPECT_EQ(result, kTransferOpenFailed) << c.sent;
            EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << c.sent;
            // The sender is told with an error packet.
            ASSERT_FALSE(answers.empty());
            EXPECT_EQ(answers.back().type, 'E') << c.sent;
        }
        // The link is shared by all cases. What a broken-off exchange left in it would be taken
        // for the start of the next.
        link_->Clear(LinkSide::Receive);
    }
}

TEST_F(Transaction, SentNamesAreEncodedAndLoseTheirFolder) {
    std::filesystem::create_directories(dir_.Path() / "sub");
    WriteContent(dir_.Path() / "sub" / "a~1#.txt", "x");
    Received got;
    Peer([&](P& p) { AcknowledgeAll(p, got, PeerInit(), 1); });
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "sub" / "a~1#.txt"}, ""), 0);
    JoinPeer();
    EXPECT_EQ(got.Types(), "SFDZB");
    // Both "~" and "#" have a meaning on the wire, so each gets a "#" in front.
    EXPECT_EQ(got.packets[1].data, "a#~1##.txt");
}

TEST_F(Transaction, AsNameAndBatch) {
    WriteContent(dir_.Path() / "one", "1");
    WriteContent(dir_.Path() / "two", "22");
    Received got;
    Peer([&](P& p) { AcknowledgeAll(p, got, PeerInit(), 1); });
    // The missing file is passed over and the batch goes on. The name for the host is used for
    // both files that are sent, not just for the first.
    EXPECT_EQ(engine_->SendFiles(settings_,
                                 {dir_.Path() / "one", dir_.Path() / "missing", dir_.Path() / "two"}, "host"),
              0);
    JoinPeer();
    EXPECT_EQ(got.Types(), "SFDZFDZB");
    EXPECT_EQ(got.packets[1].data, "host");
    // The second file's header: S, F, D and Z of the first file take places 0 to 3.
    EXPECT_EQ(got.packets[4].data, "host");
    EXPECT_EQ(engine_->FilesDone(), 2);
}

TEST_F(Transaction, SendWithoutAnyFileEndsWithBreakAndError) {
    Received got;
    // The last argument lets the peer read on after the break, where the error packet is due.
    Peer([&](P& p) { AcknowledgeAll(p, got, PeerInit(), 1, true); });
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "nothing"}, ""), kTransferNoFiles);
    JoinPeer();
    EXPECT_EQ(got.Types(), "SBE");
}

TEST_F(Transaction, ReceiveOfNoFileEndsWell) {
    Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {}); });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
    EXPECT_EQ(engine_->FilesDone(), 0);
}

TEST_F(Transaction, DecodesWithThePrefixThePeerAnnounced) {
    // The peer quotes control characters with "!"; "#" is then an ordinary character.
    Peer([&](P& p) { SendBatch(p, "~! @-!Y1~", 1, {{"f", {"!@#!J~$Z"}}}); });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
    // "!@" is NUL, "!J" is 74 XOR 64 = 10, a newline, and "~$Z" is four Z. The length 7 is given
    // because the string starts with NUL and would otherwise end there.
    EXPECT_EQ(ReadContent(dir_.Path() / "f"), std::string("\0#\nZZZZ", 7));
}

TEST_F(Transaction, EighthBitPrefixWhenThePeerAsks) {
    Peer([&](P& p) { SendBatch(p, "~! @-#&1~", 1, {{"f", {"&A&#@&&#&"}}}); });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
    // "&A" sets the eighth bit: 0x41 becomes 0xC1. In "&#@" both prefixes apply, making 0x80. "&&"
    // is the ampersand with its eighth bit set, 0xA6, and "#&" the plain one.
    EXPECT_EQ(ReadContent(dir_.Path() / "f"), "\xC1\x80\xA6&");
}

TEST_F(Transaction, DiscardedFileDoesNotCount) {
    // The "D" in the end-of-file packet tells the receiver to discard the file. The batch still
    // goes on to the next one.
    Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {{"cut", {"part"}, "D"}, {"whole", {"all"}}}); });
    // One discarded file is enough for a failure result, although the other arrived whole.
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), kTransferRemoteAbort);
    EXPECT_EQ(engine_->FilesDone(), 1);
    EXPECT_EQ(ReadContent(dir_.Path() / "whole"), "all");
}

TEST_F(Transaction, LocalNameTakesTheFirstFile) {
    // The local name is used up by the first file; the second keeps the name the peer sent.
    Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {{"a", {"1"}}, {"b", {"2"}}}); });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "mine.txt", ""), 0);
    EXPECT_EQ(ReadContent(dir_.Path() / "mine.txt"), "1");
    EXPECT_EQ(ReadContent(dir_.Path() / "b"), "2");
}

TEST_F(Transaction, ExistingFileIsKeptUnlessOverwriting) {
    WriteContent(dir_.Path() / "f", "old");
    Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {{"f", {"new"}}}); });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
    JoinPeer();
    EXPECT_EQ(ReadContent(dir_.Path() / "f"), "old");
    // The new file steps aside to a numbered name, and the old content stays where it was.
    EXPECT_EQ(ReadContent(dir_.Path() / "f.~1~"), "new");

    // Overwriting is fixed when the file engine is made, so this half needs another one, with a
    // transfer engine of its own on the same link.
    LocalFileEngine overwriting(dir_.Path(), true);
    kermit::CKermitEngine engine(*link_, monitor_, overwriting);
    Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {{"f", {"newer"}}}); });
    EXPECT_EQ(engine.ReceiveFiles(settings_, "", ""), 0);
    EXPECT_EQ(ReadContent(dir_.Path() / "f"), "newer");
}

// Duplicates that come because an acknowledgement was lost are answered again, never written twice.
TEST_F(Transaction, DuplicatesAreAnsweredAgain) {
    Peer([&](P& p) {
        p.Send(0, 'S', PeerInit('3'), 1);
        p.Read(std::chrono::milliseconds(5000), 1);
        p.Send(0, 'S', PeerInit('3'), 1);  // as if our acknowledgement was lost: checked with type 1
        const auto again = p.Read(std::chrono::milliseconds(5000), 1);
        // The repeat must be acknowledged with number 0 and a type 1 check, even though the engine
        // has already agreed on type 3 for what follows.
        if (!again || again->type != 'Y' || again->seq != 0) return;
        p.SetCheck(3);
        p.Send(1, 'F', "f");
        p.Read();
        // One attribute: "#" is the creation date, "&" the length 38 - 32 = 6, then the six
        // digits.
        p.Send(2, 'A', "#&981231");
        p.Read();
        p.Send(2, 'A', "#&981231");  // repeated attributes
        p.Read();
        p.Send(3, 'D', "abc");
        p.Read();
        p.Send(3, 'D', "abc");  // repeated data
        p.Read();
        p.Send(4, 'Z', "");
        p.Read();
        // By now the file is closed. The repeat must neither close it again nor count a second
        // file.
        p.Send(4, 'Z', "");  // repeated end of file
        p.Read();
        p.Send(5, 'B', "");
        p.Read();
    });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
    // Data written twice would read "abcabc".
    EXPECT_EQ(ReadContent(dir_.Path() / "f"), "abc");
    EXPECT_EQ(engine_->FilesDone(), 1);
}

TEST_F(Transaction, CreationDateAttribute) {
    struct Case {
        const char* value;
        int year, month, day, hour, minute, second;
    };
    // Two-digit years fall into either century: 98 is 1998 and 05 is 2005. Without a time the file
    // is dated at midnight.
    const Case cases[] = {
        {"981231", 1998, 12, 31, 0, 0, 0},
        {"050102 12:30:45", 2005, 1, 2, 12, 30, 45},
        {"20240229 23:59:58", 2024, 2, 29, 23, 59, 58},
    };
    for (const Case& c : cases) {
        // The length character is the count plus 32: the 15 characters of the second value give
        // "/", the 17 of the third give "1".
        const std::string attribute =
            std::string("#") + P::ToChar(static_cast<int>(std::strlen(c.value))) + c.value;
        Peer([&](P& p) {
            p.Send(0, 'S', PeerInit(), 1);
            p.Read();
            p.Send(1, 'F', "dated");
            p.Read();
            p.Send(2, 'A', attribute);
            p.Read();
            // No data packet comes before the end of the file, so this also covers a file that is
            // created empty.
            p.Send(3, 'Z', "");
            p.Read();
            p.Send(4, 'B', "");
            p.Read();
        });
        ASSERT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
        JoinPeer();
        struct stat info {};
        ASSERT_EQ(::stat((dir_.Path() / "dated").c_str(), &info), 0);
        std::tm local{};
        ::localtime_r(&info.st_mtime, &local);
        // The peer's date is taken as local time, which is why it is compared with what
        // localtime_r gives.
        EXPECT_EQ(local.tm_year + 1900, c.year) << c.value;
        EXPECT_EQ(local.tm_mon + 1, c.month) << c.value;
        EXPECT_EQ(local.tm_mday, c.day) << c.value;
        EXPECT_EQ(local.tm_hour, c.hour) << c.value;
        EXPECT_EQ(local.tm_min, c.minute) << c.value;
        EXPECT_EQ(local.tm_sec, c.second) << c.value;
        // Otherwise the next case would be stored under a numbered name, and the old date would be
        // looked at again.
        std::filesystem::remove(dir_.Path() / "dated");
    }
}

// A late acknowledgement arrives after the engine resent the packet; the second, stale answer to
// the resent copy must not draw yet another resend.
TEST_F(Transaction, LateAcknowledgementCostsOneResend) {
    // Enough for a good number of data packets, so there is traffic after the held one in which a
    // needless resend would show.
    const std::string content = AllBytesContent().substr(0, 2000);
    WriteContent(dir_.Path() / "f", content);
    int data_packets = 0;
    Peer([&](P& p) {
        p.Read();
        p.Send(0, 'Y', PeerInit(), 1);
        bool held = false;
        // The peer has to wait longer than the engine does before it sends again, or the script
        // would end in the silence it causes.
        while (const auto packet = p.Read(std::chrono::milliseconds(10000))) {
            if (packet->type == 'D') {
                ++data_packets;
                // Number 3 is the second data packet, after S, F and the first D.
                if (packet->seq == 3 && !held) {
                    held = true;  // no answer until the engine sends the packet again
                    continue;
                }
                if (packet->seq == 3) p.Send(3, 'Y', "");  // the late answer to the first copy
            }
            // For the resent packet this is the second answer. The engine has moved on to number 4
            // when it reads it, and must pass over it.
            p.Send(packet->seq, 'Y', "");
            if (packet->type == 'B') return;
        }
    });
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "f"}, ""), 0);
    JoinPeer();
    // The wait for the held packet is the one retry; the stale answer must not add to it.
    EXPECT_EQ(engine_->Status().totalRetries, 1);
    // Every data packet went once and the held one twice: no resend followed the stale answer.
    const int distinct = static_cast<int>(engine_->Status().seq) - 4;  // all packets but S, F, Z, B
    EXPECT_EQ(data_packets, distinct + 1);
}

TEST_F(Transaction, SilentReceiverEndsAtTheRetryLimit) {
    // The limit counts repeats and not the first sending, hence the two send-inits expected below.
    settings_.totalRetryLimit = 1;
    int inits = 0;
    Peer([&](P& p) {
        while (const auto packet = p.Read(std::chrono::milliseconds(6000)))
            if (packet->type == 'S') ++inits;
    });
    WriteContent(dir_.Path() / "f", "x");
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "f"}, ""), kTransferRetryLimit);
    ::shutdown(peer_fd_, SHUT_RDWR);
    // The shutdown above ends the peer's read, so the join need not sit out the 6 seconds.
    JoinPeer();
    EXPECT_EQ(inits, 2);  // the first and one repeat
}

TEST_F(Transaction, AbortEndsAReceiveAtOnceAndKeepsThePart) {
    Peer([&](P& p) {
        p.Send(0, 'S', PeerInit(), 1);
        p.Read();
        p.Send(1, 'F', "part");
        p.Read();
        p.Send(2, 'D', "half");
        p.Read();
        monitor_.Abort();  // and say nothing more
    });
    // Without the abort the engine would retry for 20 seconds and end with -908.
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), kTransferAborted);
    // The abort came after the data was acknowledged, so the part has been taken over and must be
    // on disk in spite of the failure.
    EXPECT_EQ(ReadContent(dir_.Path() / "part"), "half");
}

TEST_F(Transaction, AbortInsideAFileTellsTheReceiver) {
    WriteContent(dir_.Path() / "f", AllBytesContent());
    Received got;
    Peer([&](P& p) {
        p.Read();
        p.Send(0, 'Y', PeerInit(), 1);
        while (const auto packet = p.Read()) {
            got.packets.push_back(*packet);
            if (packet->type == 'E') return;
            // Number 4 is the third data packet, so the abort falls in the middle of the file,
            // while the engine waits for an answer.
            if (packet->type == 'D' && packet->seq == 4) {
                monitor_.Abort();  // and leave this packet unanswered
                continue;
            }
            p.Send(packet->seq, 'Y', "");
        }
    });
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "f"}, ""), kTransferAborted);
    JoinPeer();
    ASSERT_FALSE(got.packets.empty());
    // The receiver must learn that the file is not complete; without the error packet it would go
    // on waiting.
    EXPECT_EQ(got.packets.back().type, 'E');
}

TEST_F(Transaction, ErrorPacketFromTheSender) {
    Peer([&](P& p) {
        p.Send(0, 'S', PeerInit(), 1);
        p.Read();
        // The error comes where the file header is due, so no file has been opened yet.
        p.Send(1, 'E', "Disk full");
    });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), kTransferRemoteAbort);
    // The text of the error packet is kept for the user.
    EXPECT_EQ(engine_->HostMessage(), "Disk full");
}

// Both block checks that gkermit does not cover with its own answers, checked bit by bit.
TEST_F(Transaction, BlockCheckTwoBothWays) {
    const std::string content = AllBytesContent().substr(0, 30000);
    WriteContent(dir_.Path() / "out", content);
    settings_.checkType = '2';
    Received got;
    Peer([&](P& p) { AcknowledgeAll(p, got, PeerInit('2'), 2); });
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "out"}, ""), 0);
    JoinPeer();
    // The data is kept in its encoded form, so that it can be played back without the peer having
    // an encoder.
    std::vector<std::string> wire;
    for (const auto& packet : got.packets) {
        // The peer has worked out the type 2 check of each packet itself.
        EXPECT_TRUE(packet.good);
        if (packet.type == 'D') wire.push_back(packet.data);
    }
    // The data packets as the peer got them, sent back, make the same file.
    Peer([&](P& p) { SendBatch(p, PeerInit('2'), 2, {{"back", wire}}); });
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "", ""), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print 30000 bytes of binary data.
    EXPECT_TRUE(ReadContent(dir_.Path() / "back") == content);
}

// Server commands: a server init, then the generic command.
TEST_F(Transaction, ServerCommands) {
    struct Case {
        char letter;
        const char* text;
        // What the command packet must hold on the wire, quoting included.
        std::string data;
    };
    // The length is counted before quoting: "s#cret" has 6 characters, so "&" (38 - 32) stands
    // before it although seven are sent, and "acct" gets "$" for 4. Blanks in front of the first
    // field are skipped.
    const Case cases[] = {
        {'F', "", "F"},
        {'L', "", "L"},
        // Each field behind tochar(length); the whole is encoded, so the length 3 ("#") is quoted.
        {'I', "ann s#cret acct", "I##ann&s##cret$acct"},
        {'I', "  ann", "I##ann"},
    };
    for (const Case& c : cases) {
        std::vector<P::Packet> seen;
        Peer([&](P& p) {
            const auto init = p.Read();
            if (!init) return;
            seen.push_back(*init);
            // The answer to the init carries the peer's parameters, just as the answer to a
            // send-init does.
            p.Send(0, 'Y', PeerInit(), 1);
            const auto command = p.Read();
            if (!command) return;
            seen.push_back(*command);
            p.Send(command->seq, 'Y', "");
        });
        EXPECT_EQ(engine_->ServerCommand(settings_, c.letter, c.text), 0) << c.data;
        JoinPeer();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].type, 'I');
        EXPECT_EQ(seen[0].seq, 0);
        EXPECT_EQ(seen[1].type, 'G');
        // The init does not use up a number: the command is sent with 0 as well.
        EXPECT_EQ(seen[1].seq, 0);
        EXPECT_TRUE(seen[1].good);
        EXPECT_EQ(seen[1].data, c.data);
    }
}

TEST_F(Transaction, ServerRefusesCommand) {
    Peer([&](P& p) {
        p.Read();
        p.Send(0, 'Y', PeerInit(), 1);
        p.Read();
        // An error packet in place of the acknowledgement means the server will not do it.
        p.Send(0, 'E', "Unimplemented command");
    });
    EXPECT_EQ(engine_->ServerCommand(settings_, 'F', ""), kTransferRemoteAbort);
    EXPECT_EQ(engine_->HostMessage(), "Unimplemented command");
}

TEST_F(Transaction, GetAsksTheServerForTheFile) {
    std::string asked;
    Peer([&](P& p) {
        const auto request = p.Read();
        if (!request || request->type != 'R') return;
        asked = request->data;
        // After the request the server acts as an ordinary sender and starts with a send-init
        // numbered 0.
        SendBatch(p, PeerInit('3'), 3, {{"a##b", {"content"}}});
    });
    // When a file is asked for, the second argument does not name the result: it is stored as a#b,
    // the name the server sends.
    EXPECT_EQ(engine_->ReceiveFiles(settings_, "ignored", "a#b"), 0);
    JoinPeer();
    // The name in the request is encoded like file data, so "#" is doubled.
    EXPECT_EQ(asked, "a##b");
    EXPECT_EQ(ReadContent(dir_.Path() / "a#b"), "content");
}

// A file engine whose reads, writes or closes fail.
class FailingFiles final : public FileEngine {
public:
    enum class Fails { Read, Write, Close };
    // The kind of failure is fixed for the object's life; the other operations succeed.
    explicit FailingFiles(Fails fails) : fails_(fails) {}
    void SetSendList(std::vector<std::filesystem::path> files) override { list_ = std::move(files); }
    std::optional<std::filesystem::path> NextFile() override {
        if (list_.empty()) return std::nullopt;
        auto f = list_.front();
        list_.erase(list_.begin());
        return f;
    }
    // No file is opened. The size is made up and need not agree with what DoRead gives.
    bool OpenForRead(const std::filesystem::path&, std::int64_t* size) override {
        *size = 100000;
        return open_ = true;
    }
    // The name goes back unchanged, and nothing is created on disk.
    std::optional<std::filesystem::path> OpenForWrite(const std::filesystem::path& name) override {
        open_ = true;
        return name;
    }
    void SetDate(std::int64_t) override {}
    // The file counts as closed even when the close reports a failure, so IsOpen does not claim it
    // is still open afterwards.
    bool Close() override {
        open_ = false;
        return fails_ != Fails::Close;
    }
    bool IsOpen() const override { return open_; }

protected:
    // No bytes with true is the end of the file, no bytes with false a read error. The failing
    // reader gives two full buffers first, so the error comes in mid-file; the others end properly
    // after one.
    FileRead DoRead(std::span<std::uint8_t> buffer) override {
        if (fails_ == Fails::Read && ++reads_ > 2) return {0, false};
        if (fails_ != Fails::Read && ++reads_ > 1) return {0, true};
        std::fill(buffer.begin(), buffer.end(), 'r');
        return {buffer.size(), true};
    }
    bool DoWrite(std::span<const std::uint8_t>) override { return fails_ != Fails::Write; }

private:
    Fails fails_;
    std::vector<std::filesystem::path> list_;
    bool open_ = false;
    // Counts calls over the object's life and is not reset by opening a file, so each case needs a
    // new object.
    int reads_ = 0;
};

TEST_F(Transaction, LocalFileErrorsFailTheTransfer) {
    struct Case {
        FailingFiles::Fails fails;
        bool send;
        int result;
    };
    // A failed close is reported by direction: as a read error when sending and as a write error
    // when receiving.
    const Case cases[] = {
        {FailingFiles::Fails::Read, true, kTransferReadFailed},
        {FailingFiles::Fails::Close, true, kTransferReadFailed},
        {FailingFiles::Fails::Write, false, kTransferWriteFailed},
        {FailingFiles::Fails::Close, false, kTransferWriteFailed},
    };
    for (const Case& c : cases) {
        FailingFiles files(c.fails);
        kermit::CKermitEngine engine(*link_, monitor_, files);
        engine.SetFailurePause(std::chrono::milliseconds(0));
        Received got;
        std::vector<P::Packet> answers;
        if (c.send)
            Peer([&](P& p) { AcknowledgeAll(p, got, PeerInit(), 1); });
        else
            Peer([&](P& p) { SendBatch(p, PeerInit(), 1, {{"f", {"data"}}}, &answers); });
        const int result =
            c.send ? engine.SendFiles(settings_, {"f"}, "") : engine.ReceiveFiles(settings_, "", "");
        JoinPeer();
        EXPECT_EQ(result, c.result);
        // Both lists hold what the engine sent, so in either direction the last thing the peer
        // sees must be the error packet.
        const char last = c.send ? got.packets.back().type : answers.back().type;
        EXPECT_EQ(last, 'E');
        link_->Clear(LinkSide::Receive);
    }
}

TEST_F(Transaction, TranslationSeesWholeBuffers) {
    const std::string content(200000, 'a');
    WriteContent(dir_.Path() / "f", content);
    // The translation runs inside SendFiles on this side, not in the peer's script.
    int calls = 0;
    files_->SetTranslation([&](std::span<std::uint8_t> buffer, TranslateDirection direction) {
        ++calls;
        EXPECT_EQ(direction, TranslateDirection::FromFile);
        for (auto& b : buffer) b = 'b';
    });
    Received got;
    Peer([&](P& p) { AcknowledgeAll(p, got, PeerInit(), 1); });
    EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "f"}, ""), 0);
    JoinPeer();
    // Fewer than 10 calls for 200000 bytes means more than 20000 in each on average, far more than
    // a packet holds. A translation called for each packet would fail here.
    EXPECT_LT(calls, 10);
    // Guards the index below: S, F and the first D must be there.
    ASSERT_GE(got.packets.size(), 3u);
    // The translated letter shows that translation comes before encoding, and "~~b" is a run of
    // 94.
    EXPECT_EQ(got.packets[2].data.substr(0, 3), "~~b");
}

// Faults along a transfer: the peer hangs up midway, or the disk fills. Each ends the transfer with
// a failure, at once, and the part already received stays on disk.
TEST_F(Transaction, CutConnectionAndFullDiskFailTheTransfer) {
    enum class Fault { HangUpWhileReceiving, HangUpWhileSending, DiskFullWhileReceiving };
    struct Case {
        const char* name;
        Fault fault;
        int result;
    };
    // A hang-up counts as a send failure even when receiving: there the engine still has answers
    // to send, and these find the link gone.
    const Case cases[] = {
        {"hang-up while receiving", Fault::HangUpWhileReceiving, kTransferSendFailed},
        {"hang-up while sending", Fault::HangUpWhileSending, kTransferSendFailed},
        {"disk full while receiving", Fault::DiskFullWhileReceiving, kTransferWriteFailed},
    };
    const std::string chunk(80, 'k');
    // The link here is a plain socket pair; the program's sockets never raise SIGPIPE either.
    const auto old_pipe_handler = ::signal(SIGPIPE, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fds[2];
        // Each case needs its own pair of sockets, because the hang-up makes a pair useless for
        // the next one.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        FdLink link(fds[0]);
        ScriptedPeer peer(fds[1]);
        TempDir folder;
        LocalFileEngine files(folder.Path(), false);
        StartMonitor monitor;
        kermit::CKermitEngine engine(link, monitor, files);
        engine.SetFailurePause(std::chrono::milliseconds(0));
        settings_.totalRetryLimit = 2;

        std::vector<P::Packet> answers;
        std::thread script([&] {
            // The script holds back until the transfer has started, and by then the file is
            // written and the size limit set. The 30 seconds keep it from waiting for ever if that
            // never happens.
            if (!WaitOne(monitor.started, std::chrono::seconds(30))) return;
            if (c.fault == Fault::HangUpWhileSending) {
                peer.Read();
                peer.Send(0, 'Y', PeerInit(), 1);
                // Four answers cover the file header and three data packets, so the cut comes
                // inside the file.
                for (int acked = 0; acked < 4; ++acked)
                    if (const auto packet = peer.Read()) peer.Send(packet->seq, 'Y', "");
            } else {
                peer.Send(0, 'S', PeerInit(), 1);
                peer.Read();
                peer.Send(1, 'F', "part");
                peer.Read();
                // 80 packets of 80 bytes make 6400, well past the limit of 1000; the two before a
                // hang-up are checked byte by byte at the end.
                const int packets = c.fault == Fault::DiskFullWhileReceiving ? 80 : 2;
                int seq = 2;
                for (; seq < 2 + packets; ++seq) {
                    peer.Send(seq, 'D', chunk);
                    const auto answer = peer.Read();
                    if (!answer) return;
                    answers.push_back(*answer);
                    // The refusal has come, and the script returns without cutting the link.
                    if (answer->type == 'E') return;
                }
                // Writes may be buffered, so the full disk might show only when the file is
                // closed; the end-of-file packet brings that about.
                if (c.fault == Fault::DiskFullWhileReceiving) {
                    peer.Send(seq, 'Z', "");
                    if (const auto answer = peer.Read()) answers.push_back(*answer);
                    return;
                }
            }
            ::shutdown(fds[1], SHUT_RDWR);
        });

        // Written before the limit is set, since its 20000 bytes would not fit under it.
        WriteContent(folder.Path() / "out", std::string(20000, 's'));
        // A full disk: files of this process may not grow past 1000 bytes while the transfer runs.
        struct rlimit old_limit {};
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // leaves the write to fail with an error, as on a full disk.
        const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
        if (c.fault == Fault::DiskFullWhileReceiving) {
            struct rlimit small = old_limit;
            // Only the soft limit is lowered; the hard one stays, so the old value can be put back
            // without privileges.
            small.rlim_cur = 1000;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        // Runs on a thread of its own so that the wait below can give up on it.
        auto transfer = std::async(std::launch::async, [&] {
            return c.fault == Fault::HangUpWhileSending
                       ? engine.SendFiles(settings_, {folder.Path() / "out"}, "")
                       : engine.ReceiveFiles(settings_, "", "");
        });
        const bool ended = transfer.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        // Cutting the engine's end frees a transfer that hangs, so that get() returns and the test
        // can report it.
        if (!ended) ::shutdown(fds[0], SHUT_RDWR);
        const int result = transfer.get();
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        ::signal(SIGXFSZ, old_handler);
        ::shutdown(fds[1], SHUT_RDWR);
        // The script uses the sockets and variables of this round. The shutdown before it ends a
        // read the script may still be waiting in, so the join returns.
        script.join();
        ::close(fds[1]);

        EXPECT_TRUE(ended) << "the transfer hung";
        EXPECT_EQ(result, c.result);
        // A file that was broken off does not count, in either direction.
        EXPECT_EQ(engine.FilesDone(), 0);
        if (c.fault == Fault::HangUpWhileReceiving) {
            // Both acknowledged packets are on disk, although the file never came to its end.
            EXPECT_EQ(ReadContent(folder.Path() / "part"), chunk + chunk);
        }
        if (c.fault == Fault::DiskFullWhileReceiving) {
            ASSERT_FALSE(answers.empty());
            EXPECT_EQ(answers.back().type, 'E') << "the sender is told";
            EXPECT_LE(std::filesystem::file_size(folder.Path() / "part"), 1000u);
        }
    }
    ::signal(SIGPIPE, old_pipe_handler);
}

}  // namespace
}  // namespace keswin::testing
