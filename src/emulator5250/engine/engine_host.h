#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "emulator5250/engine/display_cell.h"

namespace keswin::tn5250 {

inline constexpr int kLinkTelnet = 2;
inline constexpr int kLinkAppc = 3;

/// What the 5250 engine asks of the session around it: the host stream implements it. It sends
/// records to the connection, takes the changed cells for the text display, moves the caret,
/// shows indicators and the error number and fires the macro-recorder events. Every operation but
/// SendData has a default that does nothing, so a test needs only what it watches.
class C5250EngineHost {
public:
    virtual ~C5250EngineHost() = default;

    /// One complete outgoing record (length prefix included) for the connection.
    virtual bool SendData(std::span<const std::uint8_t> record) = 0;
    /// 3 while the connection delivers APPC records, else Telnet records.
    virtual int LinkMode() const { return kLinkTelnet; }

    /// The cells `first` to `last` (inclusive) of a row changed; `cells` holds the whole row.
    virtual void CellsChanged(int row, int first, int last, std::span<const C5250DisplayCell> cells) {}
    virtual void EndCellUpdate(bool forced) {}
    virtual void SetScreenSize(int rows, int columns) {}
    virtual void CursorMoved(int row, int column) {}
    virtual void IndicatorChanged(int indicator, bool on) {}
    virtual void ErrorNumberChanged(int code) {}
    virtual void SoundAlarm() {}
    /// The key-dropped sound, given for a key lost to the keyboard lock when that option is on.
    virtual void KeyDropped() {}
    virtual void AidSent(std::uint8_t aid) {}
    /// "RecordNewScreenEvent" and the view's update after a record that asked for it.
    virtual void NewScreen() {}
    /// "RecordSynchKeyEvent" with the key's name.
    virtual void RecordKey(std::string_view name) {}
    /// "RecordSynchOutgoingDataEvent"; `hidden` is set when the field does not show its text.
    virtual void RecordOutgoingData(bool hidden, std::string_view characters) {}
    virtual void SetAlternateCursor(bool on) {}
    virtual void SetBlinkingCursor(bool on) {}
    /// Whether the user-interface language is an English one: then '^' types the not sign.
    virtual bool EnglishUiLanguage() const { return true; }
};

}  // namespace keswin::tn5250
