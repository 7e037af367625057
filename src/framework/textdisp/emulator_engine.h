#pragma once

// The two interfaces between a text-display session's terminal host object and its
// emulator engines. The 3270 and 5250 engines and the line-mode engine implement
// CEmulatorEngine; the terminal host object implements CEngineHost. Both are pure
// interfaces without data, so that an engine links nothing of the display.

#include <cstdint>

namespace keswin {

class CKey;
class CTextDispView;
struct IEventManager;
struct IConfigReadWrite;
class IVBAScript;

/// One action that the keyboard map, the popup keyboard or the mouse handler asks an
/// engine to carry out: a character typed, or a terminal key. Bit 0 of the shift state
/// marks a character entry.
struct KeyActionRecord {
    std::int32_t character = 0;
    std::int32_t key_number = 0;
    std::int32_t shift_state = 0;
    std::int32_t repeat_count = 0;

    friend bool operator==(const KeyActionRecord&, const KeyActionRecord&) = default;
};

inline constexpr std::int32_t kKeyActionCharacter = 0x1;

/// What an engine asks of its owner, the terminal host object.
class CEngineHost {
public:
    virtual ~CEngineHost() = default;

    /// Bytes for the host; an offline session loops them back into the active engine.
    virtual void SendToHost(const std::uint8_t* bytes, int length) = 0;
    virtual void ExecuteKeyAction(const KeyActionRecord& action) = 0;
    virtual std::int32_t NotifyKeyWaitAction(const KeyActionRecord& action) { return 1; }
    virtual std::int32_t NotifyKeyWaitKey(const CKey& key) { return 1; }
    virtual std::int32_t HostHook(std::int32_t argument) = 0;
    virtual std::int32_t GetHostWord() { return 0; }
    virtual IEventManager* GetEventManager() { return nullptr; }
    virtual IVBAScript* GetSessionScript() { return nullptr; }
    virtual CTextDispView* GetView() { return nullptr; }
    virtual void SendString(const char* text) {}
};

/// What the terminal host object asks of an emulator engine. Every operation but the
/// two that carry data does nothing and answers 0 unless an engine overrides it.
class CEmulatorEngine {
public:
    virtual ~CEmulatorEngine() = default;

    virtual void Init() {}
    virtual void Reset() {}
    virtual void Reconfigure() {}
    virtual int ReceiveHostData(const std::uint8_t* bytes, int length) = 0;
    virtual void KeyboardReceive(CKey* key) = 0;
    virtual void ExecuteKeyAction(const KeyActionRecord& action) {}
    virtual void SendText(const char* text, int length, bool paste) {}
    virtual int OnMouseMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) { return 0; }
    virtual int ReadWriteConfig(IConfigReadWrite* config) { return 0; }
    virtual int GetModel() { return 0; }
    virtual void SetModel(int model) {}
    virtual void ResetKey() {}
    virtual void EngineHook13() {}
    virtual void EraseInput() {}
    virtual void EngineHook15() {}
    virtual void ResetRecordBuffer() {}
    virtual void SetView(CTextDispView* view) {}
    virtual void RepeatCursorKey(int direction, int count) {}
    virtual void SetOnline(int online) {}
    virtual void EngineHook20(std::int32_t argument) {}
    virtual void OnScreenSizeChanged() {}
};

}  // namespace keswin
