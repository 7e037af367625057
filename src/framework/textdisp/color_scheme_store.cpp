/*
 * Keeps the named colour schemes of one personality in memory and in a configuration file. The
 * constructor reads an index of names and then one section for each name; searches and edits work
 * on the list, and SaveAll writes index and sections back. ExchangeScheme both reads and writes,
 * depending on the mode in which the configuration was last opened, so the Open call before it
 * decides the direction. Colours that a file lacks are derived from the scheme's first element or
 * the personality.
 */
#include "framework/textdisp/color_scheme_store.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "interfaces/config.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace keswin {

namespace {

constexpr const char* kIndexSection = "Schemes";
constexpr ColorRef kSilver = Rgb(192, 192, 192);
constexpr ColorRef kTurquoise = Rgb(0, 255, 255);

using SchemeList = std::vector<std::optional<ColorRef>>;

/// The numbers below `count` for which the index holds a "SchemeN" key, in ascending order. Only
/// keys that are there are looked up, so a count far beyond them costs nothing.
std::vector<int> StoredSchemeNumbers(const std::filesystem::path& path, int count) {
    constexpr std::string_view kPrefix = "Scheme";
    std::vector<int> numbers;
    for (const auto& [key, value] : IniFile::Load(path).Entries(kIndexSection)) {
        const std::string_view name(key);
        // The key must be longer than the prefix, so a bare "Scheme" is skipped. Letter case does
        // not matter.
        if (name.size() <= kPrefix.size() || !text::EqualsNoCase(name.substr(0, kPrefix.size()), kPrefix))
            continue;
        const std::string_view digits = name.substr(kPrefix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The number must use up the rest of the key and print back to the same text. "Scheme01"
        // is refused, since 1 prints as "1", and the later lookup builds its key from the number.
        if (error != std::errc() || end != digits.data() + digits.size() || number >= count ||
            std::to_string(number) != digits)
            continue;
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    // "scheme1" and "Scheme1" give the same number, which must load one scheme and not two.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Splits at commas and line feeds into at most `count` entries. An unreadable entry becomes an
// empty optional and keeps its place, so "255,x,0" gives 255, nothing, 0 and later colours still
// meet their elements. An empty text gives one empty entry.
SchemeList SplitList(std::string_view text, std::size_t count) {
    SchemeList out;
    std::size_t start = 0;
    while (start <= text.size() && out.size() < count) {
        const std::size_t end = std::min(text.find_first_of(",\n", start), text.size());
        std::string_view entry = text.substr(start, end - start);
        while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\r')) entry.remove_prefix(1);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\r')) entry.remove_suffix(1);
        long value = 0;
        const auto [rest, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        if (!entry.empty() && error == std::errc() && rest == entry.data() + entry.size())
            out.emplace_back(static_cast<ColorRef>(value) & 0x00FFFFFF);
        else
            out.emplace_back(std::nullopt);
        if (end == text.size()) break;
        start = end + 1;
    }
    return out;
}

// Gives the colour of an element that the lists do not supply. Some answers come from pairs[0], so
// that pair must be settled in the part used here before the call.
ColorRef MissingEntry(const ColourPersonality& personality, int element, bool foreground,
                      const std::vector<CTextDispColors::Pair>& pairs) {
    const ColorRef background0 = pairs[0].background;
    // The selection is the first element with its two colours exchanged.
    if (element == personality.selection) return foreground ? background0 : pairs[0].foreground;
    if (element == personality.history) {
        if (foreground) return background0;
        // The history background is silver, or black where the normal background is silver
        // already, so the two stay distinct.
        return background0 == kSilver ? Rgb(0, 0, 0) : kSilver;
    }
    // Elements from the lower of the two link numbers upwards count as links: turquoise on the
    // normal background.
    if (element >= std::min(personality.internet_link, personality.email_link))
        return foreground ? kTurquoise : background0;
    const auto& defaults = personality.elements[static_cast<std::size_t>(element)];
    return foreground ? defaults.foreground : defaults.background;
}

// Writes decimal numbers in element order, the form SplitList reads: colours 0 and 255 give
// "0,255".
std::string JoinColours(const CTextDispColors& colors, bool foreground) {
    std::string text;
    for (int i = 0; i < colors.size(); ++i) {
        if (i) text += ',';
        const auto& pair = colors.pair(i);
        text += std::to_string(static_cast<long>(foreground ? pair.foreground : pair.background));
    }
    return text;
}

// The current value goes in and the result comes out, so one call serves both reading and writing.
void ExchangeFlag(IConfigReadWrite* config, const char* key, bool* flag) {
    int value = *flag ? 1 : 0;
    config->Int(key, &value);
    *flag = value != 0;
}

void ExchangeColour(IConfigReadWrite* config, const std::string& key, ColorRef* colour) {
    int value = static_cast<int>(*colour);
    config->Int(key.c_str(), &value);
    *colour = static_cast<ColorRef>(value);
}

}  // namespace

std::filesystem::path ColourSchemeFolder() {
    return files::UserDataDir();
}

std::vector<CTextDispColors::Pair> ReadSchemeColourLists(const ColourPersonality& personality,
                                                         std::string_view backgrounds,
                                                         std::string_view foregrounds) {
    const std::size_t count = personality.elements.size();
    std::vector<CTextDispColors::Pair> pairs(count);
    for (std::size_t i = 0; i < count; ++i)
        pairs[i] = {personality.elements[i].foreground, personality.elements[i].background};
    // Runs from element 0 upwards, so the first pair has its colour of this kind before later
    // elements derive theirs from it.
    const auto fill = [&](const SchemeList& list, bool foreground) {
        for (std::size_t i = 0; i < count; ++i) {
            ColorRef& target = foreground ? pairs[i].foreground : pairs[i].background;
            target = i < list.size() && list[i]
                         ? *list[i]
                         : MissingEntry(personality, static_cast<int>(i), foreground, pairs);
        }
    };
    const SchemeList background_list = SplitList(backgrounds, count);
    // Three passes, because the fallbacks cross over. Missing foregrounds need the first
    // background, and a missing selection background needs the first foreground. With "0" and
    // "255" as lists, the first pair is 255 on 0, and a later selection element gets foreground 0;
    // its background becomes 255 in the last pass, having held the personality's first foreground
    // until then.
    fill(background_list, false);
    fill(SplitList(foregrounds, count), true);
    fill(background_list, false);
    return pairs;
}

CColorSchemeStore::CColorSchemeStore(const ColourPersonality& personality, const ColourSchemeFile& file,
                                     std::filesystem::path folder)
    : personality_(personality), resource_key_(file.resource_key) {
    // A file of another letter case stands for the same file.
    path_ = files::FindNoCase(folder, file.file_name).value_or(folder / std::string(file.file_name));
    ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    if (!config) return;
    // The reference now belongs to the raw pointer, and the destructor gives it back. If creation
    // failed, config_ is not set here and the list stays empty.
    config_ = config.Detach();
    const std::string name = path_.string();
    config_->Open(name.c_str(), false, resource_key_.c_str(), "");
    const int count = config_->RawGetInt(kIndexSection, "NumSchemes", 0);
    // The list takes the order of the numbers in the index, not of the names. Gaps in the
    // numbering are passed over.
    for (const int i : StoredSchemeNumbers(path_, count)) {
        std::string scheme_name;
        config_->RawGetString(kIndexSection, ("Scheme" + std::to_string(i)).c_str(), "", &scheme_name);
        // The name is also the section name, so an entry without one has nothing to read.
        if (scheme_name.empty()) continue;
        ColourScheme scheme{scheme_name, CTextDispColors(personality_)};
        if (ExchangeScheme(scheme)) schemes_.push_back(std::move(scheme));
    }
}

CColorSchemeStore::~CColorSchemeStore() {
    if (config_) config_->Release();
}

// The result points into the vector; adding or removing a scheme can make it invalid.
ColourScheme* CColorSchemeStore::FindScheme(std::string_view name) {
    for (auto& scheme : schemes_)
        if (scheme.name == name) return &scheme;
    return nullptr;
}

ColourScheme* CColorSchemeStore::FindSchemeNoCase(std::string_view name) {
    for (auto& scheme : schemes_)
        if (text::EqualsNoCase(scheme.name, name)) return &scheme;
    return nullptr;
}

// Inserts before the first name that is not smaller, which keeps a sorted list sorted: "Cyan" goes
// between "Blue" and "Green". The comparison heeds letter case, so "blue" and "Blue" can both
// exist, while an exact duplicate is refused and the list stays as it was.
bool CColorSchemeStore::AddSchemeSorted(ColourScheme scheme) {
    auto at = std::find_if(schemes_.begin(), schemes_.end(),
                           [&](const ColourScheme& s) { return !(s.name < scheme.name); });
    if (at != schemes_.end() && at->name == scheme.name) return false;
    schemes_.insert(at, std::move(scheme));
    return true;
}

// Returns the name to select next: the follower of the removed scheme, or the first one when the
// last was removed. From A, B, C, removing B gives C and removing C gives A. An unknown name
// removes nothing and gives the first; an empty list gives an empty name.
std::string CColorSchemeStore::RemoveScheme(std::string_view name) {
    auto at =
        std::find_if(schemes_.begin(), schemes_.end(), [&](const ColourScheme& s) { return s.name == name; });
    if (at == schemes_.end()) return schemes_.empty() ? std::string() : schemes_.front().name;
    at = schemes_.erase(at);
    if (at != schemes_.end()) return at->name;
    return schemes_.empty() ? std::string() : schemes_.front().name;
}

bool CColorSchemeStore::OpenForWriting() {
    if (!config_) return false;
    const std::string name = path_.string();
    config_->Open(name.c_str(), true, resource_key_.c_str(), "");
    return true;
}

int CColorSchemeStore::WriteIndex() {
    if (!OpenForWriting()) return 0;
    // Clears the index section first, so that a list that has become shorter leaves no old SchemeN
    // keys behind.
    config_->RawWriteString(kIndexSection, nullptr, nullptr);
    config_->RawWriteInt(kIndexSection, "NumSchemes", static_cast<int>(schemes_.size()));
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        config_->RawWriteString(kIndexSection, ("Scheme" + std::to_string(i)).c_str(),
                                schemes_[i].name.c_str());
    // 0 stands for an empty list as well as for a configuration that could not be opened.
    return static_cast<int>(schemes_.size());
}

bool CColorSchemeStore::SaveAll() {
    if (!config_) return false;
    if (WriteIndex() == 0) {
        // Nothing left to keep: the file goes, and nothing may write it again on release.
        config_->Flush();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
        const std::string name = path_.string();
        // Opened again for reading, which takes the configuration out of write mode.
        config_->Open(name.c_str(), false, resource_key_.c_str(), "");
        return false;
    }
    // WriteIndex has left the configuration in write mode, so these calls store. Sections of
    // removed schemes are not cleared here; DeleteSchemeSection does that.
    for (auto& scheme : schemes_) ExchangeScheme(scheme);
    return config_->Flush() != 0;
}

// Changes the file alone: the list and the index keep the name until RemoveScheme and SaveAll have
// run.
void CColorSchemeStore::DeleteSchemeSection(std::string_view name) {
    if (!OpenForWriting()) return;
    config_->RawWriteString(std::string(name).c_str(), nullptr, nullptr);
    config_->Flush();
}

int CColorSchemeStore::ExchangeScheme(ColourScheme& scheme) {
    IConfigReadWrite* config = config_;
    CTextDispColors& colors = scheme.colors;
    config->SelectSection(scheme.name.c_str());
    const bool writing = config->IsWriteMode() != 0;
    if (!writing) {
        // Set before the flags are exchanged, so that reading starts from these values.
        // spread_foreground has no key below and is therefore true after each read.
        colors.default_term_colors = true;
        colors.enable_blink = true;
        colors.allow_multiple_backgrounds = true;
        colors.spread_foreground = true;
    } else if (!colors.allow_multiple_backgrounds) {
        // Done before the lists are joined, so the stored backgrounds already follow the setting.
        // It changes the scheme in memory too.
        colors.SpreadBackground(0);
    }
    ExchangeFlag(config, "DefaultTextColors", &colors.default_term_colors);
    ExchangeFlag(config, "EnableBlink", &colors.enable_blink);
    ExchangeFlag(config, "AllowMultipleBackgrounds", &colors.allow_multiple_backgrounds);
    if (writing) {
        std::string backgrounds = JoinColours(colors, false), foregrounds = JoinColours(colors, true);
        config->String("RGBBackgrounds", &backgrounds);
        config->String("RGBForegrounds", &foregrounds);
    } else {
        std::string backgrounds, foregrounds;
        config->String("RGBBackgrounds", &backgrounds);
        config->String("RGBForegrounds", &foregrounds);
        // Read after the flags, as the background setting decides what happens to the finished
        // pairs.
        const auto pairs = ReadSchemeColourLists(personality_, backgrounds, foregrounds);
        for (int i = 0; i < colors.size(); ++i) colors.pair_at(i) = pairs[static_cast<std::size_t>(i)];
        if (!colors.allow_multiple_backgrounds) colors.SpreadBackground(0);
        // The custom colours start from the personality's defaults before the keys below are
        // exchanged.
        colors.custom = CTextDispColors(personality_).custom;
    }
    // The keys count from 1, so custom[0] is stored under RGBCustomF1 and RGBCustomB1.
    for (std::size_t i = 0; i < colors.custom.size(); ++i)
        ExchangeColour(config, "RGBCustomF" + std::to_string(i + 1), &colors.custom[i].foreground);
    for (std::size_t i = 0; i < colors.custom.size(); ++i)
        ExchangeColour(config, "RGBCustomB" + std::to_string(i + 1), &colors.custom[i].background);
    return 1;
}

bool GetColorSchemeColors(std::string_view name, CTextDispColors& colors, const ColourSchemeFile& file,
                          std::filesystem::path folder) {
    // Loads the whole file into a temporary store for the personality that `colors` already has.
    CColorSchemeStore store(colors.personality(), file, std::move(folder));
    const ColourScheme* scheme = store.FindScheme(name);
    if (!scheme) return false;
    // A copy is needed, since the found scheme goes away with the store. When the name is not
    // found, `colors` keeps its old contents.
    colors = scheme->colors;
    return true;
}

}  // namespace keswin
