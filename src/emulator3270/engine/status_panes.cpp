#include "emulator3270/engine/status_panes.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace keswin::tn3270 {
namespace {

struct IndicatorRow {
    int number;
    int pane;
    std::string_view glyphs;  // symbol-font glyphs; empty: the text of `text_id`
    int text_id;
    int position;
};

constexpr IndicatorRow kIndicators[] = {
    {indicator::kNotInField, 1, "\x8B\x8A\x8C", 0, 1},
    {indicator::kNoRoom, 1, "\x8A\x8C", 0, 1},
    {indicator::kNumeric, 2, "", status_text::kNumeric, 4},
    {indicator::kSystemLock, 1, "\x84", 0, 1},
    {indicator::kKeyboardLocked, 1, "\x83", 0, 0},
    {indicator::kInsertMode, 2, "^", 0, 3},
    {indicator::kNullHandling, 5, "\x4E\x8C", 0, 0},
    {indicator::kSystemAvailable, 0, "\x80", 0, 0},
    {10, 2, "\x8D", 0, 2},
    {indicator::kConnected, 0, "\x82", 0, 2},
    {indicator::kTypeAhead, 5, ">>", 0, 3},
};

constexpr int kPaneWeights[kStatusPanes] = {3, 6, 6, 3, 3, 3, 6};
constexpr std::size_t kPaneMinimum = 5;

// At least five characters; blanks that an indicator left beyond them are dropped.
void PadPane(std::string& pane) {
    while (pane.size() > kPaneMinimum && pane.back() == ' ') pane.pop_back();
    if (pane.size() < kPaneMinimum) pane.resize(kPaneMinimum, ' ');
}

}  // namespace

C3270StatusPanes::C3270StatusPanes() {
    panes_.fill(std::string(kPaneMinimum, ' '));
}

int C3270StatusPanes::Weight(int pane) {
    return pane >= 0 && pane < kStatusPanes ? kPaneWeights[pane] : 0;
}

int C3270StatusPanes::StartColumn(int pane, int columns) {
    int weights = 0;
    for (int p = 0; p < pane && p < kStatusPanes; ++p) weights += kPaneWeights[p];
    return weights * columns / 30;
}

std::string C3270StatusPanes::Text(int id) const {
    if (loader_) return loader_(id);
    switch (id) {
        case status_text::kProg:
            return "PROG";
        case status_text::kNumeric:
            return "NUM";
        default:
            return {};
    }
}

int C3270StatusPanes::SetIndicator(int number, bool on) {
    const auto* row = std::find_if(std::begin(kIndicators), std::end(kIndicators),
                                   [&](const IndicatorRow& r) { return r.number == number; });
    if (row == std::end(kIndicators)) return -1;
    const std::string text = row->glyphs.empty() ? Text(row->text_id) : std::string(row->glyphs);
    std::string& pane = panes_[row->pane];
    const std::size_t end = row->position + text.size();
    if (pane.size() < end) pane.resize(end, ' ');
    pane.replace(row->position, text.size(), on ? text : std::string(text.size(), ' '));
    PadPane(pane);
    return row->pane;
}

int C3270StatusPanes::SetErrorNumber(int number) {
    std::string& pane = panes_[kErrorPane];
    if (number == 0) {
        pane = std::string(kPaneMinimum, ' ');
    } else {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(number));
        pane = std::string("\x83 ") + Text(status_text::kProg) + " " + digits;
    }
    return kErrorPane;
}

int C3270StatusPanes::SetCursorPosition(int row, int column) {
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d", row + 1, column + 1);
    panes_[kCursorPane] = text;
    return kCursorPane;
}

}  // namespace keswin::tn3270
