#pragma once

#include <string>
#include <string_view>

#include "utility/languages.h"

namespace keswin {

/// A string holder for localised texts: loaded by id from a module's texts under its resource key,
/// then read, cut into fields and edited. Configuration names, dialog texts and messages all pass
/// through one of these.
class CLocString {
public:
    CLocString() = default;
    explicit CLocString(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    std::string& Text() { return text_; }
    void Assign(std::string_view text) { text_.assign(text); }
    void Clear() { text_.clear(); }
    bool Empty() const { return text_.empty(); }

    /// Loads a text; its length, or -1 when the key has no such text (the holder is then empty).
    int Load(unsigned id, std::string_view resource_key, LanguageId language);
    /// Loads a text and puts `number` in place of each "%1".
    int LoadFormatted(unsigned id, std::string_view resource_key, LanguageId language, long number);
    /// The `index`-th item (from 1) between separators; empty when there are fewer items.
    std::string GetToken(char separator, int index) const;

    friend bool operator==(const CLocString&, const CLocString&) = default;

private:
    std::string text_;
};

/// Same as `CLocString`; the name the communication and transfer modules use.
using CLocalString = CLocString;

/// Loads string `id` of the module registered under `resource_key` in `language` (falling back to
/// English) into `holder`; true when loaded. The holder is emptied when there is none.
bool LoadString(CLocString& holder, unsigned id, std::string_view resource_key, LanguageId language);

// Field operations on a holder whose text is a list of fields between separators
// ("1,0,0,0,C:\SCRIPTS\LOGIN.VSL").

/// The position just after the `n`-th separator (0 for n = 0); negative when there are fewer.
int FindField(const CLocString& holder, char separator, int n);
/// Moves a field position past leading blanks; negative positions stay as they are.
int AdjustField(const CLocString& holder, int position);
/// The length of the field that starts at `position` (up to the next separator or the end).
int FieldLength(const CLocString& holder, int position, char separator);
/// Removes `length` characters at `position`.
void RemoveField(CLocString& holder, int position, int length);
/// Inserts `text` at `position`.
void InsertText(CLocString& holder, int position, std::string_view text);

}  // namespace keswin
