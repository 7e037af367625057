#include "components/script_engine/script_context.h"

#include "platform/message_loop.h"
#include "utility/dispatch_helpers.h"
#include "utility/pumping_wait.h"

namespace keswin {

namespace {

constexpr std::chrono::milliseconds kYieldSlice{1};

/// The surroundings of a run in a session: its automation objects, its output and prompt, the
/// program's message loop for waits, and the session's abort handle.
class SessionScriptHost final : public script::ScriptHost {
public:
    // The site is asked for anew at every call: handling messages during the run may close the
    // session, which detaches it (and stops the run).
    explicit SessionScriptHost(const ScriptContext& context)
        : context_(context),
          abort_(GetScriptAbortHandle(context.Site() ? context.Site()->AbortOwner() : this)),
          own_abort_(!context.Site()) {}
    ~SessionScriptHost() override {
        if (own_abort_) ReleaseScriptAbortHandle(this);
    }

    ComPtr<IDispatch> Root(std::string_view name) override {
        ScriptSite* site = context_.Site();
        return site ? site->ScriptRoot(name) : nullptr;
    }
    void Print(std::string_view line) override {
        if (ScriptSite* site = context_.Site()) {
            site->ScriptPrint(line);
        } else {
            ScriptSite().ScriptPrint(line);
        }
    }
    std::optional<std::string> Prompt(std::string_view question, bool masked) override {
        ScriptSite* site = context_.Site();
        return site ? site->ScriptPrompt(question, masked) : std::nullopt;
    }
    bool Wait(std::chrono::milliseconds duration, std::stop_token stop) override {
        Waitable* objects[] = {abort_.get()};
        return PumpingWait(objects, duration, stop) == kWaitTimeout;
    }
    void Yield() override {
        // The window system's events too (painting, input, its timers), so that a macro in a long
        // loop neither freezes the window nor keeps a Stop from being clicked.
        if (MessageLoop* loop = MessageLoop::Current()) loop->RunUntil([] { return false; }, kYieldSlice);
    }
    bool AbortRequested() override { return abort_->IsSet(); }
    std::optional<int> TakeAutomationError() override { return TakeDispatchError(); }

private:
    const ScriptContext& context_;
    std::shared_ptr<Event> abort_;
    bool own_abort_;
};

}  // namespace

std::optional<std::optional<script::ScriptError>> ScriptContext::Run(const script::Program& program,
                                                                     std::string_view sub,
                                                                     std::vector<Variant>& arguments,
                                                                     script::RunLimits limits) {
    if (running_.exchange(true)) return std::nullopt;
    if (site_) ResetScriptAbort(site_->AbortOwner());
    SessionScriptHost host(*this);
    script::Interpreter interpreter(program, host, limits);
    {
        std::lock_guard lock(mutex_);
        current_ = &interpreter;
    }
    auto error = interpreter.Run(sub, arguments);
    {
        std::lock_guard lock(mutex_);
        current_ = nullptr;
    }
    running_ = false;
    NotifyListSites();
    return error;
}

void ScriptContext::Stop() {
    std::lock_guard lock(mutex_);
    if (current_) current_->RequestStop();
    // Whatever the macro waits in (an automation call that pumps messages) ends too.
    if (current_ && site_) AbortScript(site_->AbortOwner());
}

std::uint32_t ScriptContext::AddListSite(ComPtr<IMacroListSite> site) {
    const std::uint32_t cookie = next_cookie_++;
    list_sites_.emplace_back(cookie, std::move(site));
    return cookie;
}

bool ScriptContext::RemoveListSite(std::uint32_t cookie) {
    for (auto it = list_sites_.begin(); it != list_sites_.end(); ++it) {
        if (it->first == cookie) {
            list_sites_.erase(it);
            return true;
        }
    }
    return false;
}

void ScriptContext::NotifyListSites() {
    const auto sites = list_sites_;
    for (const auto& [cookie, site] : sites) site->MacroListChanged();
}

}  // namespace keswin
