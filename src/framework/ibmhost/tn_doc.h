#pragma once

#include "framework/session/all_em_doc.h"
#include "framework/textdisp/text_disp_host.h"

namespace keswin::ibmhost {

/// The IBM-host document that the 3270 and the 5250 documents derive from: it is the terminal host
/// object's link to the session (online state, data for the host, typed text, terminal-type
/// events), keeps the session file's settings until a view makes the host, and passes the method's
/// terminal-type reports and the model that the method must name on to the host. The derived
/// document owns the host and its framing. UI thread only.
class CTnDoc : public session::CAllEmDoc, public TextDispDocumentLink {
public:
    CTnDoc(const session::Personality& personality, const TextDispPersonality& display);

    /// The session's terminal host object while a view shows it, else null.
    virtual CTextDispHost* TextHost() const = 0;
    /// The host stream goes with the view.
    virtual void DetachDisplay() = 0;
    /// A key message of the view; the host hands it to the active engine.
    virtual void ReceiveKey(CKey& key);
    /// Typed or pasted text of the view for the active engine.
    void ReceiveText(const std::string& text, bool block_mode);

    // The emulator document.
    bool LoadDocument(IConfigReadWrite* config) override;
    bool SaveDocument(IConfigReadWrite* config) override;
    void NotifyTermType(COMM_TERMTYPE type) override;
    /// Tells the method the terminal model first, so that it names a terminal of this family.
    bool Connect(bool show_settings) override;
    bool IsConnected() override { return CAllEmDoc::IsConnected(); }
    IEventManager* GetEventManager() override { return CAllEmDoc::GetEventManager(); }
    void OnHoldState(bool hold) override { CAllEmDoc::OnHoldState(hold); }

    // TextDispDocumentLink
    bool IsOnline() override { return CAllEmDoc::IsOnline(); }
    void SendData(const std::uint8_t* bytes, int length) override;
    void SendString(const char* text) override;
    void SetOnline(bool online) override { CAllEmDoc::SetOnline(online); }
    void FireTerminalType(int model) override;
    using CAllEmDoc::SendData;

protected:
    /// Before the host goes: the views stop showing its display and stop sending it keys, so that
    /// a view that outlives the document (its frame closes later) touches nothing of it.
    void ReleaseViews();
    /// The model the method must name before it connects.
    virtual int CurrentModel() const = 0;
    /// The settings of the session file, once, for the host that a view has just made.
    ComPtr<IConfigReadWrite> TakeOpenedSettings() { return std::move(opened_settings_); }

private:
    const TextDispPersonality& display_;
    ComPtr<IConfigReadWrite> opened_settings_;
};

}  // namespace keswin::ibmhost
