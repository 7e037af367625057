// Cost of a 5250 screen: from a received TN5250 record to display cells, against a plain table
// translation of the same bytes, and a screen of many fields against one of few.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "emulator5250/engine/ebcdic_code_page.h"
#include "emulator5250/engine/engine.h"

namespace {

using keswin::tn5250::C5250DisplayCell;
using Bytes = std::vector<std::uint8_t>;

/// A session that stores the reported cells as a display would.
class BenchSession : public keswin::tn5250::C5250EngineHost {
public:
    BenchSession() : engine(*this, std::make_unique<keswin::tn5250::C5250EbcdicCodePage>()) { engine.Init(); }
    bool SendData(std::span<const std::uint8_t>) override { return true; }
    void CellsChanged(int row, int first, int last, std::span<const C5250DisplayCell> cells) override {
        for (int c = first; c <= last; ++c) screen[static_cast<std::size_t>(row) * columns + c] = cells[c];
    }
    void SetScreenSize(int rows, int c) override {
        columns = c;
        screen.assign(static_cast<std::size_t>(rows) * c, C5250DisplayCell{});
    }

    keswin::tn5250::C5250Engine engine;
    std::vector<C5250DisplayCell> screen;
    int columns = 80;
};

constexpr int kCells = 1920;

Bytes Framed(const Bytes& data) {
    Bytes record{0, 0, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};
    for (auto b : data) record.push_back(b);
    record[0] = static_cast<std::uint8_t>(record.size() >> 8);
    record[1] = static_cast<std::uint8_t>(record.size());
    Bytes telnet;
    for (auto b : record) {
        telnet.push_back(b);
        if (b == 0xFF) telnet.push_back(0xFF);
    }
    telnet.insert(telnet.end(), {0xFF, 0xEF});
    return telnet;
}

// Clear Unit and Write To Display with a full screen of text. Each run changes every cell.
Bytes TextScreen(std::uint8_t first) {
    Bytes data{0x04, 0x40, 0x04, 0x11, 0x00, 0x00};
    for (int i = 0; i < kCells; ++i) data.push_back(static_cast<std::uint8_t>(0xC1 + (i + first) % 9));
    return Framed(data);
}

// A screen cut into `fields` input fields (at most 256 fit the format table) that fill it.
Bytes FieldScreen(int fields, std::uint8_t first) {
    Bytes data{0x04, 0x40, 0x04, 0x11, 0x00, 0x08};
    const int per_field = kCells / fields;
    for (int f = 0; f < fields; ++f) {
        const int length = per_field - 1;
        data.insert(data.end(), {0x1D, static_cast<std::uint8_t>(f % 2 ? 0x40 : 0x60), 0x00, 0x20, 0x00,
                                 static_cast<std::uint8_t>(length)});
        for (int i = 1; i < length; ++i) data.push_back(static_cast<std::uint8_t>(0xC1 + (i + first) % 9));
    }
    return Framed(data);
}

void BM_FullScreenRecordToDisplay(benchmark::State& state) {
    BenchSession session;
    const Bytes screens[2] = {TextScreen(0), TextScreen(1)};
    int i = 0;
    for (auto _ : state) {
        session.engine.ReceiveHostData(screens[i ^= 1]);
        benchmark::DoNotOptimize(session.screen.data());
    }
}
BENCHMARK(BM_FullScreenRecordToDisplay);

void BM_TableTranslationOfTheSameBytes(benchmark::State& state) {
    keswin::tn5250::C5250EbcdicCodePage code_page;
    const Bytes screens[2] = {TextScreen(0), TextScreen(1)};
    std::vector<C5250DisplayCell> cells(screens[0].size());
    int i = 0;
    for (auto _ : state) {
        const auto& bytes = screens[i ^= 1];
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const auto glyph = code_page.Display(bytes[k]);
            cells[k].character = glyph.character;
            cells[k].character_set = glyph.character_set;
        }
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_TableTranslationOfTheSameBytes);

void BM_ScreenOfFields(benchmark::State& state) {
    BenchSession session;
    const int fields = static_cast<int>(state.range(0));
    const Bytes screens[2] = {FieldScreen(fields, 0), FieldScreen(fields, 1)};
    int i = 0;
    for (auto _ : state) {
        session.engine.ReceiveHostData(screens[i ^= 1]);
        benchmark::DoNotOptimize(session.screen.data());
    }
}
BENCHMARK(BM_ScreenOfFields)->Arg(10)->Arg(256);

}  // namespace
