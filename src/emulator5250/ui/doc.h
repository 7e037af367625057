#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "emulator5250/engine/session_queries.h"
#include "emulator5250/ui/automation_5250.h"
#include "emulator5250/ui/host_stream.h"
#include "framework/ibmhost/ui/tn_doc.h"

namespace keswin::tn5250 {

/// The document of a 5250 session: makes the session's host stream and its action map, sends the
/// engine's records through the connection, and follows what the communication method reports
/// (terminal type, link mode). It answers the session's 5250 automation members from the engine.
/// Over SNA APPC it has no file-transfer or FTP items; over Telnet the FTP items stay. UI thread
/// only.
class C5250Doc : public CTnDoc {
public:
    explicit C5250Doc(const session::Personality& personality);
    ~C5250Doc() override;

    C5250HostStream* HostStream() const { return dynamic_cast<C5250HostStream*>(GetHost()); }
    int LinkMode() const { return link_mode_; }
    /// The terminal name that the communication method last reported.
    const std::string& DeviceName() const { return device_name_; }

    // The text-display document.
    std::unique_ptr<CTextDispHost> CreateHost() override;
    /// The 5250 popup keyboard (keyboard type 4) with the characters of the 5250 key banks.
    std::unique_ptr<CPopupKeyboardHost> CreatePopupKeyboard() override;
    std::unique_ptr<CNamedActionMap> CreateMouseHandler(IConfigReadWrite* config,
                                                        CTextDispView* view) override;
    int OnLoaded() override;
    void ShowModel(int model) override;
    /// Keys wait until the host has sent something, and go nowhere while line mode is active.
    void ReceiveDisplayKey(CKey& key) override;
    /// Keys go to the terminal's keyboard map first, whichever window of the session took them.
    void KeyboardReceive(CKey* key) override;
    bool SetCursorPosition(int row, int column, int page) override;

    // The emulator document.
    /// Only while connected, as one record through the host stream.
    bool SendData(const std::uint8_t* data, std::size_t length) override;
    using CTnDoc::SendData;
    /// Tells the method the terminal model first, so that it names a 5250 display.
    bool Connect(bool show_settings) override;
    /// The screen goes blank at the normal size, then the base handling.
    void OnNotifyDisconnected(bool by_host) override;
    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t b) override;
    /// With `engine`: EBCDIC to Windows characters in place through the 5250 engine's code page
    /// (false while it is not the active one); otherwise the text display's translation.
    bool TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                         bool engine) override;
    /// Offline while a captured file replays.
    void OnReplayState(bool replaying) override { SetOnline(!replaying); }
    /// The session menu without the file-transfer items; over SNA APPC also without the FTP items.
    ui::MenuDescription BuildSessionMenu() const override;
    void FireTerminalType(int model) override;

    // Scripting and automation.
    session::CEmulatorAutomationOps* AutomationOps() override { return &automation_; }
    const session::SessionMembers& AutomationMembers() const override { return C5250Automation::Members(); }

    // Automation members. Rows and columns count from 1; without a display each answers as an
    // empty screen would.
    bool InsertMode() const;
    bool In3270() const { return false; }
    bool KeyboardLocked() const;
    int FieldStartRow() const;
    int FieldStartCol() const;
    int FieldEndRow() const;
    int FieldEndCol() const;
    bool FieldModified() const;
    bool BufferFormatted() const;
    bool BufferModified() const;
    std::string FieldText(int row, int column) const;
    /// The screen text of a rectangle in EBCDIC; none (automation error 2000) when its start lies
    /// off the screen or there is no screen.
    std::optional<std::string> NativeScreenText(int row, int column, int end_row, int end_column) const;
    bool IsFieldMark(int row, int column) const;
    bool IsProtected(int row, int column) const;
    bool IsNumeric(int row, int column) const;
    /// Text for automation: with `native`, EBCDIC bytes become code page 1252 through the engine's
    /// code page; otherwise the text stays as it is.
    std::string TranslateText(const std::string& text, bool native) const;

private:
    /// The queries over the engine, or none without a display.
    std::optional<C5250SessionQueries> Queries() const;

    C5250Automation automation_{*this};
    int link_mode_ = kLinkTelnet;
    std::string device_name_;
};

}  // namespace keswin::tn5250
