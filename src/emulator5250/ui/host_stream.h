#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "emulator5250/engine/emulator_engine_adapter.h"
#include "emulator5250/engine/host_link.h"
#include "emulator5250/ui/status_sink.h"
#include "framework/textdisp/text_disp_host.h"

namespace keswin::tn5250 {

/// The terminal host object of a 5250 session. It sits between the session's connection and the
/// 5250 engine: host bytes go to the engine's TN5250 record assembly, or through the APPC length
/// framing when the method delivers APPC records; keys wait until the host has sent something.
/// The engine's records leave through the document's connection, its screen changes go into the
/// 5250 display buffer and its indicators, error number and cursor to the status line. The 5250
/// document owns it; everything runs on the UI thread.
class C5250HostStream final : public CTextDispHost, public C5250EngineHost {
public:
    /// Writes one record to the connection with the end-of-record flag; false when not sent.
    using RecordSender = std::function<bool(std::span<const std::uint8_t>)>;

    C5250HostStream(const TextDispPersonality& personality, TextDispDocumentLink& document);
    ~C5250HostStream() override;

    /// The engine factory of the 5250 personality record.
    static std::unique_ptr<CEmulatorEngine> CreateHostEngine(CTextDispHost& host);

    void InitializeDisplay() override;
    /// The base settings, then the status line's colours (the operator information area's pair).
    void ApplySettings() override;
    void SetStatusSink(C5250StatusSink* sink);
    void SetRecordSender(RecordSender sender) { sender_ = std::move(sender); }

    /// Host bytes as the connection delivered them; false when the stream cannot take them.
    bool ReceiveLinkData(std::span<const std::uint8_t> bytes);
    /// Telnet bytes go to the active engine; APPC records to the 5250 engine through the framing.
    bool ReceiveData(const std::uint8_t* bytes, int length) override;
    /// The state value that the method reports: 3 APPC records, anything else Telnet records.
    void SetLinkMode(int mode) { link_.SetLinkMode(mode); }
    /// Keys go to the keyboard map, except while line mode is active or before any host data.
    bool ReceiveKey(CKey* key);
    /// Online state: the base handling (the active engine's sending follows it), then the
    /// system-available indicator.
    void SetConnected(bool connected) override;
    void SetActive(bool active) override;
    /// True while the screen is at 132 x 27.
    bool IsAlternateSize() const override { return link_.AlternateSize(); }
    static bool IsOwnModel(int model) { return C5250HostLink::IsOwnModel(model); }
    /// The engine's clear, which also leaves the alternate size.
    void ClearScreen() override;
    /// One record to the connection; false without one.
    bool SendRecord(std::span<const std::uint8_t> record) { return SendData(record); }

    C5250Engine& engine() { return link_.Engine(); }
    const C5250Engine& engine() const { return const_cast<C5250HostLink&>(link_).Engine(); }
    C5250HostLink& link() { return link_; }

    // C5250EngineHost
    using CTextDispHost::SendData;
    bool SendData(std::span<const std::uint8_t> record) override;
    void CellsChanged(int row, int first, int last, std::span<const C5250DisplayCell> cells) override;
    void EndCellUpdate(bool forced) override;
    void SetScreenSize(int rows, int columns) override;
    void CursorMoved(int row, int column) override;
    void IndicatorChanged(int indicator, bool on) override;
    void ErrorNumberChanged(int code) override;
    void SoundAlarm() override;
    void KeyDropped() override;
    void AidSent(std::uint8_t aid) override;
    void NewScreen() override;
    void RecordKey(std::string_view name) override;
    void RecordOutgoingData(bool hidden, std::string_view characters) override;
    bool EnglishUiLanguage() const override;
    void SetAlternateCursor(bool on) override;

protected:
    std::unique_ptr<CTextDispBuffer> CreateDisplayBuffer(DisplaySurface* surface, CDisplayOutput* output,
                                                         CTranslationTables* tables) override;

private:
    /// Tells the session's event wait of an event (type 1: the host has written the screen).
    void ReportScriptEvent(int type);

    TextDispDocumentLink& document_link_;
    C5250HostLink link_;
    RecordSender sender_;
    C5250StatusSink* status_ = nullptr;
    std::uint32_t status_fg_ = 0xFFFFFFFF, status_bg_ = 0xFFFFFFFF;
};

}  // namespace keswin::tn5250
