// Cost of a screen: from a received record to display cells, against a plain table
// translation of the same bytes, and a screen of many fields against one of few.

#include <benchmark/benchmark.h>

#include <vector>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/host_link.h"

namespace {

using keswin::tn3270::C3270DisplayCell;

/// A session that stores the reported cells as a display would.
class BenchSession : public keswin::tn3270::C3270EngineHost, public keswin::tn3270::C3270LinkOwner {
public:
    // The engine gets this session as its host, and the link gets the engine plus this session as
    // its owner, so engine must stay declared before link. Init and SetLinkRecord run in the body,
    // once all members exist, so a SetScreenSize or CellsChanged call made during them finds
    // screen and columns already built.
    BenchSession() : engine(*this), link(engine, *this) {
        engine.Init();
        link.SetLinkRecord(keswin::tn3270::LinkMode::Tn3270, {});
    }
    bool SendToHost(std::span<const std::uint8_t> record) override { return link.SendData(record); }
    // The range includes last, and cells is indexed by screen column rather than from first. With
    // 80 columns, row 2 and first 5, cells[5] lands in screen[165].
    void CellsChanged(int row, int first, int last, std::span<const C3270DisplayCell> cells) override {
        for (int c = first; c <= last; ++c) screen[static_cast<std::size_t>(row) * columns + c] = cells[c];
    }
    void SetScreenSize(int rows, int c) override {
        columns = c;
        screen.assign(static_cast<std::size_t>(rows) * c, C3270DisplayCell{});
    }
    bool SendRecord(std::span<const std::uint8_t>) override { return true; }
    bool SendRecordWithHeader(std::span<const std::uint8_t>, std::span<const std::uint8_t>) override {
        return true;
    }
    bool IsLineModeActive() override { return false; }
    void SelectEngine(bool) override {}
    void LineModeReceive(std::span<const std::uint8_t>) override {}

    keswin::tn3270::C3270Engine engine;
    keswin::tn3270::C3270HostLink link;
    std::vector<C3270DisplayCell> screen;
    int columns = 80;
};

constexpr int kCells = 1920;

// Erase/Write with a full screen of text, framed as a TN3270 record. Each run changes every cell.
std::vector<std::uint8_t> TextScreen(std::uint8_t first) {
    // The text cycles through the nine codes 0xC1 to 0xC9, so screens made with first 0 and 1
    // differ in every cell: cell 0 holds 0xC1 or 0xC2, cell 8 holds 0xC9 or 0xC1. No data byte is
    // 0xFF, so nothing needs doubling before the closing 0xFF 0xEF, the telnet end-of-record mark.
    std::vector<std::uint8_t> record = {0xF5, 0xC2};
    for (int i = 0; i < kCells; ++i) record.push_back(static_cast<std::uint8_t>(0xC1 + (i + first) % 9));
    record.push_back(0xFF);
    record.push_back(0xEF);
    return record;
}

// Erase/Write of a screen cut into `fields` fields that fill it.
std::vector<std::uint8_t> FieldScreen(int fields, std::uint8_t first) {
    std::vector<std::uint8_t> record = {0xF5, 0xC2};
    // The division drops any remainder, and fields must not be zero. Ten fields get 192 positions
    // each, 900 fields get 2.
    const int per_field = kCells / fields;
    for (int f = 0; f < fields; ++f) {
        // A field starts with the Start Field order and its attribute byte. The attribute takes up
        // one screen position, which is why the text loop starts at 1: a field of 192 positions
        // carries 191 characters, one of 2 carries a single character.
        record.push_back(0x1D);
        record.push_back(f % 2 ? 0x60 : 0x40);
        for (int i = 1; i < per_field; ++i)
            record.push_back(static_cast<std::uint8_t>(0xC1 + (i + first) % 9));
    }
    record.push_back(0xFF);
    record.push_back(0xEF);
    return record;
}

void BM_FullScreenRecordToDisplay(benchmark::State& state) {
    BenchSession session;
    const std::vector<std::uint8_t> screens[2] = {TextScreen(0), TextScreen(1)};
    int i = 0;
    for (auto _ : state) {
        // The index flips before use, so the first pass sends screens[1] and the next screens[0].
        // Sending the same record twice in a row would leave the cells unchanged.
        session.link.ReceiveData(screens[i ^= 1]);
        benchmark::DoNotOptimize(session.screen.data());
    }
}
BENCHMARK(BM_FullScreenRecordToDisplay);

void BM_TableTranslationOfTheSameBytes(benchmark::State& state) {
    keswin::tn3270::C3270CodePage code_page;
    code_page.Load(17, false);
    const std::vector<std::uint8_t> screens[2] = {TextScreen(0), TextScreen(1)};
    // Sized by the whole record, 1924 bytes: the two leading bytes, 1920 characters and the
    // two-byte end mark are all translated.
    std::vector<C3270DisplayCell> cells(screens[0].size());
    int i = 0;
    for (auto _ : state) {
        const auto& bytes = screens[i ^= 1];
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const auto glyph = code_page.Display(bytes[k]);
            cells[k].character = glyph.glyph;
            cells[k].char_set = glyph.font;
        }
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_TableTranslationOfTheSameBytes);

void BM_ScreenOfFields(benchmark::State& state) {
    BenchSession session;
    const int fields = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> screens[2] = {FieldScreen(fields, 0), FieldScreen(fields, 1)};
    int i = 0;
    for (auto _ : state) {
        session.link.ReceiveData(screens[i ^= 1]);
        benchmark::DoNotOptimize(session.screen.data());
    }
}
BENCHMARK(BM_ScreenOfFields)->Arg(10)->Arg(900);

}  // namespace
