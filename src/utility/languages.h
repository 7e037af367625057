#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keswin {

/// A Windows language id, as session files and resource modules store it ("0x0409").
using LanguageId = std::uint16_t;

inline constexpr LanguageId kLanguageEnglish = 0x0409;
inline constexpr LanguageId kLanguageGerman = 0x0407;
inline constexpr LanguageId kLanguageFrench = 0x040C;
inline constexpr LanguageId kLanguageSpanish = 0x040A;

/// The language of menus, dialogs and messages now: the user's choice from the options file
/// ("International" / "UILanguage", English until a user chooses another), or the language of the
/// session that last got the focus.
LanguageId GetUILanguage();
/// Makes a language the current user-interface language (a session that gets the focus makes its
/// own the current one); the user's choice in the options file stays.
void SetUILanguage(LanguageId language);
/// The user's choice: makes it current and keeps it in the options file.
void StoreUILanguage(LanguageId language);

/// Holds the language (and resource key) of a dialog, property page or session while it is being
/// built, so that the helpers below answer for the thing in hand. Scopes nest per thread.
class LanguageScope {
public:
    LanguageScope(LanguageId language, std::string_view resource_key = {});
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    LanguageId Language() const { return language_; }
    const std::string& ResourceKey() const { return resource_key_; }

private:
    LanguageId language_;
    std::string resource_key_;
    LanguageScope* outer_;
};

/// The language of the innermost scope of the calling thread, or the user-interface language.
LanguageId GetSessionLanguage();
LanguageId GetDialogLanguage();
LanguageId GetPageLanguage();
/// The resource key of the innermost scope, or empty.
std::string GetPageResourceKey();

/// "0x0409" style text of a language id, and back (0 for text that is no language id).
std::string LanguageIdText(LanguageId language);
LanguageId ParseLanguageId(std::string_view text);

}  // namespace keswin
