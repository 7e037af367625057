#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "components/script_engine/interpreter/script_error.h"

namespace keswin::script {

enum class TokenKind : std::uint8_t {
    Identifier,  ///< a name or a keyword; `text` as written
    Integer,
    String,          ///< `text` holds the bytes with doubled quotes made single
    Symbol,          ///< one of ( ) , . = < > <= >= <> + - & * ;
    Comment,         ///< a "'" comment; `text` is what follows the quote
    EndOfStatement,  ///< a line end or ":"
    EndOfText,
};

struct Token {
    TokenKind kind = TokenKind::EndOfText;
    std::string text;
    std::int32_t number = 0;
    int line = 1;
    bool line_end = false;  ///< an end of statement that is a line end (not ":")
};

/// Cuts macro text (code page 1252 bytes) into tokens. Names and keywords keep their spelling;
/// the parser compares them without regard to case.
class Lexer {
public:
    /// The tokens of `text`, the last one `EndOfText`; or the first error.
    static std::variant<std::vector<Token>, ScriptError> Tokenize(std::string_view text);
};

}  // namespace keswin::script
