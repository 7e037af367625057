#pragma once

#include <memory>
#include <string>

#include "emulator3270/ui/host_stream.h"
#include "framework/ibmhost/tn_doc.h"

namespace keswin::tn3270 {

/// The document of a 3270 session: owns the session's host stream, hands it the host data that the
/// emulator document brings to the UI thread, sends its framed records through the connection, and
/// follows what the communication method reports (terminal type, device name, link record). The
/// view attaches its display window, which makes the host stream; the frame's status line listens
/// to it. UI thread only.
class C3270Doc : public ibmhost::CTnDoc, public C3270RecordSender {
public:
    explicit C3270Doc(const session::Personality& personality);
    ~C3270Doc() override;

    /// Makes the host stream over the view's display window; false when that fails.
    bool AttachDisplay(DisplaySurface* surface, C3270StatusSink* status);
    void DetachDisplay() override;
    C3270HostStream* HostStream() const { return stream_.get(); }
    CTextDispHost* TextHost() const override { return stream_.get(); }
    const std::string& DeviceName() const { return device_name_; }
    const CommLinkState& LinkRecord() const { return link_record_; }

    // The emulator document.
    void ProcessReceivedData(const std::uint8_t* data, std::size_t length) override;
    bool SendData(const std::uint8_t* data, std::size_t length) override;
    using CTnDoc::SendData;
    bool LoadDocument(IConfigReadWrite* config) override;
    void OnNotifyConnected() override;
    void OnNotifyDisconnected(bool by_host) override;
    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t b) override;

    // C3270RecordSender
    bool SendRecord(std::span<const std::uint8_t> data) override;
    bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                              std::span<const std::uint8_t> data) override;

protected:
    int CurrentModel() const override { return stream_ ? stream_->current_model() : model_; }

private:
    std::unique_ptr<C3270HostStream> stream_;
    std::string device_name_;
    CommLinkState link_record_{};
    /// The terminal model of the session file, kept until the display exists to take it.
    int model_ = 21;
};

}  // namespace keswin::tn3270
