#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/session/macro_recorder_bridge.h"
#include "framework/session/script_document_link.h"
#include "framework/session/script_wait_base.h"
#include "interfaces/config.h"
#include "interfaces/script_converter.h"
#include "interfaces/script_engine.h"

namespace keswin::session {

class CVarnBaseDoc;
class CStringWait;
class CCollect;
class CKeypressWait;
class CEventWait;
class CLockStep;
struct LockStepState;

/// The last macro used, by source (`MacroType`: 0 user, 1 workgroup, 2 other file, 3 session,
/// 4 compatible script), for the Macros dialog.
struct MacroMruRecord {
    int type = 0;
    std::array<std::string, 5> names;
    std::string other_file = "Default.vlm";
    std::string extra;
};

/// The scripting host of a session document: creates the script engine by its class identifier,
/// loads the session's macro files into it, runs the login and close macros and the macros that
/// callers name, converts older scripts, and hands out the session's script waits and lock-step
/// object. It is the engine's `ScriptSite`: the roots "Session" and "Transfer", `Print`, the
/// masked prompt and the reports of failed macros go through it. The document owns it; its
/// clean-up (`CleanUp`) cuts every link that script objects hold, so a macro that keeps one after
/// its session closed finds nothing. UI thread.
class CSessionScripting final : public ScriptSite {
public:
    explicit CSessionScripting(CVarnBaseDoc& document);
    ~CSessionScripting() override;

    // ---- the engine and its modules
    /// The engine, made and attached on the first call only; null when that failed.
    ISessionScript* GetCreateScript();
    IVBAScript* GetSessionScript();
    IVBAScript* GetUserScript();
    IVBAScript* GetWorkgroupScript();
    IVBAScript* GetOtherFileScript();
    void SetUserScriptFileName(const std::filesystem::path& path);
    void SetWorkgroupScriptFileName(const std::filesystem::path& path);
    IVBAScript* UpdateOtherFileScript(const std::filesystem::path& path);
    const std::filesystem::path& UserScriptPath() const { return user_path_; }
    const std::filesystem::path& WorkgroupScriptPath() const { return workgroup_path_; }
    IScriptConverter* GetVslEngine();

    /// From the document's load: the macro file paths, the recorder, and the engine's modules.
    void InitializeScripting(IConfigReadWrite* config);
    void AbortScripting(bool force);
    void HandleLoginMacro();
    /// "Session_QueryClose"; true when it ran, with the cancel flag it left.
    bool RunQueryCloseMacro(int unload_mode, bool* cancel);
    /// The session file whose macros the engine reads (before the document knows its path).
    void SetSessionFile(const std::filesystem::path& path) { session_file_ = path; }
    /// Cuts the links of script objects and releases the engine; later calls do nothing.
    void CleanUp();

    // ---- running macros
    bool RunVBAMacro(std::string_view macro, std::string_view file);
    bool RunVBAMacroFromFile(std::string_view macro, const std::filesystem::path& file);
    bool RunVSLScriptFile(const std::filesystem::path& path);
    bool GetVSLPathFromName(const std::filesystem::path& name, std::filesystem::path* path, bool allow_vlm);
    bool TranslateVSLScriptFile(const std::filesystem::path& source, std::filesystem::path* target,
                                std::string* macro_name);
    /// Runs `macro` of a macro file to its end; on failure `error` gets the message with its line.
    bool RunMacroFile(const std::filesystem::path& file, std::string_view macro, std::string* error);

    // ---- the last macro used
    MacroMruRecord GetMRUScriptInfo() const { return mru_; }
    void SetMRUScriptInfo(const MacroMruRecord& record) { mru_ = record; }
    std::string GetMRUMacroName(int type) const;
    bool debug_mode_ = false;

    // ---- script objects
    ComPtr<IDispatch> StringWait();
    ComPtr<IDispatch> Collect();
    ComPtr<IDispatch> KeyWait();
    ComPtr<IDispatch> EventWait();
    ComPtr<IDispatch> LockStepObject();
    /// Notifications for the waits (keys, mouse buttons, emulator events).
    void OnKey(const WaitKeyRecord* key, const WaitKeyAction* action);
    void OnKeyState(int value);
    void OnEvent(int type, int value);
    const std::shared_ptr<ScriptDocumentLink>& Link() const { return link_; }

    // ---- ScriptSite
    ComPtr<IDispatch> ScriptRoot(std::string_view name) override;
    std::optional<std::string> ScriptPrompt(std::string_view question, bool masked) override;
    void ScriptFailed(std::string_view macro, std::string_view message) override;
    bool EditMacroText(std::string_view name, std::string& text) override;
    std::filesystem::path SessionFile() override;
    const void* AbortOwner() override { return link_->AbortOwner(); }

private:
    IVBAScript* LoadKind(int kind, const std::filesystem::path& path, ComPtr<IVBAScript>& slot);
    bool RunIn(IVBAScript* module, std::string_view macro);

    CVarnBaseDoc& document_;
    std::shared_ptr<ScriptDocumentLink> link_;
    bool cleaned_up_ = false;
    bool engine_tried_ = false;
    ComPtr<ISessionScript> engine_;
    bool session_script_tried_ = false;
    ComPtr<IVBAScript> session_script_;
    ComPtr<IVBAScript> user_script_, workgroup_script_, other_script_, library_script_;
    bool user_loaded_ = false, workgroup_loaded_ = false, other_loaded_ = false;
    std::vector<ComPtr<IVBAScript>> compiled_;
    ComPtr<IScriptConverter> converter_;
    std::filesystem::path user_path_, workgroup_path_, session_file_;
    MacroMruRecord mru_;
    ComPtr<CStringWait> string_wait_;
    ComPtr<CCollect> collect_;
    ComPtr<CKeypressWait> key_wait_;
    ComPtr<CEventWait> event_wait_;
    std::shared_ptr<LockStepState> lock_step_state_;
    std::unique_ptr<CMacroRecorderBridge> recorder_bridge_;
    /// While set, a failed macro's report goes here instead of to the user (a caller that
    /// reports it itself).
    std::string* failure_sink_ = nullptr;
};

}  // namespace keswin::session
