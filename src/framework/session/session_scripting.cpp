/*
 * Owns what a session needs to run macros: the engine, the loaded modules, the script wait objects
 * and the link through which script objects reach the document. Modules are loaded on first use or
 * together in InitializeScripting, and the run methods then look a macro up in a module and start
 * it. A macro may close the session, so code that continues after a run relies on its own
 * references and asks the link whether the document still exists. CleanUp takes everything down in
 * a fixed order and sets a flag that keeps the engine, the converter and the script objects from
 * being made again.
 */
#include "framework/session/session_scripting.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <cstdio>
#include <iostream>

#include "framework/session/base_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/script_collect_wait.h"
#include "framework/session/script_event_wait.h"
#include "framework/session/script_keypress_wait.h"
#include "framework/session/script_lock_step.h"
#include "framework/session/script_string_wait.h"
#include "framework/session/session_texts.h"
#include "framework/session/ui/macro_texts.h"
#include "interfaces/host_application.h"
#include "interfaces/macro_recorder.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/text.h"
#include "utility/convert_sequence.h"
#include "utility/dispatch_helpers.h"
#include "utility/loc_string.h"
#include "utility/pumping_wait.h"

namespace keswin::session {

namespace {

constexpr auto kLoginMacroPause = std::chrono::milliseconds(2500);
constexpr std::string_view kConnectMacro = "Session_Connect";
constexpr std::string_view kCloseMacro = "Session_QueryClose";

/// Folder kinds of the host: user and workgroup macros.
constexpr int kUserMacroFolder = 5, kWorkgroupMacroFolder = 6;

// Without a host application both kinds lead to the same macros folder in the user data; with one,
// that folder is only the default handed to it.
std::filesystem::path HostFolder(int kind) {
    IHostApplication* host = CurrentHostApplication();
    return host ? host->GetFolder(kind, files::UserDataDir() / "macros") : files::UserDataDir() / "macros";
}

// Tells a bare name from a path. A name such as login.vsl is searched for in the macro folders,
// while sub/login.vsl counts as having a folder and is used as given.
bool HasFolder(const std::filesystem::path& path) {
    return path.has_parent_path() || path.is_absolute();
}

QString FromCp1252(std::string_view text) {
    return QString::fromStdString(text::Cp1252ToUtf8(text));
}

std::string ToCp1252(const QString& text) {
    return text::Utf8ToCp1252(text.toStdString());
}

}  // namespace

// Nothing is loaded here. The link is shared with the script objects made later, so cutting it
// once in CleanUp disconnects them together from the document.
CSessionScripting::CSessionScripting(CVarnBaseDoc& document)
    : document_(document),
      link_(std::make_shared<ScriptDocumentLink>(&document, this)),
      lock_step_state_(std::make_shared<LockStepState>()) {}

// CleanUp returns at once if it has already run, so the document may call it earlier. The abort
// handle kept under this object's address is released here, whereas CleanUp releases one that
// belongs to a different owner.
CSessionScripting::~CSessionScripting() {
    CleanUp();
    ReleaseScriptAbortHandle(this);
}

// ---- the engine and its modules ------------------------------------------------------------------

ISessionScript* CSessionScripting::GetCreateScript() {
    // There is a single attempt: the flag is set before the creation, so an engine that is missing
    // or refuses this site is not tried again on each call, and a nested call during Attach gets
    // null instead of a second engine. The member is filled only after Attach has succeeded, so
    // callers must handle null.
    if (cleaned_up_) return nullptr;
    if (!engine_tried_) {
        engine_tried_ = true;
        auto engine = CreateInstance<ISessionScript>(CLSID_SessionScriptEngine);
        if (engine && engine->Attach(this)) engine_ = std::move(engine);
    }
    return engine_.Get();
}

IVBAScript* CSessionScripting::GetSessionScript() {
    // The session's own module is a further interface of the engine object, not a loaded file. The
    // flag is set only once an engine exists, and a failed query leaves null and is not repeated.
    if (!session_script_tried_ && GetCreateScript()) {
        session_script_tried_ = true;
        engine_->QueryInterface(IVBAScript::kIid, session_script_.PutVoid());
    }
    return session_script_.Get();
}

// The slot is emptied first, so a failed load or an empty path leaves null and not the previous
// module.
IVBAScript* CSessionScripting::LoadKind(int kind, const std::filesystem::path& path,
                                        ComPtr<IVBAScript>& slot) {
    slot = nullptr;
    if (ISessionScript* engine = GetCreateScript(); engine && !path.empty())
        engine->LoadModule(kind, &path, slot.Put());
    return slot.Get();
}

// The flag, not the pointer, decides whether to load. A file that failed once is therefore not
// read again on each lookup, but only after a new name has been set. The workgroup and other-file
// getters follow the same rule.
IVBAScript* CSessionScripting::GetUserScript() {
    if (!user_loaded_) {
        user_loaded_ = true;
        LoadKind(static_cast<int>(MacroModuleKind::User), user_path_, user_script_);
    }
    return user_script_.Get();
}

IVBAScript* CSessionScripting::GetWorkgroupScript() {
    if (!workgroup_loaded_) {
        workgroup_loaded_ = true;
        LoadKind(static_cast<int>(MacroModuleKind::Workgroup), workgroup_path_, workgroup_script_);
    }
    return workgroup_script_.Get();
}

IVBAScript* CSessionScripting::GetOtherFileScript() {
    if (!other_loaded_) {
        other_loaded_ = true;
        LoadKind(static_cast<int>(MacroModuleKind::OtherFile), mru_.other_file, other_script_);
    }
    return other_script_.Get();
}

// With an engine the new file is loaded at once. Without one the flag becomes false, so
// GetUserScript loads it on first use. The document is given only the file name, without its
// folder.
void CSessionScripting::SetUserScriptFileName(const std::filesystem::path& path) {
    user_script_ = nullptr;
    user_path_ = path;
    document_.user_macro_file_ = path.filename().string();
    user_loaded_ = engine_ != nullptr;
    if (engine_) LoadKind(static_cast<int>(MacroModuleKind::User), user_path_, user_script_);
}

void CSessionScripting::SetWorkgroupScriptFileName(const std::filesystem::path& path) {
    workgroup_script_ = nullptr;
    workgroup_path_ = path;
    document_.workgroup_macro_file_ = path.filename().string();
    workgroup_loaded_ = engine_ != nullptr;
    if (engine_) LoadKind(static_cast<int>(MacroModuleKind::Workgroup), workgroup_path_, workgroup_script_);
}

// Null does not have to mean a failed load: without an engine only the path is remembered, and
// GetOtherFileScript loads it later from the stored string.
IVBAScript* CSessionScripting::UpdateOtherFileScript(const std::filesystem::path& path) {
    other_script_ = nullptr;
    mru_.other_file = path.string();
    other_loaded_ = engine_ != nullptr;
    if (engine_) LoadKind(static_cast<int>(MacroModuleKind::OtherFile), path, other_script_);
    return other_script_.Get();
}

// No flag records a failure here, so a converter that could not be created or initialized is tried
// again on the next call.
IScriptConverter* CSessionScripting::GetVslEngine() {
    if (!converter_ && !cleaned_up_) {
        auto converter = CreateInstance<IScriptConverter>(CLSID_ScriptConverter);
        if (converter && converter->Initialize(0, nullptr) == 0) converter_ = std::move(converter);
    }
    return converter_.Get();
}

// The file names are settled before the engine is asked for, so they hold even when there is none
// and the function returns early. Each configured name starts out as the document's default, which
// is also passed as the fallback.
void CSessionScripting::InitializeScripting(IConfigReadWrite* config) {
    std::string user = document_.GetDefaultUserScriptFileName();
    std::string workgroup = document_.GetDefaultWorkgroupScriptFileName();
    if (config) {
        config->RawGetString("Macro", "UserFileName", user.c_str(), &user);
        config->RawGetString("Macro", "WorkgroupFileName", workgroup.c_str(), &workgroup);
    }
    // The file names are kept without folder; the folders are the host's.
    user_path_ = HostFolder(kUserMacroFolder) / std::filesystem::path(user).filename();
    // A configured sub/login.vlm thus becomes login.vlm in the workgroup folder.
    workgroup_path_ = HostFolder(kWorkgroupMacroFolder) / std::filesystem::path(workgroup).filename();
    document_.user_macro_file_ = user_path_.filename().string();
    document_.workgroup_macro_file_ = workgroup_path_.filename().string();
    mru_ = {};
    debug_mode_ = false;
    // On a repeated call the existing bridge is kept, so it is not hooked up to the event manager
    // twice.
    if (!recorder_bridge_) {
        recorder_bridge_ = std::make_unique<CMacroRecorderBridge>();
        recorder_bridge_->InitializeRecorderBridge(document_.GetEventManager(), document_.SessionLanguage());
    }
    ISessionScript* engine = GetCreateScript();
    if (!engine) return;
    const std::filesystem::path program = files::ProgramDir();
    std::error_code error;
    if (auto library = files::FindNoCase(program, "VSLLIB.VLM"))
        LoadKind(static_cast<int>(MacroModuleKind::Library), *library, library_script_);
    // Both flags are set before the loads, so the lazy getters do not load the same files a second
    // time.
    user_loaded_ = workgroup_loaded_ = true;
    LoadKind(static_cast<int>(MacroModuleKind::User), user_path_, user_script_);
    LoadKind(static_cast<int>(MacroModuleKind::Workgroup), workgroup_path_, workgroup_script_);
    compiled_.clear();
    int kind = static_cast<int>(MacroModuleKind::FirstCompiled);
    // With the error code argument, a program folder that cannot be opened gives an empty range
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(program, error)) {
        // A folder whose name looks like a compiled module does not use up a kind number.
        if (entry.is_directory(error) || !files::HasExtensionNoCase(entry.path(), ".nrx")) continue;
        ComPtr<IVBAScript> module;
        LoadKind(kind++, entry.path(), module);
        if (module) compiled_.push_back(std::move(module));
    }
}

// The macro is told to stop before the waits are ended; in the other order a macro blocked in a
// wait could come out of it and run on. The members are tested directly rather than through their
// getters, so aborting never creates an engine or a wait.
void CSessionScripting::AbortScripting(bool force) {
    if (session_script_) {
        if (!force) {
            session_script_->StopMacro(0);
        } else if (session_script_->IsMacroRunning()) {
            session_script_->StopMacro(1);
        }
    }
    if (string_wait_) string_wait_->Abort(0);
    if (collect_) collect_->Abort(0);
    if (event_wait_) event_wait_->Abort(0);
    if (key_wait_) key_wait_->Abort(0);
}

// The host's mode decides: 3 records the macro anew, 2 opens it for editing, 0 runs it, and other
// values do nothing. Having no host counts as 0. Recording is handled before the macro is looked
// up, because it need not exist yet.
void CSessionScripting::HandleLoginMacro() {
    // The document may close while the macro runs (and be gone when it returns): the run holds
    // its own references, and afterwards only the link tells whether the session is still there.
    const std::shared_ptr<ScriptDocumentLink> link = link_;
    // Cleared on every way out: a caller that waits for the login macro must not wait forever.
    struct Done {
        // The guard owns the link itself, since this object may be gone when the destructor runs.
        std::shared_ptr<ScriptDocumentLink> link;
        ~Done() { link->login_macro_pending = false; }
    } done{link};
    const ComPtr<IVBAScript> session(GetSessionScript());
    IHostApplication* host = CurrentHostApplication();
    const int mode = host ? host->GetLoginMacroMode() : 0;
    if (mode == 3) {
        // The recorder records the login macro anew, under its own name and description.
        if (!session) return;
        const std::string name(kConnectMacro);
        CLocString description;
        LoadString(description, macro_text::ConnectDescription, kMacroTextsKey, document_.GetSessionLangID());
        // The event carries the address of this local as an integer, and the request in turn
        // points to the name and description above. None of them may be used after this function
        // has returned.
        RecordStartRequest request{session.Get(), &name, &description.Text()};
        FireNamedEvent(document_.GetEventManager(), "RecordStartRecordingEvent",
                       reinterpret_cast<std::intptr_t>(&request));
        mru_.type = 3;
        mru_.names[3] = name;
        return;
    }
    if (!session || !session->FindMacro(kConnectMacro, nullptr, nullptr, nullptr)) return;
    if (mode == 2) {
        session->EditMacro(kConnectMacro, 0, nullptr);
        return;
    }
    if (mode != 0) return;
    session->RunMacro(kConnectMacro, 0, nullptr);
    // Messages are still handled during the pause. The pending flag is cleared only on return, so
    // a caller waiting for the login macro goes on after the pause, not right after the macro. If
    // the macro closed the session, the pause is skipped.
    if (link->Document()) PumpingWait({}, kLoginMacroPause);
}

// Running macros and waits are ended first, so the close macro does not start on top of them. The
// result tells whether the macro ran. The cancel output is written only when the macro was found,
// and is true only if it both ran and asked to cancel, so the caller must give it a value
// beforehand.
bool CSessionScripting::RunQueryCloseMacro(int unload_mode, bool* cancel) {
    AbortScripting(true);
    // The macro may itself lead to CleanUp, which drops the members; these references keep the
    // engine and the module alive until the call is over.
    const ComPtr<IVBAScript> session(GetSessionScript());
    const ComPtr<ISessionScript> engine(engine_);
    if (!session || !engine || !session->FindMacro(kCloseMacro, nullptr, nullptr, nullptr)) return false;
    bool cancelled = false;
    const bool ran = engine->RunCloseMacro(&cancelled, unload_mode) != 0;
    if (cancel) *cancel = ran && cancelled;
    return ran;
}

// The order matters: macros and waits are ended while they still exist, then the flag blocks new
// ones, then the link and the document let go, and the modules and engine go last. A second call
// does nothing.
void CSessionScripting::CleanUp() {
    if (cleaned_up_) return;
    AbortScripting(true);
    cleaned_up_ = true;
    // A recording that is still going is discarded with the session.
    recorder_bridge_.reset();
    if (link_->AbortOwner() != this) ReleaseScriptAbortHandle(link_->AbortOwner());
    // From here on, script objects that a macro or another program still holds find no document
    // behind the link.
    link_->Cut();
    // The document gives up its references to the waits before the members below are dropped. A
    // thread that is feeding a wait at this moment keeps it alive through its own copy.
    document_.SetHostByteWaits(nullptr, nullptr);
    document_.SetEventWaitState(nullptr);
    document_.SetLockStep(nullptr);
    lock_step_state_->locked = false;
    // The modules go before the engine; the engine lets go of this site last.
    for (int kind : {3, 1, 2, 5}) {
        if (engine_) engine_->LoadModule(kind, nullptr, nullptr);
    }
    for (std::size_t n = 0; n < compiled_.size(); ++n) {
        if (engine_)
            engine_->LoadModule(static_cast<int>(MacroModuleKind::FirstCompiled) + static_cast<int>(n),
                                nullptr, nullptr);
    }
    other_script_ = user_script_ = workgroup_script_ = library_script_ = nullptr;
    compiled_.clear();
    session_script_ = nullptr;
    if (engine_) engine_->Attach(nullptr);
    engine_ = nullptr;
    converter_ = nullptr;
    string_wait_ = nullptr;
    collect_ = nullptr;
    key_wait_ = nullptr;
    event_wait_ = nullptr;
}

// ---- running macros ------------------------------------------------------------------------------

bool CSessionScripting::RunIn(IVBAScript* module_in, std::string_view macro) {
    // The macro may replace or unload its module while it runs, so the run holds a reference of
    // its own. A null module is treated like a macro that was not found.
    const ComPtr<IVBAScript> module(module_in);
    if (!module || !module->FindMacro(macro, nullptr, nullptr, nullptr)) return false;
    int done = 0;
    return module->RunMacro(macro, 1, &done) != 0;
}

// Without a file the user module comes first, and the workgroup module is tried only if the user
// module lacks the macro; a user macro that fails does not fall through. With a bare file name the
// user folder also comes first, but there false from whatever cause, a failed run included, leads
// on to the workgroup folder.
bool CSessionScripting::RunVBAMacro(std::string_view macro_in, std::string_view file_in) {
    const std::string macro(text::Trim(macro_in));
    const std::string file(text::Trim(file_in));
    if (!GetCreateScript()) return false;
    if (file.empty()) {
        if (IVBAScript* user = GetUserScript(); user && user->FindMacro(macro, nullptr, nullptr, nullptr))
            return RunIn(user, macro);
        return RunIn(GetWorkgroupScript(), macro);
    }
    const std::filesystem::path path(file);
    if (HasFolder(path)) return RunVBAMacroFromFile(macro, path);
    if (RunVBAMacroFromFile(macro, HostFolder(kUserMacroFolder) / path)) return true;
    return RunVBAMacroFromFile(macro, HostFolder(kWorkgroupMacroFolder) / path);
}

// The module is loaded for this run and held by a local reference only; the user, workgroup and
// other-file slots stay as they are.
bool CSessionScripting::RunVBAMacroFromFile(std::string_view macro, const std::filesystem::path& file) {
    ISessionScript* engine = GetCreateScript();
    if (!engine) return false;
    ComPtr<IVBAScript> module;
    if (!engine->LoadModuleFromFile(file, module.Put()) || !module) return false;
    return RunIn(module.Get(), macro);
}

bool CSessionScripting::GetVSLPathFromName(const std::filesystem::path& name, std::filesystem::path* path,
                                           bool allow_vlm) {
    if (path) path->clear();
    if (name.filename().empty()) return false;
    if (HasFolder(name)) {
        if (path) *path = name;
        return true;
    }
    const std::string stem = name.stem().string();
    for (const int kind : {kUserMacroFolder, kWorkgroupMacroFolder}) {
        const std::filesystem::path folder = HostFolder(kind);
        for (const char* extension : {".vsl", ".vlm"}) {
            if (std::string_view(extension) == ".vlm" && !allow_vlm) continue;
            if (auto found = files::FindNoCase(folder, stem + extension)) {
                if (path) *path = *found;
                return true;
            }
        }
    }
    return false;
}

bool CSessionScripting::RunVSLScriptFile(const std::filesystem::path& path_in) {
    std::filesystem::path path = path_in;
    // The lookup gets the original name and not the local copy, because it clears its output first
    // and would wipe its own input if both were the same object.
    if (!HasFolder(path) && !GetVSLPathFromName(path_in, &path, true)) return false;
    // A compiled file is run directly. For login.vlm the macro is VSLFILE_login, the same name
    // that a translation of login.vsl would give.
    if (files::HasExtensionNoCase(path, ".vlm"))
        return RunVBAMacroFromFile("VSLFILE_" + path.stem().string(), path);
    std::filesystem::path target;
    std::string macro;
    if (!TranslateVSLScriptFile(path, &target, &macro)) return false;
    return RunVBAMacroFromFile(macro, target);
}

// The translation lies beside the source under the same name with the extension VLM and is reused
// while it is current. Both outputs are filled before the first test, so they are set even when
// the result is false.
bool CSessionScripting::TranslateVSLScriptFile(const std::filesystem::path& source,
                                               std::filesystem::path* target_out, std::string* macro_name) {
    std::filesystem::path target = source;
    target.replace_extension("VLM");
    if (target_out) *target_out = target;
    if (macro_name) *macro_name = "VSLFILE_" + source.stem().string();
    std::error_code error;
    const bool has_source = std::filesystem::exists(source, error);
    const bool has_target = std::filesystem::exists(target, error);
    if (!has_source && !has_target) return false;
    // A translation whose source has been removed still counts as usable.
    if (!has_source) return true;
    if (has_target) {
        const auto source_time = std::filesystem::last_write_time(source, error);
        const auto target_time = std::filesystem::last_write_time(target, error);
        // Equal times count as current: with the source and the target both written at 10:00
        // nothing is converted, with the source at 10:01 it is.
        if (!error && source_time <= target_time) return true;
    }
    const std::string file = source.stem().string();
    // The script text is placed between a Sub and an End Sub line, so that the converted module
    // holds a macro with exactly the name returned to the caller.
    std::string vsl = "::'VSLFILE=" + source.string() + "\n::Sub VSLFILE_" + file +
                      "\n::'! Converted from VSL file: " + source.string() + "\n";
    if (auto text = files::ReadFile(source, &error)) {
        vsl += *text;
    } else {
        vsl += "::'! ERROR -- Unable to locate VSL file: " + source.string() + "\n";
    }
    vsl += "\n::End Sub\n";
    // Without a converter, or when it fails, the target stays as it is: an empty file would
    // count as up to date next time.
    IScriptConverter* converter = GetVslEngine();
    std::string macro;
    if (!converter || Failed(converter->Convert(vsl, &macro, 0))) return false;
    // The write reports an error value, so the negation turns no error into true.
    return !files::WriteFileAtomically(target, macro);
}

// A failure gives one message, taken from the first that applies: no engine, an unreadable file,
// the text that ScriptFailed reported, the module's last error, or a general text. Macro messages
// are converted from code page 1252 to UTF-8 on the way out.
bool CSessionScripting::RunMacroFile(const std::filesystem::path& file, std::string_view macro,
                                     std::string* error) {
    const auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    ISessionScript* engine = GetCreateScript();
    if (!engine) return fail(LoadTextUtf8(text_id::MacroEngineMissing, document_.SessionLanguage()));
    std::error_code read_error;
    const auto text = files::ReadFile(file, &read_error);
    if (!text)
        return fail(LoadText(text_id::MacroFileUnreadable, document_.SessionLanguage())
                        .arg(QString::fromStdString(file.string()))
                        .toStdString());
    ComPtr<IVBAScript> module;
    std::string failure;
    // While the sink is set, ScriptFailed writes into this local instead of showing a message. It
    // covers compiling as well as running. A return added before the reset below would leave the
    // member pointing at a dead string.
    failure_sink_ = &failure;
    const bool compiled = engine->CompileModule(*text, module.Put()) && module;
    const std::shared_ptr<ScriptDocumentLink> link = link_;
    bool ran = false;
    if (compiled) ran = module->RunMacro(macro, 1, nullptr) != 0;
    // The session may have closed during the run; `this` is then no more.
    if (link->Document()) failure_sink_ = nullptr;
    // A reported failure counts even if the run itself returned success. From the run onward no
    // member is used without first asking the link.
    if (!failure.empty()) return fail(text::Cp1252ToUtf8(failure));
    if (compiled && ran) return true;
    std::string message;
    int line = 0;
    if (module && module->GetLastError(&line, &message)) return fail(text::Cp1252ToUtf8(message));
    // No language is passed here, because the document that would supply it may already be gone.
    return fail(LoadTextUtf8(text_id::MacroDidNotRun));
}

// The range is tested before the conversion to an unsigned index, so -1 gives an empty string
// instead of a huge index.
std::string CSessionScripting::GetMRUMacroName(int type) const {
    return type >= 0 && type < static_cast<int>(mru_.names.size())
               ? mru_.names[static_cast<std::size_t>(type)]
               : std::string();
}

// ---- script objects ------------------------------------------------------------------------------

ComPtr<IDispatch> CSessionScripting::StringWait() {
    if (cleaned_up_) return nullptr;
    if (!string_wait_) {
        // The shared pointers below do not delete the wait: their deleter does nothing when
        // called, but the COM reference it captured keeps the object alive until the last copy is
        // gone.
        string_wait_ = MakeComObject<CStringWait>(link_);
        // The host-data thread holds its own reference while it feeds the wait.
        document_.SetHostByteWaits(
            std::shared_ptr<IHostByteWait>(string_wait_.Get(), [keep = string_wait_](IHostByteWait*) {}),
            collect_ ? std::shared_ptr<IHostByteWait>(collect_.Get(), [keep = collect_](IHostByteWait*) {})
                     : nullptr);
    }
    return GetInterfaceDispatch(static_cast<IDispatch*>(string_wait_.Get()));
}

ComPtr<IDispatch> CSessionScripting::Collect() {
    if (cleaned_up_) return nullptr;
    if (!collect_) {
        collect_ = MakeComObject<CCollect>(link_);
        // The document takes both byte waits in one call, so an existing string wait has to be
        // passed along again; with null in its place the document would be told that there is
        // none.
        document_.SetHostByteWaits(
            string_wait_
                ? std::shared_ptr<IHostByteWait>(string_wait_.Get(), [keep = string_wait_](IHostByteWait*) {})
                : nullptr,
            std::shared_ptr<IHostByteWait>(collect_.Get(), [keep = collect_](IHostByteWait*) {}));
    }
    return GetInterfaceDispatch(static_cast<IDispatch*>(collect_.Get()));
}

ComPtr<IDispatch> CSessionScripting::KeyWait() {
    if (cleaned_up_) return nullptr;
    // Unlike the other waits this one is not registered with the document; keys reach it through
    // OnKey and OnKeyState.
    if (!key_wait_) key_wait_ = MakeComObject<CKeypressWait>(link_);
    return GetInterfaceDispatch(static_cast<IDispatch*>(key_wait_.Get()));
}

ComPtr<IDispatch> CSessionScripting::EventWait() {
    if (cleaned_up_) return nullptr;
    if (!event_wait_) {
        event_wait_ = MakeComObject<CEventWait>(link_);
        // The document receives only the state interface of the wait, while the events themselves
        // arrive through OnEvent.
        document_.SetEventWaitState(
            std::shared_ptr<IScriptWaitState>(event_wait_.Get(), [keep = event_wait_](IScriptWaitState*) {}));
    }
    return GetInterfaceDispatch(static_cast<IDispatch*>(event_wait_.Get()));
}

ComPtr<IDispatch> CSessionScripting::LockStepObject() {
    if (cleaned_up_) return nullptr;
    // An object that is still recorded in the shared state is handed out again. Otherwise a new
    // one is made over the same state, and no reference to it is kept here.
    if (lock_step_state_->object) return GetInterfaceDispatch(lock_step_state_->object);
    document_.SetLockStep(lock_step_state_);
    auto object = MakeComObject<CLockStep>(link_, lock_step_state_);
    return GetInterfaceDispatch(object.Get());
}

// Until a script has asked for the key wait there is nothing to feed, so a key press does not
// create one.
void CSessionScripting::OnKey(const WaitKeyRecord* key, const WaitKeyAction* action) {
    if (key_wait_) key_wait_->OnKey(key, action);
}

void CSessionScripting::OnKeyState(int value) {
    if (key_wait_) key_wait_->OnKeyState(value);
}

void CSessionScripting::OnEvent(int type, int value) {
    if (event_wait_) event_wait_->OnEvent(type, value);
}

// ---- ScriptSite ------------------------------------------------------------------------------------

ComPtr<IDispatch> CSessionScripting::ScriptRoot(std::string_view name) {
    // The document is taken from the link and not from the reference member, so a macro that
    // outlives the session gets null. Root names match without regard to case.
    CVarnBaseDoc* document = link_->Document();
    if (!document) return nullptr;
    if (text::EqualsNoCase(name, "Session")) return document->GetAutomationObject();
    if (text::EqualsNoCase(name, "Transfer")) return document->GetTransferAutomationObject();
    return nullptr;
}

// No value means that the dialog was cancelled or the input ended, while an empty string is a real
// answer. The question comes in and the answer goes out in code page 1252 on both paths.
std::optional<std::string> CSessionScripting::ScriptPrompt(std::string_view question, bool masked) {
    IHostApplication* host = CurrentHostApplication();
    if (!host || host->IsNoPromptMode()) {
        // Run from the command line: the question goes to standard error, the answer comes as a
        // line of standard input.
        const std::string utf8 = text::Cp1252ToUtf8(question);
        std::fprintf(stderr, "%s\n", utf8.c_str());
        std::fflush(stderr);
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        // getline removes only the line feed, so input with CR LF endings would otherwise leave a
        // carriage return at the end of the answer.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return text::Utf8ToCp1252(line);
    }
    bool ok = false;
    // Without a view the dialog is attached to whichever window of the program is active.
    QWidget* parent = document_.GetView() ? document_.GetView()->window() : QApplication::activeWindow();
    const QString answer =
        QInputDialog::getText(parent, QApplication::applicationName(), FromCp1252(question),
                              masked ? QLineEdit::Password : QLineEdit::Normal, {}, &ok);
    if (!ok) return std::nullopt;
    return ToCp1252(answer);
}

// During RunMacroFile the bare message is stored for its caller, and a later failure in the same
// run replaces it. Otherwise the macro's name is put in front and the text goes to the host's
// message box, or to standard error when there is no host.
void CSessionScripting::ScriptFailed(std::string_view macro, std::string_view message) {
    if (failure_sink_) {
        *failure_sink_ = std::string(message);
        return;
    }
    const std::string text = text::Cp1252ToUtf8(std::string(macro) + ": " + std::string(message));
    if (IHostApplication* host = CurrentHostApplication()) {
        host->DoMessageBox(text, mb::IconExclamation, 0);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

// The text is replaced only when the user confirms. Cancelling, a missing host and no-prompt mode
// return false and leave it unchanged; unlike ScriptPrompt there is no way through standard input.
bool CSessionScripting::EditMacroText(std::string_view name, std::string& text) {
    IHostApplication* host = CurrentHostApplication();
    if (!host || host->IsNoPromptMode()) return false;
    bool ok = false;
    QWidget* parent = document_.GetView() ? document_.GetView()->window() : QApplication::activeWindow();
    const QString edited =
        QInputDialog::getMultiLineText(parent, FromCp1252(name), FromCp1252(name), FromCp1252(text), &ok);
    if (!ok) return false;
    text = ToCp1252(edited);
    return true;
}

// A file set for this object takes precedence over the document's own path.
std::filesystem::path CSessionScripting::SessionFile() {
    return session_file_.empty() ? document_.GetPathName() : session_file_;
}

}  // namespace keswin::session
