#pragma once

#include <map>
#include <memory>

#include "components/script_engine/macro_module.h"
#include "components/script_engine/script_context.h"
#include "interfaces/script_engine.h"

namespace keswin {

/// The session script engine (`ISessionScript`). The session document creates it, attaches itself,
/// loads its macro files into it and runs the session's own macros ("Session_Connect",
/// "Session_QueryClose", mouse-action macros), which live in the session file.
class CScriptEngine final : public ComObject<ISessionScript> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    CScriptEngine();

    /// `IVBAScript` answers the session's own macros (a module of its own, with its own count).
    HRESULT QueryInterface(const Guid& iid, void** out) override;

    int Attach(ScriptSite* site) override;
    int LoadModule(int kind, const std::filesystem::path* file, IVBAScript** out) override;
    int CompileModule(std::string_view text, IVBAScript** out) override;
    int LoadModuleFromFile(const std::filesystem::path& file, IVBAScript** out) override;
    int RunCloseMacro(bool* cancel, int unload_mode) override;

protected:
    void OnFinalRelease() override;

private:
    ComPtr<CMacroModule> FileModule(const std::filesystem::path& file, bool must_exist);

    std::shared_ptr<ScriptContext> context_ = std::make_shared<ScriptContext>();
    ComPtr<CMacroModule> session_;
    std::map<int, ComPtr<CMacroModule>> modules_;
};

}  // namespace keswin
