// Reply assembly, the texts read out of replies, and the local end of a transfer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "comm/telnet/engine/telnet_protocol.h"
#include "ftp/engine/ftp_local_file.h"
#include "ftp/engine/line_assembler.h"
#include "ftp/engine/local_names.h"
#include "ftp/engine/reply_assembler.h"
#include "ftp/engine/reply_text.h"
#include "ftp/listing/host_types.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

// Checks the steps between the bytes a host sends and what the engine makes of them. Telnet
// commands are taken out of the control stream, bytes become lines, lines become replies, and
// replies yield byte counts and folder names; the last tests cover how a host's file name becomes
// a local one and how received blocks are written. The parts are tested one by one, without a
// server. The helper collects the replies that a fresh assembler completes, so the lines of an
// unfinished reply would not appear in its result.
std::vector<FtpReply> Assemble(const std::vector<std::string>& lines) {
    ReplyAssembler assembler;
    std::vector<FtpReply> out;
    for (const auto& line : lines)
        if (auto reply = assembler.AddLine(line)) out.push_back(*reply);
    return out;
}

TEST(ReplyAssembler, MultiLineRepliesEndOnlyAtTheirOwnCode) {
    // "220-" opens a reply that stays open until 220 stands alone or before a blank. "200 users
    // max" has another code and "2024 is here" a fourth digit, so both stay inside: five lines,
    // then 331 by itself.
    auto replies =
        Assemble({"220-Welcome", "text", "200 users max", "2024 is here", "220 Ready", "331 next"});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].code, 220);
    EXPECT_EQ(replies[0].lines.size(), 5u);
    EXPECT_EQ(replies[1].code, 331);
    // A text line that itself starts with the code and a blank ends the reply; so does the bare code.
    replies = Assemble({"230-Hello", "230 line that ends it", "250-x", "250", "200 ok"});
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].lines.size(), 2u);
    EXPECT_EQ(replies[1].lines.size(), 2u);
    // No valid code: a reply of code 0.
    replies = Assemble({"hello", "099 low", "600 high", "2024 year"});
    ASSERT_EQ(replies.size(), 4u);
    for (const auto& r : replies) EXPECT_EQ(r.code, 0);
}

TEST(LineAssembler, LinesTabsPeriodsAndTheLastLine) {
    std::vector<std::string> lines;
    auto collect = [&](std::string_view l) { lines.emplace_back(l); };
    std::string long_line(300, 'x');
    LineAssembler control(true), data(false);
    std::string bytes = ".hidden\r\na\tb\r\nmid.dle\n" + long_line + "\nrest";
    auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Feeding single bytes puts CR and LF into different calls, so the assembler must keep its
    // state between them. The control side drops a leading period but not one inside a line, and
    // "rest" is still held because no line end has come.
    for (std::size_t i = 0; i < span.size(); ++i) control.Feed(span.subspan(i, 1), collect);
    EXPECT_EQ(lines, (std::vector<std::string>{"hidden", "a        b", "mid.dle", long_line}));
    lines.clear();
    data.Feed(span, collect);
    data.Flush(collect);
    EXPECT_EQ(lines.front(), ".hidden");
    EXPECT_EQ(lines.back(), "rest");
}

// The control connection's Telnet layer as the engine sets it up: no client, the VT names.
TEST(ControlTelnet, RemovesCommandsAndRefusesOptions) {
    std::vector<std::uint8_t> answers;
    telnet::CTelnetProtocol telnet(
        [&answers](std::span<const std::uint8_t> bytes, bool) {
            answers.insert(answers.end(), bytes.begin(), bytes.end());
            return 0;
        },
        nullptr, false, 4);
    // Of these 17 bytes four are data. DO 31, WILL 34 and the subnegotiation for 31 are removed,
    // and the doubled 0xFF stands for one 0xFF.
    std::vector<std::uint8_t> bytes{'2', 0xFF, 0xFD, 31, '2', 0xFF, 0xFF, 0xFF, 0xFB,
                                    34,  0xFF, 0xFA, 31, 1,   0xFF, 0xF0, '0'};
    std::vector<std::uint8_t> data;
    EXPECT_EQ(telnet.ProcessInput(bytes, data), 4u);
    EXPECT_EQ(data, (std::vector<std::uint8_t>{'2', '2', 0xFF, '0'}));
    EXPECT_EQ(answers, (std::vector<std::uint8_t>{0xFF, 0xFC, 31, 0xFF, 0xFE, 31, 0xFF, 0xFE, 34}));
    // TERMINAL-TYPE is accepted: VT100 first, then the next names, then VT100 again.
    std::vector<std::uint8_t> ask{0xFF, 0xFD, 24, 0xFF, 0xFA, 24, 1, 0xFF, 0xF0};
    answers.clear();
    telnet.ProcessInput(ask, data);
    const std::vector<std::uint8_t> vt100{0xFF, 0xFB, 24,  0xFF, 0xFA, 24,   0,
                                          'V',  'T',  '1', '0',  '0',  0xFF, 0xF0};
    EXPECT_EQ(answers, vt100);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        std::vector<std::uint8_t> send{0xFF, 0xFA, 24, 1, 0xFF, 0xF0};
        answers.clear();
        telnet.ProcessInput(send, data);
        // FF FA 24 0 in front and FF F0 behind frame the name. The same name twice in a row tells
        // the host that the list has ended, and the next request starts it again.
        names.emplace_back(answers.begin() + 4, answers.end() - 2);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DEC-VT100", "DEC-VT100", "VT100"}));
    std::vector<std::uint8_t> line{'a', 0xFF, 'b'};
    answers.clear();
    EXPECT_EQ(telnet.Send(line, true), 0);
    // A 0xFF in the data has to be doubled, or the host would take it for the start of a command.
    EXPECT_EQ(answers, (std::vector<std::uint8_t>{'a', 0xFF, 0xFF, 'b'}));
}

TEST(ReplyText, ByteCounts) {
    // Without a count in brackets another number in the text serves, so even a port passes for a
    // size; the reply code does not, hence the 0. ExplicitByteCount insists on a number in "(N
    // bytes)" and otherwise gives nullopt.
    EXPECT_EQ(AnnouncedByteCount("150 Opening BINARY mode data connection for f (1234 bytes)."), 1234);
    EXPECT_EQ(AnnouncedByteCount("150 Connecting to port 50123"), 50123);
    EXPECT_EQ(AnnouncedByteCount("150 File status okay."), 0);
    EXPECT_EQ(AnnouncedByteCount("150 (x) data (77 bytes) (none)"), 77);
    EXPECT_EQ(ExplicitByteCount("150 Opening for f (1234 bytes)."), 1234);
    EXPECT_EQ(ExplicitByteCount("150 Connecting to port 50123"), std::nullopt);
    EXPECT_EQ(ExplicitByteCount("150 for report 2024 (x bytes)"), std::nullopt);
}

TEST(ReplyText, FoldersOf257) {
    struct Case {
        const char* line;
        int kind;
        const char* path;
        const char* name;
    };
    // The path is read with or without quotes. The name is its last part, or the whole path at a
    // root such as "/". With the Windows NT kind, slashes turn into backslashes.
    for (const auto& c : std::vector<Case>{
             {"257 \"/usr/home/pat\" is current", kParserUnix, "/usr/home/pat", "pat"},
             {"257 /home/pat is current", kParserUnix, "/home/pat", "pat"},
             {"257 \"/\" is the current directory", kParserUnix, "/", "/"},
             {"257 \"DISK1:[PAT.WORK]\"", kParserVms, "DISK1:[PAT.WORK]", "WORK"},
             {"257 \"C:\\DATA\\\" ok", kParserMsDos, "C:\\DATA\\", "DATA"},
             {"257 \"C:\\\" ok", kParserWindowsNt, "C:\\", "C:\\"},
             {"257 \"c:/users/pat\"", kParserWindowsNt, "c:\\users\\pat", "pat"},
             {"257 \"'USER1.DATA.'\" is working", kParserMvs, "'USER1.DATA.'", "DATA"},
         }) {
        SCOPED_TRACE(c.line);
        auto folder = FolderOf257(c.line, c.kind);
        ASSERT_TRUE(folder);
        EXPECT_EQ(folder->path, c.path);
        EXPECT_EQ(folder->name, c.name);
    }
    EXPECT_FALSE(FolderOf257("257 \"/x\"", 5));
    EXPECT_FALSE(FolderOf257("257 nothing here", kParserUnix));
    EXPECT_EQ(GuessKindFrom257("257 \"/u/pat\""), kParserUnix);
    EXPECT_EQ(GuessKindFrom257("257 \"'USER1.'\""), kParserMvs);
    EXPECT_EQ(GuessKindFrom257("257 \"pat\" is current"), std::nullopt);
    // The new folder goes in before the closing bracket. A name with brackets of its own is kept,
    // and so is a plain one when the current folder has no bracket to extend.
    EXPECT_EQ(VmsFolderName("NEW", "DISK1:[PAT]"), "DISK1:[PAT.NEW]");
    EXPECT_EQ(VmsFolderName("[X]", "DISK1:[PAT]"), "[X]");
    EXPECT_EQ(VmsFolderName("NEW", "DISK1"), "NEW");
}

TEST(LocalNames, HostNamesStayInTheSessionFolder) {
    // The part behind the last slash is what counts, and '+' becomes '_'. If that part is empty,
    // "." or "..", there is no name, and the caller has to handle nullopt.
    EXPECT_EQ(LocalNameFromHost("pub/data/a+b.txt"), "a_b.txt");
    EXPECT_EQ(LocalNameFromHost("/elsewhere/evil"), "evil");
    EXPECT_EQ(LocalNameFromHost("a\\../../x"), "x");
    EXPECT_EQ(LocalNameFromHost("../x"), "x");
    EXPECT_EQ(LocalNameFromHost("Name With Blanks ÄÖ"), "Name With Blanks ÄÖ");
    for (const char* bad : {"", ".", "..", "dir/..", "dir/"})
        EXPECT_EQ(LocalNameFromHost(bad), std::nullopt) << bad;
    EXPECT_EQ(ResolveLocalTarget("/home/pat", "/tmp/x"), std::filesystem::path("/tmp/x"));
    EXPECT_EQ(ResolveLocalTarget("/home/pat", "sub/x"), std::filesystem::path("/home/pat/sub/x"));
}

TEST(LocalFile, TextModeAddsCrOnlyBeforeABareLfAcrossBlocks) {
    keswin::testing::TempDir dir;
    auto path = dir.Path() / "t.txt";
    CFTPLocalFile file;
    file.SetPendingName(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    file.SetTextMode(true);
    // The first block ends in CR and the second begins with LF, so Write has to remember the last
    // byte, or "b" would end in CR CR LF. Nine bytes come in and eleven go out, since two line
    // feeds were bare.
    for (std::string block : {std::string("a\nb\r"), std::string("\nc\r\n"), std::string("\n")}) {
        auto span = std::span(reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
        ASSERT_EQ(file.Write(span), 0);
    }
    file.Close(false);
    std::ifstream in(path, std::ios::binary);
    std::string got{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(got, "a\r\nb\r\nc\r\n\r\n");
    EXPECT_EQ(SenseLocalFileType(path), 1);
    // The length is given because the literal alone would end at its zero byte. With that byte the
    // file is sensed as type 2, which is also the answer for a missing file.
    std::ofstream(dir.Path() / "b.bin", std::ios::binary) << std::string("ab\0cd", 5);
    EXPECT_EQ(SenseLocalFileType(dir.Path() / "b.bin"), 2);
    EXPECT_EQ(SenseLocalFileType(dir.Path() / "missing"), 2);
    CFTPLocalFile missing;
    EXPECT_EQ(missing.Open(dir.Path() / "missing", false), kFileNotFound);
    EXPECT_EQ(missing.Open(dir.Path() / "no" / "x", true), kFileNotFound);
}

}  // namespace
}  // namespace keswin::ftp
