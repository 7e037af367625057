#pragma once

#include <memory>
#include <string>

#include "framework/emulator/keyboard_handler.h"

namespace keswin {

/// Owns a session's keyboard handler and, through it, the keyboard map; everything else in the
/// display layer and the personality reaches keyboard mapping through it. Owned by the terminal
/// host object.
class CKeyboardMapHolder {
public:
    virtual ~CKeyboardMapHolder() = default;

    void Init(CEngineHost* host, CTranslationTables* tables);
    void SetHost(CEngineHost* host);
    void HandleKey(CKey* key) { handler_->TranslateKeyMessages(key, 1, 1); }
    /// Whether the map takes a key message: 0 no, 1 yes (the handler's answer 3 for a mapped key
    /// counts as 1).
    int PreTranslateKey(CKey* key) {
        const int answer = handler_->QueryKey(key);
        return answer == 3 ? 1 : answer;
    }
    CKeyboardOptions* GetKeyboardOptions() { return &handler_->options(); }
    int ReadWriteConfig(IConfigReadWrite* config) { return handler_->ExchangeSettings(config); }
    bool SelectMap(const std::string& name) { return handler_->keymap().SelectMap(name); }
    virtual void GetMapName(std::string* out) { *out = handler_->keymap().GetMapName(); }
    bool CreateKeymapScript(IVBAScript* script, std::uint32_t parameter) {
        return handler_->keymap().CreateScriptEngine(script, parameter);
    }
    void SetDefaultMapName(const BuiltInKeymap* map) { handler_->keymap().SetDefaultMap(map); }
    void SetMenuHotKeys(std::string keys) { handler_->keymap().SetMenuHotKeys(std::move(keys)); }
    void GetKeyActionText(std::string* out, const KeyActionRecord& record) {
        *out = handler_->keymap().GetMappedPcKeyName(record);
    }
    void SetSite(KeymapSite* site) { handler_->keymap().SetSite(site); }
    CKeyboardHandler& handler() { return *handler_; }

protected:
    virtual std::unique_ptr<CKeyboardHandler> CreateKeyboardHandler() {
        return std::make_unique<CKeyboardHandler>();
    }

private:
    std::unique_ptr<CKeyboardHandler> handler_;
};

}  // namespace keswin
