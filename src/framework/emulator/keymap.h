#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/emulator/builtin_keymaps.h"
#include "framework/emulator/key_record.h"
#include "framework/emulator/ui_text.h"
#include "framework/textdisp/emulator_engine.h"
#include "platform/keys.h"

namespace keswin {

namespace kbo {
struct KeymapFile;
}
class CKey;
class CKeymap;

/// The lock keys that a keyboard map can ask the session window to toggle.
enum class LockKey { CapsLock, NumLock, ScrollLock };

/// The names under which the session window's lock-key requests are registered, spelt as the other
/// modules of the suite know them.
constexpr std::string_view LockKeyMessageName(LockKey key) {
    switch (key) {
        case LockKey::CapsLock:
            return "WM_SIMULATECAVSLOCK";
        case LockKey::NumLock:
            return "WM_SIMULATENUMLOCK";
        case LockKey::ScrollLock:
            return "WM_SIMULATESCROLLLOCK";
    }
    return {};
}

/// The macro engine of a loaded keyboard map: runs the macros of the map's embedded text.
class KeymapMacroEngine {
public:
    virtual ~KeymapMacroEngine() = default;
    virtual bool IsBusy() = 0;
    virtual void SetParentWindow(CTextDispView* view) = 0;
    virtual void RunMacro(std::string_view name) = 0;
};

/// The macro text of the loaded map as the macro engine reads and changes it.
class KeymapScriptStorage {
public:
    explicit KeymapScriptStorage(CKeymap& keymap) : keymap_(keymap) {}
    std::string GetText() const;
    /// Stores the text and rewrites the map file with it; false when the file could not be written
    /// (or the text is too long for it), and then the file is left as it was.
    bool SetText(std::string_view text);

private:
    CKeymap& keymap_;
};

/// What a keyboard map needs of its session: map folders, the lock-key simulation of the view,
/// the lock state, messages, and the macro engine component.
class KeymapSite {
public:
    virtual ~KeymapSite() = default;
    /// Folder of kind 1 (the user's maps) or 2 (the workgroup's); empty when there is none.
    virtual std::filesystem::path MapFolder(int kind) = 0;
    /// Asks the view to toggle a lock key (`force`: even when lock-key simulation is off). True when
    /// the view will feed a simulated press of that key back through the keyboard, which is then
    /// skipped; a view that toggles the state directly answers false.
    virtual bool RequestLockToggle(LockKey key, bool force) = 0;
    virtual LockKeyState CurrentLocks() = 0;
    virtual void ShowMessage(const UiText& text) = 0;
    /// Whether a macro engine component is installed at all.
    virtual bool MacroEnginesInstalled() { return false; }
    virtual std::unique_ptr<KeymapMacroEngine> CreateMacroEngine(IVBAScript* script,
                                                                 KeymapScriptStorage& storage,
                                                                 std::uint32_t parameter) {
        return nullptr;
    }
};

/// The result of looking one key record up: where its action lies, or an action of its own.
struct KeyLookupResult {
    const std::vector<std::uint8_t>* block = nullptr;
    std::size_t action_offset = 0;
    std::array<std::uint8_t, 8> inline_action{};
    std::int32_t repeat = 0;
};

/// The keyboard map engine: one built-in default map and, optionally, one map loaded from a ".kbo"
/// file; looks key records up in whichever is current (never both) and runs the actions. Owned by
/// the keyboard handler; the keyboard-map holder reaches it for map selection and naming.
class CKeymap {
public:
    CKeymap();
    ~CKeymap();

    bool SelectMap(const std::string& name);
    bool LoadKeymapFile(const std::string& name);
    /// Makes a map read elsewhere the loaded map.
    void InstallMap(kbo::KeymapFile file, std::string path);
    void Unload();
    std::string GetMapName() const { return map_path_; }
    void SetKeySink(CEngineHost* sink) { sink_ = sink; }
    CEngineHost* key_sink() const { return sink_; }
    void SetSite(KeymapSite* site) { site_ = site; }
    void SetDefaultMap(const BuiltInKeymap* map);
    void SetMenuHotKeys(std::string keys) { menu_hot_keys_ = std::move(keys); }
    const std::string& menu_hot_keys() const { return menu_hot_keys_; }

    /// Creates the loaded map's macro engine. False when an installed engine could not be created
    /// or initialised; the map is then unloaded.
    bool CreateScriptEngine(IVBAScript* script, std::uint32_t parameter);
    KeymapMacroEngine* GetScriptEngine() const { return macro_engine_.get(); }

    void LookupKeys(const KeyRecord* keys, KeyLookupResult* results, int count);
    std::span<const std::uint8_t> ResolveAction(const KeyLookupResult& result) const;
    /// Runs an action found for a key with the given virtual key: 0, or -1 for a kind that is refused.
    int RunKeymapAction(std::span<const std::uint8_t> action, std::int32_t virtual_key);
    void ApplyLockKeyStates();
    std::string GetMappedPcKeyName(const KeyActionRecord& record);

    /// Skips the simulated press of a lock key that this map asked for; true when it was one.
    bool ConsumeSimulatedLockPress(std::int32_t virtual_key);
    bool last_lookup_matched() const { return last_lookup_matched_; }

    const std::string& macro_text() const { return macro_text_; }
    void set_macro_text(std::string text) { macro_text_ = std::move(text); }
    const std::vector<std::uint8_t>& current_block() const;
    bool has_loaded_map() const { return !loaded_.empty(); }

    /// Modifier tracking, kept by the keyboard handler.
    struct Modifiers {
        bool left_shift = false, right_shift = false, shift = false;
        bool left_ctrl = false, right_ctrl = false, ctrl = false;
        bool left_alt = false, right_alt = false, alt = false;
    };
    Modifiers& modifiers() { return modifiers_; }

private:
    static std::size_t FindKeymapRecord(const std::vector<std::uint8_t>& block, const KeyRecord& key);
    std::size_t FindRecordByAction(const std::vector<std::uint8_t>& block,
                                   const KeyActionRecord& record) const;
    void RequestLock(LockKey key, bool force);
    int RunSpecial(std::uint8_t function, std::string_view argument, std::int32_t virtual_key);
    std::filesystem::path ResolvePath(const std::string& name, bool second_folder, bool* has_folder) const;

    bool last_lookup_matched_ = false;
    std::array<int, 3> pending_lock_presses_{};
    std::string menu_hot_keys_;
    std::vector<std::uint8_t> default_block_;
    std::vector<std::uint8_t> loaded_;
    std::unique_ptr<KeymapMacroEngine> macro_engine_;
    std::unique_ptr<KeymapScriptStorage> storage_;
    std::string macro_text_;
    std::string map_path_;
    CEngineHost* sink_ = nullptr;
    KeymapSite* site_ = nullptr;
    std::uint32_t macro_engine_parameter_ = 0;
    Modifiers modifiers_;
};

/// Writes each byte 0x80-0x9F as ESC and the byte less 0x40 while two bytes of room remain;
/// answers the number of bytes written, or nothing when the source did not fit.
std::optional<std::size_t> ConvertTo7BitControls(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> destination);

}  // namespace keswin
