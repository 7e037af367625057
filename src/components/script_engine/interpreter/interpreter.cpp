/*
 * Runs a parsed macro program by walking its statement and expression trees directly. Run binds
 * the arguments, RunBody guards the call depth, and ExecuteBlock and Execute carry out the
 * statements, calling Evaluate for values and CallSub for nested Subs. Variables are shared slots,
 * held in a frame per call or in module_, so two names can stand for one value. Failure travels up
 * as Flow::Error or an empty optional, while its details wait in error_, which Fail fills with the
 * current line_. Step runs before each statement and loop pass, which keeps long macros stoppable.
 */
#include "components/script_engine/interpreter/interpreter.h"

#include <climits>
#include <cstdio>

#include "platform/text.h"

namespace keswin::script {

namespace {

/// A value as a whole number: empty is 0, truth is -1 or 0, a text must hold an integer.
std::optional<std::int64_t> ToNumber(const Variant& value) {
    if (value.IsEmpty()) return 0;
    if (value.IsObject()) return std::nullopt;
    if (value.IsString()) {
        const std::string held = value.ToString();
        const std::string_view s = text::Trim(held);
        if (s.empty()) return std::nullopt;
        std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
        if (i == s.size()) return std::nullopt;
        std::int64_t n = 0;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            n = n * 10 + (s[i] - '0');
            // The limit is one above INT_MAX so that "-2147483648" can be read: its digits reach
            // 2147483648 before the sign is applied. "2147483649" is refused, and testing after
            // each digit keeps n far from 64-bit overflow.
            if (n > INT_MAX + 1ll) return std::nullopt;
        }
        return s[0] == '-' ? -n : n;
    }
    return value.ToInt();
}

bool IsBool(const Variant& value) {
    return value == Variant(true) || value == Variant(false);
}

bool IsTextLike(const Variant& value) {
    return value.IsString() || value.IsEmpty();
}

// Makes the key under which variables and built-in functions are found: "Name$" and "NAME" both
// become "name". Each store and lookup in a frame must go through it, or one variable would get
// two slots.
std::string Lower(std::string_view name) {
    std::string result = text::ToLower(name);
    if (!result.empty() && result.back() == '$') result.pop_back();
    return result;
}

}  // namespace

Interpreter::Interpreter(const Program& program, ScriptHost& host, RunLimits limits)
    : program_(program), host_(host), limits_(limits) {
    // Module variables get their slots once, here. Run does not reset them, so their values carry
    // over from one run to the next.
    for (const auto& name : program_.module_variables) module_[Lower(name)] = std::make_shared<Variant>();
}

// Records an error only if none is held yet, so Run reports the place where things first went
// wrong. The constant false lets a caller fail and return in one expression, directly or with the
// comma operator in front of Flow::Error or std::nullopt.
bool Interpreter::Fail(unsigned id, std::string argument) {
    if (!error_) error_ = ScriptError{line_, id, std::move(argument)};
    return false;
}

std::optional<ScriptError> Interpreter::Run(std::string_view name, std::vector<Variant>& arguments) {
    error_.reset();
    steps_ = 0;
    depth_ = 0;
    last_yield_ = std::chrono::steady_clock::now();
    const SubDefinition* sub = program_.FindSub(name);
    if (!sub) return ScriptError{0, IDS_SCRIPT_NO_MACRO, std::string(name)};
    if (arguments.size() > sub->parameters.size()) {
        return ScriptError{sub->line, IDS_SCRIPT_ARGUMENT_COUNT, sub->name};
    }
    // Missing arguments become empty values: a Sub with three parameters run with one argument
    // sees two empty ones. CallSub is stricter and wants the exact number.
    arguments.resize(sub->parameters.size());
    Frame locals;
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < sub->parameters.size(); ++i) {
        slots.push_back(std::make_shared<Variant>(arguments[i]));
        locals[Lower(sub->parameters[i].name)] = slots.back();
    }
    line_ = sub->line;
    if (RunBody(*sub, locals) == Flow::Error) return error_;
    // The slots hold the parameters' final values, so what the Sub assigned to them goes back to
    // the caller. After an error this is skipped and the vector keeps the values it came with.
    for (std::size_t i = 0; i < slots.size(); ++i) arguments[i] = *slots[i];
    return std::nullopt;
}

// Exit Sub ends here: Flow::ExitSub becomes Normal, so that it leaves this Sub and not its caller
// as well. The depth is counted back after the body; the too-deep path leaves it raised, as that
// error ends the run and Run starts again from 0.
Interpreter::Flow Interpreter::RunBody(const SubDefinition& sub, Frame& locals) {
    if (++depth_ > limits_.max_call_depth) {
        Fail(IDS_SCRIPT_TOO_DEEP);
        return Flow::Error;
    }
    Flow flow = ExecuteBlock(sub.body, locals);
    --depth_;
    return flow == Flow::Error ? Flow::Error : Flow::Normal;
}

bool Interpreter::Step() {
    if (stop_.stop_requested() || host_.AbortRequested()) return Fail(IDS_SCRIPT_STOPPED);
    ++steps_;
    if (limits_.max_steps && steps_ > limits_.max_steps) return Fail(IDS_SCRIPT_STEP_LIMIT);
    // A macro that never waits must still leave the window working and stoppable.
    if ((steps_ & 255) == 0) {
        // The clock is read on every 256th step only, which keeps short statements cheap; the host
        // gets its turn once 20 ms have passed since the last yield.
        const auto now = std::chrono::steady_clock::now();
        if (now - last_yield_ >= std::chrono::milliseconds(20)) {
            host_.Yield();
            last_yield_ = std::chrono::steady_clock::now();
            // The host may have taken in a request to stop during Yield, so both signs are tested
            // again before another statement runs.
            if (stop_.stop_requested() || host_.AbortRequested()) return Fail(IDS_SCRIPT_STOPPED);
        }
    }
    return true;
}

// Any flow but Normal leaves the block at once and is handed up, which is how an Exit Sub deep
// inside loops and branches reaches RunBody.
Interpreter::Flow Interpreter::ExecuteBlock(const Block& block, Frame& frame) {
    for (const auto& statement : block) {
        const Flow flow = Execute(statement, frame);
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::Execute(const Statement& statement, Frame& frame) {
    line_ = statement.line;
    if (!Step()) return Flow::Error;
    switch (statement.kind) {
        case StatementKind::Dim:
            for (const auto& name : statement.names) {
                auto& slot = frame[Lower(name)];
                // A name that already has a slot in this frame keeps its value, so a Dim of a
                // parameter, or one met again in a loop, clears nothing. A new slot hides a module
                // variable of the same name.
                if (!slot) slot = std::make_shared<Variant>();
            }
            return Flow::Normal;
        case StatementKind::Assign:
            return Assign(statement, frame);
        case StatementKind::Call:
            return CallStatement(statement, frame);
        case StatementKind::If:
            for (std::size_t i = 0; i < statement.conditions.size(); ++i) {
                auto value = Evaluate(*statement.conditions[i], frame);
                if (!value) return Flow::Error;
                auto truth = Truth(*value);
                if (!truth) return Flow::Error;
                if (*truth) return ExecuteBlock(statement.branches[i], frame);
            }
            return ExecuteBlock(statement.otherwise, frame);
        case StatementKind::DoWhile:
            for (;;) {
                // The body has moved line_, so it is set back for errors in the condition. The
                // step taken for each pass lets even a loop with an empty body be counted and
                // stopped.
                line_ = statement.line;
                if (!Step()) return Flow::Error;
                if (statement.value) {
                    auto value = Evaluate(*statement.value, frame);
                    if (!value) return Flow::Error;
                    auto truth = Truth(*value);
                    if (!truth) return Flow::Error;
                    if (!*truth) return Flow::Normal;
                }
                const Flow flow = ExecuteBlock(statement.body, frame);
                if (flow != Flow::Normal) return flow;
            }
        case StatementKind::ExitSub:
            return Flow::ExitSub;
        case StatementKind::Print: {
            std::string line;
            for (const auto& argument : statement.arguments) {
                auto value = Evaluate(*argument, frame);
                if (!value) return Flow::Error;
                if (value->IsObject()) {
                    Fail(IDS_SCRIPT_TYPE_MISMATCH);
                    return Flow::Error;
                }
                line += value->ToString();
                if (!CheckString(line.size())) return Flow::Error;
            }
            host_.Print(line);
            return Flow::Normal;
        }
    }
    return Flow::Normal;
}

Interpreter::Slot Interpreter::Lookup(std::string_view name, Frame& frame) {
    const std::string key = Lower(name);
    if (auto it = frame.find(key); it != frame.end()) return it->second;
    if (auto it = module_.find(key); it != module_.end()) return it->second;
    return nullptr;
}

Interpreter::Flow Interpreter::Assign(const Statement& statement, Frame& frame) {
    // The value is worked out before the target is looked up. In x = x + 1 with x never assigned,
    // the right side reads x as 0 and the new slot then receives 1.
    auto value = Evaluate(*statement.value, frame);
    if (!value) return Flow::Error;
    const Expression& target = *statement.target;
    if (target.kind == ExpressionKind::Name) {
        if (target.parentheses) {
            Fail(IDS_SCRIPT_NOT_DEFINED, target.name);
            return Flow::Error;
        }
        // The value is written through the slot and does not replace it, because a by-reference
        // parameter shares its slot with the caller's variable. An undeclared name gets a new slot
        // local to this call.
        Slot slot = Lookup(target.name, frame);
        if (!slot) {
            slot = std::make_shared<Variant>();
            frame[Lower(target.name)] = slot;
        }
        *slot = std::move(*value);
        return Flow::Normal;
    }
    auto arguments = EvaluateAll(target.arguments, frame);
    if (!arguments) return Flow::Error;
    return EvaluateMember(target, frame, DispatchKind::PropertyPut, std::move(*arguments), &*value)
               ? Flow::Normal
               : Flow::Error;
}

Interpreter::Flow Interpreter::CallStatement(const Statement& statement, Frame& frame) {
    const Expression& target = *statement.target;
    if (target.kind == ExpressionKind::Member) {
        auto arguments = EvaluateAll(statement.arguments, frame);
        if (!arguments) return Flow::Error;
        return EvaluateMember(target, frame, DispatchKind::Method, std::move(*arguments), nullptr)
                   ? Flow::Normal
                   : Flow::Error;
    }
    // A Sub of the program comes before a built-in of the same name, so a macro can define its own
    // Sleep. The arguments are passed on as expressions, because CallSub must see which of them
    // are plain variables.
    if (const SubDefinition* sub = program_.FindSub(target.name)) {
        return CallSub(*sub, statement.arguments, frame, statement.line);
    }
    const std::string name = Lower(target.name);
    auto arguments = EvaluateAll(statement.arguments, frame);
    if (!arguments) return Flow::Error;
    if (name == "sleep") {
        if (arguments->size() != 1) return Fail(IDS_SCRIPT_ARGUMENT_COUNT, target.name), Flow::Error;
        const auto ms = ToNumber((*arguments)[0]);
        if (!ms) return Fail(IDS_SCRIPT_TYPE_MISMATCH), Flow::Error;
        if (*ms < 0) return Fail(IDS_SCRIPT_INVALID_ARGUMENT, target.name), Flow::Error;
        if (!host_.Wait(std::chrono::milliseconds(*ms), stop_.get_token()) || stop_.stop_requested() ||
            host_.AbortRequested()) {
            return Fail(IDS_SCRIPT_STOPPED), Flow::Error;
        }
        return Flow::Normal;
    }
    if (name == "doevents") {
        if (!arguments->empty()) return Fail(IDS_SCRIPT_ARGUMENT_COUNT, target.name), Flow::Error;
        host_.Yield();
        last_yield_ = std::chrono::steady_clock::now();
        return Flow::Normal;
    }
    bool found = false;
    // The result of a function called as a statement is dropped. When found is true but no value
    // came back, CallBuiltin has already recorded the error, so only an unknown name is reported
    // here.
    if (CallBuiltin(name, *arguments, &found)) return Flow::Normal;
    if (!found) Fail(IDS_SCRIPT_NOT_DEFINED, target.name);
    return Flow::Error;
}

Interpreter::Flow Interpreter::CallSub(const SubDefinition& sub, const std::vector<ExpressionPtr>& arguments,
                                       Frame& frame, int line) {
    if (arguments.size() != sub.parameters.size()) {
        Fail(IDS_SCRIPT_ARGUMENT_COUNT, sub.name);
        return Flow::Error;
    }
    Frame locals;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Expression& argument = *arguments[i];
        Slot slot;
        // A plain variable passes by reference: the Sub's assignments reach the caller.
        if (!sub.parameters[i].by_value && argument.kind == ExpressionKind::Name && !argument.parentheses &&
            !program_.FindSub(argument.name)) {
            slot = Lookup(argument.name, frame);
            // A name unknown so far gets a slot in the caller's frame, so that a Sub called with x
            // can give x its first value. Names of host objects are left to Evaluate below, which
            // turns them into values.
            if (!slot && !host_.Root(argument.name)) {
                slot = std::make_shared<Variant>();
                frame[Lower(argument.name)] = slot;
            }
        }
        if (!slot) {
            auto value = Evaluate(argument, frame);
            if (!value) return Flow::Error;
            slot = std::make_shared<Variant>(std::move(*value));
        }
        locals[Lower(sub.parameters[i].name)] = slot;
    }
    const Flow flow = RunBody(sub, locals);
    line_ = line;
    return flow;
}

std::optional<std::vector<Variant>> Interpreter::EvaluateAll(const std::vector<ExpressionPtr>& expressions,
                                                             Frame& frame) {
    std::vector<Variant> values;
    values.reserve(expressions.size());
    for (const auto& expression : expressions) {
        auto value = Evaluate(*expression, frame);
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<Variant> Interpreter::Evaluate(const Expression& expression, Frame& frame) {
    switch (expression.kind) {
        case ExpressionKind::Literal:
            return expression.value;
        case ExpressionKind::Name:
            return EvaluateName(expression, frame);
        case ExpressionKind::Member: {
            auto arguments = EvaluateAll(expression.arguments, frame);
            if (!arguments) return std::nullopt;
            return EvaluateMember(expression, frame, DispatchKind::PropertyGet, std::move(*arguments),
                                  nullptr);
        }
        case ExpressionKind::Unary: {
            auto operand = Evaluate(*expression.left, frame);
            if (!operand) return std::nullopt;
            // Not reverses a truth value but flips the bits of a whole number: Not 5 is -6.
            if (expression.op == Operator::Not) {
                if (IsBool(*operand)) return Variant(!operand->ToBool());
                const auto n = ToNumber(*operand);
                if (!n) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
                return Variant(static_cast<std::int32_t>(~static_cast<std::uint32_t>(*n)));
            }
            const auto n = ToNumber(*operand);
            if (!n) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
            // The negation is done in 64 bits, so negating -2147483648 gives 2147483648, which is
            // caught here and does not wrap round.
            if (-*n > INT_MAX || -*n < INT_MIN) return Fail(IDS_SCRIPT_OVERFLOW), std::nullopt;
            return Variant(static_cast<std::int32_t>(-*n));
        }
        case ExpressionKind::Binary: {
            auto left = Evaluate(*expression.left, frame);
            if (!left) return std::nullopt;
            // Both sides are evaluated for And and Or too, so a false left side does not keep the
            // right side from running or failing.
            auto right = Evaluate(*expression.right, frame);
            if (!right) return std::nullopt;
            return Binary(expression.op, *left, *right);
        }
    }
    return std::nullopt;
}

// The order decides what a bare name means: a local or module variable, a host object, a built-in,
// and at last an empty value. A name with parentheses skips the first two, so a variable called
// Len does not hide Len("abc"). The found flag separates a built-in that failed, whose error
// stands, from a name that is no built-in.
std::optional<Variant> Interpreter::EvaluateName(const Expression& expression, Frame& frame) {
    if (!expression.parentheses) {
        if (Slot slot = Lookup(expression.name, frame)) return *slot;
        if (auto root = host_.Root(expression.name)) return Variant(root);
    }
    auto arguments = EvaluateAll(expression.arguments, frame);
    if (!arguments) return std::nullopt;
    bool found = false;
    auto result = CallBuiltin(Lower(expression.name), *arguments, &found);
    if (found) return result;
    if (expression.parentheses) return Fail(IDS_SCRIPT_NOT_DEFINED, expression.name), std::nullopt;
    return Variant();  // a variable that was never assigned
}

// Serves property reads, method calls and assignments; put_value is null except for an assignment.
// The caller has already evaluated the arguments, so their effects come before those of the object
// expression on the left.
std::optional<Variant> Interpreter::EvaluateMember(const Expression& expression, Frame& frame,
                                                   DispatchKind kind, std::vector<Variant> arguments,
                                                   const Variant* put_value) {
    auto object_value = Evaluate(*expression.left, frame);
    if (!object_value) return std::nullopt;
    ComPtr<IDispatch> object = object_value->ToObject();
    if (!object) {
        const Expression& left = *expression.left;
        return Fail(IDS_SCRIPT_OBJECT_REQUIRED, left.kind == ExpressionKind::Literal ? "" : left.name),
               std::nullopt;
    }
    DispId id = kDispIdUnknown;
    if (Failed(object->GetIDOfName(expression.name, &id)) || id == kDispIdUnknown) {
        return Fail(IDS_SCRIPT_NO_MEMBER, expression.name), std::nullopt;
    }
    if (put_value) arguments.push_back(*put_value);
    Variant result;
    // Takes away a number left by an earlier call, so that one read after a failure belongs to
    // this Invoke.
    host_.TakeAutomationError();
    HRESULT hr = object->Invoke(id, kind, arguments, &result);
    // A statement may name something the object offers only as a property, so the same arguments
    // are tried again as a read. CallStatement ignores the value that this yields.
    if (hr == DISP_E_MEMBERNOTFOUND && kind == DispatchKind::Method) {
        hr = object->Invoke(id, DispatchKind::PropertyGet, arguments, &result);
    }
    if (Succeeded(hr)) return result;
    if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME)
        return Fail(IDS_SCRIPT_NO_MEMBER, expression.name), std::nullopt;
    if (hr == DISP_E_BADPARAMCOUNT) return Fail(IDS_SCRIPT_ARGUMENT_COUNT, expression.name), std::nullopt;
    if (hr == DISP_E_TYPEMISMATCH) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
    if (hr == DISP_E_EXCEPTION) {
        if (const auto number = host_.TakeAutomationError()) {
            return Fail(IDS_SCRIPT_AUTOMATION_ERROR, std::to_string(*number)), std::nullopt;
        }
    }
    char code[16];
    std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(hr));
    return Fail(IDS_SCRIPT_AUTOMATION_ERROR, code), std::nullopt;
}

// Expects a name that has been through Lower. An empty result has two meanings, told apart by
// found: true means the built-in failed and the error is recorded, false means there is no such
// built-in.
std::optional<Variant> Interpreter::CallBuiltin(std::string_view name, std::vector<Variant>& arguments,
                                                bool* found) {
    *found = true;
    auto count = [&](std::size_t low, std::size_t high) {
        if (arguments.size() >= low && arguments.size() <= high) return true;
        return Fail(IDS_SCRIPT_ARGUMENT_COUNT, std::string(name));
    };
    auto text_of = [&](const Variant& value) -> std::optional<std::string> {
        if (value.IsObject()) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
        return value.ToString();
    };
    auto number_of = [&](const Variant& value) -> std::optional<std::int64_t> {
        auto n = ToNumber(value);
        if (!n) Fail(IDS_SCRIPT_TYPE_MISMATCH);
        return n;
    };
    if (name == "chr") {
        if (!count(1, 1)) return std::nullopt;
        const auto n = number_of(arguments[0]);
        if (!n) return std::nullopt;
        if (*n < 0 || *n > 255) return Fail(IDS_SCRIPT_INVALID_ARGUMENT, "Chr"), std::nullopt;
        return Variant(std::string(1, static_cast<char>(*n)));
    }
    if (name == "len") {
        if (!count(1, 1)) return std::nullopt;
        const auto s = text_of(arguments[0]);
        if (!s) return std::nullopt;
        return Variant(static_cast<std::int32_t>(s->size()));
    }
    if (name == "mid") {
        if (!count(2, 3)) return std::nullopt;
        const auto s = text_of(arguments[0]);
        const auto start = s ? number_of(arguments[1]) : std::nullopt;
        if (!start) return std::nullopt;
        std::int64_t length = static_cast<std::int64_t>(s->size());
        if (arguments.size() == 3) {
            const auto given = number_of(arguments[2]);
            if (!given) return std::nullopt;
            length = *given;
        }
        if (*start < 1 || length < 0) return Fail(IDS_SCRIPT_INVALID_ARGUMENT, "Mid"), std::nullopt;
        // substr throws when its start lies beyond the end, so that case is answered with an empty
        // text first. Otherwise Mid("abcdef", 3, 2) takes two bytes from index 2, "cd", and a
        // length that runs past the end is cut there.
        if (static_cast<std::size_t>(*start) > s->size()) return Variant(std::string());
        return Variant(s->substr(static_cast<std::size_t>(*start - 1), static_cast<std::size_t>(length)));
    }
    if (name == "instr") {
        if (!count(2, 3)) return std::nullopt;
        std::int64_t start = 1;
        std::size_t first = 0;
        if (arguments.size() == 3) {
            const auto given = number_of(arguments[0]);
            if (!given) return std::nullopt;
            if (*given < 1) return Fail(IDS_SCRIPT_INVALID_ARGUMENT, "InStr"), std::nullopt;
            start = *given;
            first = 1;
        }
        const auto haystack = text_of(arguments[first]);
        const auto needle = haystack ? text_of(arguments[first + 1]) : std::nullopt;
        if (!needle) return std::nullopt;
        // An empty needle may start one place past the end: in "abc", start 4 finds it at index 3
        // and gives 4, while any other needle gives 0 there.
        if (static_cast<std::size_t>(start) > haystack->size() + (needle->empty() ? 1 : 0)) return Variant(0);
        const auto at = haystack->find(*needle, static_cast<std::size_t>(start - 1));
        // Positions count from 1, and 0 means not found: InStr(4, "banana", "na") searches from
        // index 3, finds index 4 and gives 5.
        return Variant(at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1));
    }
    if (name == "passwordbox") {
        if (!count(1, 1)) return std::nullopt;
        const auto question = text_of(arguments[0]);
        if (!question) return std::nullopt;
        auto answer = host_.Prompt(*question, true);
        // A cancelled prompt is an error and not an empty text, so the macro ends before it can
        // send anything in place of the answer.
        if (!answer) return Fail(IDS_SCRIPT_PROMPT_CANCELLED), std::nullopt;
        return Variant(std::move(*answer));
    }
    *found = false;
    return std::nullopt;
}

bool Interpreter::CheckString(std::size_t size) {
    return size <= limits_.max_string || Fail(IDS_SCRIPT_STRING_TOO_LONG);
}

// The words true and false count in capitals or small letters; other text must hold a whole
// number. So "2" is true, "0" is false and "yes" is a type mismatch.
std::optional<bool> Interpreter::Truth(const Variant& value) {
    if (value.IsString()) {
        if (text::EqualsNoCase(value.ToString(), "true")) return true;
        if (text::EqualsNoCase(value.ToString(), "false")) return false;
    }
    const auto n = ToNumber(value);
    if (!n) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
    return *n != 0;
}

std::optional<Variant> Interpreter::Binary(Operator op, const Variant& left, const Variant& right) {
    auto join = [&]() -> std::optional<Variant> {
        if (left.IsObject() || right.IsObject()) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
        std::string a = left.ToString();
        const std::string b = right.ToString();
        if (!CheckString(a.size() + b.size())) return std::nullopt;
        a += b;
        return Variant(std::move(a));
    };
    auto numbers = [&]() -> std::optional<std::pair<std::int64_t, std::int64_t>> {
        const auto a = ToNumber(left);
        const auto b = ToNumber(right);
        if (!a || !b) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
        return std::pair{*a, *b};
    };
    auto whole = [&](std::int64_t n) -> std::optional<Variant> {
        // The sum or difference is formed in 64 bits and tested before it is narrowed, so
        // 2147483647 + 1 becomes an overflow error and not a negative number.
        if (n > INT_MAX || n < INT_MIN) return Fail(IDS_SCRIPT_OVERFLOW), std::nullopt;
        return Variant(static_cast<std::int32_t>(n));
    };
    switch (op) {
        case Operator::Concatenate:
            return join();
        case Operator::Add:
            // "5" + "3" joins to "53", while "5" + 3 falls through and adds up to 8. Two empty
            // values give 0, as neither of them is a string.
            if ((left.IsString() && IsTextLike(right)) || (right.IsString() && left.IsEmpty())) return join();
            [[fallthrough]];
        case Operator::Subtract: {
            const auto n = numbers();
            if (!n) return std::nullopt;
            return whole(op == Operator::Add ? n->first + n->second : n->first - n->second);
        }
        case Operator::And:
        case Operator::Or: {
            if (IsBool(left) && IsBool(right)) {
                return Variant(op == Operator::And ? (left.ToBool() && right.ToBool())
                                                   : (left.ToBool() || right.ToBool()));
            }
            const auto n = numbers();
            if (!n) return std::nullopt;
            // Narrowing to 32 bits keeps the bit pattern of negative numbers. 6 And 3 is 2, and
            // True And 6 is 6, because True counts as -1, which has all bits set.
            const auto a = static_cast<std::uint32_t>(n->first);
            const auto b = static_cast<std::uint32_t>(n->second);
            return Variant(static_cast<std::int32_t>(op == Operator::And ? (a & b) : (a | b)));
        }
        default:
            break;
    }
    int order = 0;
    if (left.IsObject() || right.IsObject()) return Fail(IDS_SCRIPT_TYPE_MISMATCH), std::nullopt;
    // Texts are compared as texts only when both sides are text or empty: "10" is less than "9",
    // but the number 10 is greater than "9", as one number makes the comparison numeric.
    if (IsTextLike(left) && IsTextLike(right)) {
        const std::string a = left.ToString();
        const std::string b = right.ToString();
        order = a < b ? -1 : (a == b ? 0 : 1);  // byte order, as the bytes stand
    } else {
        const auto n = numbers();
        if (!n) return std::nullopt;
        order = n->first < n->second ? -1 : (n->first == n->second ? 0 : 1);
    }
    switch (op) {
        case Operator::Equal:
            return Variant(order == 0);
        case Operator::NotEqual:
            return Variant(order != 0);
        case Operator::Less:
            return Variant(order < 0);
        case Operator::Greater:
            return Variant(order > 0);
        case Operator::LessEqual:
            return Variant(order <= 0);
        case Operator::GreaterEqual:
            return Variant(order >= 0);
        default:
            // Reached by an operator that has no meaning between two operands here, such as Not.
            return Fail(IDS_SCRIPT_SYNTAX), std::nullopt;
    }
}

}  // namespace keswin::script
