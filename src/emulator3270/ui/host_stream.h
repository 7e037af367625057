#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/engine_host.h"
#include "emulator3270/engine/host_link.h"
#include "emulator3270/ui/script_event_sink.h"
#include "framework/textdisp/text_disp_host.h"

namespace keswin::tn3270 {

/// What the host stream tells the 3270 frame: the operator information area changed.
class C3270StatusSink {
public:
    virtual ~C3270StatusSink() = default;
    /// Pane `pane` (kAllPanes: every pane) of the status line must be drawn again.
    virtual void InvalidatePane(int pane) = 0;
    /// The colours of the status line (foreground, background as 0x00BBGGRR).
    virtual void SetStatusColours(std::uint32_t foreground, std::uint32_t background) = 0;
};

/// The document side that the host stream sends framed records through.
class C3270RecordSender {
public:
    virtual ~C3270RecordSender() = default;
    virtual bool SendRecord(std::span<const std::uint8_t> data) = 0;
    virtual bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                                      std::span<const std::uint8_t> data) = 0;
};

/// The terminal host object of a 3270 session. It sits between the session's connection and the
/// 3270 engine: host bytes go through its host link, which cuts them into records for the engine or
/// the line-mode engine; the engine's replies come back through it and leave framed for the link.
/// It also carries the engine's screen changes into the display buffer and its status changes to
/// the frame's status line. The 3270 document owns it; everything runs on the UI thread.
class C3270HostStream final : public CTextDispHost, public C3270EngineHost, public C3270LinkOwner {
public:
    C3270HostStream(const TextDispPersonality& personality, TextDispDocumentLink& document);
    ~C3270HostStream() override;

    /// The engine factory of the 3270 personality record.
    static std::unique_ptr<CEmulatorEngine> CreateHostEngine(CTextDispHost& host);

    /// The base initialisation, then the host link over the engine it made.
    bool Initialize(DisplaySurface* surface, OutsideDrawing* outside = nullptr,
                    std::int32_t outside_handle = -1) override;
    void InitializeDisplay() override;
    void ApplySettings() override;
    void SetStatusSink(C3270StatusSink* sink);
    void SetRecordSender(C3270RecordSender* sender) { sender_ = sender; }
    void SetScriptEventSink(C3270ScriptEventSink* sink) { script_sink_ = sink; }
    /// What waits for Esc after each Write while a captured file replays (the document).
    void SetEscapeWait(std::function<void()> wait) { escape_wait_ = std::move(wait); }

    /// Host bytes as the connection delivered them; false when the stream cannot take them.
    bool ReceiveLinkData(std::span<const std::uint8_t> bytes);
    /// Host data goes through the host link, which frames records for the engines.
    bool ReceiveData(const std::uint8_t* bytes, int length) override;
    void SetLinkRecord(LinkMode mode, const LinkFunctions& functions);
    void SetConnected(bool connected) override;
    /// After a disconnection: the link's state; the 3270 screen is cleared, the cursor homed.
    void ResetAfterDisconnect();
    /// A connection is about to start. Until the communication method says that the host speaks
    /// 3270 (a terminal type it asked for, a TN3270E or SNA link, a 3270 record), the session is a
    /// line session: a host that negotiates nothing is shown as plain text.
    void BeginConnection();
    void SetActive(bool active) override;
    bool IsAlternateSize() const override;
    /// The RESET-free clear of the screen's input fields.
    void ClearScreen() override;

    C3270Engine* engine() const { return static_cast<C3270Engine*>(host_engine()); }
    C3270HostLink* link() const { return link_.get(); }

    // Keys from the view go to the active engine (the 3270 engine hands them to the keyboard map).
    bool ReceiveKey(CKey* key) { return CTextDispHost::KeyboardReceive(key); }

    // CEngineHost and LineModeHost: bytes of the line-mode engine and the engines' loop-back.
    using CTextDispHost::SendToHost;
    void SendData(const std::uint8_t* bytes, int length) override;

    // C3270EngineHost
    bool SendToHost(std::span<const std::uint8_t> record) override;
    void KeyboardReceive(CKey* key) override;
    void CellsChanged(int row, int first, int last, std::span<const C3270DisplayCell> cells) override;
    void EndCellUpdate(bool forced) override;
    void SetScreenSize(int rows, int columns) override;
    void CursorMoved(int row, int column) override;
    void IndicatorChanged(int number, bool on) override {}
    void StatusPaneChanged(int pane) override;
    void SoundAlarm() override;
    /// ALTCURSOR: the display shows the other cursor shape, or its own again.
    void SetAlternateCursor(bool on) override;
    void CaptureScrollBack() override;
    void PrepareViewForOutput() override;
    /// ATTN: "CommSendBreak", the document's break; true when the method answered 0.
    bool SendBreak() override;
    /// SYSREQ: the link's SYSREQ flag turns over, then "CommSendSYSREQ"; true when the method
    /// answered 0.
    bool SendSysReq() override;
    void SetTerminalType(int model) override;
    void ShowScreen(bool shown) override;
    void NewScreen() override {
        if (script_sink_) script_sink_->OnNewScreen();
    }
    void NotifyEventWait(int event) override {
        if (script_sink_) script_sink_->OnEventWaitEvent(event);
    }
    void RecordKey(std::string_view name) override {
        if (script_sink_) script_sink_->OnRecordKey(name);
    }
    void RecordOutgoingData(bool hidden, std::string_view characters) override {
        if (script_sink_) script_sink_->OnRecordOutgoingData(hidden, characters);
    }
    void WaitForEscape() override;

    // C3270LinkOwner
    bool SendRecord(std::span<const std::uint8_t> data) override;
    bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                              std::span<const std::uint8_t> data) override;
    bool IsLineModeActive() override { return line_mode_selected(); }
    void SelectEngine(bool line_mode) override { CTextDispHost::SelectEngine(line_mode); }
    void LineModeReceive(std::span<const std::uint8_t> data) override;

protected:
    /// Back from line mode, the 3270 screen replaces whatever the line-mode engine wrote.
    void OnEngineSelected(bool line_mode) override;

private:
    std::unique_ptr<C3270HostLink> link_;
    C3270StatusSink* status_ = nullptr;
    C3270RecordSender* sender_ = nullptr;
    C3270ScriptEventSink* script_sink_ = nullptr;
    std::function<void()> escape_wait_;
    std::uint32_t status_fg_ = 0xFFFFFFFF, status_bg_ = 0xFFFFFFFF;
};

}  // namespace keswin::tn3270
