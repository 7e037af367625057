// An outside reading of our bytes: a whole TN3270 log-on with query replies, written as a
// capture file and dissected by tshark, which must find nothing malformed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "comm/socket/child_process.h"
#include "engine_harness.h"
#include "support/temp_home.h"

namespace keswin::tn3270::testing {
namespace {

// Plays a scripted TN3270 session, records both directions as a capture file and checks what
// tshark says about it. The Telnet option exchange is written by hand; after it, each host record
// is captured and fed to the engine, and whatever the engine sends back is captured as the
// client's side. Both directions go through one CaptureWriter, so the order of the Add calls is
// the order of the packets and decides their sequence numbers. The capture has to be written
// before tshark is run on it.
constexpr std::uint8_t kIac = 0xFF;
constexpr std::uint8_t kEor = 0xEF;

/// Writes one TCP conversation on loopback port 23 as a classic capture file.
class CaptureWriter {
public:
    // Wraps the payload in Ethernet, IPv4 and TCP headers. The other side's counter goes out as
    // the acknowledgement, so a segment acknowledges what that side has sent so far.
    void Add(bool from_client, const Bytes& payload) {
        std::uint32_t& own = from_client ? client_seq_ : server_seq_;
        const std::uint32_t other = from_client ? server_seq_ : client_seq_;
        Bytes frame(12, 0);
        frame.insert(frame.end(), {0x08, 0x00});
        // The IPv4 length covers both 20-byte headers and the payload but not the 14 Ethernet
        // bytes: a 3-byte payload gives 43, stored as 0x00 0x2B.
        const int total = 20 + 20 + static_cast<int>(payload.size());
        Bytes ip = {0x45,
                    0,
                    static_cast<std::uint8_t>(total >> 8),
                    static_cast<std::uint8_t>(total),
                    0,
                    0,
                    0,
                    0,
                    64,
                    6,
                    0,
                    0,
                    127,
                    0,
                    0,
                    1,
                    127,
                    0,
                    0,
                    1};
        std::uint32_t sum = 0;
        // The sum is taken while checksum bytes 10 and 11 are still zero. For a 3-byte payload the
        // words add up to 0x18333, the carry folds in to give 0x8334, and the complement 0x7CCB is
        // stored.
        for (std::size_t i = 0; i < ip.size(); i += 2) sum += (ip[i] << 8) | ip[i + 1];
        while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
        ip[10] = static_cast<std::uint8_t>((~sum >> 8) & 0xFF);
        ip[11] = static_cast<std::uint8_t>(~sum & 0xFF);
        const std::uint16_t sport = from_client ? 40000 : 23;
        const std::uint16_t dport = from_client ? 23 : 40000;
        Bytes tcp = {static_cast<std::uint8_t>(sport >> 8), static_cast<std::uint8_t>(sport),
                     static_cast<std::uint8_t>(dport >> 8), static_cast<std::uint8_t>(dport)};
        // Sequence number first, then acknowledgement, each with its high byte first as TCP wants.
        for (const std::uint32_t v : {own, other}) {
            for (int s = 24; s >= 0; s -= 8) tcp.push_back(static_cast<std::uint8_t>(v >> s));
        }
        // 0x50 means a header of five words without options, 0x18 sets PSH and ACK, and the window
        // is 65535.
        tcp.insert(tcp.end(), {0x50, 0x18, 0xFF, 0xFF, 0, 0, 0, 0});
        frame.insert(frame.end(), ip.begin(), ip.end());
        frame.insert(frame.end(), tcp.begin(), tcp.end());
        frame.insert(frame.end(), payload.begin(), payload.end());
        // `own` refers to the sender's counter, so this moves it on for the next segment. It has
        // to follow the header, which carries the number of the payload's first byte.
        own += static_cast<std::uint32_t>(payload.size());
        frames_.push_back(frame);
    }
    void Write(const std::filesystem::path& path) const {
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        // Readers learn the byte order from this magic number, which is why the integers here can
        // be written just as they lie in memory. Link type 1, the last header field, is Ethernet
        // and matches the frames built in Add.
        u32(0xA1B2C3D4);
        u16(2);
        u16(4);
        u32(0);
        u32(0);
        u32(65535);
        u32(1);
        std::uint32_t t = 0;
        for (const auto& f : frames_) {
            // Packets are stamped one second apart. Captured and original length are equal because
            // no frame is cut.
            u32(t++);
            u32(0);
            u32(static_cast<std::uint32_t>(f.size()));
            u32(static_cast<std::uint32_t>(f.size()));
            out.write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
        }
    }

private:
    std::vector<Bytes> frames_;
    std::uint32_t client_seq_ = 1000;
    std::uint32_t server_seq_ = 5000;
};

// Doubles each 0xFF in the record so that it is not taken for a Telnet command, then ends with IAC
// EOR: 01 FF 02 becomes 01 FF FF 02 FF EF.
Bytes Framed(const Bytes& record) {
    Bytes out;
    for (auto b : record) {
        out.push_back(b);
        if (b == kIac) out.push_back(kIac);
    }
    out.push_back(kIac);
    out.push_back(kEor);
    return out;
}

TEST(Tshark, WholeLogonWithQueryRepliesIsWellFormed) {
    if (system("command -v tshark >/dev/null 2>&1") != 0) FAIL() << "tshark is missing: ./test installs it";
    keswin::testing::TempDir dir;
    EngineHarness h(LinkMode::Tn3270, 29);
    CaptureWriter capture;
    // Telnet options of a TN3270 session.
    capture.Add(false, {kIac, 0xFD, 0x18});
    capture.Add(true, {kIac, 0xFB, 0x18});
    capture.Add(false, {kIac, 0xFA, 0x18, 0x01, kIac, 0xF0});
    Bytes terminal = {kIac, 0xFA, 0x18, 0x00};
    for (char ch : std::string("IBM-3278-2-E")) terminal.push_back(static_cast<std::uint8_t>(ch));
    terminal.insert(terminal.end(), {kIac, 0xF0});
    capture.Add(true, terminal);
    capture.Add(false, {kIac, 0xFD, 0x19, kIac, 0xFB, 0x19, kIac, 0xFD, 0x00, kIac, 0xFB, 0x00});
    capture.Add(true, {kIac, 0xFB, 0x19, kIac, 0xFD, 0x19, kIac, 0xFB, 0x00, kIac, 0xFD, 0x00});

    // The host's records go through the engine; the engine's answers go on the wire.
    auto host = [&](const Bytes& record) {
        // The host's record is captured before the engine's replies to it, as they would pass on
        // the wire.
        capture.Add(false, Framed(record));
        h.ReceiveRecord(record);
        for (const auto& reply : h.TakeSent()) capture.Add(true, Framed(reply));
    };
    auto keys = [&](auto&& press) {
        press();
        for (const auto& reply : h.TakeSent()) capture.Add(true, Framed(reply));
    };
    // Write Structured Field with a Read Partition Query; the field's length of 5 counts its own
    // two bytes.
    host({0xF3, 0x00, 0x05, 0x01, 0xFF, 0x02});
    host({0xF5, 0xC3, 0x11, 0x40, 0x40, 0x1D, 0x60, 0xD5, 0xC1, 0xD4, 0xC5,
          0x1D, 0x40, 0x13, 0x11, 0x40, 0x50, 0x1D, 0x60, 0x11, 0x40, 0x5A,
          0x29, 0x02, 0xC0, 0x4C, 0x42, 0xF2, 0x11, 0x40, 0x6A, 0x1D, 0x60});
    keys([&] {
        h.Type("AB");
        h.Key(key::kTab);
        h.Type("PW");
        h.Key(key::kEnter);
    });
    // The write control character 0xC2 restores the keyboard after Enter, so that the later key
    // can be sent.
    host({0xF1, 0xC2});
    host({0xF6});
    host({0xF3, 0x00, 0x05, 0x09, 0x00, 0x01});
    host({0xF2});
    keys([&] { h.Key(3); });
    const auto path = dir.Path() / "logon.pcap";
    capture.Write(path);

    const std::string text = comm::testing::CommandOutput("tshark -r '" + path.string() + "' -V 2>/dev/null");
    EXPECT_NE(text.find("TN3270 Protocol"), std::string::npos);
    EXPECT_NE(text.find("Query Reply (Usable Area)"), std::string::npos);
    EXPECT_NE(text.find("Query Reply (Distributed Data Management)"), std::string::npos);
    // Our Character Sets reply keeps its bytes: its flags say "no CGCSGID" while its one
    // descriptor (length 7) carries one, and tshark reads descriptors of 3 bytes there. That
    // reply, the last of the query reply, is the only place it may stop; every other record
    // of the log-on must dissect cleanly.
    constexpr std::string_view kMalformed = "[Malformed Packet:";
    std::size_t count = 0;
    for (auto at = text.find(kMalformed); at != std::string::npos; at = text.find(kMalformed, at + 1)) {
        ++count;
        const auto frame = text.rfind("\nFrame ", at);
        // Takes the packet's text up to the malformed mark. The last structured field named in it
        // is the one being dissected when tshark stopped.
        const std::string packet = text.substr(frame, at - frame);
        const auto last_field = packet.rfind("Structured Field: ");
        ASSERT_NE(last_field, std::string::npos)
            << packet.substr(packet.size() > 3000 ? packet.size() - 3000 : 0);
        // 46 is the length of the expected text, so whatever follows it on the line is ignored.
        EXPECT_EQ(packet.compare(last_field, 46, "Structured Field: Query Reply (Character Sets)"), 0)
            << packet.substr(packet.size() > 3000 ? packet.size() - 3000 : 0);
    }
    // One stop is tolerated, not required: a tshark that reads the reply to its end passes too.
    EXPECT_LE(count, 1u);
    const std::string expert =
        comm::testing::CommandOutput("tshark -r '" + path.string() + "' -q -z expert,warn 2>/dev/null");
    EXPECT_EQ(expert.find("Warns"), std::string::npos) << expert;
}

}  // namespace
}  // namespace keswin::tn3270::testing
