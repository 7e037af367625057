// IND$FILE through the 3270 engine: the command line, DFT and CUT exchanges against a
// scripted host, the end of a transfer, its failures and the watchdog.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "emulator3270/engine/buffer_address.h"
#include "emulator3270/engine/code_page.h"
#include "emulator3270/engine/cut_tables.h"
#include "emulator3270/engine/ind_file.h"
#include "emulator3270/engine/transfer_strings.h"
#include "engine_harness.h"
#include "transfer/orlisk/orlisk_request.h"

namespace keswin::tn3270::testing {
namespace {

namespace fs = std::filesystem;
using Notice = TransferNotice;
using Type = TransferNoticeType;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened yields an
    // empty vector, the same as an empty file.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes AllBytes() {
    Bytes b(256);
    for (int i = 0; i < 256; ++i) b[i] = static_cast<std::uint8_t>(i);
    return b;
}

// Gives the bytes a host would hold for Windows text under the default code page. Characters above
// 0x7F pass through char unchanged, so 0xFC in the string is still 0xFC when the page converts it.
Bytes Ebcdic(const std::string& text) {
    C3270CodePage page;
    page.Load(kDefaultCecp, false);
    Bytes b(text.begin(), text.end());
    page.ToEbcdic(b);
    return b;
}

std::uint8_t Cut(int value) {
    // One base-64 digit of the CUT protocol; value must be 0 to 63. Larger numbers are sent as two
    // digits, value / 64 and value % 64.
    return kCutAlphabet[value];
}

/// The engine with its transfer, a temporary folder and a clock the test moves.
class Bench : public C3270TransferHost {
public:
    explicit Bench(int model) : h(LinkMode::Tn3270, model), transfer(h.engine, *this) {
        // The installed clock is shared by the whole process, so the newest Bench supplies the
        // time. A test that builds a second Bench must be done advancing the first one's clock.
        Clock::Install(&clock);
        dir = fs::temp_directory_path() /
              ("keswin_indfile_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process id and counter together keep the folder apart from those of other Benches and of
        // test processes running at the same time.
        fs::create_directories(dir);
    }
    ~Bench() override {
        // Uninstalled here because the clock is a member and would leave the global pointer
        // dangling once this object is gone.
        Clock::Install(nullptr);
        fs::remove_all(dir);
    }

    void Notify(const TransferNotice& notice) override { notices.push_back(notice); }
    // No real timer runs: the flag and the count record what the transfer asked for, and a test
    // fires the watchdog itself through OnTimer.
    void StartWatchdog() override {
        ++timer_starts;
        timer = true;
    }
    void StopWatchdog() override { timer = false; }

    OrliskTransferRequest Request(bool send, const std::string& local,
                                  int format = OrliskTransferRequest::kBinary) {
        OrliskTransferRequest r;
        r.send = send;
        r.local_file = (dir / local).string();
        r.host_file = "DATA";
        r.file_format = format;
        r.packet_size = 2;
        return r;
    }
    /// Starts the transfer and drops the typed command.
    void Start(const OrliskTransferRequest& r) {
        // Clears records left from earlier steps, so the count below covers just the typed
        // command. The ASSERT macros leave this function, not the calling test, which goes on
        // after a failure here.
        h.TakeSent();
        transfer.StartOrliskTransfer(r);
        ASSERT_TRUE(transfer.Running());
        ASSERT_EQ(h.TakeSent().size(), 1u);
    }
    void Wsf(const Bytes& field_after_id) {
        Bytes record{0xF3};
        // The structured field's length counts its own two bytes and the 0xD0 identifier.
        // DftClose, with two bytes of content, becomes F3 00 05 D0 41 12.
        const int length = static_cast<int>(field_after_id.size()) + 3;
        record.push_back(static_cast<std::uint8_t>(length >> 8));
        record.push_back(static_cast<std::uint8_t>(length));
        record.push_back(0xD0);
        record.insert(record.end(), field_after_id.begin(), field_after_id.end());
        h.ReceiveRecord(record);
    }
    void DftOpen(bool host_reads, const std::string& name = "FT:DATA") {
        Bytes f{0x00, 0x12, 0x01, 0x06, 0x01, 0x01, 0x03, 0x0A, 0x0A, 0x00, 0x00};
        // The direction as the host sees it: 0x01 when it reads, which is an upload here, and 0x00
        // when it writes.
        f.push_back(host_reads ? 0x01 : 0x00);
        f.insert(f.end(), {0x00, 0x00, 0x11, 0x01, 0x01});
        f.insert(f.end(), name.begin(), name.end());
        Wsf(f);
    }
    void DftInsert(const Bytes& data) {
        Bytes f{0x47, 0x04, 0xC0, 0x80, 0x61};
        // The inner length covers the three bytes C0 80 61, the length itself and the data: 100
        // data bytes give 105, sent as 00 69.
        const int length = static_cast<int>(data.size()) + 5;
        f.push_back(static_cast<std::uint8_t>(length >> 8));
        f.push_back(static_cast<std::uint8_t>(length));
        f.insert(f.end(), data.begin(), data.end());
        Wsf(f);
    }
    void DftGet() { Wsf({0x46, 0x11, 0x01, 0x04, 0x00, 0x80}); }
    void DftClose() { Wsf({0x41, 0x12}); }
    void DftMessage(const std::string& text) {
        // A host message travels as a small file of its own, opened for writing under a different
        // name. The trailing blank keeps that name at seven characters, like FT:DATA.
        DftOpen(false, "FT:MSG ");
        DftInsert(Bytes(text.begin(), text.end()));
        DftClose();
    }
    /// An Erase/Write whose data begin at buffer address 0.
    void Screen(const Bytes& cells) {
        Bytes record{0xF5, 0xC3, 0x11, 0x40, 0x40};
        record.insert(record.end(), cells.begin(), cells.end());
        h.ReceiveRecord(record);
    }
    /// The host's line-mode answer after a transfer, on the second row.
    void Ready() {
        // Eighty EBCDIC blanks fill the first row of an 80-column screen, which puts READY at
        // address 80.
        Bytes cells(80, 0x40);
        const Bytes ready = Ebcdic("READY");
        cells.insert(cells.end(), ready.begin(), ready.end());
        Screen(cells);
    }
    void CutStatus(int status) {
        // The status is split into two base-64 digits: 33 is sent as 0 and 33. Status 0 is what
        // the tests send to open a CUT exchange.
        Screen({0xC3, 0x81, Cut(status / 64), Cut(status % 64), 0x81, 0x81, 0x81, 0x81});
    }
    void CutCompletion(const std::string& message) {
        // Status 8 in two digits, followed by the message in EBCDIC. The dollar sign that ends it
        // is converted along with the text.
        Bytes cells{0xC3, 0x81, Cut(0), Cut(8)};
        const Bytes text = Ebcdic(message + "$");
        cells.insert(cells.end(), text.begin(), text.end());
        Screen(cells);
    }
    void CutRequest(int sequence) { Screen({0xC2, 0x81, 0xC1, Cut(sequence), 0x81, 0x81, 0x81, 0x81}); }
    void CutData(int sequence, const Bytes& characters) {
        const int n = static_cast<int>(characters.size());
        // Five cells come before the characters: frame type, sequence, a fixed 0x81 where the
        // engine's own frames carry a checksum, and the length in two digits. For 1000 characters
        // the digits are 15 and 40, since 15 * 64 + 40 = 1000.
        Bytes cells{0xC1, Cut(sequence), 0x81, Cut(n / 64), Cut(n % 64)};
        cells.insert(cells.end(), characters.begin(), characters.end());
        Screen(cells);
    }
    /// The last notice that ends the transfer.
    const Notice* End() const {
        // Searches from the newest notice back, so after several transfers on one Bench the last
        // end decides. Start does not clear the notices: until the new transfer ends, the result
        // of the one before is still what this returns. Null means none has ended, and then both
        // Succeeded and Failed are false.
        for (auto it = notices.rbegin(); it != notices.rend(); ++it)
            if (it->type == Type::kFileDone || it->type == Type::kEnded) return &*it;
        return nullptr;
    }
    bool Succeeded() const { return End() && End()->type == Type::kFileDone; }
    bool Failed() const {
        return End() && End()->type == Type::kEnded && End()->outcome == TransferOutcome::kFailed;
    }
    std::string Messages() const {
        std::string all;
        for (const auto& n : notices)
            if (n.type == Type::kMessages) all += n.title + ": " + n.text + "|";
        return all;
    }

    // Declared first and so destroyed last: the engine and the transfer, which may read the time,
    // are gone before it. The transfer in turn follows h because it is built on h.engine.
    ManualClock clock;
    EngineHarness h;
    C3270IndFile transfer;
    fs::path dir;
    std::vector<Notice> notices;
    int timer_starts = 0;
    bool timer = false;
    static inline int counter = 0;
};

// The command line.

TEST(IndFileCommand, LinesForTsoCmsAndCics) {
    using R = OrliskTransferRequest;
    struct Case {
        const char* what;
        R request;
        const char* masked;
    };
    // The file format is left at its default, which yields ASCII in the expected line. A data set
    // together with a host file is written as data set and member, USER.DATA(MEMBER1).
    R tso;
    tso.send = true;
    tso.data_set = "USER.DATA";
    tso.host_file = "MEMBER1";
    tso.crlf = true;
    tso.record_format = R::kVariable;
    tso.lrecl = 255;
    R cms;
    cms.environment = R::kCms;
    // The dots become blanks in the CMS line, and the options follow a single opening parenthesis
    // that is not closed.
    cms.host_file = "PROFILE.EXEC.A";
    cms.crlf = true;
    R cics;
    cics.environment = R::kCics;
    cics.send = true;
    cics.host_file = "NAME";
    cics.file_format = R::kBinary;
    // A record length is set although the expected CICS line has none: that environment leaves it
    // out. It does spell out NOCRLF, which the other environments omit.
    cics.lrecl = 80;
    R secret;
    secret.host_file = "PAY.ROLL";
    // Masking writes one asterisk for each character, six here, and keeps the backslash. The last
    // check of the test asks for the same line unmasked.
    secret.password = "SECRET";
    R space;
    space.send = true;
    space.host_file = "BIG";
    // For TSO, binary adds no keyword: the expected line goes straight from the name to BLKSIZE.
    space.file_format = R::kBinary;
    space.block_size = 6160;
    space.unit = R::kBlocks;
    space.primary = 10;
    space.secondary = 5;
    space.average_block = 6160;
    space.options = "UNIT(SYSDA)";
    // Copied from the CMS request to show the other option style: RECFM F LRECL 80, where TSO has
    // RECFM(V) LRECL(255).
    R cms_fixed = cms;
    cms_fixed.send = true;
    cms_fixed.record_format = R::kFixed;
    cms_fixed.lrecl = 80;
    cms_fixed.crlf = false;
    const Case cases[] = {
        {"tso member", tso, "IND$FILE PUT USER.DATA(MEMBER1) ASCII CRLF RECFM(V) LRECL(255)"},
        {"cms", cms, "IND$FILE GET PROFILE EXEC A ( ASCII CRLF"},
        {"cics", cics, "IND$FILE PUT NAME ( BINARY NOCRLF"},
        {"password", secret, "IND$FILE GET PAY.ROLL\\****** ASCII"},
        {"space", space, "IND$FILE PUT BIG BLKSIZE(6160) SPACE(10,5) AVBLOCK(6160) UNIT(SYSDA)"},
        {"cms fixed", cms_fixed, "IND$FILE PUT PROFILE EXEC A ( ASCII RECFM F LRECL 80"},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildOrliskCommand(c.request, true), c.masked) << c.what;
    EXPECT_EQ(BuildOrliskCommand(secret, false), "IND$FILE GET PAY.ROLL\\SECRET ASCII");
}

TEST(IndFileCommand, TheSessionReadsEveryFieldOfTheBlockTheMethodWrites) {
    orlisk::COrliskRequest sent;
    sent.environment = orlisk::COrliskRequest::kCms;
    sent.packet_size = 8;
    // A long path, to show that 260 characters come back whole and do not run into the next field.
    sent.local_file = std::string(260, 'p');
    sent.host_file = "A.B.C";
    sent.password = "pw";
    sent.additional = "LRECL 80";
    sent.lrecl = 80;
    sent.units = orlisk::COrliskRequest::kTracks;
    sent.send = true;
    sent.file_index = 1;
    const auto block = sent.ToBlock();
    const auto back = OrliskTransferRequest::FromBytes(block);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->environment, OrliskTransferRequest::kCms);
    EXPECT_EQ(back->local_file, sent.local_file);
    EXPECT_EQ(back->host_file, "A.B.C");
    EXPECT_EQ(back->password, "pw");
    EXPECT_EQ(back->options, "LRECL 80");
    EXPECT_EQ(back->packet_size, 8);
    EXPECT_EQ(back->lrecl, 80);
    EXPECT_EQ(back->unit, orlisk::COrliskRequest::kTracks);
    // After the first file of a batch the command goes where the last one went.
    EXPECT_TRUE(back->send && back->keep_command_position);
    // A block cut to 795 bytes gives no request at all, instead of one with missing fields.
    EXPECT_FALSE(OrliskTransferRequest::FromBytes(std::span(block).first(795)));
}

TEST(IndFileCommand, TypedWithThePasswordAndTheDollarOfEveryCodePage) {
    for (int cecp = 0; cecp <= 17; ++cecp) {
        Bench b(21);
        // The setting takes effect through Reconfigure, so both come before the cursor is placed
        // and the command typed.
        b.h.engine.State().settings.cecp = cecp;
        b.h.engine.Reconfigure();
        b.h.engine.MoveCursorTo(81);
        auto r = b.Request(false, "x");
        r.host_file = "A";
        r.password = "PW";
        // Building the command returns the masked line and types nothing: the single record
        // expected below comes from the start alone.
        EXPECT_EQ(b.transfer.GetOrliskCommand(r), "IND$FILE GET A\\**");
        b.transfer.StartOrliskTransfer(r);
        const auto sent = b.h.TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        const Bytes& reply = sent[0];
        // ENTER, cursor after the command, SBA to the command's place, the command.
        EXPECT_EQ(reply[0], 0x7D);
        EXPECT_EQ(reply[3], 0x11);
        EXPECT_EQ(DecodeBufferAddress(reply[4], reply[5]), 81);
        // Six bytes stand before the command: the AID, two of cursor address and three of buffer
        // address order. The dollar sign of IND$FILE is its fourth character, and it has to be
        // 0x5B under each code page, whatever that page normally assigns to a dollar.
        EXPECT_EQ(reply[6 + 3], 0x5B) << "code page index " << cecp;
        // The command has 17 characters including the password, so the reply is 23 bytes long and
        // the cursor stands at 81 + 17 = 98.
        EXPECT_EQ(DecodeBufferAddress(reply[1], reply[2]), 81 + static_cast<int>(reply.size()) - 6);
        C3270CodePage page;
        page.Load(cecp, false);
        // The password, unlike the dollar sign, follows the session's code page, so its last two
        // bytes are converted back with that same page.
        Bytes password(reply.end() - 2, reply.end());
        page.ToWindows(password);
        EXPECT_EQ(std::string(password.begin(), password.end()), "PW");
    }
}

TEST(IndFileCommand, KeptPositionAndNewBatch) {
    Bench b(29);
    b.h.engine.MoveCursorTo(100);
    auto r = b.Request(false, "f");
    b.Start(r);
    b.DftMessage("TRANS03 File transfer complete$");
    b.Ready();
    ASSERT_TRUE(b.Succeeded());
    b.h.TakeSent();
    b.h.engine.MoveCursorTo(500);
    // The cursor now stands at 500, but with this flag the command goes back to 100, where the
    // first one was typed.
    r.keep_command_position = true;
    b.transfer.StartOrliskTransfer(r);
    auto sent = b.h.TakeSent();
    EXPECT_EQ(DecodeBufferAddress(sent[0][4], sent[0][5]), 100);
    b.DftMessage("TRANS03 File transfer complete$");
    b.Ready();
    b.h.TakeSent();
    b.transfer.HandleOrliskRequest(OrliskGeneralCode::kNewBatch);
    // A new batch forgets the position. The flag is still set in r, and with nothing remembered
    // the next command is typed at the cursor, 500.
    EXPECT_EQ(b.transfer.CommandPosition(), -1);
    b.h.engine.MoveCursorTo(500);
    b.transfer.StartOrliskTransfer(r);
    sent = b.h.TakeSent();
    EXPECT_EQ(DecodeBufferAddress(sent[0][4], sent[0][5]), 500);
}

TEST(IndFileCommand, ModeFollowsTheModel) {
    // The values 29, 33 and 34 select DFT; 21 and 35, on either side of them, select CUT.
    for (const auto& [model, mode] : {std::pair{21, C3270IndFile::Mode::kCut},
                                      {29, C3270IndFile::Mode::kDft},
                                      {33, C3270IndFile::Mode::kDft},
                                      {34, C3270IndFile::Mode::kDft},
                                      {35, C3270IndFile::Mode::kCut}}) {
        Bench b(model);
        b.Start(b.Request(false, "f"));
        EXPECT_EQ(b.transfer.CurrentMode(), mode) << model;
        EXPECT_EQ(b.h.engine.State().transfer, &b.transfer);
    }
}

TEST(IndFileCommand, RefusedStarts) {
    Bench b(29);
    // A send whose file cannot be read types nothing.
    b.transfer.StartOrliskTransfer(b.Request(true, "missing"));
    // The file is checked before the command is typed, so the host does not learn of a transfer
    // that cannot start.
    EXPECT_FALSE(b.transfer.Running());
    EXPECT_TRUE(b.h.TakeSent().empty());
    EXPECT_TRUE(b.Failed());
    EXPECT_NE(b.Messages().find(kCannotOpenLocal.text), std::string::npos);
    // A second start while one runs leaves the first alone.
    b.notices.clear();
    auto first = b.Request(false, "first");
    b.Start(first);
    auto second = b.Request(true, "second");
    b.transfer.StartOrliskTransfer(second);
    // The notices were cleared above, so this failure belongs to the second request, while the
    // first transfer is still running.
    EXPECT_TRUE(b.Failed());
    EXPECT_EQ(b.transfer.KeptRequest()->local_file, first.local_file);
    // Asking for a command line during a transfer must not replace the kept request either, since
    // the running transfer depends on it.
    b.transfer.GetOrliskCommand(second);
    EXPECT_EQ(b.transfer.KeptRequest()->local_file, first.local_file);
    EXPECT_TRUE(b.transfer.Running());
}

// DFT.

/// The host's side of a DFT upload: it asks for blocks until the end of the file.
Bytes DftUpload(Bench& b, int* blocks = nullptr) {
    // Opens for reading, then repeats Get until the engine reports the end of the file. The
    // outcome is settled afterwards: close, the host's message, and the READY screen that ends the
    // transfer.
    b.DftOpen(true);
    EXPECT_EQ(b.h.TakeSent(), (std::vector<Bytes>{{0x88, 0x00, 0x05, 0xD0, 0x00, 0x09}}));
    Bytes got;
    for (std::uint32_t expected = 1;; ++expected) {
        b.DftGet();
        auto sent = b.h.TakeSent();
        EXPECT_EQ(sent.size(), 1u);
        // Without a reply there is no end marker to wait for, and the loop would not finish.
        if (sent.empty()) break;
        const Bytes& r = sent[0];
        if (r == Bytes{0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x22, 0x00}) break;
        // The outer length covers the whole record but its leading 0x88. A block of 256 data bytes
        // is 273 bytes long and carries 272 here.
        EXPECT_EQ(r.size(), static_cast<std::size_t>((r[1] << 8 | r[2]) + 1));
        EXPECT_EQ(Bytes(r.begin() + 3, r.begin() + 8), (Bytes{0xD0, 0x46, 0x05, 0x63, 0x06}));
        // Blocks are numbered from 1 in four bytes, high byte first.
        EXPECT_EQ(static_cast<std::uint32_t>(r[8] << 24 | r[9] << 16 | r[10] << 8 | r[11]), expected);
        // Seventeen bytes precede the data, and the inner length counts five of them: for 256 data
        // bytes it says 261.
        EXPECT_EQ(r.size() - 17, static_cast<std::size_t>((r[15] << 8 | r[16]) - 5));
        got.insert(got.end(), r.begin() + 17, r.end());
        if (blocks) ++*blocks;
    }
    b.DftClose();
    EXPECT_EQ(b.h.TakeSent(), (std::vector<Bytes>{{0x88, 0x00, 0x05, 0xD0, 0x41, 0x09}}));
    b.DftMessage("TRANS03 File transfer complete$");
    b.h.TakeSent();
    b.Ready();
    return got;
}

void DftDownload(Bench& b, const Bytes& data, std::size_t chunk) {
    b.DftOpen(false);
    b.h.TakeSent();
    // The acknowledgements are compared on their lowest number byte, with the upper three at 0, so
    // a test must stay below 256 inserts. For 256 bytes in chunks of 100 there are three, of 100,
    // 100 and 56 bytes. Empty data sends no insert, just the open and the close.
    for (std::size_t at = 0, n = 1; at < data.size(); at += chunk, ++n) {
        b.DftInsert(Bytes(data.begin() + at, data.begin() + std::min(data.size(), at + chunk)));
        const auto sent = b.h.TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], (Bytes{0x88, 0x00, 0x0B, 0xD0, 0x47, 0x05, 0x63, 0x06, 0, 0, 0,
                                  static_cast<std::uint8_t>(n)}));
    }
    b.DftClose();
    b.DftMessage("TRANS03 File transfer complete$");
    b.h.TakeSent();
    b.Ready();
}

TEST(IndFileDft, BinaryUpAndBackWithEveryByteAndAnEmptyFile) {
    for (const Bytes& content : {AllBytes(), Bytes{}}) {
        Bench b(29);
        WriteFile(b.dir / "up", content);
        auto up = b.Request(true, "up");
        b.Start(up);
        int blocks = 0;
        const Bytes host = DftUpload(b, &blocks);
        EXPECT_EQ(host, content);
        // For an empty file the first Get is already answered with the end of the file, so no
        // block is counted.
        EXPECT_EQ(blocks, content.empty() ? 0 : 1);
        ASSERT_TRUE(b.Succeeded()) << b.Messages();
        EXPECT_FALSE(b.transfer.Running());
        EXPECT_FALSE(b.timer);

        // The same Bench runs a second transfer, which shows that the first one left nothing
        // behind that blocks a start.
        b.Start(b.Request(false, "down"));
        DftDownload(b, host, 100);
        EXPECT_TRUE(b.Succeeded());
        EXPECT_EQ(ReadFile(b.dir / "down"), content);
    }
}

TEST(IndFileDft, PacketSizeBoundsTheBlocks) {
    Bench b(29);
    Bytes big(20000);
    // The fixed seed gives the same bytes in each run.
    std::mt19937 random(7);
    for (auto& c : big) c = static_cast<std::uint8_t>(random());
    WriteFile(b.dir / "big", big);
    auto r = b.Request(true, "big");
    r.packet_size = 8;
    b.Start(r);
    EXPECT_EQ(b.transfer.PacketSize(), 8);
    b.DftOpen(true);
    b.h.TakeSent();
    b.DftGet();
    const auto sent = b.h.TakeSent();
    // Packet size 8 allows 8128 data bytes, 64 less than 8 * 1024, and the 17 bytes before the
    // data come on top. The file is larger than that, so the first block is full.
    EXPECT_EQ(sent[0].size(), 8128u + 17);
    EXPECT_EQ(sent[0][11], 1);
}

TEST(IndFileDft, TextWithAccentsInBothCodePagesAndCrlf) {
    // "Grüße, café" in code page 1252 and in the OEM code page 437.
    const Bytes ansi = {'G', 'r', 0xFC, 0xDF, 'e', ',', ' ', 'c', 'a', 'f', 0xE9, '\n', 'x', '\r', '\n'};
    // The same text in the other code page: the letters 0xFC, 0xDF and 0xE9 are 0x81, 0xE1 and
    // 0x82 here.
    const Bytes oem = {'G', 'r', 0x81, 0xE1, 'e', ',', ' ', 'c', 'a', 'f', 0x82, '\n', 'x', '\r', '\n'};
    for (const auto& [format, local] :
         {std::pair{OrliskTransferRequest::kAnsi, ansi}, std::pair{OrliskTransferRequest::kAscii, oem}}) {
        Bench b(29);
        WriteFile(b.dir / "t", local);
        auto up = b.Request(true, "t", format);
        b.Start(up);
        const Bytes host = DftUpload(b);
        // The host's own table turns the stream into the session's EBCDIC.
        Bytes ebcdic;
        for (auto c : host) ebcdic.push_back(kStandardAsciiToEbcdic[c]);
        // Compared with the 1252 text for both formats: whichever code page the file was written
        // in, the host must end up with the same EBCDIC.
        EXPECT_EQ(ebcdic, Ebcdic(std::string(ansi.begin(), ansi.end())));

        // Coming back, the stream must return to the code page of the local file. The chunks of
        // four split the 15 bytes into inserts of 4, 4, 4 and 3.
        b.Start(b.Request(false, "back", format));
        DftDownload(b, host, 4);
        EXPECT_EQ(ReadFile(b.dir / "back"), local);

        // CR/LF handling sends CR LF for a bare LF and leaves CR LF alone.
        up.crlf = true;
        b.Start(up);
        const Bytes with_crlf = DftUpload(b);
        // The bare LF at index 11 gains a CR, which takes the 15 bytes to 16. The CR LF at the end
        // must not gain another, or the size would be 17.
        EXPECT_EQ(with_crlf.size(), host.size() + 1);
        EXPECT_EQ(with_crlf[11], 0x0D);
        EXPECT_EQ(with_crlf[12], 0x0A);
    }
}

TEST(IndFileDft, HostMessagesDecideTheOutcome) {
    struct Case {
        const char* message;
        bool succeeded;
        const char* shown;
    };
    const Case cases[] = {
        {"TRANS03 File transfer complete$", true, ""},
        {"TRANS04 Completed with records segmented$", true, "IND$FILE file transfer warning: TRANS04"},
        {"TRANS14 Invalid request$", false, "IND$FILE file transfer error: TRANS14 Invalid request"},
    };
    for (const auto& c : cases) {
        Bench b(29);
        b.Start(b.Request(false, "f"));
        b.DftMessage(c.message);
        // The message decides how the transfer ends, but the end itself comes with the READY
        // screen.
        b.Ready();
        EXPECT_EQ(b.Succeeded(), c.succeeded) << c.message;
        // Compared over the length of the expected text, so the warning case checks the title and
        // the code but not the sentence after them.
        EXPECT_EQ(b.Messages().substr(0, std::string(c.shown).size()), c.shown);
        EXPECT_FALSE(b.transfer.Running());
    }
}

TEST(IndFileDft, HostMayNotTurnTheDirection) {
    Bench b(29);
    const Bytes precious = {1, 2, 3};
    WriteFile(b.dir / "src", precious);
    b.Start(b.Request(true, "src"));
    b.DftOpen(false);  // the host would write the file it was to read
    // The open is acknowledged as usual; the refusal comes when the host tries to move data, as
    // the reply to its insert.
    EXPECT_EQ(b.h.TakeSent(), (std::vector<Bytes>{{0x88, 0x00, 0x05, 0xD0, 0x00, 0x09}}));
    b.DftInsert({9, 9});
    EXPECT_EQ(b.h.TakeSent(),
              (std::vector<Bytes>{{0x88, 0x00, 0x09, 0xD0, 0x47, 0x08, 0x69, 0x04, 0x00, 0x00}}));
    b.DftClose();
    b.DftMessage("TRANS03 File transfer complete$");
    b.Ready();
    EXPECT_EQ(ReadFile(b.dir / "src"), precious);
    // The host's own message of success does not help: a refused insert makes the transfer fail.
    EXPECT_TRUE(b.Failed());

    Bench r(29);
    WriteFile(r.dir / "secret", precious);
    r.Start(r.Request(false, "secret"));
    r.DftOpen(true);  // the host would read the file it was to write
    r.h.TakeSent();
    r.DftGet();
    // The Get is refused with an error reply that contains no byte of the file.
    EXPECT_EQ(r.h.TakeSent(),
              (std::vector<Bytes>{{0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x01, 0x00}}));
}

TEST(IndFileDft, AbortAnswersTheNextGetWithFailure) {
    Bench b(29);
    WriteFile(b.dir / "f", Bytes(5000, 'a'));
    b.Start(b.Request(true, "f"));
    b.DftOpen(true);
    b.DftGet();
    b.h.TakeSent();
    // The abort itself sends nothing. It waits for the host's next request, and a record sent now
    // would appear as a second one in the comparison below.
    b.transfer.HandleOrliskRequest(OrliskGeneralCode::kAbort);
    b.DftGet();
    EXPECT_EQ(b.h.TakeSent(),
              (std::vector<Bytes>{{0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x01, 0x00}}));
    b.DftClose();
    b.DftMessage("TRANS15 Transfer canceled$");
    b.Ready();
    EXPECT_TRUE(b.Failed());
}

TEST(IndFileDft, FullDiskFailsTheDownload) {
    if (!fs::exists("/dev/full")) FAIL() << "this system has no /dev/full";
    Bench b(29);
    auto r = b.Request(false, "x");
    // Linux opens this device normally and fails writes to it with a disk-full error, so the
    // transfer starts and the trouble comes later.
    r.local_file = "/dev/full";
    b.Start(r);
    b.DftOpen(false);
    b.h.TakeSent();
    b.DftInsert(Bytes(100, 'a'));
    b.h.TakeSent();
    b.DftClose();  // the buffered bytes meet the full disk here
    // The host reports success because it did its part; the local write error must still win.
    b.DftMessage("TRANS03 File transfer complete$");
    b.Ready();
    EXPECT_TRUE(b.Failed());
    EXPECT_NE(b.Messages().find(kCannotWriteLocal.text), std::string::npos);
}

TEST(IndFileDft, RejectedCommandShowsTheHostsLinesAndFails) {
    Bench b(29);
    b.Start(b.Request(false, "f"));
    Bytes screen = Ebcdic("INVALID DATA SET NAME 'DATA'");
    // Pads the message to a full row with EBCDIC blanks, so that the prompt begins on the second
    // row.
    screen.resize(80, 0x40);
    const Bytes prompt = Ebcdic(" ***");
    screen.insert(screen.end(), prompt.begin(), prompt.end());
    b.Screen(screen);
    const auto sent = b.h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0x7D);  // the prompt is answered
    // Answering the prompt does not end the transfer. It waits for READY, so that lines the host
    // still prints can be collected.
    EXPECT_TRUE(b.transfer.Running());
    b.Ready();
    EXPECT_TRUE(b.Failed());
    EXPECT_NE(b.Messages().find("INVALID DATA SET NAME"), std::string::npos);
    EXPECT_FALSE(b.transfer.Running());
}

TEST(IndFileDft, SilentHostTimesOutThenEndsByForce) {
    Bench b(29);
    auto r = b.Request(false, "f");
    r.startup_timeout = 20;
    r.response_timeout = 10;
    b.Start(r);
    EXPECT_TRUE(b.timer);
    // The host has not answered at all, so the startup limit of 20 seconds counts: 19 are longer
    // than response_timeout and still nothing expires. At 21 the first expiry aborts and allows 7
    // more, up to 28. The check at 27 leaves the transfer running and the one at 29 ends it.
    b.clock.Advance(std::chrono::seconds(19));
    EXPECT_TRUE(b.transfer.OnTimer(C3270IndFile::kWatchdogTimerId));
    // The return value says whether the timer id belongs to the transfer; another id is left to
    // the caller.
    EXPECT_FALSE(b.transfer.OnTimer(1));
    EXPECT_TRUE(b.transfer.Running());
    b.clock.Advance(std::chrono::seconds(2));
    b.transfer.OnTimer(C3270IndFile::kWatchdogTimerId);  // first expiry: abort, 7 s of grace
    EXPECT_TRUE(b.transfer.Running());
    b.clock.Advance(std::chrono::seconds(6));
    b.transfer.OnTimer(C3270IndFile::kWatchdogTimerId);
    EXPECT_TRUE(b.transfer.Running());
    b.clock.Advance(std::chrono::seconds(2));
    b.transfer.OnTimer(C3270IndFile::kWatchdogTimerId);
    EXPECT_FALSE(b.transfer.Running());
    EXPECT_TRUE(b.Failed());
    EXPECT_FALSE(b.timer);
    // An exact comparison: two expiries must produce one message, not two.
    EXPECT_EQ(b.Messages(), std::string(kTransferErrorTitle.text) + ": " + std::string(kTimedOut.text) + "|");

    Bench unlimited(29);
    auto u = unlimited.Request(false, "f");
    u.startup_timeout = 0;
    unlimited.Start(u);
    // A startup timeout of 0 means no limit, so the watchdog is not even started.
    EXPECT_EQ(unlimited.timer_starts, 0);
}

TEST(IndFileDft, StructuredFieldsOutsideATransferAreIgnored) {
    Bench b(29);
    // No transfer is running, so even a well-formed open gets no reply.
    b.DftOpen(false);
    EXPECT_TRUE(b.h.TakeSent().empty());
    b.Start(b.Request(false, "f"));
    b.DftOpen(false, "FT:OTHER");
    // Has the open code and the expected name, but not the layout that DftOpen builds.
    b.Wsf({0x00, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x07, 'F', 'T', ':', 'D', 'A', 'T', 'A'});
    b.Wsf({0x99, 0x99});
    // One byte is too short to hold the two-byte code that the other fields begin with.
    b.Wsf({0x00});
    EXPECT_TRUE(b.h.TakeSent().empty());
}

// CUT.

/// The host's side of a CUT upload: it asks for blocks, optionally asks again for one.
Bytes CutUpload(Bench& b, int repeat_after = -1, int* frames = nullptr) {
    // Status 0 opens the exchange, then the host asks for frames by number until the end marker
    // arrives. The optional repeat asks once more for the frame just received, to show that the
    // engine can send it again unchanged.
    b.CutStatus(0);
    EXPECT_EQ(b.h.TakeSent().size(), 1u);
    Bytes got;
    // Kept outside the loop: an escape stays in force until the next one, so the decoder carries
    // it from frame to frame.
    std::uint8_t escape = 0;
    int sequence = 1;
    int count = 0;
    Bytes previous;
    bool repeated = false;
    for (;;) {
        int asked = sequence % 64;
        if (count == repeat_after && !repeated) {
            // Adding 63 modulo 64 is one step back without going negative. After 66 frames the
            // next sequence is 67, sent as 3, and this asks for (67 + 63) % 64 = 2, which is frame
            // 66.
            asked = (sequence + 63) % 64;  // the block before, again
            repeated = true;
        }
        b.CutRequest(asked);
        auto sent = b.h.TakeSent();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return got;
        const Bytes& r = sent[0];
        EXPECT_EQ(r[0], 0x7D);
        EXPECT_EQ(r[3], 0x11);
        // The engine's frame starts at address 2, behind the first two cells of the host's
        // request.
        EXPECT_EQ(DecodeBufferAddress(r[4], r[5]), 2);
        EXPECT_EQ(r[6], 0xC1);
        EXPECT_EQ(CutValue(r[7]), asked);
        const int n = CutValue(r[9]) * 64 + CutValue(r[10]);
        EXPECT_EQ(r.size(), static_cast<std::size_t>(11 + n));
        std::uint8_t sum = 0;
        for (int i = 0; i < n; ++i) sum ^= r[11 + i];
        // The checksum is the XOR of the characters cut to six bits, so that it fits one digit.
        EXPECT_EQ(CutValue(r[8]), sum & 0x3F);
        const Bytes characters(r.begin() + 11, r.end());
        if (asked != sequence % 64) {
            EXPECT_EQ(characters, previous) << "a repeated block carries the same bytes";
            // A repeat advances neither the sequence nor the count, and its bytes are not added to
            // the result a second time.
            continue;
        }
        previous = characters;
        ++sequence;
        ++count;
        // The end marker is a frame with a sequence number of its own. It is counted before the
        // loop ends, so an empty file gives a count of 1.
        if (characters == Bytes{0x5C, 0xA9}) break;
        for (auto c : characters) {
            if (CutEscapeColumn(c) >= 0) {
                escape = c;
                continue;
            }
            // The table has four columns for each character from 0x40 up; the current escape picks
            // the column.
            got.push_back(kCutBinaryDecode[(c - 0x40) * 4 + CutEscapeColumn(escape)]);
        }
    }
    if (frames) *frames = count;
    b.CutCompletion("TRANS03 File transfer complete");
    b.h.TakeSent();
    b.Ready();
    return got;
}

/// The host's side of a CUT download, in frames of `chunk` file bytes.
void CutDownload(Bench& b, const Bytes& data, std::size_t chunk, int* frames = nullptr) {
    // A chunk, its escapes and the five header cells have to fit the 1920 cells of the screen, so
    // chunk must leave room for the escapes.
    b.CutStatus(0);
    EXPECT_EQ(b.h.TakeSent().size(), 1u);
    int sequence = 1;
    for (std::size_t at = 0; at < data.size(); at += chunk) {
        Bytes characters;
        // Reset for each frame, so a frame starts with an escape of its own; the engine rejects
        // data that come without one.
        std::uint8_t escape = 0;
        for (std::size_t i = at; i < std::min(data.size(), at + chunk); ++i) {
            const auto pair = kCutBinaryEncode[data[i]];
            // An escape is sent just where the group changes: 0x41 and 0x42 share one, as the
            // first block test shows.
            if (pair.escape != escape) characters.push_back(escape = pair.escape);
            characters.push_back(pair.code);
        }
        b.CutData(sequence++ % 64, characters);
        const auto sent = b.h.TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][0], 0x7D);
        if (frames) ++*frames;
    }
    // The end marker uses the next sequence number, but unlike in CutUpload it is not counted as a
    // frame.
    b.CutData(sequence % 64, {0x5C, 0xA9});
    b.h.TakeSent();
    b.CutCompletion("TRANS03 File transfer complete");
    b.h.TakeSent();
    b.Ready();
}

TEST(IndFileCut, TheFirstBlockOfAFile) {
    Bench b(21);
    WriteFile(b.dir / "f", {0x41, 0x42, 0x0A});
    b.Start(b.Request(true, "f"));
    b.CutStatus(0);
    b.h.TakeSent();
    b.CutRequest(1);
    // The frame fills ten cells from address 2, so the cursor, 40 4C, stands at 12. After the type
    // C1 come sequence 1 as 82, the checksum as E3 and the length 5 as 81 86. The checksum is 7E ^
    // C1 ^ C2 ^ 5C ^ D2 = F3, cut to 33. The bytes 41 and 42 share the escape 7E, and 0A needs 5C.
    EXPECT_EQ(b.h.TakeSent(), (std::vector<Bytes>{{0x7D, 0x40, 0x4C, 0x11, 0x40, 0xC2, 0xC1, 0x82, 0xE3, 0x81,
                                                   0x86, 0x7E, 0xC1, 0xC2, 0x5C, 0xD2}}));
    // The data are used up, so the second frame holds just the end marker: sequence 2, length 2,
    // and the cursor at 9 behind seven cells.
    b.CutRequest(2);
    EXPECT_EQ(
        b.h.TakeSent(),
        (std::vector<Bytes>{{0x7D, 0x40, 0xC9, 0x11, 0x40, 0xC2, 0xC1, 0x83, 0xE5, 0x81, 0x83, 0x5C, 0xA9}}));
    // The first digit is worth 1 and the second 36: 64 + 36 = 100.
    EXPECT_EQ(CutValue(0x82) * 64 + CutValue(0xC5), 100);
}

TEST(IndFileCut, BinaryUpAndBackOverManyFramesWithARepeat) {
    for (const Bytes& content : {AllBytes(), Bytes{}}) {
        Bench b(21);
        Bytes big;
        // Enough data for more than 64 frames of 1900 characters.
        for (int i = 0; i < 500 && !content.empty(); ++i)
            big.insert(big.end(), content.begin(), content.end());
        WriteFile(b.dir / "up", big);
        b.Start(b.Request(true, "up"));
        int frames = 0;
        // The repeat comes after the sequence has wrapped. Frame 66 is asked for as 2, the number
        // that frame 2 had as well, and the engine must send the recent one.
        const Bytes host = CutUpload(b, content.empty() ? -1 : 66, &frames);
        EXPECT_EQ(host, big);
        ASSERT_TRUE(b.Succeeded()) << b.Messages();
        if (!content.empty()) {
            EXPECT_GT(frames, 64);
        }
        int retries = 0;
        for (const auto& n : b.notices) retries += n.type == Type::kRetry;
        // The repeated request must be reported once, and ordinary requests must not be taken for
        // retries.
        EXPECT_EQ(retries, content.empty() ? 0 : 1);

        b.Start(b.Request(false, "down"));
        int down_frames = 0;
        // The 128000 bytes make 128 frames of 1000, so the download passes the wrap at 64 too.
        CutDownload(b, host, 1000, &down_frames);
        EXPECT_TRUE(b.Succeeded()) << b.Messages();
        EXPECT_EQ(ReadFile(b.dir / "down"), big);
        if (!content.empty()) {
            EXPECT_GT(down_frames, 64);
        }
    }
}

TEST(IndFileCut, TextWithAccentsUpAndBack) {
    // Besides the accents, the braces and the backslash matter: their EBCDIC positions differ
    // between code pages.
    const Bytes ansi = {'G', 'r', 0xFC, 0xDF, 'e', ',', ' ', 'c', 'a', 'f', 0xE9, '\n', '{', '}', '\\', '\n'};
    Bench b(21);
    WriteFile(b.dir / "t", ansi);
    b.Start(b.Request(true, "t", OrliskTransferRequest::kAnsi));
    b.CutStatus(0);
    b.h.TakeSent();
    b.CutRequest(1);
    const Bytes reply = b.h.TakeSent()[0];
    const Bytes characters(reply.begin() + 11, reply.end());
    // The host decodes with the text table into the session's EBCDIC.
    Bytes ebcdic;
    std::uint8_t escape = 0;
    for (auto c : characters) {
        if (CutEscapeColumn(c) >= 0) {
            escape = c;
            continue;
        }
        // In text mode the characters decode straight to EBCDIC, while the binary table gives back
        // file bytes.
        ebcdic.push_back(kCutTextDecode[(c - 0x40) * 4 + CutEscapeColumn(escape)]);
    }
    EXPECT_EQ(ebcdic, Ebcdic(std::string(ansi.begin(), ansi.end())));
    // The whole text fitted in the first frame; this request fetches the end marker.
    b.CutRequest(2);
    b.h.TakeSent();
    b.CutCompletion("TRANS03 File transfer complete");
    b.Ready();
    ASSERT_TRUE(b.Succeeded());

    b.Start(b.Request(false, "back", OrliskTransferRequest::kAnsi));
    b.CutStatus(0);
    Bytes frame;
    // The download frame is encoded from scratch, so it must begin with its own escape.
    escape = 0;
    for (auto e : ebcdic) {
        const auto pair = kCutTextEncode[e];
        if (pair.escape != escape) frame.push_back(escape = pair.escape);
        frame.push_back(pair.code);
    }
    b.CutData(1, frame);
    b.CutData(2, {0x5C, 0xA9});
    b.CutCompletion("TRANS03 File transfer complete");
    b.Ready();
    EXPECT_TRUE(b.Succeeded());
    EXPECT_EQ(ReadFile(b.dir / "back"), ansi);
}

TEST(IndFileCut, BadFramesAreProtocolErrors) {
    struct Case {
        const char* what;
        std::function<void(Bench&)> host;
    };
    const Case cases[] = {
        {"length 4095 on 1920 cells",
         [](Bench& b) {
             // The digits 63 and 63 claim 63 * 64 + 63 = 4095 characters.
             b.Screen({0xC1, Cut(1), 0x81, Cut(63), Cut(63), 0x5E, 0xC1});
         }},
        {"length past the screen",
         [](Bench& b) {
             // The claim is 29 * 64 + 60 = 1916. With the five header cells that makes 1921, one
             // more than the screen has, so this tests the exact limit.
             b.Screen({0xC1, Cut(1), 0x81, Cut(29), Cut(60), 0x5E, 0xC1});
         }},
        {"sequence out of order",
         [](Bench& b) {
             // The frame is well formed, but the first one after the opening status has to be
             // number 1.
             b.CutData(2, {0x5E, 0xC1});
         }},
        {"data without an escape",
         [](Bench& b) {
             b.CutData(1, {0xC1, 0xC1});
         }},
        {"invalid length",
         [](Bench& b) {
             // The cell 0x40 is a blank and not a digit of the alphabet, so no length can be read.
             b.Screen({0xC1, Cut(1), 0x81, 0x40, Cut(1), 0x5E, 0xC1});
         }},
    };
    for (const auto& c : cases) {
        Bench b(21);
        b.Start(b.Request(false, "f"));
        b.CutStatus(0);
        b.h.TakeSent();
        c.host(b);
        // A bad frame gets no acknowledgement, since that would tell the host its data were
        // accepted. The transfer fails when READY arrives.
        EXPECT_TRUE(b.h.TakeSent().empty()) << c.what;
        b.Ready();
        EXPECT_TRUE(b.Failed()) << c.what;
        EXPECT_NE(b.Messages().find(kProtocolError.text), std::string::npos) << c.what;
    }
}

TEST(IndFileCut, UnknownRepeatIsAProtocolErrorAndTheCancelReachesTheHost) {
    Bench b(21);
    WriteFile(b.dir / "f", Bytes(10, 'a'));
    b.Start(b.Request(true, "f"));
    b.CutStatus(0);
    b.h.TakeSent();
    b.CutRequest(1);
    b.h.TakeSent();
    b.CutRequest(40);  // never sent
    auto sent = b.h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 0xF2 is the AID of PF2, which cancels the exchange; a normal reply has the Enter AID 0x7D.
    EXPECT_EQ(sent[0][0], 0xF2);
    b.CutRequest(2);  // the file is closed now: the host still hears the cancel
    sent = b.h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0xF2);
    b.Ready();
    EXPECT_TRUE(b.Failed());
}

TEST(IndFileCut, HostStatusesAndCompletionCodes) {
    struct Case {
        std::function<void(Bench&)> host;
        bool succeeded;
        std::string_view shown;
    };
    // The first four cases end with a status alone. The last two both arrive as status 8, so their
    // text decides: TRANS14 fails, while TRANS04 succeeds but still shows its warning.
    const Case cases[] = {
        {[](Bench& b) { b.CutStatus(10); }, false, kTooManyRetries.text},
        {[](Bench& b) { b.CutStatus(12); }, false, kIncorrectOption.text},
        {[](Bench& b) { b.CutStatus(16); }, false, kProtocolError.text},
        {[](Bench& b) { b.CutStatus(33); }, false, kUnknownError.text},
        {[](Bench& b) { b.CutCompletion("TRANS14 Host file not found"); }, false,
         "TRANS14 Host file not found"},
        {[](Bench& b) { b.CutCompletion("TRANS04 Records segmented"); }, true, "TRANS04 Records segmented"},
    };
    for (const auto& c : cases) {
        Bench b(21);
        b.Start(b.Request(false, "f"));
        b.CutStatus(0);
        b.h.TakeSent();
        c.host(b);
        // Failed or not, the host's closing status is answered with one record.
        EXPECT_EQ(b.h.TakeSent().size(), 1u) << c.shown;
        b.Ready();
        EXPECT_EQ(b.Succeeded(), c.succeeded) << c.shown;
        EXPECT_NE(b.Messages().find(c.shown), std::string::npos) << c.shown << " in " << b.Messages();
    }
}

TEST(IndFileCut, AbortCancelsTheNextReply) {
    Bench b(21);
    b.Start(b.Request(false, "f"));
    b.CutStatus(0);
    b.h.TakeSent();
    b.transfer.HandleOrliskRequest(OrliskGeneralCode::kAbort);
    // The frame is valid and in sequence, so the cancel in the reply can come from the abort
    // alone.
    b.CutData(1, {0x5E, 0xC1});
    const auto sent = b.h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0xF2);
    b.CutStatus(16);
    b.Ready();
    EXPECT_TRUE(b.Failed());
}

TEST(IndFileCut, FullDiskFailsTheDownload) {
    if (!fs::exists("/dev/full")) FAIL() << "this system has no /dev/full";
    Bench b(21);
    auto r = b.Request(false, "x");
    r.local_file = "/dev/full";
    b.Start(r);
    // CutDownload expects an Enter reply to the data frame, so the write error must not show
    // before the frame is acknowledged; it turns up later and outweighs the host's completion
    // message.
    CutDownload(b, Bytes(50, 'a'), 50);
    EXPECT_TRUE(b.Failed());
    EXPECT_NE(b.Messages().find(kCannotWriteLocal.text), std::string::npos);
}

TEST(IndFileCut, LinesAndPromptAfterAGoodFileLeaveItGood) {
    // The host's line output after the completion frame ends with its prompt: the file stays good
    // and the batch goes on.
    Bench b(21);
    b.Start(b.Request(false, "g"));
    b.CutStatus(0);
    b.h.TakeSent();
    b.CutData(1, {0x5E, 0xC1});
    b.h.TakeSent();
    b.CutData(2, {0x5C, 0xA9});
    b.h.TakeSent();
    b.CutCompletion("TRANS03 File transfer complete");
    b.h.TakeSent();
    // The same kind of screen as for a rejected command, lines above a prompt, but it comes after
    // the completion frame and must not be read as a rejection.
    Bytes screen = Ebcdic("DATA SET SAVED");
    screen.resize(80, 0x40);
    const Bytes prompt = Ebcdic(" ***");
    screen.insert(screen.end(), prompt.begin(), prompt.end());
    b.Screen(screen);
    EXPECT_EQ(b.h.TakeSent().size(), 1u) << "the prompt is answered";
    b.Ready();
    EXPECT_TRUE(b.Succeeded()) << b.Messages();
    EXPECT_EQ(b.Messages().find(kTransferErrorTitle.text), std::string::npos) << b.Messages();
    // The frame's two characters are an escape and one code, which together make one file byte.
    EXPECT_EQ(ReadFile(b.dir / "g"), Bytes{0xC1});
}

TEST(IndFileCut, RejectedCommandCollectsTheRowsAboveThePrompt) {
    Bench b(21);
    b.Start(b.Request(false, "f"));
    // This screen comes in place of the opening status, so no CUT frame has been exchanged and the
    // host's own lines are the explanation shown to the user.
    Bytes screen = Ebcdic("FILE 'DATA' NOT FOUND");
    screen.resize(80, 0x40);
    const Bytes prompt = Ebcdic(" ***");
    screen.insert(screen.end(), prompt.begin(), prompt.end());
    b.Screen(screen);
    EXPECT_EQ(b.h.TakeSent().size(), 1u);
    b.Ready();
    EXPECT_TRUE(b.Failed());
    EXPECT_NE(b.Messages().find("FILE 'DATA' NOT FOUND"), std::string::npos);
}

}  // namespace
}  // namespace keswin::tn3270::testing
