#include "emulator3270/ui/doc.h"

#include <cstring>

#include "emulator3270/ui/personality.h"

namespace keswin::tn3270 {

namespace {
constexpr int kFirstModel = 21, kLastModel = 36;
}

C3270Doc::C3270Doc(const session::Personality& personality) : CAllEmDoc(personality) {}

C3270Doc::~C3270Doc() {
    stream_.reset();
}

bool C3270Doc::AttachDisplay(DisplaySurface* surface, C3270StatusSink* status) {
    stream_ = std::make_unique<C3270HostStream>(Brantix3270Display(), *this);
    stream_->SetRecordSender(this);
    if (!stream_->Initialize(surface)) {
        stream_.reset();
        return false;
    }
    if (opened_settings_) {
        stream_->ReadWriteConfig(opened_settings_.Get());
        opened_settings_ = nullptr;
    }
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
    transfer_ = std::make_unique<C3270TransferGlue>(*this, *stream_->engine());
    return true;
}

void C3270Doc::DetachDisplay() {
    transfer_.reset();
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

void C3270Doc::SendData(const std::uint8_t* bytes, int length) {
    if (length > 0) CAllEmDoc::SendData(bytes, static_cast<std::size_t>(length));
}

void C3270Doc::SendString(const char* text) {
    if (!stream_ || !text || !*text || !stream_->active_engine()) return;
    stream_->active_engine()->SendText(text, static_cast<int>(std::strlen(text)), paste_in_block_mode_);
}

bool C3270Doc::LoadDocument(IConfigReadWrite* config) {
    if (!CAllEmDoc::LoadDocument(config)) return false;
    if (config) {
        const int model = config->RawGetInt("TN3270", "OperLevel", kFirstModel);
        model_ = model >= kFirstModel && model <= kLastModel ? model : kFirstModel;
        if (stream_)
            stream_->ReadWriteConfig(config);
        else
            opened_settings_ = ComPtr<IConfigReadWrite>(config);
    }
    return true;
}

bool C3270Doc::SaveDocument(IConfigReadWrite* config) {
    if (!CAllEmDoc::SaveDocument(config)) return false;
    if (config && stream_) stream_->ReadWriteConfig(config);
    return true;
}

void C3270Doc::FireTerminalType(int model) {
    if (model >= kFirstModel && model <= kLastModel) SetTermType(static_cast<COMM_TERMTYPE>(model));
}

bool C3270Doc::Connect(bool show_settings) {
    FireTerminalType(stream_ ? stream_->current_model() : model_);
    return CAllEmDoc::Connect(show_settings);
}

void C3270Doc::NotifyTermType(COMM_TERMTYPE type) {
    if (stream_) stream_->SetTerminalType(static_cast<int>(type));
}

void C3270Doc::OnNotifyConnected() {
    CAllEmDoc::OnNotifyConnected();
    if (stream_) stream_->SetConnected(true);
}

void C3270Doc::OnNotifyDisconnected(bool by_host) {
    CAllEmDoc::OnNotifyDisconnected(by_host);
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
