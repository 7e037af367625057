#pragma once

#include <cstdint>

#include "framework/textdisp/emulator_engine.h"

namespace keswin {

class CTextDispBuffer;

/// What the line-mode engine needs of its owner: the host connection and the display.
class LineModeHost {
public:
    virtual ~LineModeHost() = default;
    virtual void SendData(const std::uint8_t* bytes, int length) = 0;
    virtual CTextDispBuffer* display() = 0;
};

/// The minimal engine that runs a session before (or instead of) a terminal type the personality
/// supports: it writes the host's bytes as plain lines of text and sends what the user types, with
/// local echo until the host shows that it echoes. The terminal host object owns it.
class CLineModeHandler final : public CEmulatorEngine {
public:
    explicit CLineModeHandler(LineModeHost& host) : host_(host) {}

    void Reset() override;
    int ReceiveHostData(const std::uint8_t* bytes, int length) override;
    void KeyboardReceive(CKey* key) override;
    /// Text that a script or a paste sends goes to the host as if it had been typed.
    void SendText(const char* text, int length, bool paste) override;
    void EraseInput() override;

    bool remote_echo() const { return remote_echo_; }

private:
    void Write(const std::uint8_t* bytes, int length);
    void Type(std::uint8_t character);

    LineModeHost& host_;
    std::uint8_t last_echoed_ = 0;
    bool remote_echo_ = false;
};

}  // namespace keswin
