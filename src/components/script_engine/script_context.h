#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "components/script_engine/interpreter/interpreter.h"
#include "interfaces/script_engine.h"

namespace keswin {

/// What the modules of one engine share: the session they run in, the one macro that may run at a
/// time, the owner window and the list sites. Held by the engine and each of its modules, so a
/// module that outlives its engine still works (without a session).
class ScriptContext {
public:
    ScriptSite* Site() const { return site_; }
    void SetSite(ScriptSite* site) { site_ = site; }

    /// Runs `sub` of `program` unless another macro of this engine runs (nullopt then). The
    /// result is the run's error, or an empty error id 0 for success.
    std::optional<std::optional<script::ScriptError>> Run(const script::Program& program,
                                                          std::string_view sub,
                                                          std::vector<Variant>& arguments,
                                                          script::RunLimits limits = {});
    bool Running() const { return running_.load(); }
    /// Stops the running macro, from any thread.
    void Stop();

    TargetId ParentWindow() const { return parent_; }
    void SetParentWindow(TargetId window) { parent_ = window; }

    std::uint32_t AddListSite(ComPtr<IMacroListSite> site);
    bool RemoveListSite(std::uint32_t cookie);
    void NotifyListSites();

private:
    ScriptSite* site_ = nullptr;
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    script::Interpreter* current_ = nullptr;
    TargetId parent_ = 0;
    std::vector<std::pair<std::uint32_t, ComPtr<IMacroListSite>>> list_sites_;
    std::uint32_t next_cookie_ = 1;
};

}  // namespace keswin
