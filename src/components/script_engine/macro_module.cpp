/*
 * Serves macro calls on a text that is read anew for each operation, from attached storage or from
 * memory, so no parsed program is kept between calls. Edits change a loaded copy and go back
 * through Store, which also tells the list sites. Run parses the whole text and hands the program
 * to the shared ScriptContext, which lets one macro run at a time across the modules that share
 * it. The last failure stays in last_error_ until a later check or run replaces or clears it.
 */
#include "components/script_engine/macro_module.h"

#include "components/script_engine/interpreter/parser.h"
#include "utility/languages.h"
#include "utility/module_frame.h"
#include "utility/string_tables.h"

namespace keswin {

namespace {

/// The engine's text in the user-interface language (English when there is no translation).
std::string Text(unsigned id, std::string_view argument = {}) {
    const auto pattern = FindString(script::kScriptResourceKey, id, GetUILanguage());
    // Without a translated pattern the built-in text is used, so a message does not depend on the
    // string tables.
    return pattern ? script::FormatText(*pattern, argument) : script::ScriptText(id, argument);
}

std::string Describe(const script::ScriptError& error) {
    std::string message = Text(error.id, error.argument);
    if (error.line > 0)
        message = Text(script::IDS_SCRIPT_ERROR_AT_LINE, std::to_string(error.line)) + message;
    return message;
}

}  // namespace

ComPtr<CMacroModule> CMacroModule::Make(std::shared_ptr<ScriptContext> context, Source source) {
    return MakeComObject<CMacroModule>(std::move(context), std::move(source));
}

HRESULT CMacroModule::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    // The temporary reference from Make ends with this statement; what keeps the object alive is
    // the reference QueryInterface gave the caller. The new module has a context of its own and no
    // text until storage is attached.
    return Make(std::make_shared<ScriptContext>(), {})->QueryInterface(iid, out);
}

CMacroModule::CMacroModule(std::shared_ptr<ScriptContext> context, Source source)
    : context_(std::move(context)), source_(std::move(source)) {
    ThisModule().Module().ObjectCreated();
}

void CMacroModule::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

script::MacroText CMacroModule::Load() const {
    // Attached storage takes precedence over source_.text and is asked every time, so changes made
    // to it elsewhere are seen.
    if (source_.storage) {
        std::string text;
        source_.storage->GetText(0, 0, &text);
        return script::MacroText(std::move(text));
    }
    return script::MacroText(source_.text);
}

bool CMacroModule::Store(const script::MacroText& text) {
    if (source_.storage) {
        source_.storage->SetText(0, 0, text.Text().c_str());
    } else {
        // Saving comes before the copy in memory is changed: when it fails, Load still returns the
        // old text and no site is notified.
        if (source_.save && !source_.save(text.Text())) return false;
        source_.text = text.Text();
    }
    // The sites belong to the context, so those registered through another module sharing it are
    // told as well.
    context_->NotifyListSites();
    return true;
}

int CMacroModule::AttachScriptStorage(IVBAScript* session, IScriptStorage* storage, std::intptr_t) {
    if (!storage) return 0;
    source_.storage = ComPtr<IScriptStorage>(storage);
    // Lets go of a session from an earlier attach. The context is not reset: unless a CMacroModule
    // is passed as the session, the module goes on with the context it has.
    session_ = nullptr;
    // A keyboard map's macros run in the session of the script they were given with.
    if (auto* module = dynamic_cast<CMacroModule*>(session)) {
        session_ = ComPtr<CMacroModule>(module);
        // Sharing the context also shares its running flag and site: while a session macro runs,
        // this module's macros are refused, and the other way round.
        context_ = module->context_;
    }
    return 1;
}

int CMacroModule::FindMacro(std::string_view name, int* a, int* b, std::string* description) {
    if (a) *a = 0;
    if (b) *b = 0;
    const script::MacroText text = Load();
    const auto* entry = text.Find(name);
    if (!entry) return 0;
    if (description) *description = entry->description;
    return 1;
}

int CMacroModule::EditMacro(std::string_view name, int, int* done) {
    if (done) *done = 0;
    ScriptSite* site = context_->Site();
    script::MacroText text = Load();
    auto sub = text.SubText(name);
    if (!site || !sub) return 0;
    std::string edited = *sub;
    // A cancelled or unchanged edit writes nothing and still returns 1; 0 means no site, no such
    // macro or a failed change.
    if (site->EditMacroText(name, edited) && edited != *sub) {
        if (!text.Replace(name, edited) || !Store(text)) return 0;
    }
    return 1;
}

bool CMacroModule::Check() {
    const script::MacroText text = Load();
    auto parsed = script::Parser::Parse(text.Text());
    if (auto* error = std::get_if<script::ScriptError>(&parsed)) {
        last_error_ = *error;
        return false;
    }
    last_error_.reset();
    return true;
}

bool CMacroModule::Run(std::string_view name, std::vector<Variant>& arguments) {
    // A refusal here leaves last_error_ as it was, so the error of an earlier run can still be
    // read.
    if (context_->Running()) return false;
    const script::MacroText text = Load();
    if (!text.Find(name)) {
        // This error is only stored, not shown; the caller sees false and can ask GetLastError.
        last_error_ = script::ScriptError{0, script::IDS_SCRIPT_NO_MACRO, std::string(name)};
        return false;
    }
    auto parsed = script::Parser::Parse(text.Text());
    std::optional<script::ScriptError> error;
    if (auto* failure = std::get_if<script::ScriptError>(&parsed)) {
        // Text that does not parse counts as a run that failed: the error is shown and Run returns
        // true. An error in one macro therefore stops the others in the same text from running.
        error = *failure;
    } else {
        auto result = context_->Run(std::get<script::Program>(parsed), name, arguments);
        // The outer optional is empty when the context refused the run; the inner one holds the
        // run's error, if there was one.
        if (!result) return false;
        error = *result;
    }
    // A run without an error clears the previous one, and ReportLastError then does nothing.
    last_error_ = error;
    ReportLastError(name);
    return true;
}

void CMacroModule::ReportLastError(std::string_view macro) {
    if (!last_error_) return;
    if (ScriptSite* site = context_->Site()) {
        site->ScriptFailed(macro, Describe(*last_error_));
    } else {
        ScriptSite().ScriptFailed(macro, Describe(*last_error_));
    }
}

int CMacroModule::RunMacro(std::string_view name, int, int* done) {
    std::vector<Variant> arguments;
    const bool ran = Run(name, arguments);
    // A result of 1 says the run was not refused, not that the macro succeeded; a macro that fails
    // halfway gives 1 too.
    if (done) *done = ran ? 1 : 0;
    return ran ? 1 : 0;
}

int CMacroModule::AddMacro(std::string_view heading, std::string_view description, const std::string* body) {
    script::MacroText text = Load();
    // A null body is passed on as empty text.
    if (!text.Add(heading, description, body ? std::string_view(*body) : std::string_view())) return 0;
    return Store(text) ? 1 : 0;
}

int CMacroModule::ReplaceMacroText(std::string_view name, std::string_view replacement) {
    script::MacroText text = Load();
    if (!text.Replace(name, replacement)) return 0;
    return Store(text) ? 1 : 0;
}

int CMacroModule::GetMacroText(std::string_view name, std::string* out) {
    const auto sub = Load().SubText(name);
    if (!sub || !out) return 0;
    *out = *sub;
    return 1;
}

int CMacroModule::ListMacros(std::vector<std::string>* names) {
    if (!names) return 0;
    // The caller's list is replaced, not extended.
    names->clear();
    const script::MacroText text = Load();
    for (const auto& entry : text.Entries()) names->push_back(entry.name);
    return 1;
}

int CMacroModule::IsMacroRunning() {
    return context_->Running() ? 1 : 0;
}

void CMacroModule::SetParentWindow(TargetId window) {
    context_->SetParentWindow(window);
}

int CMacroModule::StopMacro(int) {
    if (!context_->Running()) return 0;
    // This asks the macro to stop and does not wait for it, so IsMacroRunning may still give 1
    // afterwards.
    context_->Stop();
    return 1;
}

int CMacroModule::RegisterSite(IMacroListSite* site, std::uint32_t* cookie) {
    if (!site || !cookie) return 0;
    *cookie = context_->AddListSite(ComPtr<IMacroListSite>(site));
    return 1;
}

int CMacroModule::UnregisterSite(std::uint32_t cookie) {
    return context_->RemoveListSite(cookie) ? 1 : 0;
}

int CMacroModule::GetLastError(int* line, std::string* message) {
    if (!last_error_) return 0;
    if (line) *line = last_error_->line;
    // The message leaves out the line prefix that Describe adds, since the line number is returned
    // separately.
    if (message) *message = Text(last_error_->id, last_error_->argument);
    return 1;
}

}  // namespace keswin
