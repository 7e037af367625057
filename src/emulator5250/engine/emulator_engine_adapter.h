#pragma once

#include <cstdint>
#include <functional>

#include "emulator5250/engine/host_link.h"
#include "framework/textdisp/emulator_engine.h"

namespace keswin::tn5250 {

/// The 5250 engine as the shared engine interface that the text display's terminal host object
/// calls: host bytes, key actions, typed text, settings and the interface's resets, each handed to
/// the session's host link and its engine. Key messages go to `key_handler`, the session's
/// keyboard map, which comes back with key actions.
class C5250EmulatorEngine : public CEmulatorEngine {
public:
    using KeyHandler = std::function<void(CKey*)>;
    explicit C5250EmulatorEngine(C5250HostLink& stream, KeyHandler key_handler = {})
        : stream_(stream), key_handler_(std::move(key_handler)) {}

    void Init() override { stream_.Engine().Init(); }
    void Reconfigure() override { stream_.Engine().Reconfigure(); }
    int ReceiveHostData(const std::uint8_t* bytes, int length) override;
    /// Keys reach the engine through the keyboard map holder, which calls ExecuteKeyAction.
    void KeyboardReceive(CKey* key) override {
        if (key_handler_) key_handler_(key);
    }
    void ExecuteKeyAction(const KeyActionRecord& action) override;
    void SendText(const char* text, int length, bool block_mode) override;
    int ReadWriteConfig(IConfigReadWrite* config) override {
        return stream_.Engine().ReadWriteConfig(config);
    }
    int GetModel() override { return stream_.Engine().GetModel(); }
    void SetModel(int model) override { stream_.Engine().SetModel(model); }
    void ResetKey() override { stream_.Engine().ResetKey(); }
    void EraseInput() override { stream_.Engine().EraseInput(); }
    /// The interface's clear: back to the normal size, or a cleared screen.
    void EngineHook15() override { stream_.Engine().Clear(); }
    void ResetRecordBuffer() override { stream_.Engine().ResetRecordBuffer(); }
    void RepeatCursorKey(int direction, int count) override {
        stream_.Engine().RepeatCursorKey(direction, count);
    }
    void SetOnline(int online) override { stream_.Engine().SetSendingEnabled(online); }

    C5250HostLink& Link() { return stream_; }

private:
    C5250HostLink& stream_;
    KeyHandler key_handler_;
};

}  // namespace keswin::tn5250
