// What the display is told: cells, colours and hidden text, the screen size of every model,
// and the status line.

#include <gtest/gtest.h>

#include "emulator3270/engine/model_table.h"
#include "engine_harness.h"

namespace keswin::tn3270::testing {
namespace {

TEST(DisplayGlue, FieldDecidesProtectionIntensityAndHiding) {
    EngineHarness h;
    // Protected intensified field at 0, non-display unprotected field at 10; then data written
    // after SBA and SA into both.
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0xE8, 0x11, 0x40, 0x4A, 0x1D, 0x4C, 0x11, 0x40, 0x45,
                     0x28, 0x42, 0xF2, 0xC1, 0x11, 0x40, 0x4C, 0x28, 0x41, 0xF1, 0xC2});
    const auto& red = h.DisplayAt(5);
    EXPECT_EQ(red.character, 'A');
    EXPECT_EQ(red.colour, 8 + 2 - 1);
    EXPECT_TRUE(red.attributes & display_attr::kIntensified);
    const auto& hidden = h.DisplayAt(12);
    EXPECT_EQ(hidden.character, ' ');
    EXPECT_TRUE(hidden.attributes & display_attr::kConcealed);
    EXPECT_TRUE(hidden.attributes & display_attr::kBlink);
}

TEST(DisplayGlue, ColourPairsByFieldKind) {
    struct Case {
        std::uint8_t attribute;
        std::uint8_t colour;
    };
    const Case cases[] = {{0x40, 6}, {0x60, 4}, {0x50, 7}, {0x70, 5},
                          {0xC8, 2}, {0xE8, 0}, {0xD8, 3}, {0xF8, 1}};
    for (const auto& c : cases) {
        EngineHarness h;
        h.ReceiveRecord({0xF5, 0xC2, 0x1D, c.attribute, 0xC1});
        EXPECT_EQ(h.DisplayAt(1).colour, c.colour) << std::hex << int(c.attribute);
    }
}

TEST(DisplayGlue, ExtendedHighlightingAndColour) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x29, 0x02, 0x41, 0xF1, 0x42, 0xF4, 0xC1, 0x29, 0x01, 0x41, 0xF2, 0xC2, 0x29,
                     0x01, 0x41, 0xF4, 0xC3});
    EXPECT_TRUE(h.DisplayAt(1).attributes & display_attr::kBlink);
    EXPECT_EQ(h.DisplayAt(1).colour, 8 + 4 - 1);
    EXPECT_TRUE(h.DisplayAt(3).attributes & display_attr::kInverse);
    EXPECT_TRUE(h.DisplayAt(5).attributes & display_attr::kUnderline);
}

TEST(DisplayGlue, ModifyingAFieldRedrawsItsCells) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0xC1, 0xC2, 0x1D, 0x60, 0xC3});
    EXPECT_EQ(h.DisplayRow(0).substr(0, 5), " AB C");
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x40, 0x40, 0x2C, 0x01, 0xC0, 0x4C});
    EXPECT_EQ(h.DisplayRow(0).substr(0, 5), "    C");
}

TEST(DisplayGlue, OnlyChangedCellsAreReportedAfterTheFirstScreen) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0xC1});
    h.cell_reports = 0;
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x40, 0x50, 0xC2});
    EXPECT_EQ(h.cell_reports, 1);
    EXPECT_EQ(h.DisplayAt(16).character, 'B');
}

TEST(DisplayGlue, NullRepresentation) {
    EngineHarness h;
    h.engine.State().settings.def_null_rep = true;
    h.engine.Reconfigure();
    EXPECT_EQ(h.DisplayAt(100).character, 0x37);
    EXPECT_EQ(h.DisplayAt(100).char_set, kSymbolFont);
}

TEST(Models, EveryModelSwitchesBetweenItsTwoSizes) {
    for (const auto& model : kTerminalModels) {
        EngineHarness h(LinkMode::Tn3270, model.code);
        h.ReceiveRecord({0x7E, 0xC2, 0xC1});
        EXPECT_EQ(h.rows, model.alternate_size.rows) << model.code;
        EXPECT_EQ(h.columns, model.alternate_size.columns) << model.code;
        EXPECT_EQ(h.engine.ps().Size(), model.alternate_size.rows * model.alternate_size.columns);
        EXPECT_EQ(h.engine.IsAlternateSize(), true);
        h.ReceiveRecord({0xF5, 0xC2, 0xC1});
        EXPECT_EQ(h.rows, model.default_size.rows) << model.code;
        EXPECT_EQ(h.columns, model.default_size.columns) << model.code;
        EXPECT_FALSE(h.engine.IsAlternateSize());
        EXPECT_EQ(h.DisplayAt(0).character, 'A');
    }
}

TEST(Models, BindImageChoosesTheModelUntilSettingsAreRead) {
    Bytes bind(24, 0);
    bind[22] = 27;
    bind[23] = 132;
    EngineHarness e(LinkMode::Tn3270, 29);
    e.engine.ProcessBindImage(bind);
    EXPECT_EQ(e.engine.GetModel(), 32);
    EngineHarness c(LinkMode::Tn3270, 25);
    c.engine.ProcessBindImage(bind);
    EXPECT_EQ(c.engine.GetModel(), 24);
    c.ReceiveRecord({0x7E, 0xC2});
    EXPECT_EQ(c.columns, 132);
    EngineHarness read(LinkMode::Tn3270, 21);
    read.engine.State().settings.settings_not_read = false;
    read.engine.ProcessBindImage(bind);
    EXPECT_EQ(read.model_changes, 0);
}

TEST(StatusPanes, IndicatorsAndProgramChecks) {
    EngineHarness h;
    const auto& status = h.engine.State().status;
    h.ReceiveRecord({0xF5, 0x00, 0x1D, 0x40});
    h.Key(key::kEnter);
    EXPECT_EQ(status.Pane(1)[0], '\x83');
    EXPECT_EQ(status.Pane(1)[1], '\x84');
    h.ReceiveRecord({0xF1, 0x02});
    EXPECT_EQ(status.Pane(1), "     ");
    h.ReceiveRecord({0xF3, 0x00, 0x05, 0x06, 0x00, 0x00});
    EXPECT_EQ(status.Pane(1), "\x83 PROG 471");
    h.Key(key::kReset);
    EXPECT_EQ(status.Pane(1), "     ");
    h.Key(0x27);
    EXPECT_EQ(status.Pane(2), "   ^ ");
    h.Key(0x27);
    EXPECT_EQ(status.Pane(2), "     ");
    EXPECT_EQ(status.Pane(0), "\x80    ");
    h.engine.SetCursorPosition(2, 6);
    EXPECT_EQ(status.Pane(6), "3,7");
    EXPECT_EQ(h.caret, 2 * 80 + 6);
    h.link.SetConnected(true);
    EXPECT_EQ(status.Pane(0), "\x80 \x82  ");
    h.link.SetConnected(false);
    EXPECT_EQ(status.Pane(0), "\x80    ");
    EXPECT_EQ(C3270StatusPanes::StartColumn(1, 132), 13);
    EXPECT_EQ(C3270StatusPanes::StartColumn(6, 80), 64);
}

TEST(StatusPanes, TextsComeFromTheLoader) {
    C3270StatusPanes panes;
    panes.SetTextLoader(
        [](int id) { return id == status_text::kProg ? std::string("PRUEF") : std::string("ZAHL"); });
    panes.SetErrorNumber(0x771);
    EXPECT_EQ(panes.Pane(1), "\x83 PRUEF 771");
    panes.SetIndicator(indicator::kNumeric, true);
    EXPECT_EQ(panes.Pane(2), "    ZAHL");
    EXPECT_EQ(panes.SetIndicator(indicator::kWordWrap, true), -1);
}

}  // namespace
}  // namespace keswin::tn3270::testing
