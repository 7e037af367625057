#pragma once

#include <map>
#include <string>
#include <string_view>

namespace keswin::session {

/// How the Macros page of Session Options shows macro file names and which file a shown name
/// stands for. Names are shown bare (no folder, no extension); a name that the page listed, or the
/// session's own unchanged name, keeps the file it came from (so "team.abc" stays "team.abc" and
/// "my.macros.vlm" stays itself), and only a newly typed name follows the rule that a name without
/// an extension gets ".vlm".
class MacroFileNames {
public:
    /// The name without folder and extension ("C:\\m\\my.macros.vlm" and "my.macros.vlm": "my.macros").
    static std::string Bare(std::string_view file);
    /// The file name without its folder.
    static std::string FileName(std::string_view file);

    /// Remembers a file that the page shows; the first file shown under a bare name keeps it.
    void Offer(std::string_view file);
    /// Whether a bare name is listed already.
    bool Listed(std::string_view bare) const { return files_.count(std::string(bare)) != 0; }

    /// The file name (without folder) that the page's text stands for.
    std::string Resolve(std::string_view shown) const;

private:
    std::map<std::string, std::string> files_;  // bare name -> file name
};

/// Checks a typed macro name: 0 when it is usable, else the id of the message that says why (an
/// empty name; a name with a folder in it, which would leave the macro folders).
unsigned CheckMacroName(std::string_view shown);

}  // namespace keswin::session
