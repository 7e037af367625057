/*
 * Drives the line-mode engine from both ends and compares the screen, the cursor and the bytes
 * sent. The fixture is itself the engine's host: outgoing bytes collect in sent, and output lands
 * in the buffer of d_.
 */
#include "framework/textdisp/line_mode_handler.h"

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "platform/key.h"

namespace keswin {
namespace {

class LineModeTest : public ::testing::Test, public LineModeHost {
protected:
    void SendData(const std::uint8_t* bytes, int length) override {
        sent.append(reinterpret_cast<const char*>(bytes), length);
    }
    CTextDispBuffer* display() override { return &d_.buffer; }

    void Host(const std::string& bytes) {
        engine_.ReceiveHostData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                static_cast<int>(bytes.size()));
    }
    void Type(const std::string& text) {
        for (const char c : text) {
            CKey key = CKey::Make(wm::Char, static_cast<std::uint8_t>(c), 0, false);
            engine_.KeyboardReceive(&key);
        }
    }

    // Stands before engine_, so the buffer that display() hands out exists while the engine is
    // built and outlives it.
    test::Display d_;
    CLineModeHandler engine_{*this};
    std::string sent;
};

TEST_F(LineModeTest, HostLinesAndIgnoredBytes) {
    // The return alone starts row 1, the line feed after def adds nothing and the two control
    // bytes leave no cell, so g lands in column 3 and the cursor in column 4.
    Host("abc\rdef\n\x01\x85g");
    EXPECT_EQ(d_.Row(0), "abc");
    EXPECT_EQ(d_.Row(1), "defg");
    EXPECT_EQ(d_.buffer.cursor(), (CTextDispPos{1, 4, 0}));
}

TEST_F(LineModeTest, HelloAppearsOnceWithoutHostEcho) {
    Type("hello");
    EXPECT_EQ(d_.Row(0), "hello");
    EXPECT_EQ(sent, "hello");
    EXPECT_FALSE(engine_.remote_echo());
}

TEST_F(LineModeTest, HelloAppearsOnceWithHostEcho) {
    // The echo arrives right after its key; an engine that failed to match the two would show
    // hheelllloo.
    for (const char c : std::string("hello")) {
        Type(std::string(1, c));
        Host(std::string(1, c));
    }
    EXPECT_EQ(d_.Row(0), "hello");
    EXPECT_TRUE(engine_.remote_echo());
}

TEST_F(LineModeTest, EnterSendsCrLf) {
    Type("ls\r");
    EXPECT_EQ(sent, "ls\r\n");
    EXPECT_EQ(d_.buffer.cursor().row, 1);
}

TEST_F(LineModeTest, TextFromAScriptGoesOutAsTyped) {
    // A line feed, a pair and a lone return each go out as one CR LF.
    const std::string text = "dir\nreceive\r\nx\r";
    engine_.SendText(text.data(), static_cast<int>(text.size()), false);
    EXPECT_EQ(sent, "dir\r\nreceive\r\nx\r\n");
    EXPECT_EQ(d_.Row(0), "dir");
    EXPECT_EQ(d_.Row(1), "receive");
}

TEST_F(LineModeTest, WrappingScrollingAndBackspace) {
    Host("\b");
    EXPECT_EQ(d_.buffer.cursor(), (CTextDispPos{0, 0, 0}));
    Host(std::string(85, 'x'));
    EXPECT_EQ(d_.Row(0), std::string(80, 'x'));
    EXPECT_EQ(d_.Row(1), "xxxxx");
    // The wrap left the cursor on row 1, so 22 returns reach row 23 and the 23rd scrolls one row
    // into the history.
    for (int i = 0; i < 23; ++i) Host("\r");
    EXPECT_EQ(d_.buffer.page().history_rows(), 1);
    EXPECT_EQ(d_.Row(0), "xxxxx");
    Host("ab\b");
    EXPECT_EQ(d_.Row(23), "a");
}

TEST_F(LineModeTest, EveryChangedCellIsRepainted) {
    Host("abc");
    d_.surface.invalid = {};
    Host("\b");  // a lone backspace
    const auto [x, y] = d_.buffer.CellToPoint(d_.buffer.page().top, 2);
    EXPECT_TRUE(d_.surface.invalid.Contains(x + 1, y + 1));
    d_.surface.invalid = {};
    // The backspace left the cursor in column 2, so 78 of the 80 characters fill row 0 up to
    // column 79 and two wrap.
    Host(std::string(80, 'y'));  // leaves row 0 by wrapping
    const auto [x0, y0] = d_.buffer.CellToPoint(d_.buffer.page().top, 79);
    EXPECT_TRUE(d_.surface.invalid.Contains(x0 + 1, y0 + 1));
}

}  // namespace
}  // namespace keswin
