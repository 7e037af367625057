#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/textdisp/text_disp_colors.h"

namespace keswin {

struct IConfigReadWrite;

/// One named colour scheme: its name as stored and its colour block.
struct ColourScheme {
    std::string name;
    CTextDispColors colors;
};

/// Where a personality keeps its named schemes: the file name (in the folder that every session of
/// the user shares) and the resource key that the configuration object is opened with.
struct ColourSchemeFile {
    std::string_view file_name;     ///< "vltnclr.ini", "vl5250cl.ini"
    std::string_view resource_key;  ///< "Personality\\Brantix"
};

/// The folder that holds the scheme files of every session (the user's data folder).
std::filesystem::path ColourSchemeFolder();

/// The pairs of a scheme from its two lists ("RGBBackgrounds", "RGBForegrounds"): each list split
/// at "," and line feeds into decimal colours, one per element; entries beyond the block are
/// ignored. A missing or empty entry takes the element's default, the inverse of pair 0 (Text
/// Selection), pair 0's background on silver (History; black when that background is silver), or
/// turquoise on pair 0's background (the links and every element after them). Backgrounds are read,
/// then foregrounds, then backgrounds again, so that a background taken from a foreground sees the
/// foreground just read.
std::vector<CTextDispColors::Pair> ReadSchemeColourLists(const ColourPersonality& personality,
                                                         std::string_view backgrounds,
                                                         std::string_view foregrounds);

/// The named colour schemes of a personality, kept in ascending name order in one INI file that
/// all sessions share. The Colors page edits them; the text display loads a session's named scheme
/// through `GetColorSchemeColors`. Reads the file when constructed; every change is written through
/// `SaveAll` at once.
class CColorSchemeStore {
public:
    CColorSchemeStore(const ColourPersonality& personality, const ColourSchemeFile& file,
                      std::filesystem::path folder = ColourSchemeFolder());
    ~CColorSchemeStore();
    CColorSchemeStore(const CColorSchemeStore&) = delete;
    CColorSchemeStore& operator=(const CColorSchemeStore&) = delete;

    /// The first scheme of exactly that name (case counts), or null.
    ColourScheme* FindScheme(std::string_view name);
    /// The first scheme of that name without regard to case, or null.
    ColourScheme* FindSchemeNoCase(std::string_view name);
    /// Inserts before the first scheme whose name is not less; false (nothing added) when a scheme
    /// of that exact name exists.
    bool AddSchemeSorted(ColourScheme scheme);
    /// Removes the scheme of that exact name; answers the name of the scheme that followed it, else
    /// of the first scheme, else empty.
    std::string RemoveScheme(std::string_view name);
    /// Writes the index section; answers the number of schemes (0 without a configuration object).
    int WriteIndex();
    /// Writes the index and every scheme and answers true. Without schemes the file is deleted and
    /// the answer is false; without a configuration object nothing is written or deleted and the
    /// answer is false.
    bool SaveAll();
    /// Deletes the section of that scheme from the file.
    void DeleteSchemeSection(std::string_view name);

    const std::vector<ColourScheme>& schemes() const { return schemes_; }
    const std::filesystem::path& path() const { return path_; }
    bool has_config() const { return config_ != nullptr; }

private:
    /// Reads or writes one scheme section by the configuration's mode.
    int ExchangeScheme(ColourScheme& scheme);
    bool OpenForWriting();

    const ColourPersonality& personality_;
    std::string resource_key_;
    std::filesystem::path path_;
    IConfigReadWrite* config_ = nullptr;
    std::vector<ColourScheme> schemes_;
};

/// Copies the stored scheme of exactly that name into `colors`; false (the block unchanged) when
/// there is none.
bool GetColorSchemeColors(std::string_view name, CTextDispColors& colors, const ColourSchemeFile& file,
                          std::filesystem::path folder = ColourSchemeFolder());

}  // namespace keswin
