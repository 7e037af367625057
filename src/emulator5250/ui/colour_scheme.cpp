#include "emulator5250/ui/colour_scheme.h"

#include <array>

#include "framework/textdisp/color_scheme_store.h"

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

}  // namespace

std::vector<CTextDispColors::Pair> ReadSchemeLists(std::string_view backgrounds,
                                                   std::string_view foregrounds) {
    return ReadSchemeColourLists(k5250Colours, backgrounds, foregrounds);
}

const ColourPersonality& Colours5250() {
    return k5250Colours;
}

}  // namespace keswin::tn5250
