#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation.h"
#include "platform/com.h"
#include "platform/message_loop.h"
#include "platform/text.h"

namespace keswin {

// The script engine: a component created by class identifier that runs the suite's macro
// language. A session creates the session engine, attaches itself and loads its macro modules
// (`ISessionScript`); every module, the session's own macros included, is an `IVBAScript`. A
// keyboard map or the keyboard map editor creates a macro engine over the map's embedded text
// (`IScriptStorage`). Macro text is code page 1252 bytes.

/// The session engine: `ISessionScript`, and its session macros as `IVBAScript`.
inline constexpr Guid CLSID_SessionScriptEngine = MakeGuid("{F29E5D04-E15D-11CE-907F-0000C0B0840D}");
/// A macro engine over text that another component keeps (a keyboard map's macros).
inline constexpr Guid CLSID_MacroEngine = MakeGuid("{F29E5D05-E15D-11CE-907F-0000C0B0840D}");

/// Macro module kinds of `ISessionScript::LoadModule`.
enum class MacroModuleKind : int { User = 1, Workgroup = 2, OtherFile = 3, Library = 5, FirstCompiled = 6 };

/// Text kept by another component, which a macro engine reads and writes.
struct IScriptStorage : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D03-E15D-11CE-907F-0000C0B0840D}");
    /// The whole macro text into `out`; 1.
    virtual int GetText(int reserved1, int reserved2, std::string* out) = 0;
    /// Replaces the whole macro text; 1.
    virtual int SetText(int reserved1, int reserved2, const char* text) = 0;

protected:
    ~IScriptStorage() = default;
};

/// Told by a module when its list of macros changed or a run ended (the Macros dialog refreshes).
struct IMacroListSite : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D0D-E15D-11CE-907F-0000C0B0840D}");
    virtual void MacroListChanged() = 0;

protected:
    ~IMacroListSite() = default;
};

/// What the session gives its engine (`ISessionScript::Attach`); it must outlive the attachment
/// (the session attaches null before it goes). Every operation has a plain default, so a program
/// without windows needs to override only what it has.
class ScriptSite {
public:
    virtual ~ScriptSite() = default;
    /// The automation object behind a root name of the language: "Session", "Transfer".
    virtual ComPtr<IDispatch> ScriptRoot(std::string_view name) { return nullptr; }
    /// `Print`: one line, written as UTF-8 to standard output.
    virtual void ScriptPrint(std::string_view line) {
        const std::string utf8 = text::Cp1252ToUtf8(line) + "\n";
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
    /// The masked prompt (`PasswordBox`): the text typed, or nullopt when the user cancelled or
    /// nobody can be asked.
    virtual std::optional<std::string> ScriptPrompt(std::string_view question, bool masked) {
        return std::nullopt;
    }
    /// A macro failed: `message` names the line ("Line 3: Type mismatch").
    virtual void ScriptFailed(std::string_view macro, std::string_view message) {
        const std::string utf8 = text::Cp1252ToUtf8(std::string(macro) + ": " + std::string(message)) + "\n";
        std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    }
    /// Shows a macro's text in a plain text box; true when the user kept a changed text in `text`.
    virtual bool EditMacroText(std::string_view name, std::string& text) { return false; }
    /// The session file whose section keeps the session's own macros; empty for none.
    virtual std::filesystem::path SessionFile() { return {}; }
    /// The owner whose script abort handle (`GetScriptAbortHandle`) ends a running macro.
    virtual const void* AbortOwner() { return this; }
};

/// One macro module: a file's macros, the session's own macros, compiled text or a storage's text.
struct IVBAScript : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D09-E15D-11CE-907F-0000C0B0840D}");

    /// Makes this engine work on `storage`'s text, running in the surroundings of `session` (a
    /// session script, or null). `owner` is kept for the caller. Non-zero on success.
    virtual int AttachScriptStorage(IVBAScript* session, IScriptStorage* storage, std::intptr_t owner) = 0;
    /// Non-zero when the module holds the macro. `a` and `b` (optional) are set to 0: every macro
    /// can be run and edited. `description` (optional) gets its "'!" comment.
    virtual int FindMacro(std::string_view name, int* a, int* b, std::string* description) = 0;
    /// Opens the macro in the plain text editor of the session; non-zero when accepted. `done`
    /// (optional) is set when the engine took the macro over (the caller may close); 0 here.
    virtual int EditMacro(std::string_view name, int flags, int* done) = 0;
    /// Runs a Sub without arguments on this thread while messages keep being handled. Zero when
    /// refused (no such macro, or another macro running); otherwise `done` is set and the run's
    /// failure, if any, is reported to the site and kept for `GetLastError`.
    virtual int RunMacro(std::string_view name, int flag, int* done) = 0;
    /// Adds a Sub: `heading` is its name, optionally with a parameter list; `body` its lines.
    virtual int AddMacro(std::string_view heading, std::string_view description, const std::string* body) = 0;
    /// Replaces a macro's body (or, for a text that begins with a Sub line, the whole macro).
    virtual int ReplaceMacroText(std::string_view name, std::string_view text) = 0;
    /// The whole text of a macro, from its Sub line to its End Sub line.
    virtual int GetMacroText(std::string_view name, std::string* out) = 0;
    /// The macro names in the order of the text.
    virtual int ListMacros(std::vector<std::string>* names) = 0;
    /// Non-zero while a macro of this engine runs.
    virtual int IsMacroRunning() = 0;
    /// The window that owns what the engine shows (the view, or a dialog while it runs a macro).
    virtual void SetParentWindow(TargetId window) = 0;
    /// Stops the running macro before its next statement, also inside an endless loop.
    virtual int StopMacro(int force) = 0;
    virtual int RegisterSite(IMacroListSite* site, std::uint32_t* cookie) = 0;
    virtual int UnregisterSite(std::uint32_t cookie) = 0;
    /// Non-zero when the last run, load or compilation failed; `line` (0: none) and the message.
    virtual int GetLastError(int* line, std::string* message) = 0;

protected:
    ~IVBAScript() = default;
};

/// The session engine. Its `QueryInterface` for `IVBAScript` gives the session's own macros.
struct ISessionScript : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D08-E15D-11CE-907F-0000C0B0840D}");

    /// Attaches the session (null detaches) and reads the session's macros from its file. Non-zero
    /// on success.
    virtual int Attach(ScriptSite* site) = 0;
    /// Loads a module of a kind from a file (a missing file gives an empty module that is written
    /// when a macro is added); without a file, unloads that kind. Non-zero on success.
    virtual int LoadModule(int kind, const std::filesystem::path* file, IVBAScript** out) = 0;
    /// Compiles text into a module of its own; zero when the text has a syntax error.
    virtual int CompileModule(std::string_view text, IVBAScript** out) = 0;
    /// Loads a module from a file for one use; zero when the file cannot be read or does not parse.
    virtual int LoadModuleFromFile(const std::filesystem::path& file, IVBAScript** out) = 0;
    /// Runs "Session_QueryClose"(Cancel, UnloadMode) of the session macros; `cancel` comes back
    /// as the macro left it. Non-zero when it ran.
    virtual int RunCloseMacro(bool* cancel, int unload_mode) = 0;

protected:
    ~ISessionScript() = default;
};

}  // namespace keswin
