/*
 * Holds the 3270 colour table and the 16-colour palette, and keeps a session's editable copy of
 * the table's colours. The constructor fills one pair per table element in the same order, so an
 * index means the same thing in the table, in the pairs and in a cell's colour pair. Painting
 * reads through the lookups, which accept out-of-range indices. The configuration exchange uses
 * one path for reading and writing: the current value goes in, and whatever comes back is stored.
 */
#include "framework/textdisp/text_disp_colors.h"

#include <string>

#include "interfaces/config.h"

namespace keswin {

namespace {

constexpr ColorRef kBlack = Rgb(0, 0, 0);

// The order is fixed by use: the personality below names entries 16 to 19 by index, and cells
// refer to pairs by number. Inserting an entry in the middle would shift them, while the
// configuration keys go by name.
constexpr std::array<ColourElement, 20> k3270Elements = {{
    {31238, "Protected Highlighted Alpha", "RGBProtHiAlphaF", "RGBProtHiAlphaB", Rgb(255, 255, 255), kBlack},
    {31239, "Protected Highlighted Numeric", "RGBProtHiNumF", "RGBProtHiNumB", Rgb(255, 255, 255), kBlack},
    {31240, "Unprotected Highlighted Alpha", "RGBUnProtHiAlphaF", "RGBUnProtHiAlphaB", Rgb(255, 0, 0),
     kBlack},
    {31241, "Unprotected Highlighted Numeric", "RGBUnProtHiNumF", "RGBUnProtHiNumB", Rgb(255, 0, 0), kBlack},
    {31242, "Protected Normal Alpha", "RGBProtUnHiAlphaF", "RGBProtUnHiAlphaB", Rgb(0, 0, 255), kBlack},
    {31243, "Protected Normal Numeric", "RGBProtUnHiNumF", "RGBProtUnHiNumB", Rgb(0, 0, 255), kBlack},
    {31244, "Unprotected Normal Alpha", "RGBUnProtUnHiAlphaF", "RGBUnProtUnHiAlphaB", Rgb(0, 255, 0), kBlack},
    {31245, "Unprotected Normal Numeric", "RGBUnProtUnHiNumF", "RGBUnProtUnHiNumB", Rgb(0, 255, 0), kBlack},
    {31246, "Blue", "RGBBlueF", "RGBBlueB", Rgb(0, 0, 255), kBlack},
    {31247, "Red", "RGBRedF", "RGBRedB", Rgb(255, 0, 0), kBlack},
    {31248, "Pink", "RGBPinkF", "RGBPinkB", Rgb(255, 0, 255), kBlack},
    {31249, "Green", "RGBGreenF", "RGBGreenB", Rgb(0, 255, 0), kBlack},
    {31250, "Turquoise", "RGBTurquoiseF", "RGBTurquoiseB", Rgb(0, 255, 255), kBlack},
    {31251, "Yellow", "RGBYellowF", "RGBYellowB", Rgb(255, 255, 0), kBlack},
    {31252, "White", "RGBWhiteF", "RGBWhiteB", Rgb(255, 255, 255), kBlack},
    {31253, "Operator Information Area", "RGBOIAF", "RGBOIAB", Rgb(0, 255, 0), kBlack},
    {31236, "Text Selection", "RGBSelectionF", "RGBSelectionB", kBlack, Rgb(0, 128, 128)},
    {31237, "History", "RGBScrollBackF", "RGBScrollBackB", kBlack, Rgb(128, 128, 128)},
    {21241, "Internet links", "RGBInternetF", "RGBInternetB", Rgb(0, 255, 255), kBlack},
    {21242, "E-mail links", "RGBEmailF", "RGBEmailB", Rgb(0, 255, 255), kBlack},
}};

// The numbers 16, 17, 18 and 19 are the table positions of the selection, history, Internet and
// e-mail entries and must move with them.
constexpr ColourPersonality k3270Colours{k3270Elements, 16, 17, 18, 19, 16};

// SetDefaults walks this by the size of `custom`, so it needs at least as many entries as that
// has.
constexpr std::array<ColorRef, 4> kCustomDefaults = {Rgb(0, 128, 128), Rgb(128, 128, 128), Rgb(192, 192, 192),
                                                     Rgb(192, 220, 192)};

// The bright form of a colour stands eight places after the normal one; GetCellColors adds 8 to
// reach it, for instance from 1 (170, 0, 0) to 9 (255, 0, 0).
constexpr std::array<ColorRef, 16> kPalette = {
    Rgb(0, 0, 0),       Rgb(170, 0, 0),   Rgb(0, 170, 0),   Rgb(170, 170, 0),
    Rgb(0, 0, 170),     Rgb(170, 0, 170), Rgb(0, 170, 170), Rgb(170, 170, 170),
    Rgb(127, 127, 127), Rgb(255, 0, 0),   Rgb(0, 225, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};

// The value starts as the current colour, which serves as the value to write and remains if the
// call leaves it alone. The key is copied into a string because a view need not end in a null
// character.
void ExchangeColour(IConfigReadWrite* config, std::string_view key, ColorRef* colour) {
    int value = static_cast<int>(*colour);
    config->Int(std::string(key).c_str(), &value);
    *colour = static_cast<ColorRef>(value);
}

// The flag travels as an int, and any nonzero value that comes back counts as true.
void ExchangeBool(IConfigReadWrite* config, const char* key, bool* flag) {
    int value = *flag ? 1 : 0;
    config->Bool(key, &value);
    *flag = value != 0;
}

}  // namespace

const ColourPersonality& Colours3270() {
    return k3270Colours;
}

// Only the low four bits count, so every index is valid: 17 gives entry 1 and -1 gives entry 15.
ColorRef PaletteColour(int index) {
    return kPalette[static_cast<std::size_t>(index & 0x0F)];
}

// Only a pointer to the personality is kept, so it must outlive this object; the 3270 one is
// static.
CTextDispColors::CTextDispColors(const ColourPersonality& personality) : personality_(&personality) {
    SetDefaults();
}

// Rebuilds the pairs and custom colours but leaves the flags and the scheme name as they are.
// Custom colours begin with equal foreground and background.
void CTextDispColors::SetDefaults() {
    pairs_.clear();
    for (const auto& element : personality_->elements)
        pairs_.push_back({element.foreground, element.background});
    for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = {kCustomDefaults[i], kCustomDefaults[i]};
}

// An index outside the block falls back to the first pair, which requires a personality with at
// least one element.
const CTextDispColors::Pair& CTextDispColors::pair(int index) const {
    if (index < 0 || index >= size()) return pairs_.front();
    return pairs_[static_cast<std::size_t>(index)];
}

// Gives all pairs the background of the one at `index`, except selection and history, which keep
// their own so they still stand out. Link pairs are changed too. Answers true only when some pair
// changed; a refused index and an already uniform block both give false.
bool CTextDispColors::SpreadBackground(int index) {
    if (index < 0 || index >= size() || index == personality_->selection || index == personality_->history)
        return false;
    const ColorRef background = pairs_[static_cast<std::size_t>(index)].background;
    bool changed = false;
    for (int i = 0; i < size(); ++i) {
        if (i == personality_->selection || i == personality_->history) continue;
        auto& pair = pairs_[static_cast<std::size_t>(i)];
        if (pair.background != background) {
            pair.background = background;
            changed = true;
        }
    }
    return changed;
}

// Compares only the leading pairs that the personality counts, limited by the shorter block. For
// 3270 that is the first 16, so differing selection, history or link colours still compare equal,
// as do differing flags and custom colours.
bool CTextDispColors::operator==(const CTextDispColors& other) const {
    const int count = std::min(personality_->compared_pairs, std::min(size(), other.size()));
    for (int i = 0; i < count; ++i)
        if (!(pairs_[static_cast<std::size_t>(i)] == other.pairs_[static_cast<std::size_t>(i)])) return false;
    return true;
}

// Answers 0 without a configuration and 1 otherwise. The section must be selected before the first
// exchange, since the keys carry no section of their own.
int CTextDispColors::ReadWriteConfig(IConfigReadWrite* config) {
    if (!config) return 0;
    config->SelectSection("TerminalColors");
    ExchangeBool(config, "DefaultTermColors", &default_term_colors);
    ExchangeBool(config, "EnableBlink", &enable_blink);
    ExchangeBool(config, "AllowMultipleBackgrounds", &allow_multiple_backgrounds);
    for (int i = 0; i < size(); ++i) {
        const auto& element = personality_->elements[static_cast<std::size_t>(i)];
        ExchangeColour(config, element.foreground_key, &pairs_[static_cast<std::size_t>(i)].foreground);
        ExchangeColour(config, element.background_key, &pairs_[static_cast<std::size_t>(i)].background);
    }
    // Key numbers start at 1 while the array starts at 0, so `custom[0]` is stored under
    // RGBCustomF1 and RGBCustomB1.
    for (std::size_t i = 0; i < custom.size(); ++i)
        ExchangeColour(config, "RGBCustomF" + std::to_string(i + 1), &custom[i].foreground);
    for (std::size_t i = 0; i < custom.size(); ++i)
        ExchangeColour(config, "RGBCustomB" + std::to_string(i + 1), &custom[i].background);
    // The colours of a named scheme replace these once the session is read; the scheme file is
    // the personality's, which the session document knows.
    if (!config->IsWriteMode()) {
        // The name starts empty, so a read that supplies none clears the previous scheme name.
        // Reading leaves the scheme section selected, so a caller that goes on must select its
        // own.
        std::string name;
        config->SelectSection("Terminal Color Scheme");
        config->String("Scheme", &name);
        scheme_name = name;
    }
    return 1;
}

}  // namespace keswin
