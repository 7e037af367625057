/*
 * Builds macro modules over different sources and ties them to one ScriptContext, so that they
 * share a site and run one macro at a time. The session's own module is made once and lives as
 * long as the engine; Attach only swaps its text and save function. Modules from files write
 * changes back to their file, while compiled ones stay in memory.
 */
#include "components/script_engine/script_engine_object.h"

#include "components/script_engine/interpreter/session_macro_file.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "utility/module_frame.h"

namespace keswin {

namespace {

template <class T>
int Hand(const ComPtr<T>& module, IVBAScript** out) {
    if (!module) return 0;
    // Detach gives the new reference to the caller, who must release it. Without an out pointer no
    // reference is taken.
    if (out) *out = ComPtr<IVBAScript>(module).Detach();
    return 1;
}

}  // namespace

HRESULT CScriptEngine::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<CScriptEngine>()->QueryInterface(iid, out);
}

CScriptEngine::CScriptEngine() {
    ThisModule().Module().ObjectCreated();
    // Made before a site exists, so a query for IVBAScript has a module to go to even before
    // Attach.
    session_ = CMacroModule::Make(context_, {});
}

void CScriptEngine::OnFinalRelease() {
    // Stop comes first because it aborts waits through the site. The site must then be cleared,
    // since modules held elsewhere keep the context alive and it holds only a plain pointer.
    context_->Stop();
    context_->SetSite(nullptr);
    ThisModule().Module().ObjectDestroyed();
}

HRESULT CScriptEngine::QueryInterface(const Guid& iid, void** out) {
    if (iid == IVBAScript::kIid) return session_->QueryInterface(iid, out);
    return ComObject<ISessionScript>::QueryInterface(iid, out);
}

int CScriptEngine::Attach(ScriptSite* site) {
    // A macro of the session that goes does not run on without it.
    if (site != context_->Site()) context_->Stop();
    context_->SetSite(site);
    CMacroModule::Source source;
    if (site) {
        const std::filesystem::path file = site->SessionFile();
        if (!file.empty()) {
            source.text = script::ReadSessionMacros(IniFile::Load(file));
            // The file is loaded again for each save, so other settings written to it in the
            // meantime are kept. The path is captured by value because the function outlives
            // Attach.
            source.save = [file](const std::string& text) {
                IniFile ini = IniFile::Load(file);
                script::WriteSessionMacros(ini, text);
                return !ini.Save(file);
            };
        }
    }
    // The same module takes the new text, so that callers holding the interface see it.
    session_->ResetSource(std::move(source));
    return 1;
}

ComPtr<CMacroModule> CScriptEngine::FileModule(const std::filesystem::path& file, bool must_exist) {
    std::error_code error;
    auto text = files::ReadFile(file, &error);
    // With must_exist an unreadable file gives no module; otherwise the module starts empty.
    if (!text && must_exist) return nullptr;
    CMacroModule::Source source;
    source.text = text.value_or("");
    source.save = [file](const std::string& changed) {
        // A macro file that is named but not there yet is made with its first macro.
        std::error_code error;
        // An error here is not checked; if the folder is still missing, the write below fails and
        // Store reports it.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
        return !files::WriteFileAtomically(file, changed);
    };
    return CMacroModule::Make(context_, std::move(source));
}

int CScriptEngine::LoadModule(int kind, const std::filesystem::path* file, IVBAScript** out) {
    if (out) *out = nullptr;
    if (!file || file->empty()) {
        // No path means unload: the engine drops its reference, but a caller who still holds the
        // module can go on using it.
        modules_.erase(kind);
        return 1;
    }
    // The text is not parsed here, so a file with a syntax error still loads and the error shows
    // when a macro is run.
    auto module = FileModule(*file, false);
    modules_[kind] = module;
    return Hand(module, out);
}

int CScriptEngine::CompileModule(std::string_view text, IVBAScript** out) {
    if (out) *out = nullptr;
    CMacroModule::Source source;
    source.text = std::string(text);
    auto module = CMacroModule::Make(context_, std::move(source));
    if (!module->Check()) {
        // The macro name is empty because the error concerns the text as a whole.
        module->ReportLastError({});
        return 0;
    }
    return Hand(module, out);
}

int CScriptEngine::LoadModuleFromFile(const std::filesystem::path& file, IVBAScript** out) {
    if (out) *out = nullptr;
    auto module = FileModule(file, true);
    // Unlike CompileModule, this fails without showing anything.
    if (!module || !module->Check()) return 0;
    return Hand(module, out);
}

int CScriptEngine::RunCloseMacro(bool* cancel, int unload_mode) {
    std::vector<Variant> arguments{Variant(cancel && *cancel),
                                   Variant(static_cast<std::int32_t>(unload_mode))};
    // Looking first keeps a session without this macro from getting a missing-macro error in
    // last_error_.
    if (!session_->FindMacro("Session_QueryClose", nullptr, nullptr, nullptr)) return 0;
    if (!session_->Run("Session_QueryClose", arguments)) return 0;
    // Arguments are bound by reference, so the macro answers through the first one: if cancel
    // comes in false and the macro sets it to True, the caller gets true. When no run took place,
    // cancel keeps its value.
    if (cancel) *cancel = !arguments.empty() && arguments[0].ToBool();
    return 1;
}

}  // namespace keswin
