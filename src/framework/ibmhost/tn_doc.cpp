#include "framework/ibmhost/tn_doc.h"

#include "framework/ibmhost/tn_view.h"

namespace keswin::ibmhost {

CTnDoc::CTnDoc(const session::Personality& personality, const TextDispPersonality& display)
    : CAllEmDoc(personality), display_(display) {}

void CTnDoc::ReleaseViews() {
    for (ui::View* view : Views())
        if (auto* tn_view = dynamic_cast<CTnView*>(view)) tn_view->ReleaseDisplay();
}

void CTnDoc::ReceiveKey(CKey& key) {
    if (CTextDispHost* host = TextHost()) host->KeyboardReceive(&key);
}

void CTnDoc::ReceiveText(const std::string& text, bool block_mode) {
    CTextDispHost* host = TextHost();
    if (host && host->active_engine() && !text.empty())
        host->active_engine()->SendText(text.data(), static_cast<int>(text.size()), block_mode);
}

void CTnDoc::SendData(const std::uint8_t* bytes, int length) {
    if (length > 0) CAllEmDoc::SendData(bytes, static_cast<std::size_t>(length));
}

void CTnDoc::SendString(const char* text) {
    if (text) ReceiveText(text, paste_in_block_mode_);
}

bool CTnDoc::LoadDocument(IConfigReadWrite* config) {
    if (!CAllEmDoc::LoadDocument(config)) return false;
    if (config) {
        if (CTextDispHost* host = TextHost())
            host->ReadWriteConfig(config);
        else
            opened_settings_ = ComPtr<IConfigReadWrite>(config);
    }
    return true;
}

bool CTnDoc::SaveDocument(IConfigReadWrite* config) {
    if (!CAllEmDoc::SaveDocument(config)) return false;
    if (config && TextHost()) TextHost()->ReadWriteConfig(config);
    return true;
}

void CTnDoc::FireTerminalType(int model) {
    if (display_.SupportsModel(model)) SetTermType(static_cast<COMM_TERMTYPE>(model));
}

bool CTnDoc::Connect(bool show_settings) {
    FireTerminalType(CurrentModel());
    return CAllEmDoc::Connect(show_settings);
}

void CTnDoc::NotifyTermType(COMM_TERMTYPE type) {
    if (CTextDispHost* host = TextHost()) host->SetTerminalType(static_cast<int>(type));
}

}  // namespace keswin::ibmhost
