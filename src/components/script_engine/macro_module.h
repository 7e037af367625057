#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "components/script_engine/interpreter/macro_text.h"
#include "components/script_engine/interpreter/script_error.h"
#include "components/script_engine/script_context.h"
#include "interfaces/script_engine.h"

namespace keswin {

/// One macro module of the script engine (`IVBAScript`): the macros of a file, of the session, of
/// compiled text or of another component's storage. It lists, describes, adds, replaces and runs
/// them; the session's scripting host, the Macros dialogs, mouse actions and keyboard maps talk to it.
class CMacroModule final : public ComObject<IVBAScript> {
public:
    /// Where a module's text lives and where a change goes.
    struct Source {
        std::string text;
        /// Writes a changed text back (a file, the session file); null: changes stay in memory.
        std::function<bool(const std::string&)> save;
        ComPtr<IScriptStorage> storage;  ///< when set, the text is read from and written to it
    };

    static ComPtr<CMacroModule> Make(std::shared_ptr<ScriptContext> context, Source source);
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    CMacroModule(std::shared_ptr<ScriptContext> context, Source source);

    int AttachScriptStorage(IVBAScript* session, IScriptStorage* storage, std::intptr_t owner) override;
    int FindMacro(std::string_view name, int* a, int* b, std::string* description) override;
    int EditMacro(std::string_view name, int flags, int* done) override;
    int RunMacro(std::string_view name, int flag, int* done) override;
    int AddMacro(std::string_view heading, std::string_view description, const std::string* body) override;
    int ReplaceMacroText(std::string_view name, std::string_view text) override;
    int GetMacroText(std::string_view name, std::string* out) override;
    int ListMacros(std::vector<std::string>* names) override;
    int IsMacroRunning() override;
    void SetParentWindow(TargetId window) override;
    int StopMacro(int force) override;
    int RegisterSite(IMacroListSite* site, std::uint32_t* cookie) override;
    int UnregisterSite(std::uint32_t cookie) override;
    int GetLastError(int* line, std::string* message) override;

    /// Runs a Sub with arguments (bound by reference); false when refused.
    bool Run(std::string_view name, std::vector<Variant>& arguments);
    /// Checks that the text parses; the error is kept for `GetLastError`.
    bool Check();
    /// Shows the last error to the site (standard error without one).
    void ReportLastError(std::string_view macro);
    void ResetSource(Source source) { source_ = std::move(source); }

protected:
    void OnFinalRelease() override;

private:
    script::MacroText Load() const;
    bool Store(const script::MacroText& text);

    std::shared_ptr<ScriptContext> context_;
    Source source_;
    /// A session script whose surroundings a storage-backed engine runs in.
    ComPtr<CMacroModule> session_;
    std::optional<script::ScriptError> last_error_;
};

}  // namespace keswin
