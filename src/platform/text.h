#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keswin::text {

// Terminal text, keyboard maps, macros and profile files hold code page 1252 bytes; the window
// system speaks UTF-8. These conversions sit at that edge. The OEM code page is 437.

/// Code page 1252 bytes to UTF-8. The five bytes that 1252 leaves undefined map to U+0081 etc.
std::string Cp1252ToUtf8(std::string_view bytes);
/// UTF-8 to code page 1252; characters that 1252 lacks become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');
/// The Unicode character of one code page 1252 byte.
char32_t Cp1252ToUnicode(std::uint8_t byte);
/// The code page 1252 byte of a character, or -1 when 1252 lacks it.
int UnicodeToCp1252(char32_t c);

std::string Cp437ToUtf8(std::string_view bytes);
char32_t Cp437ToUnicode(std::uint8_t byte);
int UnicodeToCp437(char32_t c);

/// Appends one character to a UTF-8 string.
void AppendUtf8(std::string& out, char32_t c);
/// Decodes the next character of a UTF-8 string at `pos` and advances it; malformed bytes give U+FFFD.
char32_t NextUtf8(std::string_view utf8, std::size_t& pos);

/// Upper and lower case of a code page 1252 byte (letters of Latin-1 included).
char ToUpper1252(char c);
char ToLower1252(char c);
std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);

/// Compares two code page 1252 texts without regard to case: <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}
/// Whether `haystack` contains `needle`, without regard to case.
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
/// Whether a name matches a pattern of "*" (any run of characters, dots included) and "?" (one
/// character); with `ignore_case`, code page 1252 letters match either case.
bool WildcardMatch(std::string_view pattern, std::string_view name, bool ignore_case = false);

/// Leading and trailing blanks and tabs removed.
std::string_view Trim(std::string_view s);

/// The C run-time's reading of a number at the start of a text (blanks, sign, digits), 0 when none.
int ParseLeadingInt(std::string_view s);

}  // namespace keswin::text
