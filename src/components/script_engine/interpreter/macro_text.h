#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keswin::script {

/// The text of a macro module seen as a list of Subs, for listing, describing, copying, adding and
/// replacing macros. It reads Sub and End Sub lines only, so it works on a text that does not
/// parse, and it keeps every other line as it stands.
class MacroText {
public:
    struct Entry {
        std::string name;
        std::string description;  ///< the first "'!" comment inside the Sub
        std::size_t begin = 0;    ///< offset of the Sub line
        std::size_t end = 0;      ///< offset after the End Sub line (its line end included)
    };

    explicit MacroText(std::string text = {});

    const std::string& Text() const { return text_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(std::string_view name) const;

    /// The whole text of a Sub, from its Sub line to its End Sub line.
    std::optional<std::string> SubText(std::string_view name) const;
    /// Appends a Sub. `heading` is the name, possibly with its parameter list; `body` the lines
    /// inside. A Sub of that name must not exist yet.
    bool Add(std::string_view heading, std::string_view description, std::string_view body);
    /// Replaces the body of a Sub (the lines between its Sub and End Sub lines) or, when `text`
    /// itself begins with a Sub line, the whole Sub.
    bool Replace(std::string_view name, std::string_view text);
    /// Adds or replaces each Sub of `text`; other lines of `text` are appended.
    void Merge(std::string_view text);

private:
    void Index();

    std::string text_;
    std::vector<Entry> entries_;
};

/// A macro name as the language can write it: every byte that cannot stand in a name becomes "_"
/// ("VSLFILE_my-logon.vsl" gives "VSLFILE_my_logon_vsl"). Scripts of the older language are named
/// after their files; looking a macro up by such a name finds the converted Sub.
std::string MacroName(std::string_view name);
/// Whether `wanted` names the Sub `name`: without regard to case, written either way.
bool MacroNameMatches(std::string_view name, std::string_view wanted);

/// The name of the Sub that a line begins, or nullopt ("Sub Name(a)", "Private Sub Name", "::Sub Name").
std::optional<std::string> SubNameOfLine(std::string_view line);

}  // namespace keswin::script
