#pragma once

#include <memory>

#include "framework/emulator/keymap.h"
#include "interfaces/script_engine.h"
#include "platform/com.h"

namespace keswin {

/// The macro engine of a loaded keyboard map: the suite's macro engine component (`IVBAScript`)
/// over the map's embedded macro text, run in the surroundings of the session's script. Made by the
/// session's keymap site for `CKeymap::CreateScriptEngine`.
class CVbaKeymapMacroEngine final : public KeymapMacroEngine {
public:
    /// Whether the macro engine component is installed.
    static bool Installed();
    /// The engine over `storage`, or null when the component cannot be created or attached.
    static std::unique_ptr<KeymapMacroEngine> Create(IVBAScript* session_script, KeymapScriptStorage& storage,
                                                     std::uint32_t parameter);
    CVbaKeymapMacroEngine(ComPtr<IVBAScript> engine, ComPtr<IScriptStorage> storage);
    ~CVbaKeymapMacroEngine() override;

    bool IsBusy() override;
    void SetParentWindow(CTextDispView* view) override;
    void RunMacro(std::string_view name) override;

private:
    ComPtr<IVBAScript> engine_;
    ComPtr<IScriptStorage> storage_;
};

}  // namespace keswin
