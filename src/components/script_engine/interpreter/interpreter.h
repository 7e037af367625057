#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "components/script_engine/interpreter/script_error.h"
#include "components/script_engine/interpreter/syntax_tree.h"
#include "platform/automation.h"

namespace keswin::script {

/// What a running macro asks of its surroundings. The engine module implements it for a session
/// (its automation objects, the message loop, the abort handle); tests and the fuzz target give
/// their own.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    /// The object behind a root name of the language ("Session", "Transfer"), or null.
    virtual ComPtr<IDispatch> Root(std::string_view name) { return nullptr; }
    /// `Print`: one line of code page 1252 text.
    virtual void Print(std::string_view line) = 0;
    /// `PasswordBox`: asks for a text that is not shown while typed; nullopt when cancelled.
    virtual std::optional<std::string> Prompt(std::string_view question, bool masked) { return std::nullopt; }
    /// `Sleep`: waits while the program keeps working; false when `stop` stopped the wait.
    virtual bool Wait(std::chrono::milliseconds duration, std::stop_token stop) = 0;
    /// `DoEvents`, and now and then during a long run: lets waiting messages be handled.
    virtual void Yield() {}
    /// Whether the macro's owner has aborted it (checked before every statement).
    virtual bool AbortRequested() { return false; }
    /// The number of the automation error that the last failed member raised, if it raised one.
    virtual std::optional<int> TakeAutomationError() { return std::nullopt; }
};

/// Bounds of one run; the fuzz target sets a step limit, a session sets none.
struct RunLimits {
    std::uint64_t max_steps = 0;  ///< 0: no limit
    std::size_t max_string = 16u << 20;
    int max_call_depth = 100;
};

/// Runs Subs of a parsed program, one run at a time, on the calling thread. Variables need no
/// declaration; Sub parameters are bound by reference unless declared ByVal. `RequestStop` may be
/// called from any thread and ends the run before its next statement, in an endless loop too.
class Interpreter {
public:
    Interpreter(const Program& program, ScriptHost& host, RunLimits limits = {});

    /// Runs `sub` with `arguments` bound to its parameters (missing ones start empty); values that
    /// the Sub assigns to its parameters come back in `arguments`. nullopt on success.
    std::optional<ScriptError> Run(std::string_view sub, std::vector<Variant>& arguments);
    void RequestStop() { stop_.request_stop(); }

private:
    using Slot = std::shared_ptr<Variant>;
    using Frame = std::map<std::string, Slot>;
    enum class Flow { Normal, ExitSub, Error };

    Flow ExecuteBlock(const Block& block, Frame& frame);
    Flow Execute(const Statement& statement, Frame& frame);
    Flow Assign(const Statement& statement, Frame& frame);
    Flow CallStatement(const Statement& statement, Frame& frame);
    Flow CallSub(const SubDefinition& sub, const std::vector<ExpressionPtr>& arguments, Frame& frame,
                 int line);
    Flow RunBody(const SubDefinition& sub, Frame& locals);
    std::optional<Variant> Evaluate(const Expression& expression, Frame& frame);
    std::optional<Variant> EvaluateName(const Expression& expression, Frame& frame);
    std::optional<Variant> EvaluateMember(const Expression& expression, Frame& frame, DispatchKind kind,
                                          std::vector<Variant> arguments, const Variant* put_value);
    std::optional<Variant> CallBuiltin(std::string_view name, std::vector<Variant>& arguments, bool* found);
    std::optional<Variant> Binary(Operator op, const Variant& left, const Variant& right);
    std::optional<std::vector<Variant>> EvaluateAll(const std::vector<ExpressionPtr>& expressions,
                                                    Frame& frame);
    std::optional<bool> Truth(const Variant& value);
    bool CheckString(std::size_t size);
    bool Step();
    Slot Lookup(std::string_view name, Frame& frame);
    bool Fail(unsigned id, std::string argument = {});

    const Program& program_;
    ScriptHost& host_;
    RunLimits limits_;
    std::stop_source stop_;
    Frame module_;
    std::optional<ScriptError> error_;
    int line_ = 0;
    int depth_ = 0;
    std::uint64_t steps_ = 0;
    std::chrono::steady_clock::time_point last_yield_;
};

}  // namespace keswin::script
