#include "framework/emulator/keymap_macro_engine.h"

#include "platform/com_creation.h"

namespace keswin {

namespace {

/// The map's macro text as the macro engine reads and writes it.
class CKeymapStorageObject final : public ComObject<IScriptStorage> {
public:
    explicit CKeymapStorageObject(KeymapScriptStorage& storage) : storage_(storage) {}
    int GetText(int, int, std::string* out) override {
        if (out) *out = storage_.GetText();
        return 1;
    }
    int SetText(int, int, const char* text) override {
        if (text) storage_.SetText(text);
        return 1;
    }

private:
    KeymapScriptStorage& storage_;
};

}  // namespace

bool CVbaKeymapMacroEngine::Installed() {
    static const bool installed = static_cast<bool>(CreateInstance<IVBAScript>(CLSID_MacroEngine));
    return installed;
}

std::unique_ptr<KeymapMacroEngine> CVbaKeymapMacroEngine::Create(IVBAScript* session_script,
                                                                 KeymapScriptStorage& storage,
                                                                 std::uint32_t parameter) {
    auto engine = CreateInstance<IVBAScript>(CLSID_MacroEngine);
    if (!engine) return nullptr;
    ComPtr<IScriptStorage> object = MakeComObject<CKeymapStorageObject>(storage);
    if (!engine->AttachScriptStorage(session_script, object.Get(), parameter)) return nullptr;
    return std::make_unique<CVbaKeymapMacroEngine>(std::move(engine), std::move(object));
}

CVbaKeymapMacroEngine::CVbaKeymapMacroEngine(ComPtr<IVBAScript> engine, ComPtr<IScriptStorage> storage)
    : engine_(std::move(engine)), storage_(std::move(storage)) {}

CVbaKeymapMacroEngine::~CVbaKeymapMacroEngine() = default;

bool CVbaKeymapMacroEngine::IsBusy() {
    return engine_->IsMacroRunning() != 0;
}

void CVbaKeymapMacroEngine::SetParentWindow(CTextDispView*) {
    // The engine's windows are owned by the active window; no window id is kept for a view here.
}

void CVbaKeymapMacroEngine::RunMacro(std::string_view name) {
    int done = 0;
    engine_->RunMacro(name, 0, &done);
}

}  // namespace keswin
