/*
 * Follows text from a host object to whatever shows it, and checks the host's other services. The
 * adapter tests turn single cells into reports; the larger ones start a CTextDispHost, send it
 * text and compare the buffer with a client that knows the screen from reports alone. A host is
 * prepared in a fixed order: Initialize with the surface, InitializeDisplay, then SetActive before
 * text is sent. Passing a drawing client and its handle to Initialize redirects the output, which
 * also keeps the display settings from the document.
 */
#include "framework/textdisp/display_output.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "../emulator/fake_config.h"
#include "display_fixture.h"
#include "framework/textdisp/print_settings.h"
#include "framework/textdisp/text_disp_host.h"

namespace keswin {
namespace {

// An outside drawing client that keeps its own copy of the screen from the reports alone.
class RecordingDrawing : public OutsideDrawing {
public:
    void SetSize(std::int32_t, int r, int c, std::uint32_t, int, int) override {
        rows = r;
        columns = c;
    }
    // Stores reports by position, so a later one replaces the earlier, as on a real screen. The
    // handle must be the one given when the client was attached.
    void ReportCell(std::int32_t handle, const CellReport& report) override {
        EXPECT_EQ(handle, 42);
        screen[{report.row, report.column}] = report;
        last = report;
    }
    void SetCursorPos(std::int32_t, int row, int column) override { cursor = {row, column}; }
    void SetCursorShape(std::int32_t, bool, bool, int) override {}
    void EndBatch(std::int32_t) override { ++batches; }
    void Beep(std::int32_t, int) override {}

    // A position never reported reads as a blank. For a row of blanks find_last_not_of gives npos,
    // and adding 1 wraps to 0, so the result is empty. Before SetSize there are no columns and
    // every row is empty.
    std::string Row(int row) const {
        std::string out;
        for (int c = 0; c < columns; ++c) {
            auto it = screen.find({row, c});
            out.push_back(it == screen.end() ? ' ' : static_cast<char>(it->second.character));
        }
        return out.substr(0, out.find_last_not_of(' ') + 1);
    }

    int rows = 0, columns = 0, batches = 0;
    // No cell has this position, so a cursor that was never reported cannot pass for one at the
    // top left.
    std::pair<int, int> cursor{-1, -1};
    std::map<std::pair<int, int>, CellReport> screen;
    CellReport last;
};

class FixedSite : public CDisplayOutputSite {
public:
    // Two fixed, different colours show whether a report took its colours from the site or from
    // the caller.
    int GetColors(const std::uint16_t*, ColorRef* f, ColorRef* b, int) override {
        *f = 1;
        *b = 2;
        return 1;
    }
    int GetColumns() override { return 80; }
    int GetRows() override { return 24; }
};

TEST(DisplayOutput, OutputAttributeBytes) {
    // Inverse suppresses the blink bit: Blink alone gives 0x02, but together with Inverse only
    // 0x10 is left.
    EXPECT_EQ(OutputAttributes(cellattr::Inverse | cellattr::Blink), 0x10);
    EXPECT_EQ(OutputAttributes(0x2002), 0x48);
    EXPECT_EQ(OutputAttributes(cellattr::Blink), 0x02);
    // From the low byte up: the character 0x41, the set 1, then the output attribute byte 0x48
    // from the line above. The cell's last two values, 0 and 7, do not appear.
    EXPECT_EQ(PackCell({'A', 0x2002, 1, 0, 7}), 0x480141u);
}

TEST(DisplayOutput, ReportBoundsRowFlagAndColours) {
    FixedSite site;
    RecordingDrawing drawing;
    CDisplayOutputAdapter adapter(&site, &drawing, 42);
    // The region reaches past the site's 80 columns on purpose. Bounds in a report are inclusive
    // and cut to the screen: 200 becomes 79, and the 5 becomes last row 4.
    CTextDispRegion region{10, 200, 5, 2};
    // A colour of -1 asks the site, so the foreground comes back as 1.
    adapter.ReportCell({3, 12, 0}, {'x', 0, 1, 0, 7}, &region, 1, -1, -1);
    EXPECT_EQ(drawing.last.last_column, 79);
    EXPECT_EQ(drawing.last.first_column, 10);
    EXPECT_EQ(drawing.last.last_row, 4);
    EXPECT_EQ(drawing.last.foreground, 1u);
    // Row 24 is the first one past the site's 24 rows and is reported with a row flag instead of
    // being dropped. The foreground given, 0x123, is used as it is, while -1 still takes the
    // background from the site.
    adapter.ReportCell({24, 0, 0}, {'y', 0, 1, 0, 7}, nullptr, 1, 0x123, -1);
    EXPECT_EQ(drawing.last.row_flag, 0x44);
    EXPECT_EQ(drawing.last.foreground, 0x123u);
    EXPECT_EQ(drawing.last.background, 2u);
}

TEST(DisplayOutput, GlyphRequestSizes) {
    GlyphRequestSize size;
    ASSERT_TRUE(MeasureGlyphRequest(1, 9, 16, &size));
    // One bit per pixel, with rows padded to an even number of bytes: 9 pixels need 2 bytes, and
    // 17 need 3, which become 4.
    EXPECT_EQ(size.bytes_per_row, 2);
    EXPECT_EQ(size.glyph_count, 127 - 32);
    ASSERT_TRUE(MeasureGlyphRequest(1, 17, 16, &size));
    EXPECT_EQ(size.bytes_per_row, 4);
    for (const auto& [set, width, height] :
         std::vector<std::array<int, 3>>{{200, 8, 16}, {1, -8, 16}, {1, 8, 0}, {1, 100000, 16}, {8, 8, 16}})
        EXPECT_FALSE(MeasureGlyphRequest(set, width, height, &size)) << set << " " << width << "x" << height;
}

// Reports no connection and discards what it is sent. The tests still see text given to SendToHost
// on the screen, so no host has to answer.
class OfflineDocument : public TextDispDocumentLink {
public:
    bool IsOnline() override { return false; }
    void SendData(const std::uint8_t*, int) override {}
};

TEST(DisplayOutput, RecordingClientRebuildsTheScreen) {
    static const TextDispPersonality personality{"Test", &Colours3270(), 3, nullptr, 21, 36, {}};
    OfflineDocument document;
    test::RecordingSurface surface;
    RecordingDrawing drawing;
    CTextDispHost host(personality, document);
    ASSERT_TRUE(host.Initialize(&surface, &drawing, 42));
    // The drawing client passed to Initialize is what switches the redirection on.
    EXPECT_TRUE(host.IsOutputRedirected());
    host.InitializeDisplay();
    host.SetActive(true);
    EXPECT_EQ(drawing.rows, 25);  // the size counts the separate row
    const std::string text = "hello\rworld";
    host.SendToHost(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size()));
    EXPECT_EQ(drawing.Row(0), "hello");
    EXPECT_EQ(drawing.Row(1), "world");
    // The carriage return also moved down a row, so the five letters of the second word leave the
    // cursor at row 1, column 5.
    EXPECT_EQ(drawing.cursor, (std::pair{1, 5}));
    EXPECT_GT(drawing.batches, 0);

    // Scrolling, a clear and an engine's cell writes: the client's copy stays the screen.
    CTextDispBuffer& buffer = *host.display();
    // Compares characters row by row and names the first row that differs. It covers the buffer's
    // visible rows only, not the separate row counted in the client's size, and leaves attributes
    // to a check of their own.
    const auto same_screen = [&] {
        for (int r = 0; r < buffer.visible_rows(); ++r) {
            std::string row;
            for (int c = 0; c < buffer.visible_columns(); ++c)
                row.push_back(static_cast<char>(buffer.CellAt(r, c)->character));
            // Trims as the client's Row does; otherwise trailing blanks would count as
            // differences.
            row = row.substr(0, row.find_last_not_of(' ') + 1);
            if (drawing.Row(r) != row)
                return ::testing::AssertionFailure() << "row " << r << ": " << drawing.Row(r) << " | " << row;
        }
        return ::testing::AssertionSuccess();
    };
    for (int i = 0; i < 30; ++i) {
        const std::string line = "\rline " + std::to_string(i);
        host.SendToHost(reinterpret_cast<const std::uint8_t*>(line.data()), static_cast<int>(line.size()));
    }
    EXPECT_TRUE(same_screen());
    EXPECT_EQ(drawing.Row(23), "line 29");
    const CTextDispCell cells[] = {{'A', 0, 1, 0, 7}, {'B', cellattr::Underline, 1, 0, 7}};
    // Takes the path of an engine that writes whole runs of cells; EndCellUpdate closes the update
    // before the copies are compared.
    buffer.WriteCells(5, 10, cells);
    buffer.EndCellUpdate();
    EXPECT_TRUE(same_screen());
    // The underlined B went to column 11, and its report carries the output byte, not the cell's
    // own attribute bits.
    EXPECT_EQ(drawing.screen[std::pair(5, 11)].attributes, 0x08);
    buffer.ClearScreen();
    // A clear must reach the client as well, or its copy would keep the old lines.
    EXPECT_TRUE(same_screen());
    EXPECT_EQ(drawing.Row(23), "");
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(TerminalHost, ScreenTextChecksPageAndLength) {
    static const TextDispPersonality personality{"Test", &Colours3270(), 3, nullptr, 21, 36, {}};
    OfflineDocument document;
    test::RecordingSurface surface;
    CTextDispHost host(personality, document);
    ASSERT_TRUE(host.Initialize(&surface));
    host.InitializeDisplay();
    host.SetActive(true);
    const std::string text = "abc";
    host.SendToHost(reinterpret_cast<const std::uint8_t*>(text.data()), 3);
    // The arguments are row, column, page and length.
    EXPECT_EQ(host.ScreenText(0, 0, 0, 3), "abc");
    EXPECT_EQ(host.ScreenText(0, 0, 0, 0), "");
    EXPECT_EQ(host.ScreenText(0, 0, 3, 3), "");  // no such page
    // Asking for page 3 must not create it.
    EXPECT_EQ(host.display()->page_count(), 1);
    EXPECT_EQ(host.ScreenText(-1, 0, 0, 3), "");
    // Cut at the right edge: from column 78 only two of the 50 characters exist.
    EXPECT_EQ(host.ScreenText(23, 78, 0, 50).size(), 2u);
    EXPECT_TRUE(host.SetAuxiliaryKeymap(""));
    EXPECT_FALSE(host.SetAuxiliaryKeymap("no-such-map"));
}

TEST(PrintSettings, KeepTheWholeFontOfEachScreenSize) {
    // The flag sets the direction: with false ReadWriteConfig reads the entries, with true it
    // writes them.
    test::FakeConfig file(false);
    file.Set("Printer80", "UseDefaultFont", "0");
    file.Set("Printer80", "FaceName", "Courier New");
    file.Set("Printer80", "PointSize", "10");
    file.Set("Printer80", "Weight", "700");
    file.Set("Printer80", "Italic", "1");
    file.Set("Printer80", "PitchAndFamily", "305");  // a byte: 0x131 keeps 0x31
    file.Set("Printer80", "PrintFormFeed", "1");
    // Sets only one value for the wide screen, to show that the two sections fill separate fonts:
    // 300 goes to alternate_font while normal_font keeps 700.
    file.Set("Printer132", "Weight", "300");
    CTextDispPrintSettings settings;
    settings.ReadWriteConfig(&file);
    EXPECT_EQ(settings.normal_font.face_name, "Courier New");
    EXPECT_EQ(settings.normal_font.weight, 700);
    EXPECT_EQ(settings.normal_font.italic, 1);
    EXPECT_EQ(settings.normal_font.pitch_and_family, 0x31);
    EXPECT_EQ(settings.alternate_font.weight, 300);
    EXPECT_EQ(settings.form_feed, 1);

    test::FakeConfig saved(true);
    settings.ReadWriteConfig(&saved);
    // Height and Quality were never set in the first file, yet they are written as 0, so a saved
    // section holds the whole font and not just the entries that were read.
    for (const auto& [section, key, value] :
         std::vector<std::array<std::string, 3>>{{"Printer80", "Weight", "700"},
                                                 {"Printer80", "Italic", "1"},
                                                 {"Printer80", "Height", "0"},
                                                 {"Printer80", "Quality", "0"},
                                                 {"Printer132", "Weight", "300"},
                                                 {"Printer80", "PrintFormFeed", "1"}})
        EXPECT_EQ(saved.Get(section, key), value) << section << " " << key;
}

/// Records what the host tells its document after the settings were applied.
class SettingsDocument final : public TextDispDocumentLink {
public:
    bool IsOnline() override { return false; }
    void SendData(const std::uint8_t*, int) override {}
    // Keeps every call in order, so a test can look at the latest one or prove that there was
    // none.
    void ShowDisplaySettings(bool show_connect_time, int model) override {
        shown.emplace_back(show_connect_time, model);
    }
    std::vector<std::pair<bool, int>> shown;
};

TEST(TerminalHost, AppliedSettingsReachTheStatusPanesUnlessTheOutputIsRedirected) {
    static const TextDispPersonality personality{"Test", &Colours3270(), 3, nullptr, 21, 36, {}};
    test::RecordingSurface surface;
    SettingsDocument document;
    CTextDispHost host(personality, document);
    ASSERT_TRUE(host.Initialize(&surface));
    host.InitializeDisplay();
    // InitializeDisplay already reports the settings once, before any explicit ApplySettings.
    ASSERT_FALSE(document.shown.empty());
    EXPECT_TRUE(document.shown.back().first);  // the option starts on
    host.display()->options().show_connect_time = false;
    // Changing the option alone tells the document nothing; this call passes it on.
    host.ApplySettings();
    EXPECT_EQ(document.shown.back(), std::make_pair(false, 0));

    SettingsDocument outside_document;
    RecordingDrawing drawing;
    CTextDispHost outside(personality, outside_document);
    ASSERT_TRUE(outside.Initialize(&surface, &drawing, 42));
    outside.InitializeDisplay();
    outside.ApplySettings();
    // Covers InitializeDisplay as well as ApplySettings: with redirected output neither reports to
    // the document.
    EXPECT_TRUE(outside_document.shown.empty());
}

}  // namespace
}  // namespace keswin

#include "platform/files.h"
#include "temp_home.h"

namespace keswin {
namespace {

TEST(TerminalHost, DocumentOperations) {
    static const TextDispPersonality personality{"Test", &Colours3270(), 3, nullptr, 21, 36, {}};
    OfflineDocument document;
    test::RecordingSurface surface;
    CTextDispHost host(personality, document);
    ASSERT_TRUE(host.Initialize(&surface));
    host.InitializeDisplay();
    host.SetActive(true);
    const std::string text = "one\rtwo";
    host.SendToHost(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size()));

    host.SetFontSize(16, 38, false);  // out of range: only the automatic choice changes
    EXPECT_FALSE(host.display()->options().use_default_font_size);
    // 8 is the width the layout had chosen. The refused size leaves it, although the automatic
    // choice is now off.
    EXPECT_EQ(host.display()->cell_width(), 8);
    host.SetFontSize(9, 18, false);
    EXPECT_EQ(host.display()->cell_width(), 9);
    EXPECT_EQ(host.display()->cell_height(), 18);
    // A script sets one size at a time; the other, given as 0, stays.
    host.SetFontSize(0, 20, false);
    EXPECT_EQ(host.display()->cell_width(), 9);
    EXPECT_EQ(host.display()->cell_height(), 20);
    host.SetFontSize(10, 0, false);
    EXPECT_EQ(host.display()->cell_width(), 10);
    EXPECT_EQ(host.display()->cell_height(), 20);

    keswin::testing::TempDir dir;
    ASSERT_TRUE(host.ScreenToFile(dir.Path() / "screen.txt"));
    // If the file cannot be read the text is empty, and the comparisons below fail instead of the
    // test stopping on a missing value.
    const auto saved = files::ReadFile(dir.Path() / "screen.txt").value_or("");
    // The blank after the word shows that rows are saved with their trailing blanks.
    EXPECT_EQ(saved.substr(0, 4), "one ");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 24);
    // A missing folder makes the save fail; it is not created.
    EXPECT_FALSE(host.ScreenToFile(dir.Path() / "missing" / "screen.txt"));
    // Nothing has been selected, so there is nothing to copy and the result is false.
    EXPECT_FALSE(host.CopyToFile(dir.Path() / "selection.txt"));

    // Positions count from 1 here and from 0 in the buffer, so 1, 1 becomes {0, 0, 0}. Row 25 is
    // refused, as the screen ends at row 24.
    EXPECT_TRUE(host.SetCursorPosition(1, 1, 1, 1));
    EXPECT_EQ(host.display()->cursor(), (CTextDispPos{0, 0, 0}));
    EXPECT_FALSE(host.SetCursorPosition(25, 1, 1, 1));
    EXPECT_FALSE(host.SetCursorPosition(1, 1, 2, 1));
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

// Counts how often the host asks it to take its settings again.
class ReconfiguredEngine final : public CEmulatorEngine {
public:
    // The counter lives outside the engine, because the host takes the engine over and the test
    // has no other access to it. It must outlive the engine.
    explicit ReconfiguredEngine(int* count) : count_(count) {}
    int ReceiveHostData(const std::uint8_t*, int) override { return 0; }
    void KeyboardReceive(CKey*) override {}
    void Reconfigure() override { ++*count_; }

private:
    int* count_;
};

TEST(TerminalHost, ASetHostWordIsWhatTheKeyboardMapReadsAndAChangeReconfiguresTheEngine) {
    // Being static, the counter can be used by the factory lambda below without a capture.
    static int reconfigured = 0;
    static const TextDispPersonality personality{
        "Test", &Colours3270(), 3, nullptr, 21, 36, [](CTextDispHost&) {
            return std::make_unique<ReconfiguredEngine>(&reconfigured);
        }};
    OfflineDocument document;
    test::RecordingSurface surface;
    CTextDispHost host(personality, document);
    ASSERT_TRUE(host.Initialize(&surface));
    // The keyboard map asks the session for the word through the engine-host interface.
    CEngineHost& sink = host;
    EXPECT_EQ(sink.GetHostWord(), 0);
    // Each entry is the word to set, the word expected back and the total of reconfigurations so
    // far. Setting 1 a second time leaves the total at 1, since only a change counts; 7 makes it
    // 2, and going back to 0 makes it 3.
    for (const auto& [value, word, count] :
         std::vector<std::array<int, 3>>{{1, 1, 1}, {1, 1, 1}, {7, 7, 2}, {0, 0, 3}}) {
        host.SetHostWord(value);
        EXPECT_EQ(sink.GetHostWord(), word) << value;
        EXPECT_EQ(reconfigured, count) << value;
    }
}

}  // namespace
}  // namespace keswin
