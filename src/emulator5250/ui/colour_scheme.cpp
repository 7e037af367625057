#include "emulator5250/ui/colour_scheme.h"

#include <array>
#include <charconv>
#include <optional>

namespace keswin::tn5250 {

namespace {

constexpr ColorRef kBlack = Rgb(0, 0, 0);

constexpr std::array<ColourElement, 19> k5250Elements = {{
    {31246, "Blue", "RGBBlueF", "RGBBlueB", Rgb(0, 0, 255), kBlack},
    {31247, "Red", "RGBRedF", "RGBRedB", Rgb(255, 0, 0), kBlack},
    {31248, "Pink", "RGBPinkF", "RGBPinkB", Rgb(255, 0, 255), kBlack},
    {31249, "Green", "RGBGreenF", "RGBGreenB", Rgb(0, 255, 0), kBlack},
    {31250, "Turquoise", "RGBTurquoiseF", "RGBTurquoiseB", Rgb(0, 255, 255), kBlack},
    {31251, "Yellow", "RGBYellowF", "RGBYellowB", Rgb(255, 255, 0), kBlack},
    {31252, "White", "RGBWhiteF", "RGBWhiteB", Rgb(255, 255, 255), kBlack},
    {31236, "Text Selection", "RGBSelectionF", "RGBSelectionB", kBlack, Rgb(0, 128, 128)},
    {31237, "History", "RGBScrollBackF", "RGBScrollBackB", kBlack, Rgb(128, 128, 128)},
    {31253, "Operator Information Area", "RGBOIAF", "RGBOIAB", Rgb(0, 255, 0), kBlack},
    {21241, "Internet links", "RGBInternetF", "RGBInternetB", Rgb(0, 255, 255), kBlack},
    {21242, "E-mail links", "RGBEmailF", "RGBEmailB", Rgb(0, 255, 255), kBlack},
    {31254, "Blue Extended", "RGBBlueExtF", "RGBBlueExtB", Rgb(16, 16, 192), kBlack},
    {31255, "Red  Extended", "RGBRedExtF", "RGBRedExtB", Rgb(192, 16, 16), kBlack},
    {31256, "Pink Extended", "RGBPinkExtF", "RGBPinkExtB", Rgb(192, 16, 192), kBlack},
    {31257, "Green Extended", "RGBGreenExtF", "RGBGreenExtB", Rgb(16, 192, 16), kBlack},
    {31258, "Turquoise Extended", "RGBTurquoiseExtF", "RGBTurquoiseExtB", Rgb(16, 192, 192), kBlack},
    {31259, "Yellow Extended", "RGBYellowExtF", "RGBYellowExtB", Rgb(192, 192, 16), kBlack},
    {31260, "White Extended", "RGBWhiteExtF", "RGBWhiteExtB", Rgb(192, 192, 192), kBlack},
}};

// Two blocks are the same scheme when their first 15 pairs are equal.
constexpr ColourPersonality k5250Colours{k5250Elements,         colour::kSelection, colour::kHistory,
                                         colour::kInternetLink, colour::kEmailLink, 15};

using SchemeList = std::vector<std::optional<ColorRef>>;

SchemeList SplitList(std::string_view text) {
    SchemeList out;
    std::size_t start = 0;
    while (start <= text.size() && out.size() < k5250Elements.size()) {
        const std::size_t end = std::min(text.find_first_of(",\n", start), text.size());
        std::string_view entry = text.substr(start, end - start);
        while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\r')) entry.remove_prefix(1);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\r')) entry.remove_suffix(1);
        std::uint32_t value = 0;
        const auto [rest, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        if (!entry.empty() && error == std::errc() && rest == entry.data() + entry.size())
            out.emplace_back(value & 0x00FFFFFF);
        else
            out.emplace_back(std::nullopt);
        if (end == text.size()) break;
        start = end + 1;
    }
    return out;
}

/// The colour of a missing entry, from what the scheme holds so far.
ColorRef MissingEntry(std::size_t element, bool foreground, const std::vector<CTextDispColors::Pair>& pairs) {
    const ColorRef background0 = pairs[0].background;
    if (element == colour::kSelection) return foreground ? background0 : pairs[0].foreground;
    if (element == colour::kHistory) {
        if (foreground) return background0;
        return background0 == Rgb(192, 192, 192) ? Rgb(0, 0, 0) : Rgb(192, 192, 192);
    }
    if (element >= static_cast<std::size_t>(colour::kInternetLink))
        return foreground ? Rgb(0, 255, 255) : background0;
    return foreground ? k5250Elements[element].foreground : k5250Elements[element].background;
}

}  // namespace

std::vector<CTextDispColors::Pair> ReadSchemeLists(std::string_view backgrounds,
                                                   std::string_view foregrounds) {
    std::vector<CTextDispColors::Pair> pairs(k5250Elements.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {k5250Elements[i].foreground, k5250Elements[i].background};
    const auto fill = [&](const SchemeList& list, bool foreground) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            ColorRef& target = foreground ? pairs[i].foreground : pairs[i].background;
            target = i < list.size() && list[i] ? *list[i] : MissingEntry(i, foreground, pairs);
        }
    };
    const SchemeList background_list = SplitList(backgrounds);
    fill(background_list, false);
    fill(SplitList(foregrounds), true);
    fill(background_list, false);
    return pairs;
}

const ColourPersonality& Colours5250() {
    return k5250Colours;
}

}  // namespace keswin::tn5250
