#pragma once

#include <memory>
#include <string>

#include "emulator3270/ui/host_stream.h"
#include "emulator3270/ui/transfer_glue.h"
#include "framework/session/all_em_doc.h"

namespace keswin::tn3270 {

/// The document of a 3270 session: owns the session's host stream, hands it the host data that the
/// emulator document brings to the UI thread, sends its framed records through the connection, and
/// follows what the communication method reports (terminal type, device name, link record). The
/// view attaches its display window, which makes the host stream; the frame's status line listens
/// to it. UI thread only.
class C3270Doc : public session::CAllEmDoc, public TextDispDocumentLink, public C3270RecordSender {
public:
    explicit C3270Doc(const session::Personality& personality);
    ~C3270Doc() override;

    /// Makes the host stream over the view's display window; false when that fails.
    bool AttachDisplay(DisplaySurface* surface, C3270StatusSink* status);
    void DetachDisplay();
    C3270HostStream* HostStream() const { return stream_.get(); }
    /// The IND$FILE side of the session while it has a screen; null otherwise.
    C3270TransferGlue* TransferGlue() const { return transfer_.get(); }
    /// The transfer method's messages to the session view; false for any other message.
    bool HandleTransferMessage(Message& message) {
        return transfer_ && transfer_->HandleTransferMessage(message);
    }
    /// FTP and IND$FILE.
    int GetTransferProtocolMask() const override { return 33; }
    const std::string& DeviceName() const { return device_name_; }
    const CommLinkState& LinkRecord() const { return link_record_; }

    // The emulator document.
    void ProcessReceivedData(const std::uint8_t* data, std::size_t length) override;
    bool SendData(const std::uint8_t* data, std::size_t length) override;
    bool LoadDocument(IConfigReadWrite* config) override;
    bool SaveDocument(IConfigReadWrite* config) override;
    void NotifyTermType(COMM_TERMTYPE type) override;
    /// Tells the method the terminal model first, so that it negotiates a 3270 terminal type.
    bool Connect(bool show_settings) override;
    void OnNotifyConnected() override;
    void OnNotifyDisconnected(bool by_host) override;
    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t b) override;
    bool IsConnected() override { return CAllEmDoc::IsConnected(); }
    IEventManager* GetEventManager() override { return CAllEmDoc::GetEventManager(); }
    void OnHoldState(bool hold) override { CAllEmDoc::OnHoldState(hold); }

    // TextDispDocumentLink
    bool IsOnline() override { return CAllEmDoc::IsOnline(); }
    void SendData(const std::uint8_t* bytes, int length) override;
    void SendString(const char* text) override;
    void SetOnline(bool online) override { CAllEmDoc::SetOnline(online); }
    void FireTerminalType(int model) override;

    // C3270RecordSender
    bool SendRecord(std::span<const std::uint8_t> data) override;
    bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                              std::span<const std::uint8_t> data) override;

private:
    std::unique_ptr<C3270HostStream> stream_;
    std::unique_ptr<C3270TransferGlue> transfer_;
    std::string device_name_;
    CommLinkState link_record_{};
    /// The terminal model of the session file, kept until the display exists to take it.
    int model_ = 21;
    /// The session file as it was read, kept until the display exists to take its terminal,
    /// display and keyboard settings.
    ComPtr<IConfigReadWrite> opened_settings_;
};

}  // namespace keswin::tn3270
