#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace keswin::script {

// The parsed form of a macro module: Subs of statements of expressions. Built by `Parser`, run by
// `Interpreter`. Names are kept as written; lookups ignore case.

enum class Operator : std::uint8_t {
    Add,
    Subtract,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    And,
    Or,
    Negate,
    Not,
};

struct Expression;
using ExpressionPtr = std::unique_ptr<Expression>;

enum class ExpressionKind : std::uint8_t {
    Literal,  ///< `value`
    Name,     ///< `name`, with `arguments` when written with parentheses
    Member,   ///< `object`.`name`, with `arguments` when written with parentheses
    Unary,    ///< `op` `left`
    Binary,   ///< `left` `op` `right`
};

struct Expression {
    ExpressionKind kind = ExpressionKind::Literal;
    int line = 0;
    Variant value;
    std::string name;
    Operator op = Operator::Add;
    ExpressionPtr left;  ///< operand, or the object of a member
    ExpressionPtr right;
    std::vector<ExpressionPtr> arguments;
    bool parentheses = false;
};

struct Statement;
using Block = std::vector<Statement>;

enum class StatementKind : std::uint8_t {
    Dim,      ///< `names`
    Assign,   ///< `target` = `value` (also with Set)
    Call,     ///< `target` is a Name or Member; `arguments`
    If,       ///< `conditions`[i] chooses `branches`[i]; `otherwise` when none holds
    DoWhile,  ///< `value` (null: for ever) with `body`
    ExitSub,
    Print,  ///< `arguments`
};

struct Statement {
    StatementKind kind = StatementKind::Dim;
    int line = 0;
    std::vector<std::string> names;
    ExpressionPtr target;
    ExpressionPtr value;
    std::vector<ExpressionPtr> arguments;
    std::vector<ExpressionPtr> conditions;
    std::vector<Block> branches;
    Block otherwise;
    Block body;
};

struct Parameter {
    std::string name;
    bool by_value = false;
};

struct SubDefinition {
    std::string name;
    int line = 0;
    std::vector<Parameter> parameters;
    Block body;
    std::string description;  ///< the first "'!" comment, without the mark
};

struct Program {
    std::vector<SubDefinition> subs;
    std::vector<std::string> module_variables;

    const SubDefinition* FindSub(std::string_view name) const;
};

}  // namespace keswin::script
