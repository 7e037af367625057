#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "emulator5250/engine/appc_record_framer.h"
#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/engine_host.h"

namespace keswin::tn5250 {

/// The 5250 session's link between its connection and its engine. It owns the engine, routes
/// host bytes by the link mode that the communication method reports (Telnet records to the
/// engine's TN5250 assembly, APPC records through the length framing), ignores keys until the
/// host has sent something, keeps the system-available indicator with the online state, and
/// sends the engine's records to the connection. What the engine reports for the screen goes on
/// to the display (the text display's glue), when one is attached.
class C5250HostLink : public C5250EngineHost {
public:
    /// Writes one record to the connection with the end-of-record flag; false when not sent.
    using Connection = std::function<bool(std::span<const std::uint8_t>)>;

    C5250HostLink(std::unique_ptr<C5250CodePage> code_page, C5250Settings settings = {});

    C5250Engine& Engine() { return *engine_; }
    void SetConnection(Connection connection) { connection_ = std::move(connection); }
    void SetDisplay(C5250EngineHost* display) { display_ = display; }
    /// The state value of the communication method: 3 APPC records, anything else Telnet.
    void SetLinkMode(int mode) { link_mode_ = mode; }

    /// Host bytes; answers whether the last record processed went through.
    bool ReceiveHostData(std::span<const std::uint8_t> bytes);
    /// A key from the keyboard map; ignored (and reported handled) before any host data.
    bool KeyboardInput(const KeyRecord& key);
    void SetOnline(bool online);
    /// Whether any host data has arrived.
    bool DataSeen() const { return data_seen_; }
    static bool IsOwnModel(int model) { return model >= kFirstModel && model <= kLastModel; }
    bool AlternateSize() const;
    /// The keyboard map holder's default map name when the flag is set.
    static constexpr std::string_view kDefaultMapName = "NewDef";

    // C5250EngineHost
    bool SendData(std::span<const std::uint8_t> record) override;
    int LinkMode() const override { return link_mode_; }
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
    void SetAlternateCursor(bool on) override;
    void SetBlinkingCursor(bool on) override;
    bool EnglishUiLanguage() const override;

private:
    std::unique_ptr<C5250Engine> engine_;
    Connection connection_;
    C5250EngineHost* display_ = nullptr;
    AppcRecordFramer framer_;
    int link_mode_ = kLinkTelnet;
    bool data_seen_ = false;
};

}  // namespace keswin::tn5250
