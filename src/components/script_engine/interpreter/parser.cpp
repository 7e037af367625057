#include "components/script_engine/interpreter/parser.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "components/script_engine/interpreter/lexer.h"
#include "components/script_engine/interpreter/macro_text.h"
#include "platform/text.h"

namespace keswin::script {

namespace {

constexpr std::array<std::string_view, 19> kReserved = {
    "and", "or",  "not", "then", "else", "end",  "if",    "do",    "loop", "while",
    "sub", "dim", "set", "call", "exit", "true", "false", "print", "wend",
};

bool IsReserved(std::string_view name) {
    for (auto word : kReserved) {
        if (text::EqualsNoCase(word, name)) return true;
    }
    return false;
}

struct Comment {
    int line;
    std::string text;
};

/// Recursive descent over the token list; the first error ends the parse.
class ParserRun {
public:
    explicit ParserRun(std::vector<Token> tokens) {
        for (auto& token : tokens) {
            if (token.kind == TokenKind::Comment) {
                if (!token.text.empty() && token.text.front() == '!') {
                    comments_.push_back({token.line, std::string(text::Trim(token.text.substr(1)))});
                }
            } else {
                tokens_.push_back(std::move(token));
            }
        }
    }

    std::variant<Program, ScriptError> Run() {
        Program program;
        for (;;) {
            SkipEnds();
            if (Peek().kind == TokenKind::EndOfText) break;
            if (Keyword("sub")) {
                if (!ParseSub(program)) return *error_;
            } else if (Keyword("dim")) {
                Statement dim;
                if (!ParseDim(dim) || !ExpectEnd()) return *error_;
                for (auto& name : dim.names) program.module_variables.push_back(std::move(name));
            } else {
                return Fail(IDS_SCRIPT_OUTSIDE_SUB);
            }
        }
        return program;
    }

private:
    const Token& Peek(std::size_t ahead = 0) const {
        const std::size_t at = pos_ + ahead;
        return at < tokens_.size() ? tokens_[at] : tokens_.back();
    }
    const Token& Next() {
        const Token& token = Peek();
        if (pos_ + 1 < tokens_.size()) ++pos_;
        return token;
    }
    bool Keyword(std::string_view word, std::size_t ahead = 0) const {
        const Token& token = Peek(ahead);
        return token.kind == TokenKind::Identifier && text::EqualsNoCase(token.text, word);
    }
    bool Symbol(std::string_view symbol, std::size_t ahead = 0) const {
        const Token& token = Peek(ahead);
        return token.kind == TokenKind::Symbol && token.text == symbol;
    }
    bool AtEnd() const {
        return Peek().kind == TokenKind::EndOfStatement || Peek().kind == TokenKind::EndOfText;
    }
    void SkipEnds() {
        while (Peek().kind == TokenKind::EndOfStatement) Next();
    }

    std::variant<Program, ScriptError> Fail(unsigned id, std::string argument = {}) {
        error_ = ScriptError{Peek().line, id, std::move(argument)};
        return *error_;
    }
    bool Error(unsigned id, std::string argument = {}, int line = 0) {
        if (!error_) error_ = ScriptError{line ? line : Peek().line, id, std::move(argument)};
        return false;
    }
    bool Expect(std::string_view symbol) {
        if (Symbol(symbol)) {
            Next();
            return true;
        }
        return Error(IDS_SCRIPT_EXPECTED, std::string(symbol));
    }
    bool ExpectKeyword(std::string_view word) {
        if (Keyword(word)) {
            Next();
            return true;
        }
        return Error(IDS_SCRIPT_EXPECTED, std::string(word));
    }
    bool ExpectEnd() {
        if (AtEnd()) return true;
        return Error(IDS_SCRIPT_EXPECTED, "end of statement");
    }
    std::optional<std::string> ExpectName() {
        const Token& token = Peek();
        if (token.kind != TokenKind::Identifier || IsReserved(token.text)) {
            Error(IDS_SCRIPT_EXPECTED, "name");
            return std::nullopt;
        }
        Next();
        return token.text;
    }
    void SkipAsType() {
        if (Keyword("as")) {
            Next();
            if (Peek().kind == TokenKind::Identifier) Next();
        }
    }

    bool ParseSub(Program& program) {
        const int line = Next().line;
        SubDefinition sub;
        sub.line = line;
        auto name = ExpectName();
        if (!name) return false;
        sub.name = *name;
        if (program.FindSub(sub.name)) return Error(IDS_SCRIPT_DUPLICATE_SUB, sub.name, line);
        if (Symbol("(")) {
            Next();
            while (!Symbol(")")) {
                Parameter parameter;
                if (Keyword("byval")) {
                    parameter.by_value = true;
                    Next();
                } else if (Keyword("byref")) {
                    Next();
                }
                auto parameter_name = ExpectName();
                if (!parameter_name) return false;
                parameter.name = *parameter_name;
                SkipAsType();
                sub.parameters.push_back(std::move(parameter));
                if (!Symbol(",")) break;
                Next();
            }
            if (!Expect(")")) return false;
        }
        if (!ExpectEnd()) return false;
        if (!ParseBlock(sub.body)) return false;
        if (!(Keyword("end") && Keyword("sub", 1))) {
            return Error(IDS_SCRIPT_NO_END_SUB, sub.name, line);
        }
        const int end_line = Next().line;
        Next();
        if (!ExpectEnd()) return false;
        for (const auto& comment : comments_) {
            if (comment.line > line && comment.line < end_line) {
                sub.description = comment.text;
                break;
            }
        }
        program.subs.push_back(std::move(sub));
        return true;
    }

    /// Statements up to (not including) End, Else, ElseIf, Loop or the end of the text.
    bool ParseBlock(Block& block) {
        if (++depth_ > Parser::kMaxDepth) return Error(IDS_SCRIPT_TOO_DEEP);
        for (;;) {
            SkipEnds();
            if (Peek().kind == TokenKind::EndOfText || Keyword("else") || Keyword("loop") ||
                (Keyword("end") && (Keyword("sub", 1) || Keyword("if", 1)))) {
                break;
            }
            if (Keyword("sub")) return Error(IDS_SCRIPT_EXPECTED, "End Sub");
            Statement statement;
            if (!ParseStatement(statement, false) || !ExpectEnd()) return false;
            block.push_back(std::move(statement));
        }
        --depth_;
        return true;
    }

    bool ParseDim(Statement& statement) {
        statement.kind = StatementKind::Dim;
        statement.line = Next().line;
        for (;;) {
            auto name = ExpectName();
            if (!name) return false;
            statement.names.push_back(*name);
            SkipAsType();
            if (!Symbol(",")) return true;
            Next();
        }
    }

    /// One statement, without its end. `single_line` is set inside a one-line If, where Else ends
    /// a statement.
    bool ParseStatement(Statement& statement, bool single_line) {
        statement.line = Peek().line;
        if (Keyword("dim")) return ParseDim(statement);
        if (Keyword("if")) return ParseIf(statement);
        if (Keyword("do")) return ParseDo(statement);
        if (Keyword("exit")) {
            Next();
            if (!Keyword("sub")) return Error(IDS_SCRIPT_EXPECTED, "Sub");
            statement.kind = StatementKind::ExitSub;
            Next();
            return true;
        }
        if (Keyword("print")) {
            Next();
            statement.kind = StatementKind::Print;
            while (!AtEnd() && !(single_line && Keyword("else"))) {
                if (Symbol(";")) {
                    Next();
                    continue;
                }
                if (Symbol(",")) {
                    Next();
                    statement.arguments.push_back(MakeLiteral(Variant("\t"), statement.line));
                    continue;
                }
                auto value = ParseExpression();
                if (!value) return false;
                statement.arguments.push_back(std::move(value));
            }
            return true;
        }
        const bool is_set = Keyword("set");
        const bool is_call = Keyword("call");
        if (is_set || is_call) Next();
        auto target = ParseTarget();
        if (!target) return false;
        if (Symbol("=") && !is_call) {
            Next();
            statement.kind = StatementKind::Assign;
            statement.target = std::move(target);
            statement.value = ParseExpression();
            return statement.value != nullptr;
        }
        if (is_set) return Error(IDS_SCRIPT_EXPECTED, "=");
        statement.kind = StatementKind::Call;
        if (target->parentheses) {
            statement.arguments = std::move(target->arguments);
            target->parentheses = false;
            target->arguments.clear();
        } else {
            while (!AtEnd() && !(single_line && Keyword("else"))) {
                auto argument = ParseExpression();
                if (!argument) return false;
                statement.arguments.push_back(std::move(argument));
                if (!Symbol(",")) break;
                Next();
            }
        }
        statement.target = std::move(target);
        return true;
    }

    /// The name or member chain that a statement begins with. A parenthesis group at its end belongs
    /// to it only when the statement ends or assigns after it; otherwise it opens the first argument
    /// of a call without parentheses ("Send (a) & b").
    ExpressionPtr ParseTarget() {
        const int line = Peek().line;
        auto name = ExpectName();
        if (!name) return nullptr;
        auto node = std::make_unique<Expression>();
        node->kind = ExpressionKind::Name;
        node->line = line;
        node->name = *name;
        for (;;) {
            if (Symbol(".")) {
                Next();
                auto member_name = ExpectName();
                if (!member_name) return nullptr;
                auto member = std::make_unique<Expression>();
                member->kind = ExpressionKind::Member;
                member->line = line;
                member->name = *member_name;
                member->left = std::move(node);
                node = std::move(member);
                continue;
            }
            if (Symbol("(") && !node->parentheses) {
                const std::size_t save = pos_;
                std::vector<ExpressionPtr> arguments;
                if (!ParseArguments(arguments)) return nullptr;
                if (Symbol(".") || Symbol("=") || AtEnd() || Keyword("else")) {
                    node->arguments = std::move(arguments);
                    node->parentheses = true;
                    continue;
                }
                pos_ = save;
            }
            return node;
        }
    }

    bool ParseArguments(std::vector<ExpressionPtr>& arguments) {
        Next();  // (
        if (Symbol(")")) {
            Next();
            return true;
        }
        for (;;) {
            auto argument = ParseExpression();
            if (!argument) return false;
            arguments.push_back(std::move(argument));
            if (Symbol(",")) {
                Next();
                continue;
            }
            return Expect(")");
        }
    }

    bool ParseIf(Statement& statement) {
        statement.kind = StatementKind::If;
        Next();
        auto condition = ParseExpression();
        if (!condition || !ExpectKeyword("then")) return false;
        statement.conditions.push_back(std::move(condition));
        if (!AtEnd() || !Peek().line_end) {
            if (Peek().kind == TokenKind::EndOfStatement) Next();  // "If a Then: b"
            // One line: statements up to the line end, with an optional Else part.
            statement.branches.emplace_back();
            if (!ParseLineStatements(statement.branches.back())) return false;
            if (Keyword("else")) {
                Next();
                if (!ParseLineStatements(statement.otherwise)) return false;
            }
            return true;
        }
        const int line = statement.line;
        statement.branches.emplace_back();
        if (!ParseBlock(statement.branches.back())) return false;
        if (Keyword("else")) {
            Next();
            if (!ExpectEnd() || !ParseBlock(statement.otherwise)) return false;
        }
        if (!(Keyword("end") && Keyword("if", 1))) return Error(IDS_SCRIPT_NO_END_IF, {}, line);
        Next();
        Next();
        return true;
    }

    bool ParseLineStatements(Block& block) {
        if (++depth_ > Parser::kMaxDepth) return Error(IDS_SCRIPT_TOO_DEEP);
        for (;;) {
            if (Peek().kind == TokenKind::EndOfText ||
                (Peek().kind == TokenKind::EndOfStatement && Peek().line_end) || Keyword("else")) {
                break;
            }
            if (Peek().kind == TokenKind::EndOfStatement) {
                Next();
                continue;
            }
            if (Keyword("end") && Keyword("if", 1)) {
                Next();
                Next();
                continue;
            }
            Statement statement;
            if (!ParseStatement(statement, true)) return false;
            block.push_back(std::move(statement));
        }
        --depth_;
        return true;
    }

    bool ParseDo(Statement& statement) {
        statement.kind = StatementKind::DoWhile;
        const int line = Next().line;
        if (Keyword("while")) {
            Next();
            statement.value = ParseExpression();
            if (!statement.value) return false;
        }
        if (!ExpectEnd() || !ParseBlock(statement.body)) return false;
        if (!Keyword("loop")) return Error(IDS_SCRIPT_NO_LOOP, {}, line);
        Next();
        return true;
    }

    static ExpressionPtr MakeLiteral(Variant value, int line) {
        auto node = std::make_unique<Expression>();
        node->kind = ExpressionKind::Literal;
        node->value = std::move(value);
        node->line = line;
        return node;
    }
    ExpressionPtr MakeBinary(Operator op, ExpressionPtr left, ExpressionPtr right) {
        auto node = std::make_unique<Expression>();
        node->kind = ExpressionKind::Binary;
        node->line = left->line;
        node->op = op;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    /// Or < And < Not < comparisons < & < + - < unary minus < names, members, literals.
    ExpressionPtr ParseExpression() {
        if (++depth_ > Parser::kMaxDepth) {
            Error(IDS_SCRIPT_TOO_DEEP);
            return nullptr;
        }
        auto result = ParseOr();
        --depth_;
        return result;
    }
    ExpressionPtr ParseOr() {
        auto left = ParseAnd();
        while (left && Keyword("or")) {
            Next();
            auto right = ParseAnd();
            if (!right) return nullptr;
            left = MakeBinary(Operator::Or, std::move(left), std::move(right));
        }
        return left;
    }
    ExpressionPtr ParseAnd() {
        auto left = ParseNot();
        while (left && Keyword("and")) {
            Next();
            auto right = ParseNot();
            if (!right) return nullptr;
            left = MakeBinary(Operator::And, std::move(left), std::move(right));
        }
        return left;
    }
    ExpressionPtr ParseNot() {
        if (Keyword("not")) {
            const int line = Next().line;
            if (++depth_ > Parser::kMaxDepth) {
                Error(IDS_SCRIPT_TOO_DEEP);
                return nullptr;
            }
            auto operand = ParseNot();
            --depth_;
            if (!operand) return nullptr;
            auto node = std::make_unique<Expression>();
            node->kind = ExpressionKind::Unary;
            node->op = Operator::Not;
            node->line = line;
            node->left = std::move(operand);
            return node;
        }
        return ParseComparison();
    }
    ExpressionPtr ParseComparison() {
        struct Row {
            std::string_view symbol;
            Operator op;
        };
        static constexpr Row kComparisons[] = {
            {"=", Operator::Equal},   {"<>", Operator::NotEqual},  {"<", Operator::Less},
            {">", Operator::Greater}, {"<=", Operator::LessEqual}, {">=", Operator::GreaterEqual},
        };
        auto left = ParseConcatenation();
        for (;;) {
            if (!left) return nullptr;
            const Row* found = nullptr;
            for (const auto& row : kComparisons) {
                if (Symbol(row.symbol)) found = &row;
            }
            if (!found) return left;
            Next();
            auto right = ParseConcatenation();
            if (!right) return nullptr;
            left = MakeBinary(found->op, std::move(left), std::move(right));
        }
    }
    ExpressionPtr ParseConcatenation() {
        auto left = ParseAdditive();
        while (left && Symbol("&")) {
            Next();
            auto right = ParseAdditive();
            if (!right) return nullptr;
            left = MakeBinary(Operator::Concatenate, std::move(left), std::move(right));
        }
        return left;
    }
    ExpressionPtr ParseAdditive() {
        auto left = ParseUnary();
        while (left && (Symbol("+") || Symbol("-"))) {
            const Operator op = Next().text == "+" ? Operator::Add : Operator::Subtract;
            auto right = ParseUnary();
            if (!right) return nullptr;
            left = MakeBinary(op, std::move(left), std::move(right));
        }
        return left;
    }
    ExpressionPtr ParseUnary() {
        if (Keyword("not")) return ParseNot();  // "a & Not b"
        if (Symbol("-") || Symbol("+")) {
            const Token& sign = Next();
            const bool negate = sign.text == "-";
            const int line = sign.line;
            if (++depth_ > Parser::kMaxDepth) {
                Error(IDS_SCRIPT_TOO_DEEP);
                return nullptr;
            }
            auto operand = ParseUnary();
            --depth_;
            if (!operand || !negate) return operand;
            auto node = std::make_unique<Expression>();
            node->kind = ExpressionKind::Unary;
            node->op = Operator::Negate;
            node->line = line;
            node->left = std::move(operand);
            return node;
        }
        return ParsePostfix();
    }
    ExpressionPtr ParsePostfix() {
        const Token& token = Peek();
        const int line = token.line;
        ExpressionPtr node;
        if (token.kind == TokenKind::Integer) {
            node = MakeLiteral(Variant(token.number), line);
            Next();
        } else if (token.kind == TokenKind::String) {
            node = MakeLiteral(Variant(token.text), line);
            Next();
        } else if (Keyword("true") || Keyword("false")) {
            node = MakeLiteral(Variant(Keyword("true")), line);
            Next();
        } else if (Symbol("(")) {
            Next();
            node = ParseExpression();
            if (!node || !Expect(")")) return nullptr;
            return node;
        } else if (token.kind == TokenKind::Identifier && !IsReserved(token.text)) {
            node = std::make_unique<Expression>();
            node->kind = ExpressionKind::Name;
            node->line = line;
            node->name = token.text;
            Next();
        } else {
            Error(token.kind == TokenKind::EndOfStatement ? IDS_SCRIPT_EXPECTED : IDS_SCRIPT_SYNTAX,
                  token.kind == TokenKind::EndOfStatement ? "expression" : "");
            return nullptr;
        }
        for (;;) {
            if (Symbol(".") && node->kind != ExpressionKind::Literal) {
                Next();
                auto member_name = ExpectName();
                if (!member_name) return nullptr;
                auto member = std::make_unique<Expression>();
                member->kind = ExpressionKind::Member;
                member->line = line;
                member->name = *member_name;
                member->left = std::move(node);
                node = std::move(member);
            } else if (Symbol("(") && !node->parentheses &&
                       (node->kind == ExpressionKind::Name || node->kind == ExpressionKind::Member)) {
                if (!ParseArguments(node->arguments)) return nullptr;
                node->parentheses = true;
            } else {
                return node;
            }
        }
    }

    std::vector<Token> tokens_;
    std::vector<Comment> comments_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::optional<ScriptError> error_;
};

}  // namespace

const SubDefinition* Program::FindSub(std::string_view name) const {
    for (const auto& sub : subs) {
        if (MacroNameMatches(sub.name, name)) return &sub;
    }
    return nullptr;
}

std::variant<Program, ScriptError> Parser::Parse(std::string_view text) {
    auto tokens = Lexer::Tokenize(text);
    if (auto* error = std::get_if<ScriptError>(&tokens)) return *error;
    return ParserRun(std::move(std::get<std::vector<Token>>(tokens))).Run();
}

}  // namespace keswin::script
