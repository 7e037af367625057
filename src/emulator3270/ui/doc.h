#pragma once

#include <memory>
#include <span>
#include <string>

#include "emulator3270/ui/automation_3270.h"
#include "emulator3270/ui/host_stream.h"
#include "emulator3270/ui/script_event_sink.h"
#include "emulator3270/ui/transfer_glue.h"
#include "framework/ibmhost/ui/tn_doc.h"
#include "utility/string_tables.h"

namespace keswin::tn3270 {

/// The 3270 session's own menu texts, registered under the personality's resource key (for the
/// catalogue tool as well).
std::span<const StringEntry> DocumentMenuTexts();

/// The document of a 3270 session: makes the session's host stream and its action map, sends the
/// stream's framed records through the connection, and follows what the communication method
/// reports (terminal type, device name, link record). Replaying a captured file takes it offline
/// and makes each Write wait for Esc. Without the FTP transfers on SNA methods. UI thread only.
class C3270Doc : public CTnDoc, public C3270RecordSender, public C3270ScriptEventSink {
public:
    explicit C3270Doc(const session::Personality& personality);
    ~C3270Doc() override;

    C3270HostStream* HostStream() const { return dynamic_cast<C3270HostStream*>(GetHost()); }
    /// The IND$FILE side of the session once it has its screen; null before.
    C3270TransferGlue* TransferGlue() const { return transfer_.get(); }
    /// The transfer method's messages to the session view; false for any other message.
    bool HandleTransferMessage(Message& message);
    const std::string& DeviceName() const { return device_name_; }
    const CommLinkState& LinkRecord() const { return link_record_; }

    // The text-display document.
    std::unique_ptr<CTextDispHost> CreateHost() override;
    /// The 3270 popup keyboard (keyboard type 3) with the key caps of the keyboard layout.
    std::unique_ptr<CPopupKeyboardHost> CreatePopupKeyboard() override;
    std::unique_ptr<CNamedActionMap> CreateMouseHandler(IConfigReadWrite* config,
                                                        CTextDispView* view) override;
    int OnLoaded() override;
    void ShowModel(int model) override;
    bool SetCursorPosition(int row, int column, int page) override;

    // The emulator document.
    bool SendData(const std::uint8_t* data, std::size_t length) override;
    using CTnDoc::SendData;
    /// Tells the method the terminal model first, so that it negotiates a 3270 terminal type.
    bool Connect(bool show_settings) override;
    void OnNotifyDisconnected(bool by_host) override;
    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t b) override;
    /// With `engine`: EBCDIC to Windows characters in place through the 3270 engine (false when it
    /// is not the active one); otherwise the text display's translation.
    bool TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                         bool engine) override;
    /// Offline while a captured file replays, and each Write then waits for Esc.
    void OnReplayState(bool replaying) override;
    /// The session menu, without the FTP and transfer-protocol items on an SNA method.
    ui::MenuDescription BuildSessionMenu() const override;
    /// FTP and IND$FILE.
    int GetTransferProtocolMask() const override { return 33; }
    void FireTerminalType(int model) override;

    // Scripting and automation.
    session::CEmulatorAutomationOps* AutomationOps() override { return &automation_; }
    const session::SessionMembers& AutomationMembers() const override { return C3270Automation::Members(); }
    C3270Automation& Automation() { return automation_; }

    // C3270ScriptEventSink
    void OnNewScreen() override;
    void OnEventWaitEvent(int event) override;
    void OnRecordKey(std::string_view name) override;
    void OnRecordOutgoingData(bool hidden, std::string_view characters) override;

    // C3270RecordSender
    bool SendRecord(std::span<const std::uint8_t> data) override;
    bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                              std::span<const std::uint8_t> data) override;

private:
    void ApplyLinkRecord();

    C3270Automation automation_{*this};
    std::unique_ptr<C3270TransferGlue> transfer_;
    std::string device_name_;
    CommLinkState link_record_{};
};

/// The menu items that a method without FTP has no use for: FTP drag and drop, FTP command mode,
/// the transfer protocol.
void RemoveFtpTransferItems(ui::MenuDescription& menu);

}  // namespace keswin::tn3270
