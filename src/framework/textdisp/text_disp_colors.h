#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keswin {

struct IConfigReadWrite;

/// A colour as the session files store it: 0x00BBGGRR.
using ColorRef = std::uint32_t;
constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r & 0xFF) | (static_cast<ColorRef>(g & 0xFF) << 8) |
           (static_cast<ColorRef>(b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorRef c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

/// One kind of text in a personality's colour block: its name, its settings keys and defaults.
struct ColourElement {
    unsigned name_id;
    std::string_view name;
    std::string_view foreground_key;
    std::string_view background_key;
    ColorRef foreground;
    ColorRef background;
};

/// What a personality's colour block holds: its elements in order, the indexes of the pairs that
/// the painter picks itself, and how many leading pairs decide whether two blocks are equal.
struct ColourPersonality {
    std::span<const ColourElement> elements;
    int selection;
    int history;
    int internet_link;
    int email_link;
    int compared_pairs;
};

/// The 3270 personality's block: 20 pairs, the field colours first.
const ColourPersonality& Colours3270();

/// The colour block of a session's display: a foreground and background per element, four custom
/// pairs and the colour options. The display buffer paints with it; the Colours page and the scheme
/// store edit copies of it.
class CTextDispColors {
public:
    struct Pair {
        ColorRef foreground = 0, background = 0;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    explicit CTextDispColors(const ColourPersonality& personality = Colours3270());

    void SetDefaults();
    /// Every pair but selection and history takes the background of `index`; true when any changed.
    bool SpreadBackground(int index);
    bool SpreadForeground(int) { return false; }
    bool operator==(const CTextDispColors& other) const;
    /// Reads or writes section "TerminalColors" by the configuration's mode; reading also takes the
    /// name of the colour scheme that the session asks for (section "Terminal Color Scheme").
    int ReadWriteConfig(IConfigReadWrite* config);

    int size() const { return static_cast<int>(pairs_.size()); }
    /// The pair at `index`; an index outside the block gives pair 0.
    const Pair& pair(int index) const;
    Pair& pair_at(int index) { return pairs_.at(static_cast<std::size_t>(index)); }
    const ColourPersonality& personality() const { return *personality_; }

    std::array<Pair, 4> custom{};
    bool enable_blink = true;
    bool default_term_colors = false;
    bool allow_multiple_backgrounds = false;
    bool underline = true;
    bool column_separator = true;
    int option_word = 0;
    bool spread_foreground = true;
    /// The named scheme of the machine's scheme file that replaces this block when the session is
    /// read; empty for none.
    std::string scheme_name;

private:
    const ColourPersonality* personality_;
    std::vector<Pair> pairs_;
};

/// The 16-colour palette of the explicit colours.
ColorRef PaletteColour(int index);

}  // namespace keswin
