/*
 * Puts one input through the macro language in two ways. As a macro module the text is indexed,
 * edited and merged with its own first half; as a program it is parsed and run, first as it stands
 * and then after conversion. The programs run against a host whose root object answers to whatever
 * member they name, so scripts get past their object calls. No result is compared.
 */
#include "script_fuzz_entry.h"

#include <string>
#include <string_view>

#include "components/script_converter/vsl_converter.h"
#include "components/script_engine/interpreter/interpreter.h"
#include "components/script_engine/interpreter/macro_text.h"
#include "components/script_engine/interpreter/parser.h"

namespace keswin::script::fuzzing {

namespace {

/// Answers every member: a method or property get gives its first argument back (or an object of
/// its own kind for "Object"), a put is taken; a member named "Fail" fails.
class AnyObject final : public ComObject<IDispatch> {
public:
    // The id chosen here steers Invoke: 2 fails, 3 gives the object itself, 1 echoes the first
    // argument.
    HRESULT GetIDOfName(std::string_view name, DispId* out) override {
        *out = name == "Fail" ? 2 : (name == "Object" ? 3 : 1);
        return S_OK;
    }
    HRESULT Invoke(DispId id, DispatchKind, std::vector<Variant>& arguments, Variant* result) override {
        if (id == 2) return DISP_E_EXCEPTION;
        // A call without a result pointer, or without arguments to echo, still succeeds and writes
        // nothing.
        if (result) {
            if (id == 3) {
                *result = Variant(ComPtr<IDispatch>(this));
            } else if (!arguments.empty()) {
                *result = arguments.front();
            }
        }
        return S_OK;
    }
};

class FuzzHost final : public ScriptHost {
public:
    ComPtr<IDispatch> Root(std::string_view name) override {
        // Only the length counts: "Session" (7) finds the object, "Foo" finds none.
        return (name.size() == 7 || name.size() == 8) ? ComPtr<IDispatch>(object_) : nullptr;
    }
    void Print(std::string_view line) override { printed_ += line.size(); }
    std::optional<std::string> Prompt(std::string_view question, bool) override {
        if (question.empty()) return std::nullopt;
        return std::string("pw");
    }
    // Returns at once without sleeping, so waits cost no real time.
    bool Wait(std::chrono::milliseconds, std::stop_token stop) override { return !stop.stop_requested(); }

private:
    ComPtr<AnyObject> object_ = MakeComObject<AnyObject>();
    std::size_t printed_ = 0;
};

void RunProgram(std::string_view text) {
    auto parsed = Parser::Parse(text);
    auto* program = std::get_if<Program>(&parsed);
    if (!program) {
        (void)std::get<ScriptError>(parsed).Describe();
        return;
    }
    FuzzHost host;
    RunLimits limits;
    limits.max_steps = 20000;
    limits.max_string = 1u << 20;
    limits.max_call_depth = 40;
    std::size_t runs = 0;
    for (const auto& sub : program->subs) {
        // The count rises before the test, so eight Subs run and the ninth ends the loop.
        if (++runs > 8) break;
        // Each Sub gets a fresh interpreter, while the host is shared by them all.
        Interpreter interpreter(*program, host, limits);
        std::vector<Variant> arguments{Variant(true), Variant(1)};
        if (auto error = interpreter.Run(sub.name, arguments)) (void)error->Describe();
    }
}

}  // namespace

int RunScriptInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MacroText module{std::string(text)};
    for (const auto& entry : module.Entries()) (void)module.SubText(entry.name);
    if (!module.Entries().empty()) {
        // A copy, so the name does not depend on the module's entries while Replace edits them.
        const std::string first = module.Entries().front().name;
        module.Replace(first, "    Print 1\n");
    }
    module.Merge(text.substr(0, text.size() / 2));
    RunProgram(text);
    RunProgram(ConvertVslText(text));
    return 0;
}

}  // namespace keswin::script::fuzzing
