#pragma once

#include <cstdint>
#include <memory>

#include "framework/emulator/keymap.h"
#include "platform/key.h"

namespace keswin {

struct IConfigReadWrite;
class CTranslationTables;

/// The two keyboard options of a session, section "Dec".
struct CKeyboardOptions {
    std::int32_t auto_repeat = 1;       ///< "AutoRepeat": 0 drops repeats of a key already down
    std::int32_t use_win_std_keys = 1;  ///< "UseWinStdKeys": 1 terminal keys, 0 Windows keys

    /// Reads or writes both, by the configuration's mode; a missing key keeps the value.
    int ReadWriteConfig(IConfigReadWrite* config);
};

/// Stands between a session view's keyboard messages and the keyboard map: turns each message into
/// a key record, tracks the Shift, Ctrl and Alt keys, drops repeats when auto-repeat is off, leaves
/// menu hot keys to the window when Windows keys are chosen, runs the action the map gives and
/// reports whether the map took the key. Owned by the keyboard-map holder.
class CKeyboardHandler {
public:
    CKeyboardHandler();
    virtual ~CKeyboardHandler();

    /// Processes the messages in order and writes for each one that is not dropped whether the
    /// map took it.
    void TranslateKeyMessages(CKey* keys, int count, std::int32_t unused = 0);
    /// 1 for a character message; 3 when the map has an action for the key; else 0.
    virtual int QueryKey(CKey* key);
    int ExchangeSettings(IConfigReadWrite* config);

    /// The key record of a message; keeps the modifier tracking up to date.
    KeyRecord TranslateKey(const CKey& key);

    CKeymap& keymap() { return *keymap_; }
    CKeyboardOptions& options() { return options_; }
    void SetKeySink(CEngineHost* sink);
    void SetTranslationTables(CTranslationTables* tables) { tables_ = tables; }

private:
    void ProcessKeyRecord(const KeyRecord& record, const CKey& key);

    std::unique_ptr<CKeymap> keymap_;
    CKeyboardOptions options_;
    CEngineHost* sink_ = nullptr;
    CTranslationTables* tables_ = nullptr;
};

}  // namespace keswin
