#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "emulator3270/engine/data_stream.h"
#include "emulator3270/engine/display_glue.h"
#include "emulator3270/engine/engine_host.h"
#include "emulator3270/engine/engine_state.h"
#include "emulator3270/engine/inbound_replies.h"
#include "emulator3270/engine/keyboard.h"
#include "emulator3270/engine/structured_fields.h"
#include "framework/textdisp/emulator_engine.h"

namespace keswin::tn3270 {

/// A field's first and last position, as screen row and column from 0.
struct FieldBounds {
    int start_row = 0;
    int start_column = 0;
    int end_row = 0;
    int end_column = 0;
};

/// The 3270 terminal engine: it interprets the 3270 data stream into its presentation
/// space, runs the 3270 keyboard and builds the replies. The terminal host object creates
/// it, calls it through CEmulatorEngine and the record operations below, and hears from it
/// through C3270EngineHost. The work is done by the data stream, structured fields, replies,
/// keyboard and display glue parts, which share the state block and the services here.
class C3270Engine : public CEmulatorEngine {
public:
    explicit C3270Engine(C3270EngineHost& host);
    ~C3270Engine() override;

    // CEmulatorEngine
    void Init() override;
    void Reconfigure() override;
    int ReceiveHostData(const std::uint8_t* bytes, int length) override;
    /// With record mode clear the bytes are typed as keyboard characters.
    int ReceiveHostData(std::span<const std::uint8_t> bytes, bool record_mode);
    void KeyboardReceive(CKey* key) override { host_.KeyboardReceive(key); }
    void ExecuteKeyAction(const KeyActionRecord& action) override;
    void SendText(const char* text, int length, bool paste) override;
    int GetModel() override { return state_.settings.oper_level; }
    void SetModel(int model) override { state_.settings.oper_level = model; }
    void ResetKey() override;
    void EraseInput() override;
    void ResetRecordBuffer() override;
    void RepeatCursorKey(int direction, int count) override;
    void SetOnline(int online) override { state_.online = online == 1; }

    /// The session file's "TN3270" settings and tab stops, read or written by the object's mode.
    int ReadWriteConfig(IConfigReadWrite* config) override;
    /// Exchanges the "TN3270" settings and the tab stops; without an exchange only marks the
    /// settings as not read.
    void ExchangeSettings(ConfigExchange* config);

    // Records from the host link.
    /// A 3270 record; answers 0, -1 (invalid order) or a sense pair.
    std::int32_t ProcessRecord(std::span<const std::uint8_t> record);
    std::int32_t ProcessBindImage(std::span<const std::uint8_t> bind);
    std::int32_t ProcessUnbind() { return 0; }
    std::int32_t ProcessPrintEoj() { return 0; }
    std::int32_t WriteSscpLuText(std::span<const std::uint8_t> text);
    void ClearAfterBind(bool home_cursor);
    void MarkSscpLuMode() { state_.sscp_lu_input_start = ps().write_address; }
    void LeaveSscpLuMode() { state_.sscp_lu_input_start = -1; }
    bool InSscpLuMode() const { return state_.sscp_lu_input_start != -1; }
    void SetSnaLink(bool sna) { state_.sna_link = sna; }
    void SetPauseAfterWrite(bool pause) { state_.pause_after_write = pause; }
    /// The in-band file transfer's hooks, or null.
    void SetTransferHooks(C3270TransferHooks* hooks) { state_.transfer = hooks; }
    bool IsAlternateSize() const { return state_.alternate_size; }

    // Automation and the document.
    void SetCursorPosition(int row, int column);
    const C3270Cell& CellAt(int row, int column);
    FieldBounds FieldBoundsAt(int row, int column);
    /// The Windows characters shown from one address to another (inclusive).
    std::string DisplayedText(int from, int to);
    void ToEbcdic(std::span<std::uint8_t> text) const { state_.code_page.ToEbcdic(text); }
    void ToWindows(std::span<std::uint8_t> text) { state_.code_page.ToWindows(text); }

    // Services shared by the parts.
    C3270EngineState& State() { return state_; }
    const C3270EngineState& State() const { return state_; }
    C3270EngineHost& Host() { return host_; }
    C3270PresentationSpace& ps() { return state_.partition.space; }
    C3270CursorRecord& cursor() { return state_.partition.cursor; }
    C3270Partition& partition() { return state_.partition; }
    C3270DataStream& DataStream() { return data_stream_; }
    C3270Keyboard& Keyboard() { return keyboard_; }
    C3270InboundReplies& Replies() { return replies_; }

    /// Locks the keyboard, shows the number and answers the sense pair.
    std::int32_t ReportProgramCheck(int sense, int number);
    void SetIndicator(int number, bool on);
    bool IndicatorOn(int number) const { return (state_.indicator_mask >> number) & 1u; }
    void SetErrorNumber(int number);
    void LockKeyboard();
    void SetSystemLock(bool on);
    /// The keyboard restore of a WCC, EAU and RESET: system lock off, errors cleared, free.
    void RestoreKeyboard();
    void SoundAlarm() { host_.SoundAlarm(); }
    void MoveCursorTo(int address);
    void MoveCursorBy(int delta, bool after_typing);
    void DeriveCursor() { ps().DeriveCursorField(cursor(), state_.keyboard_attributes); }
    void ResizeTo(ScreenSize size);
    void Refresh();
    /// Every cell of the screen passed to the display again, changed or not.
    void RedrawScreen() {
        ps().MarkAllDirty();
        Refresh();
    }
    void PushCursor();
    bool SendReply(std::span<const std::uint8_t> reply);

private:
    void InitPartition();

    C3270EngineHost& host_;
    C3270EngineState state_;
    C3270DataStream data_stream_;
    C3270StructuredFields structured_fields_;
    C3270InboundReplies replies_;
    C3270Keyboard keyboard_;
    C3270DisplayGlue display_;
    int last_caret_ = -1;

    friend class C3270DataStream;
};

}  // namespace keswin::tn3270
