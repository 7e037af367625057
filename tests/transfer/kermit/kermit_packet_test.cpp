// The packet layer: block checks, framing, send-init parameters and the encoding of data.
#include <gtest/gtest.h>

#include "kermit_fixture.h"
#include "test_files.h"
#include "transfer/kermit/engine/block_check.h"

namespace keswin::testing {
namespace {

using kermit::BlockCheckLength;
using kermit::BlockCheckValue;
using kermit::CKermitEngine;
using kermit::WriteBlockCheck;

// The span points into the string's own storage, so it must not outlive it; a literal passed in
// lives just to the end of the full expression. The cast to unsigned keeps bytes above 0x7F from
// turning negative in the sums.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Makes the check as it goes on the wire. The buffer holds three characters, enough for type 3;
// the shorter types fill less of it, and BlockCheckLength cuts the result to size.
std::string CheckChars(int type, const std::string& s) {
    std::uint8_t out[3];
    WriteBlockCheck(type, BlockCheckValue(type, Bytes(s)), out);
    return std::string(reinterpret_cast<char*>(out), static_cast<std::size_t>(BlockCheckLength(type)));
}

TEST(BlockCheck, CrcHasTheKermitCheckValue) {
    // The published check value of the Kermit CRC over "123456789".
    EXPECT_EQ(BlockCheckValue(3, Bytes("123456789")), 0x2189u);
}

TEST(BlockCheck, AgreesWithBitwiseChecks) {
    const std::string all = AllBytesContent().substr(0, 3000);
    // The peer works its checks out by itself, so an error would have to be made alike on both
    // sides to pass here.
    for (const std::string& s : {std::string("# Y"), std::string("~! @-#Y3~"), all})
        for (int type = 1; type <= 3; ++type)
            EXPECT_EQ(CheckChars(type, s), ScriptedPeer::Check(type, s)) << type;
}

// Reading raw packets.
class ReadPacketTest : public KermitFixture {
protected:
    // The false stands for the receiving side. Prepare comes first because ReadPacket works by the
    // settings it takes over.
    void SetUp() override { engine_->Prepare(settings_, false); }
    // The body starts with its LEN character, which the caller must get right: it counts what
    // follows it, the check included. For "# Y", "#" is 35 - 32 = 3.
    std::string Packet(const std::string& body) {
        return "\x01" + body + ScriptedPeer::Check(1, body) + "\r";
    }
};

TEST_F(ReadPacketTest, ShortestPacketHasNoData) {
    peer_->SendRaw(Packet("# Y"));  // LEN 3: SEQ, TYPE and one check character
    EXPECT_EQ(engine_->ReadPacket(), 'Y');
    EXPECT_TRUE(engine_->LastData().empty());
    EXPECT_EQ(engine_->Status().lastSeq, 0);
}

TEST_F(ReadPacketTest, BadPacketsAreRefusedAndTheNextOneIsRead) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The blank LEN marks an extended packet; the two "~" are the length digits to base 95, each
    // 126 - 32 = 94.
    const std::string extended_header = std::string(" \"D") + "~~";  // announces 94 * 95 + 94 bytes
    // The right check for "# Y" would be ">": the codes add up to 156, the top two bits folded in
    // make 158, and 158 mod 64 = 30, sent as 30 + 32 = 62. In the last case "+" announces 11
    // characters, but the carriage return comes after five.
    const Case cases[] = {
        {"damaged check", "\x01# Y!\r"},
        {"LEN too short for SEQ and TYPE", Packet("! ")},
        {"announced length beyond the buffer",
         "\x01" + extended_header + ScriptedPeer::Check(1, extended_header) + "xx\r"},
        {"extended header check wrong", "\x01 \"D!&!abc\r"},
        {"ended early", "\x01+ Dabc\r"},
    };
    for (const Case& c : cases) {
        peer_->SendRaw(c.bytes);
        EXPECT_EQ(engine_->ReadPacket(), CKermitEngine::kBadPacket) << c.what;
        // A good packet behind the bad one shows that the reader finds the next mark and is not
        // stuck on leftovers. Its SEQ character is the double quote, 34 - 32 = 2.
        peer_->SendRaw(Packet("$\"Dx"));
        EXPECT_EQ(engine_->ReadPacket(), 'D') << "after " << c.what;
        EXPECT_EQ(engine_->Status().lastSeq, 2);
    }
}

TEST_F(ReadPacketTest, MarkInsidePacketStartsItAgain) {
    // The first header announces 11 characters. The second mark cuts it off, so what was gathered
    // is dropped and the data is just "z".
    peer_->SendRaw("\x01+ D" + Packet("$!Dz"));
    EXPECT_EQ(engine_->ReadPacket(), 'D');
    EXPECT_EQ(std::string(engine_->LastData().begin(), engine_->LastData().end()), "z");
}

TEST_F(ReadPacketTest, SilenceTimesOut) {
    EXPECT_EQ(engine_->ReadPacket(), CKermitEngine::kTimedOut);  // TIME 1: one 2-second silence
}

TEST_F(ReadPacketTest, AbortEndsTheWaitAtOnce) {
    std::thread aborter([this] { monitor_.Abort(); });
    settings_.time = 0;  // without the abort the wait would not end
    engine_->Prepare(settings_, false);
    EXPECT_EQ(engine_->ReadPacket(), CKermitEngine::kAbortOutcome);
    // The thread uses the fixture's monitor and must be joined before the test ends; destroying a
    // joinable std::thread terminates the program.
    aborter.join();
    EXPECT_EQ(engine_->Status().status, transfer::kTransferAborted);
}

// Adopting the other side's send-init.
struct InitCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* what;
    // Handed to Prepare. The side matters: a sender that gets an unlike REPT turns repeat off.
    bool sending;
    // Our own maximum length. The length agreed on is never above it, however much the peer
    // announces.
    int length;
    // The fields go by position: MAXL, TIME, NPAD, PADC, EOL, QCTL, QBIN, CHKT, REPT, CAPAS,
    // window, then two long-length digits. A short string leaves the last ones out.
    std::string init;
    std::function<void(const kermit::KermitParameters&)> expect;
};

class ParseSendInitTest : public KermitFixture, public ::testing::WithParamInterface<InitCase> {};

TEST_P(ParseSendInitTest, Adopts) {
    const InitCase& c = GetParam();
    settings_.maxPacketLength = c.length;
    engine_->Prepare(settings_, c.sending);
    engine_->ParseSendInit(Bytes(c.init));
    c.expect(engine_->Parameters());
}

using P = const kermit::KermitParameters&;
// In SecondCapasByteSkipped the CAPAS character "#" is 3; its lowest bit says that another such
// byte follows. Behind that and the window come "J" = 42 and "*" = 10, so the length is 42 * 95 +
// 10 = 4000. LongLength100 announces 95 + 5 = 100 and falls back to 94.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParseSendInitTest,
    ::testing::Values(
        InitCase{"AllFields", false, 1024, "~! @-#&3~\" *j",
                 [](P p) {
                     // Numbers travel with 32 added: TIME "!" gives 1, and EOL "-" gives 45 - 32 =
                     // 13.
                     EXPECT_EQ(p.waitCount, 1);
                     EXPECT_EQ(p.eol, 13);
                     EXPECT_EQ(p.checkType, '3');
                     EXPECT_TRUE(p.binQuoting);
                     EXPECT_EQ(p.binPrefix, '&');
                     EXPECT_EQ(p.repeatMode, 1);
                     EXPECT_EQ(p.maxLength, 1024);
                 }},
        InitCase{"BlankQbinMeansNoPrefix", false, 1024, "~! @-# 1~",
                 [](P p) {
                     EXPECT_FALSE(p.binQuoting);
                     EXPECT_EQ(p.peerBinPrefix, 'N');
                 }},
        InitCase{"QbinLikeQctlMeansNoPrefix", false, 1024, "~! @-##1~",
                 [](P p) {
                     // One character cannot serve as both prefixes, since the decoder could not
                     // tell them apart.
                     EXPECT_FALSE(p.binQuoting);
                     EXPECT_EQ(p.peerBinPrefix, 'N');
                 }},
        InitCase{"ReptLikeQbinTurnsRepeatOff", false, 1024, "~! @-#&1&",
                 [](P p) {
                     EXPECT_TRUE(p.binQuoting);
                     EXPECT_EQ(p.repeatMode, 0);
                 }},
        InitCase{"UnknownChktIsOne", true, 1024, "~! @-#Y9~", [](P p) { EXPECT_EQ(p.checkType, '1'); }},
        InitCase{"EightFieldsTurnRepeatOff", false, 1024, "~! @-#Y1",
                 [](P p) { EXPECT_EQ(p.repeatMode, 0); }},
        InitCase{"InvalidReptTurnsRepeatOff", false, 1024, "~! @-#Y1 ",
                 [](P p) { EXPECT_EQ(p.repeatMode, 0); }},
        InitCase{"OtherReptRefusedBySender", true, 1024, "~! @-#Y1&",
                 [](P p) { EXPECT_EQ(p.repeatMode, 0); }},
        InitCase{"InvalidQctlIsDefault", false, 1024, "~! @- Y1~",
                 [](P p) { EXPECT_EQ(p.peerCtlPrefix, '#'); }},
        InitCase{"PeerQctlOnlyDecodes", false, 1024, "~! @-!Y1~",
                 [](P p) {
                     // The peer's QCTL says how its data is quoted. What we send keeps our own
                     // prefix, so the two are held apart.
                     EXPECT_EQ(p.peerCtlPrefix, '!');
                     EXPECT_EQ(p.ctlPrefix, '#');
                 }},
        InitCase{"LongLength100GivesNormalPackets", true, 1024, "~! @-#Y3~\" !%",
                 [](P p) { EXPECT_EQ(p.maxLength, 94); }},
        InitCase{"SmallerLongLengthWins", true, 8192, "~! @-#Y3~\" *j",
                 [](P p) { EXPECT_EQ(p.maxLength, 1024); }},
        InitCase{"SecondCapasByteSkipped", true, 8192, "~! @-#Y3~#  J*",
                 [](P p) { EXPECT_EQ(p.maxLength, 4000); }},
        InitCase{"NoLongPacketsWithoutCapas", true, 8192, "~! @-#Y3~",
                 [](P p) { EXPECT_EQ(p.maxLength, 94); }},
        InitCase{"TinyMaxlKeepsRoom", true, 1024, "$! @-#Y1~", [](P p) { EXPECT_EQ(p.maxLength, 10); }},
        InitCase{"EmptyKeepsLength", true, 1024, "", [](P p) { EXPECT_EQ(p.maxLength, 1024); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(KermitFixture, SendInitOffersWhatTheSettingsSay) {
    settings_.time = 10;
    engine_->Prepare(settings_, true);
    const auto init = engine_->BuildSendInit();
    EXPECT_EQ(std::string(init.begin(), init.end()), "~* @-#N3~\" *j");  // 1024 = 10 * 95 + 74
    // With normal packets the offer ends at REPT: the long-packet fields go, and the check offered
    // falls from 3 to 1.
    settings_.maxPacketLength = 94;
    engine_->Prepare(settings_, true);
    const auto short_init = engine_->BuildSendInit();
    EXPECT_EQ(std::string(short_init.begin(), short_init.end()), "~* @-#N1~");
}

// Encoding, seen in the data packets that reach the peer.
class EncodeTest : public KermitFixture {
protected:
    /// Sends `content` as one file to a peer that answers with `init`; the data packets it got.
    std::vector<ScriptedPeer::Packet> SendThrough(const std::string& content, const std::string& init,
                                                  int check) {
        WriteContent(dir_.Path() / "f", content);
        std::vector<ScriptedPeer::Packet> data;
        // The peer fills data from its own side while SendFiles runs here, so data may be read
        // only after JoinPeer.
        Peer([&, init, check](ScriptedPeer& p) {
            const auto s = p.Read();
            if (!s || s->type != 'S') return;
            // The answer to the send-init still carries a type 1 check; the agreed type holds from
            // the next packet on.
            p.Send(0, 'Y', init, 1);
            p.SetCheck(check);
            for (;;) {
                const auto packet = p.Read();
                // A damaged packet ends the script without an answer, so the send cannot succeed
                // and the check below fails.
                if (!packet || !packet->good) return;
                if (packet->type == 'D') data.push_back(*packet);
                p.Send(packet->seq, 'Y', "");
                if (packet->type == 'B') return;
            }
        });
        EXPECT_EQ(engine_->SendFiles(settings_, {dir_.Path() / "f"}, ""), 0);
        JoinPeer();
        return data;
    }
};

TEST_F(EncodeTest, PrefixesAndRuns) {
    struct Case {
        std::string content;
        std::string encoded;
    };
    // A run becomes "~", its count plus 32 and the byte: four A give "$", 36 - 32 = 4. A count
    // goes up to 94, so 300 B are three times 94 and a rest of 18, sent as "2". Control characters
    // are XORed with 64 behind "#", the eighth bit kept: 0x8D becomes 0xCD. Two equal bytes stay
    // as they are.
    const Case cases[] = {
        {"AAAA", "~$A"},
        {"AA", "AA"},
        {"AAA", "~#A"},
        {std::string(1, '\0'), "#@"},
        {std::string(4, '\0'), "~$#@"},
        {"#", "##"},
        {"~", "#~"},
        {"\x8D", "#\xCD"},
        {"\x7F", "#?"},
        {"\xFF", "#\xBF"},
        {"\xA3", "\xA3"},
        {std::string(300, 'B'), "~~B~~B~~B~2B"},
    };
    for (const Case& c : cases) {
        const auto packets = SendThrough(c.content, PeerInit(), 1);
        ASSERT_EQ(packets.size(), 1u) << c.encoded;
        EXPECT_EQ(packets[0].data, c.encoded);
    }
}

TEST_F(EncodeTest, NoRepeatPrefixWhenThePeerHasNone) {
    const auto packets = SendThrough("~AAAA", PeerInit('1', 'Y', ' '), 1);
    ASSERT_EQ(packets.size(), 1u);
    // Without repeat counts "~" is an ordinary character and goes unquoted, unlike in the cases
    // above.
    EXPECT_EQ(packets[0].data, "~AAAA");
}

TEST_F(EncodeTest, NormalPacketsHoldAtMost89BytesWithCheck3) {
    settings_.maxPacketLength = 94;
    const std::string content = AllBytesContent();
    const auto packets = SendThrough(content.substr(content.size() - 20000), PeerInit('3'), 3);  // the noise
    ASSERT_GT(packets.size(), 100u);
    std::size_t longest = 0;
    for (const auto& p : packets) longest = std::max(longest, p.data.size());
    // LEN counts at most 94: SEQ, TYPE and three check characters leave 94 - 5 = 89 for data.
    EXPECT_LE(longest, 89u);
    // An encoded group such as "~$#@" has up to four characters and is not split between packets,
    // so a full packet may stop three short of 89.
    EXPECT_GE(longest, 86u);
}

TEST_F(EncodeTest, LongPacketsChangeFormAboveNormalLength) {
    // 1024-byte packets with check 3 carry 1013 plain bytes; the rest goes in the last packet.
    std::string plain;
    // Neighbouring bytes differ and none needs a prefix, so plain and encoded lengths are equal
    // and the sizes can be reckoned exactly.
    for (int i = 0; i < 2000; ++i) plain += static_cast<char>('A' + i % 2);
    const std::string init = PeerInit('3') + "\" *j";
    // 89 data bytes with SEQ, TYPE and check make 94, the most LEN can say. With 90 it would be
    // 95, which needs the extended form.
    for (const auto& [rest, extended] : {std::pair{89, false}, std::pair{90, true}}) {
        const auto packets = SendThrough(plain.substr(0, 1013 + rest), init, 3);
        ASSERT_EQ(packets.size(), 2u);
        EXPECT_EQ(packets[0].data.size(), 1013u);
        EXPECT_EQ(packets[1].data.size(), static_cast<std::size_t>(rest));
        EXPECT_TRUE(packets[0].extended);
        EXPECT_EQ(packets[1].extended, extended) << rest;
    }
}

}  // namespace
}  // namespace keswin::testing
