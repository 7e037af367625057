/*
 * Sends mouse messages through CTextDispMouse to a real CTextDispHost whose surroundings are
 * recorders: a surface, an offline document, a site and an engine that answers cursor-key
 * requests. Time comes from the site and advances only in Tick, so cursor movement driven by the
 * timer runs step by step without waiting. The tests then read what was recorded: words sent or
 * named in the menu, cursor keys asked for, and the document's hold state.
 */
#include "framework/textdisp/text_disp_mouse.h"

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "framework/textdisp/text_disp_host.h"
#include "framework/textdisp/text_disp_selection.h"

namespace keswin {
namespace {

// An engine that moves the cursor for cursor keys, as a terminal with an unlocked keyboard would.
class CursorEngine final : public CEmulatorEngine {
public:
    explicit CursorEngine(CTextDispHost& host) : host_(host) {}
    int ReceiveHostData(const std::uint8_t*, int) override { return 0; }
    void KeyboardReceive(CKey*) override {}
    void RepeatCursorKey(int direction, int count) override {
        // Recorded before the lock is looked at, so a request counts even when the cursor stays
        // where it is.
        keys.push_back({direction, count});
        if (locked) return;
        CTextDispBuffer& b = *host_.display();
        CTextDispPos c = b.cursor();
        // Row and column change for each direction: 0 left, 1 right, 2 up, 3 down. The direction
        // indexes the table unchecked and must lie in 0 to 3.
        const int step[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (int i = 0; i < count; ++i) {
            c.row += step[direction][0];
            c.column += step[direction][1];
        }
        b.MoveCursor(c.row, c.column);
    }
    std::vector<std::pair<int, int>> keys;
    bool locked = false;

private:
    CTextDispHost& host_;
};

class Site : public TextDispMouseSite {
public:
    Answer AskYesNoCancel(const UiText&) override { return Answer::No; }
    void SendText(const std::string& text) override { sent.push_back(text); }
    void ShowContextMenu(int, int, const std::string& w, bool) override { word = w; }
    std::chrono::milliseconds Now() override { return now; }
    std::vector<std::string> sent;
    // Starts as a word of its own, so a menu opened with an empty word differs from no menu at
    // all.
    std::string word = "none";
    std::chrono::milliseconds now{0};
};

class OfflineDocument : public TextDispDocumentLink {
public:
    bool IsOnline() override { return false; }
    void SendData(const std::uint8_t*, int) override {}
    void OnHoldState(bool hold) override { held = hold; }
    bool held = false;
};

class MouseTest : public ::testing::Test {
protected:
    MouseTest() {
        personality_.create_engine = [this](CTextDispHost& h) {
            auto e = std::make_unique<CursorEngine>(h);
            // The plain pointer is taken before ownership leaves with the return; engine_ is good
            // only as long as the new owner keeps the engine.
            engine_ = e.get();
            return e;
        };
        host_.Initialize(&surface_);
        host_.InitializeDisplay();
        host_.SetActive(true);
        host_.SetTerminalType(21);
        // No configuration is passed in, so the default button assignments apply, which the clicks
        // below count on.
        mouse_.ExchangeMouseSettings(nullptr, nullptr);
    }
    std::pair<int, int> Point(int row, int column) {
        // CellToPoint counts rows from the start of the buffer, history included, so the top of
        // the page is added to the screen row. The 2 pixels added afterwards move the point off
        // the cell's corner into the cell.
        const auto [x, y] = host_.display()->CellToPoint(host_.display()->page().top + row, column);
        return {x + 2, y + 2};
    }
    void Put(int row, int column, std::uint8_t c, int set = 1) {
        CTextDispCell cell;
        cell.character = c;
        cell.character_set = static_cast<std::uint8_t>(set);
        host_.display()->PutCell({row, column, 0}, cell, false);
    }
    void Tick(int ms) {
        // The clock moves first, so the timer handler already sees the new time.
        site_.now += std::chrono::milliseconds(ms);
        mouse_.OnTimer(viewtimer::CursorMove);
    }

    // The order of these members matters: host_ is built from personality_ and document_, and
    // mouse_ from host_ and site_. Destruction runs the other way, so the mouse code goes before
    // the host it refers to.
    TextDispPersonality personality_{"Test", &Colours3270(), 3, nullptr, 21, 36, {}};
    OfflineDocument document_;
    test::RecordingSurface surface_;
    CTextDispHost host_{personality_, document_};
    CursorEngine* engine_ = nullptr;
    Site site_;
    CTextDispMouse mouse_{host_, {}, &site_};
};

TEST_F(MouseTest, TypedWordIsPcTextNotDisplayCodes) {
    Put(3, 10, 'M');
    // The cell holds 0x7C with the Latin-1 set, and the word must come out with the PC character
    // 0xFC.
    Put(3, 11, 0xFC - 128, charset::IsoLatin1);  // u diaeresis
    const std::string rest = "ller";
    for (std::size_t i = 0; i < rest.size(); ++i)
        Put(3, 12 + static_cast<int>(i), static_cast<std::uint8_t>(rest[i]));
    // The pointer is on column 12 while the word starts in column 10, so the search has to go left
    // as well as right.
    const auto [x, y] = Point(3, 12);
    // Shift+Right Click types the word under the pointer by default.
    mouse_.OnMouseMessage({mouse::RightDown, mouse::KeyShift, false, x, y});
    EXPECT_EQ(site_.sent, std::vector<std::string>{"M\xFCller"});
    mouse_.OnMouseMessage({mouse::RightDown, 0, false, x, y});  // the pop-up menu names the word
    EXPECT_EQ(site_.word, "M\xFCller");
}

TEST_F(MouseTest, ClickMovesTheCursorWithCursorKeys) {
    host_.display()->MoveCursor(2, 5);
    const auto [x, y] = Point(6, 30);
    // Ctrl+Right Click moves the cursor by default.
    ASSERT_EQ(mouse_.OnMouseMessage({mouse::RightDown, mouse::KeyControl, false, x, y}), 1);
    // Ten ticks at most, so a movement that never ends fails the next check and does not hang the
    // test.
    for (int i = 0; i < 10 && mouse_.moving_cursor(); ++i) Tick(20);
    EXPECT_FALSE(mouse_.moving_cursor());
    EXPECT_EQ(host_.display()->cursor(), (CTextDispPos{6, 30, 0}));
    // The way leads through column 0: 5 left from column 5, 4 down from row 2 to row 6, then 30
    // right.
    EXPECT_EQ(engine_->keys, (std::vector<std::pair<int, int>>{{0, 5}, {3, 4}, {1, 30}}));
}

TEST_F(MouseTest, AClickTheHostNeverFollowsStopsAfterAWhile) {
    engine_->locked = true;
    host_.display()->MoveCursor(2, 5);
    const auto [x, y] = Point(6, 30);
    mouse_.OnMouseMessage({mouse::RightDown, mouse::KeyControl, false, x, y});
    Tick(20);
    // The clock stands at 520 ms here and at 1020 ms after the last tick.
    Tick(500);
    EXPECT_TRUE(mouse_.moving_cursor());
    Tick(500);  // more than 900 ms without progress
    EXPECT_FALSE(mouse_.moving_cursor());
}

TEST_F(MouseTest, AClickOnHistoryDoesNotMoveTheCursor) {
    host_.display()->ScrollRegion(CTextDispRegion{}, 3);
    host_.display()->OnVScroll(0, 0);  // one history row in view
    // The row just above the top of the page belongs to the history, where the cursor cannot go.
    const auto p = host_.display()->CellToPoint(host_.display()->page().top - 1, 4);
    mouse_.OnMouseMessage({mouse::RightDown, mouse::KeyControl, false, p.first + 2, p.second + 2});
    EXPECT_FALSE(mouse_.moving_cursor());
}

TEST_F(MouseTest, SelectingHoldsAndReleasingLetsGo) {
    const auto [x1, y1] = Point(4, 2);
    const auto [x2, y2] = Point(4, 8);
    mouse_.OnMouseMessage({mouse::LeftDown, 0, false, x1, y1});
    // The hold starts with the press, before anything is selected. It outlasts the release as long
    // as a selection exists, and EndSelection lifts it.
    EXPECT_TRUE(document_.held);
    mouse_.OnMouseMessage({mouse::Move, 0, false, x2, y2});
    mouse_.OnMouseMessage({mouse::LeftUp, 0, false, x2, y2});
    EXPECT_TRUE(mouse_.HasSelection());
    EXPECT_TRUE(document_.held);
    mouse_.EndSelection();
    EXPECT_FALSE(document_.held);
    // A click without a drag selects nothing and holds nothing.
    mouse_.OnMouseMessage({mouse::LeftDown, 0, false, x1, y1});
    mouse_.OnMouseMessage({mouse::LeftUp, 0, false, x1, y1});
    EXPECT_FALSE(document_.held);
}

}  // namespace
}  // namespace keswin
