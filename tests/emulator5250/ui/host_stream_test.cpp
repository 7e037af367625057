// The 5250 host stream between a connection and the display: Telnet and APPC records in, cells on
// the 5250 display buffer, real key events through the "NewDef" map, records out.

#include "emulator5250/ui/host_stream.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest>
#include <vector>

#include "emulator5250/engine/sense_codes.h"
#include "emulator5250/ui/colour_scheme.h"
#include "emulator5250/ui/display_buffer.h"
#include "emulator5250/ui/personality.h"
#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/text_display_widget.h"

namespace keswin::tn5250 {
namespace {

using Bytes = std::vector<std::uint8_t>;

class OnlineDocument final : public TextDispDocumentLink {
public:
    bool IsOnline() override { return true; }
    void SendData(const std::uint8_t*, int) override {}
};

/// A TN5250 record as a Telnet host sends it: the 10-byte header with opcode Put/Get, the data,
/// IAC doubled, IAC EOR.
Bytes TelnetRecord(const Bytes& data) {
    const std::size_t length = data.size() + 10;
    Bytes out = {static_cast<std::uint8_t>(length >> 8),
                 static_cast<std::uint8_t>(length),
                 0x12,
                 0xA0,
                 0,
                 0,
                 4,
                 0,
                 0,
                 3};
    for (const std::uint8_t b : data) {
        out.push_back(b);
        if (b == 0xFF) out.push_back(0xFF);
    }
    out.insert(out.end(), {0xFF, 0xEF});
    return out;
}

/// An APPC record: the same header and data without Telnet framing.
Bytes AppcRecord(const Bytes& data) {
    Bytes out = TelnetRecord(data);
    out.resize(out.size() - 2);
    return out;
}

/// Clear Unit, Write To Display with a 5-cell field (attribute 0x24) at row 5 column 11, and a read.
Bytes FieldScreen(std::uint8_t read_command) {
    return {0x04, 0x40, 0x04, 0x11, 0x00, 0x08, 0x11,         0x05, 0x0A, 0x1D,
            0x40, 0x00, 0x24, 0x00, 0x05, 0x04, read_command, 0x00, 0x00};
}

class HostStream5250UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        stream_ = std::make_unique<C5250HostStream>(Corvane5250Display(), document_);
        stream_->SetRecordSender([this](std::span<const std::uint8_t> record) {
            sent_.emplace_back(record.begin(), record.end());
            return true;
        });
        ASSERT_TRUE(stream_->Initialize(&widget_));
        stream_->InitializeDisplay();
        stream_->SetActive(true);
        ASSERT_TRUE(stream_->SetTerminalType(kDefaultModel));
        stream_->SetKeymapSite(&widget_);
        widget_.SetBuffer(stream_->display());
        widget_.SetKeyReceiver([this](CKey& key) { stream_->ReceiveKey(&key); });
        widget_.SetTextReceiver([this](const std::string& text) {
            stream_->active_engine()->SendText(text.data(), static_cast<int>(text.size()), false);
        });
        widget_.resize(800, 500);
        widget_.show();
        stream_->SetConnected(true);
    }
    void TearDown() override {
        widget_.SetKeyReceiver(nullptr);
        widget_.SetBuffer(nullptr);
    }

    std::string Row(int row) {
        return stream_->display()->GetSelection().GetTextAt({row, 0, 0},
                                                            stream_->display()->visible_columns(), false);
    }
    /// The data of the last record sent, after its 10-byte header.
    Bytes LastData() {
        if (sent_.empty() || sent_.back().size() < 10) return {};
        return Bytes(sent_.back().begin() + 10, sent_.back().end());
    }

    ui::TextDisplayWidget widget_;
    OnlineDocument document_;
    std::unique_ptr<C5250HostStream> stream_;
    std::vector<Bytes> sent_;
};

TEST_F(HostStream5250UiTest, TypedFieldLeavesByTheReadCommandThroughRealKeys) {
    struct Case {
        std::uint8_t read;
        Bytes data;
    };
    for (const Case& c : {Case{0x52, {0x05, 0x0D, 0xF1, 0x11, 0x05, 0x0B, 0xC1, 0xC2}},
                          Case{0x42, {0x05, 0x0D, 0xF1, 0xC1, 0xC2, 0x40, 0x40, 0x40}}}) {
        SCOPED_TRACE(c.read);
        sent_.clear();
        ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord(FieldScreen(c.read))));
        EXPECT_EQ(stream_->display()->cursor().row, 4);
        EXPECT_EQ(stream_->display()->cursor().column, 10);
        QTest::keyClicks(&widget_, "AB");
        EXPECT_EQ(Row(4).substr(10, 2), "AB");
        // Enter of the main keyboard is the Enter key of "NewDef".
        QTest::keyClick(&widget_, Qt::Key_Return);
        EXPECT_EQ(LastData(), c.data);
        EXPECT_TRUE(stream_->engine().KeyboardLocked());
    }
}

// The alternate-cursor key of "NewDef" (Ctrl+F11) switches the cursor's shape and back.
TEST_F(HostStream5250UiTest, AlternateCursorKeyChangesTheCursorShape) {
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord(FieldScreen(0x52))));
    EXPECT_FALSE(stream_->display()->alternate_cursor());
    QTest::keyClick(&widget_, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_TRUE(stream_->display()->alternate_cursor());
    QTest::keyClick(&widget_, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_FALSE(stream_->display()->alternate_cursor());
}

TEST_F(HostStream5250UiTest, KeysBeforeAnyHostDataAreIgnored) {
    QTest::keyClicks(&widget_, "X");
    QTest::keyClick(&widget_, Qt::Key_Return);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(Row(0).find('X'), std::string::npos);
}

TEST_F(HostStream5250UiTest, OnlineStateDrivesTheIndicatorAndTheActiveEnginesSending) {
    EXPECT_TRUE(stream_->engine().IndicatorOn(indicator::kSystemAvailable));
    stream_->SetConnected(false);
    EXPECT_FALSE(stream_->engine().IndicatorOn(indicator::kSystemAvailable));
    EXPECT_FALSE(stream_->engine().State().sending_enabled);
    // While line mode is active the 5250 engine's sending is left as it is.
    stream_->SelectEngine(true);
    stream_->SetConnected(true);
    EXPECT_TRUE(stream_->engine().IndicatorOn(indicator::kSystemAvailable));
    EXPECT_FALSE(stream_->engine().State().sending_enabled);
    stream_->SelectEngine(false);
    stream_->SetConnected(true);
    EXPECT_TRUE(stream_->engine().State().sending_enabled);
}

TEST_F(HostStream5250UiTest, AppcRecordsReachTheEngineInOrderAcrossChunks) {
    stream_->SetLinkMode(kLinkAppc);
    // The method has not reported a 5250 type: line mode is active until APPC data comes.
    stream_->SelectEngine(true);
    // "HI" at row 1 column 1, then "YO" at row 2 column 1, in chunks that split the first record.
    Bytes both = AppcRecord({0x04, 0x40, 0x04, 0x11, 0x00, 0x00, 0x11, 0x01, 0x01, 0xC8, 0xC9});
    const Bytes second = AppcRecord({0x04, 0x11, 0x00, 0x00, 0x11, 0x02, 0x01, 0xE8, 0xD6});
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(stream_->ReceiveLinkData(std::span(both).first(7)));
    EXPECT_EQ(Row(0).substr(0, 2), "  ");
    ASSERT_TRUE(stream_->ReceiveLinkData(std::span(both).subspan(7)));
    EXPECT_FALSE(stream_->line_mode_selected());
    EXPECT_EQ(Row(0).substr(0, 2), "HI");
    EXPECT_EQ(Row(1).substr(0, 2), "YO");
}

TEST_F(HostStream5250UiTest, UnderscoreAndColumnSeparatorsDrawTheirLinesAndNonDisplayHides) {
    // Row 1: attribute 0x24 "A", 0x30 "B", 0x34 "C", 0x27 (non-display) "D", then an extended
    // field (WEA primary 0x94: column separator and underscore) "E".
    const Bytes screen = {0x04, 0x40, 0x04, 0x11, 0x00, 0x00, 0x11, 0x01, 0x01, 0x24, 0xC1,
                          0x30, 0xC2, 0x34, 0xC3, 0x27, 0xC4, 0x20, 0x12, 0x01, 0x94, 0xC5};
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord(screen)));
    CTextDispBuffer& buffer = *stream_->display();
    ASSERT_NE(dynamic_cast<C5250DisplayBuffer*>(&buffer), nullptr);
    const auto colours_at = [&](int column) {
        const CTextDispCell& cell = *buffer.CellAt(0, column);
        return buffer.GetCellColors(cell.attributes, cell.colour_pair, cell.explicit_colours,
                                    buffer.page().top);
    };
    struct Case {
        int column;
        bool line;
        RunLineStyle style;
    };
    for (const Case& c : {Case{1, true, RunLineStyle::Solid}, Case{3, true, RunLineStyle::Dotted},
                          Case{5, true, RunLineStyle::Solid}, Case{10, true, RunLineStyle::Dashed},
                          Case{0, false, RunLineStyle::Solid}}) {
        SCOPED_TRACE(c.column);
        const RunColours colours = colours_at(c.column);
        EXPECT_EQ(colours.underline, c.line);
        if (c.line) {
            EXPECT_EQ(colours.line_style, c.style);
        }
    }
    EXPECT_EQ(colours_at(1).foreground, Rgb(0, 255, 0));    // green
    EXPECT_EQ(colours_at(3).foreground, Rgb(0, 255, 255));  // turquoise
    EXPECT_TRUE(colours_at(7).hidden);
    EXPECT_FALSE(colours_at(1).hidden);
}

TEST_F(HostStream5250UiTest, AlternateSizeResizesTheDisplayAndDisconnectComesBack) {
    // Clear Unit Alternate (0x20, parameter 0x00) selects 27 x 132.
    ASSERT_TRUE(stream_->ReceiveLinkData(
        TelnetRecord({0x04, 0x20, 0x00, 0x04, 0x11, 0x00, 0x00, 0x11, 0x1B, 0x84, 0xC5, 0xD5, 0xC4})));
    EXPECT_TRUE(stream_->IsAlternateSize());
    EXPECT_EQ(stream_->display()->visible_rows(), 27);
    EXPECT_EQ(stream_->display()->visible_columns(), 132);
    EXPECT_EQ(Row(26).substr(131 - 0, 1), "E");
    stream_->ClearScreen();
    EXPECT_FALSE(stream_->IsAlternateSize());
    EXPECT_EQ(stream_->display()->visible_rows(), 24);
    EXPECT_EQ(stream_->display()->visible_columns(), 80);
}

TEST_F(HostStream5250UiTest, SaveClearUnitAndRestoreBringTheAlternateScreenBack) {
    // 27 x 132 with a continued field in three segments, a field with two control words, text on
    // the last cell and a colour attribute.
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord({0x04, 0x20, 0x00})));
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord(
        {0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x01, 0x1D, 0x40, 0x00, 0x86, 0x01, 0x24, 0x00, 0x0A, 0x11, 0x03,
         0x01, 0x1D, 0x40, 0x00, 0x86, 0x03, 0x24, 0x00, 0x0A, 0x11, 0x04, 0x01, 0x1D, 0x40, 0x00, 0x86, 0x02,
         0x24, 0x00, 0x0A, 0x11, 0x06, 0x01, 0x1D, 0x48, 0x00, 0x85, 0x01, 0x88, 0x01, 0x22, 0x00, 0x04, 0xC1,
         0xC2, 0x11, 0x1B, 0x84, 0xC9, 0x11, 0x10, 0x0A, 0x12, 0x03, 0x86, 0xC8, 0x13, 0x06, 0x03})));
    const auto screen = [&] {
        std::vector<std::string> rows;
        for (int r = 0; r < stream_->display()->visible_rows(); ++r) rows.push_back(Row(r));
        return rows;
    };
    const std::vector<std::string> before = screen();
    const CTextDispPos cursor = stream_->display()->cursor();
    ASSERT_EQ(before.size(), 27u);
    EXPECT_EQ(before[26].substr(131), "I");
    sent_.clear();
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord({0x04, 0x02})));  // Save Screen
    const Bytes image = LastData();
    ASSERT_GT(image.size(), 3564u);
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord({0x04, 0x40})));  // Clear Unit
    EXPECT_EQ(stream_->display()->visible_columns(), 80);
    ASSERT_TRUE(stream_->ReceiveLinkData(TelnetRecord(image)));
    EXPECT_EQ(stream_->display()->visible_rows(), 27);
    EXPECT_EQ(stream_->display()->visible_columns(), 132);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(stream_->display()->cursor(), cursor);
    // Typing crosses from the first segment of the continued field into the next.
    stream_->engine().Space().cursor = 132 + 10;
    QTest::keyClicks(&widget_, "XY");
    EXPECT_EQ(Row(1).substr(10, 1), "X");
    EXPECT_EQ(Row(2).substr(1, 1), "Y");
}

TEST(Colours5250, NewBlockHoldsTheDefaultsOfTheTable) {
    CTextDispColors colours(Colours5250());
    ASSERT_EQ(colours.size(), 19);
    EXPECT_EQ(colours.pair(colour::kBlue).foreground, Rgb(0, 0, 255));
    EXPECT_EQ(colours.pair(colour::kWhite).background, Rgb(0, 0, 0));
    EXPECT_EQ(colours.pair(colour::kSelection).foreground, Rgb(0, 0, 0));
    EXPECT_EQ(colours.pair(colour::kSelection).background, Rgb(0, 128, 128));
    EXPECT_EQ(colours.pair(colour::kOperatorInformation).foreground, Rgb(0, 255, 0));
    EXPECT_EQ(colours.pair(13).foreground, Rgb(192, 16, 16));
    EXPECT_EQ(colours.pair(colour::kLastExtended).foreground, Rgb(192, 192, 192));
    EXPECT_EQ(Colours5250().elements[13].name, "Red  Extended");
    // Spreading a background leaves selection and history.
    colours.pair_at(colour::kRed).background = Rgb(0, 0, 64);
    EXPECT_TRUE(colours.SpreadBackground(colour::kRed));
    EXPECT_EQ(colours.pair(colour::kLastExtended).background, Rgb(0, 0, 64));
    EXPECT_EQ(colours.pair(colour::kSelection).background, Rgb(0, 128, 128));
    EXPECT_FALSE(colours.SpreadBackground(colour::kHistory));
}

TEST(Colours5250, SchemeListsFillWhatTheyLeaveOut) {
    // Twelve backgrounds and foregrounds, and entries past the 19th: 12-18 are turquoise on
    // element 0's background, and the surplus is ignored.
    const std::string twelve_bg = "1,2,3,4,5,6,7,8,9,10,11,12";
    const std::string twenty_fg =
        "100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119";
    auto pairs = ReadSchemeLists(twelve_bg, twenty_fg);
    ASSERT_EQ(pairs.size(), 19u);
    EXPECT_EQ(pairs[11].background, 12u);
    EXPECT_EQ(pairs[18].foreground, 118u);
    pairs = ReadSchemeLists(twelve_bg, "100,101,102,103,104,105,106,107,108,109,110,111");
    for (int i = colour::kFirstExtended; i <= colour::kLastExtended; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pairs[i].foreground, Rgb(0, 255, 255));
        EXPECT_EQ(pairs[i].background, 1u);
    }
    // Lists without entries 7 and 8: selected text is element 0 swapped, history is element 0's
    // background on light grey; the backgrounds read again see the foreground just read.
    const ColorRef grey = Rgb(192, 192, 192);
    pairs = ReadSchemeLists("0,0,0,0,0,0,0,,,0", "16777215,255,255,255,255,255,255,,\n,65280");
    EXPECT_EQ(pairs[colour::kSelection].foreground, 0u);
    EXPECT_EQ(pairs[colour::kSelection].background, 16777215u);
    EXPECT_EQ(pairs[colour::kHistory].foreground, 0u);
    EXPECT_EQ(pairs[colour::kHistory].background, grey);
    EXPECT_EQ(pairs[colour::kOperatorInformation].foreground, 65280u);
    // Element 0 already on light grey: history becomes black.
    pairs = ReadSchemeLists(std::to_string(grey), "");
    EXPECT_EQ(pairs[colour::kHistory].background, Rgb(0, 0, 0));
    EXPECT_EQ(pairs[colour::kBlue].foreground, Rgb(0, 0, 255));  // the default
    // A damaged entry counts as missing.
    pairs = ReadSchemeLists("x,12abc", "");
    EXPECT_EQ(pairs[0].background, Rgb(0, 0, 0));
    EXPECT_EQ(pairs[1].background, Rgb(0, 0, 0));
}

TEST(Personality5250, TerminalPageListsAndTransferChoices) {
    ASSERT_EQ(TerminalTypeList().size(), 8u);
    EXPECT_EQ(TerminalTypeList()[0].name, "IBM 3179-2");
    EXPECT_EQ(TerminalTypeList()[SelectedEntry(TerminalTypeList(), 46)].name, "IBM 5251-11");
    EXPECT_EQ(SelectedEntry(TerminalTypeList(), 37), 0);  // not on the page: the first entry
    ASSERT_EQ(CharacterSetList().size(), 18u);
    EXPECT_EQ(CharacterSetList()[17].name_id, 31167u);
    EXPECT_EQ(ModelPaneText(37), "5555-C01");
    EXPECT_EQ(ModelPaneText(46), "5251-11");
    EXPECT_EQ(ModelPaneText(21), "Unknown");
    EXPECT_EQ(DefaultTransferMethod("Telnet"), "FTP");
    EXPECT_EQ(DefaultTransferMethod("MSSNA"), "IND$FILE");
    EXPECT_EQ(DefaultTransferMethod("MSAppc"), "");
    EXPECT_EQ(DefaultTransferMethod("telnet"), "");
    EXPECT_TRUE(OffersTransferMethod("ftp"));
    EXPECT_FALSE(OffersTransferMethod("Ind$File"));
    // The Keyboard page changes auto-reset and type-ahead and nothing else of the engine.
    C5250Settings settings;
    settings.auto_skip = false;
    settings.cecp = 3;
    KeyboardPageSettings page = KeyboardPageFrom(settings, true, false);
    page.auto_reset = false;
    page.type_ahead = false;
    KeyboardPageTo(page, settings);
    EXPECT_FALSE(settings.auto_reset);
    EXPECT_FALSE(settings.type_ahead);
    EXPECT_FALSE(settings.auto_skip);
    EXPECT_EQ(settings.cecp, 3);
}

}  // namespace
}  // namespace keswin::tn5250
