#include "emulator5250/engine/test_code_page.h"

#include <string_view>

namespace keswin::tn5250::testing {

namespace {

struct Run {
    std::uint8_t first;
    std::string_view characters;
};

constexpr Run kRuns[] = {
    {0xC1, "ABCDEFGHI"}, {0xD1, "JKLMNOPQR"},  {0xE2, "STUVWXYZ"}, {0x81, "abcdefghi"}, {0x91, "jklmnopqr"},
    {0xA2, "stuvwxyz"},  {0xF0, "0123456789"}, {0x40, " "},        {0x4B, ".<(+|&"},    {0x5A, "!$*);"},
    {0x60, "-/"},        {0x6B, ",%_>?"},      {0x7A, ":#@'=\""},
};

}  // namespace

TestCodePage::TestCodePage() {
    for (const auto& run : kRuns)
        for (std::size_t i = 0; i < run.characters.size(); ++i) {
            const auto e = static_cast<std::uint8_t>(run.first + i);
            const auto w = static_cast<std::uint8_t>(run.characters[i]);
            to_ebcdic_[w] = e;
            to_windows_[e] = w;
        }
}

DisplayGlyph TestCodePage::Display(std::uint8_t ebcdic) const {
    const std::uint8_t w = to_windows_[ebcdic];
    return {w == 0 ? std::uint8_t{0x20} : w, kTextCharacterSet};
}

bool TestCodePage::IsLetter(std::uint8_t e) const {
    return (e >= 0x81 && e <= 0x89) || (e >= 0x91 && e <= 0x99) || (e >= 0xA2 && e <= 0xA9) ||
           (e >= 0xC1 && e <= 0xC9) || (e >= 0xD1 && e <= 0xD9) || (e >= 0xE2 && e <= 0xE9);
}

std::uint8_t TestCodePage::ToUpper(std::uint8_t e) const {
    if ((e >= 0x81 && e <= 0x89) || (e >= 0x91 && e <= 0x99) || (e >= 0xA2 && e <= 0xA9))
        return static_cast<std::uint8_t>(e + 0x40);
    return e;
}

}  // namespace keswin::tn5250::testing
