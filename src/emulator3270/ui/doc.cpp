#include "emulator3270/ui/doc.h"

#include "emulator3270/ui/personality.h"

namespace keswin::tn3270 {

namespace {
constexpr int kFirstModel = 21, kLastModel = 36;
}

C3270Doc::C3270Doc(const session::Personality& personality) : CTnDoc(personality, Brantix3270Display()) {}

C3270Doc::~C3270Doc() {
    ReleaseViews();
    stream_.reset();
}

bool C3270Doc::AttachDisplay(DisplaySurface* surface, C3270StatusSink* status) {
    stream_ = std::make_unique<C3270HostStream>(Brantix3270Display(), *this);
    stream_->SetRecordSender(this);
    if (!stream_->Initialize(surface)) {
        stream_.reset();
        return false;
    }
    if (const ComPtr<IConfigReadWrite> settings = TakeOpenedSettings())
        stream_->ReadWriteConfig(settings.Get());
    stream_->engine()->SetModel(model_);
    stream_->SetStatusSink(status);
    stream_->InitializeDisplay();
    stream_->SetActive(true);
    stream_->SetTerminalType(model_);
    CommLinkState link = link_record_;
    stream_->SetLinkRecord(static_cast<LinkMode>(link.state),
                           {link.bind_image != 0, link.data_stream_ctl != 0, link.responses != 0,
                            link.scs_ctl_codes != 0, link.sysreq != 0});
    if (IsConnected()) stream_->SetConnected(true);
    return true;
}

void C3270Doc::DetachDisplay() {
    ReleaseViews();
    stream_.reset();
}

void C3270Doc::ProcessReceivedData(const std::uint8_t* data, std::size_t length) {
    if (stream_ && data && length) stream_->ReceiveLinkData({data, length});
}

bool C3270Doc::SendData(const std::uint8_t* data, std::size_t length) {
    if (!stream_ || !IsConnected()) return false;
    stream_->SendData(data, static_cast<int>(length));
    return true;
}

bool C3270Doc::LoadDocument(IConfigReadWrite* config) {
    if (!CTnDoc::LoadDocument(config)) return false;
    if (config) {
        const int model = config->RawGetInt("TN3270", "OperLevel", kFirstModel);
        model_ = model >= kFirstModel && model <= kLastModel ? model : kFirstModel;
    }
    return true;
}

void C3270Doc::OnNotifyConnected() {
    CTnDoc::OnNotifyConnected();
    if (stream_) stream_->SetConnected(true);
}

void C3270Doc::OnNotifyDisconnected(bool by_host) {
    CTnDoc::OnNotifyDisconnected(by_host);
    if (!stream_) return;
    stream_->SetConnected(false);
    stream_->ResetAfterDisconnect();
}

int C3270Doc::CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t) {
    if (id == kCallbackDeviceName && a) {
        const auto& name = *reinterpret_cast<const std::string*>(a);
        if (name != device_name_) device_name_ = name;
        return 1;
    }
    if (id == kCallbackLinkState && a) {
        link_record_ = *reinterpret_cast<const CommLinkState*>(a);
        if (stream_) {
            const CommLinkState& l = link_record_;
            stream_->SetLinkRecord(static_cast<LinkMode>(l.state),
                                   {l.bind_image != 0, l.data_stream_ctl != 0, l.responses != 0,
                                    l.scs_ctl_codes != 0, l.sysreq != 0});
        }
        return 1;
    }
    return 0;
}

bool C3270Doc::SendRecord(std::span<const std::uint8_t> data) {
    session::CConnection* connection = GetConnection();
    return connection && connection->SendData(data.data(), data.size(), true);
}

bool C3270Doc::SendRecordWithHeader(std::span<const std::uint8_t> header,
                                    std::span<const std::uint8_t> data) {
    session::CConnection* connection = GetConnection();
    return connection &&
           connection->SendDataWithHeader(data.data(), data.size(), header.data(), header.size(), true);
}

}  // namespace keswin::tn3270
