#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "emulator3270/engine/display_cell.h"
#include "framework/textdisp/emulator_engine.h"

namespace keswin::tn3270 {

/// What the 3270 engine asks of the session around it. The terminal host object implements
/// it: it frames replies for the link, writes the reported cells into the text display,
/// moves the caret, repaints status panes and fires the named events. Every operation but
/// SendToHost has a default that does nothing, so a test or a tool needs only what it watches.
class C3270EngineHost {
public:
    virtual ~C3270EngineHost() = default;

    /// One inbound record for the host; the host link frames it. Answers whether it went out.
    virtual bool SendToHost(std::span<const std::uint8_t> record) = 0;
    /// A key event for the keyboard map, which answers with key actions (ExecuteKeyAction).
    virtual void KeyboardReceive(CKey* key) {}

    /// The cells of one screen row from `first` to `last` (inclusive) differ from what was
    /// reported before (or the update is forced); `cells` holds the whole row.
    virtual void CellsChanged(int row, int first, int last, std::span<const C3270DisplayCell> cells) {}
    /// A batch of CellsChanged calls is complete.
    virtual void EndCellUpdate(bool forced) {}
    /// The presentation space has a new size; the display follows it.
    virtual void SetScreenSize(int rows, int columns) {}
    /// The cursor is at this screen position.
    virtual void CursorMoved(int row, int column) {}
    /// An indicator of the operator information area went on or off.
    virtual void IndicatorChanged(int number, bool on) {}
    /// A status pane's text changed (kAllPanes: every pane).
    virtual void StatusPaneChanged(int pane) {}
    virtual void SoundAlarm() {}
    /// An attention key built its reply with this AID.
    virtual void AidSent(std::uint8_t aid) {}
    /// A write command finished: "RecordNewScreenEvent", and the EventWait object's event 1.
    virtual void NewScreen() {}
    /// The EventWait object's events: 1 a screen was written, 2 a reply is about to be sent.
    virtual void NotifyEventWait(int event) {}
    /// "RecordSynchKeyEvent" with the name of the key.
    virtual void RecordKey(std::string_view name) {}
    /// "RecordSynchOutgoingDataEvent": characters that went into a field.
    virtual void RecordOutgoingData(bool hidden, std::string_view characters) {}
    /// Before each command: the display may keep the current screen in its history.
    virtual void CaptureScrollBack() {}
    /// The view goes back to the live screen and drops its selection.
    virtual void PrepareViewForOutput() {}
    virtual void SetAlternateCursor(bool on) {}
    /// ATTN: the document sends a break; answers whether it went out.
    virtual bool SendBreak() { return false; }
    /// SYSREQ: toggles the host link's SYSREQ flag and fires "CommSendSYSREQ"; answers
    /// whether the method sent it.
    virtual bool SendSysReq() { return false; }
    /// A BIND image asked for another terminal model.
    virtual void SetTerminalType(int model) {}
    /// The text display hides the screen while a file transfer runs, and shows it again.
    virtual void ShowScreen(bool shown) {}
    /// Replay of captured data pauses after each write until the operator presses Esc.
    virtual void WaitForEscape() {}
};

}  // namespace keswin::tn3270
