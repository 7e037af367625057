#include "components/script_engine/interpreter/lexer.h"

#include <cstdint>

#include "components/script_engine/interpreter/source_reader.h"

namespace keswin::script {

namespace {

bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || u >= 0xC0;
}
bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::variant<std::vector<Token>, ScriptError> Lexer::Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    SourceReader in(text);
    auto push = [&](TokenKind kind, std::string token_text, int line) {
        Token token;
        token.kind = kind;
        token.text = std::move(token_text);
        token.line = line;
        tokens.push_back(std::move(token));
        return &tokens.back();
    };
    while (!in.AtEnd()) {
        const char c = in.Peek();
        const int line = in.Line();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\0') {
            in.Next();
        } else if (c == '\n') {
            in.Next();
            push(TokenKind::EndOfStatement, {}, line)->line_end = true;
        } else if (c == ':') {
            in.Next();
            push(TokenKind::EndOfStatement, {}, line);
        } else if (c == '\'') {
            in.Next();
            const std::size_t from = in.Position();
            while (!in.AtEnd() && in.Peek() != '\n' && in.Peek() != '\r') in.Next();
            push(TokenKind::Comment, std::string(in.Slice(from)), line);
        } else if (c == '"') {
            in.Next();
            std::string value;
            for (;;) {
                if (in.AtEnd() || in.Peek() == '\n')
                    return ScriptError{line, IDS_SCRIPT_UNTERMINATED_STRING, {}};
                const char ch = in.Next();
                if (ch == '"') {
                    if (in.Peek() != '"') break;
                    in.Next();
                }
                value += ch;
            }
            push(TokenKind::String, std::move(value), line);
        } else if (IsDigit(c)) {
            std::int64_t value = 0;
            const std::size_t from = in.Position();
            while (IsDigit(in.Peek())) {
                value = value * 10 + (in.Next() - '0');
                if (value > 0x7FFFFFFFll) return ScriptError{line, IDS_SCRIPT_OVERFLOW, {}};
            }
            if (IsNameChar(in.Peek())) return ScriptError{line, IDS_SCRIPT_SYNTAX, {}};
            Token* token = push(TokenKind::Integer, std::string(in.Slice(from)), line);
            token->number = static_cast<std::int32_t>(value);
        } else if (IsNameStart(c)) {
            const std::size_t from = in.Position();
            while (IsNameChar(in.Peek())) in.Next();
            push(TokenKind::Identifier, std::string(in.Slice(from)), line);
        } else {
            in.Next();
            std::string symbol(1, c);
            if ((c == '<' && (in.Peek() == '=' || in.Peek() == '>')) || (c == '>' && in.Peek() == '=')) {
                symbol += in.Next();
            }
            static constexpr std::string_view kSymbols = "(),.=<>+-&;";
            if (kSymbols.find(c) == std::string_view::npos) return ScriptError{line, IDS_SCRIPT_SYNTAX, {}};
            push(TokenKind::Symbol, std::move(symbol), line);
        }
    }
    push(TokenKind::EndOfStatement, {}, in.Line())->line_end = true;
    push(TokenKind::EndOfText, {}, in.Line());
    return tokens;
}

}  // namespace keswin::script
