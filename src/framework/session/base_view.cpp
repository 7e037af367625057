#include "framework/session/base_view.h"

#include <QPainter>

#include "framework/session/base_doc.h"
#include "framework/session/base_frame.h"
#include "framework/session/session_messages.h"
#include "framework/session/ui/session_options_dialog.h"
#include "interfaces/comm_method.h"
#include "interfaces/host_application.h"
#include "utility/languages.h"
#include "utility/varn_win_app.h"

namespace keswin::session {

namespace {

struct MessageIds {
    MessageId asynch_connect = RegisterMessage(kWmAsynchConnect);
    MessageId asynch_disconnect = RegisterMessage(WM_ASYNCH_DISCONNECT);
    MessageId begin_connect = RegisterMessage(WM_NOTIFY_BEGINCONNECT);
    MessageId connected = RegisterMessage(WM_NOTIFY_CONNECTED);
    MessageId begin_disconnect = RegisterMessage(WM_NOTIFY_BEGINDISCONNECT);
    MessageId disconnected = RegisterMessage(WM_NOTIFY_DISCONNECTED);
    MessageId comm_error = RegisterMessage(WM_NOTIFY_COMMERROR);
    MessageId host_name_changed = RegisterMessage(kWmHostNameChanged);
    MessageId reconnect = RegisterMessage(kWmVlReconnect);
    MessageId comm_receive = RegisterMessage(kWmCommReceive);
};

const MessageIds& Ids() {
    static const MessageIds ids;
    return ids;
}

}  // namespace

CVarnBaseView::CVarnBaseView(CVarnBaseDoc* document, QWidget* parent) : ui::View(document, parent) {
    setAutoFillBackground(false);
}

CVarnBaseDoc* CVarnBaseView::GetBaseDocument() const {
    return dynamic_cast<CVarnBaseDoc*>(GetDocument());
}

void CVarnBaseView::OnInitialUpdate() {
    CVarnBaseDoc* document = GetBaseDocument();
    if (!document) return;
    if (document->GetState() == DocState::Closing || document->GetState() == DocState::Failed) return;
    document->SetState(DocState::FirstUpdate);
    frame_ = dynamic_cast<CVarnBaseFrame*>(GetParentFrame());
    document->CacheTargets();
    document->HandleLoginMacro();
    document->LangChangeCommand(0);
    document->SetState(DocState::Running);
    if (document->CloseRequested()) document->OnFileClose();
}

bool CVarnBaseView::fIsWinStdAccel(const CKey& key) {
    if (key.wParam == vk::F1 + 3 && key.IsDown(vk::Menu)) return true;  // Alt+F4
    return key.wParam == vk::F1 + 9;                                    // F10, Shift+F10
}

bool CVarnBaseView::ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const {
    // Tab and F10 always reach the view; a document that claims every key gets them before the
    // program's shortcuts too. Keys that a keyboard map maps are claimed by the emulator views.
    CVarnBaseDoc* document = GetBaseDocument();
    if (document && document->fOverrideWinKey()) return true;
    return ui::View::ClaimsKey(virtual_key, modifiers);
}

bool CVarnBaseView::OnKeyMessage(KeyMessage& message) {
    CVarnBaseDoc* document = GetBaseDocument();
    if (!document || document->GetState() == DocState::Closing) return false;
    CKey key;
    if (!CKey::FromMessage(message, &key)) return false;  // Alt+letter stays with the menu bar
    if (document->fOverrideWinKey() || key.message == wm::Char) {
        document->KeyboardReceive(&key);
    } else if (fIsWinStdAccel(key)) {
        return false;
    } else {
        document->KeyboardReceive(&key);
    }
    return key.handled;
}

std::intptr_t CVarnBaseView::HandleMessage(Message& message) {
    CVarnBaseDoc* document = GetBaseDocument();
    if (!document) return 0;
    const MessageIds& ids = Ids();
    if (message.id == ids.comm_receive) {
        // Also while closing: the block is completed, so its thread is never left waiting.
        document->OnHostDataMessage(message);
        return 0;
    }
    if (message.id == ids.reconnect) {
        // A reconnection belongs to a document that still has its connection and is not closing.
        if (document->GetState() != DocState::Closing && document->GetConnection()) document->Connect(false);
        return 0;
    }
    if (document->GetState() == DocState::Closing) return 0;
    if (message.id == ids.asynch_connect) {
        document->AsynchConnect();
    } else if (message.id == ids.asynch_disconnect) {
        document->Disconnect();
    } else if (message.id == ids.begin_connect) {
        const std::string* text = message.Get<std::string>();
        document->OnNotifyBeginConnect(text ? *text : std::string());
    } else if (message.id == ids.connected) {
        document->OnNotifyConnected();
    } else if (message.id == ids.begin_disconnect) {
        document->OnNotifyBeginDisconnect(message.lparam == kCommErrorPeerClosed);
    } else if (message.id == ids.disconnected) {
        document->OnNotifyDisconnected(message.lparam == kCommErrorPeerClosed);
    } else if (message.id == ids.comm_error) {
        document->OnNotifyCommError(static_cast<int>(message.wparam), static_cast<int>(message.lparam));
    } else if (message.id == ids.host_name_changed) {
        const std::string* text = message.Get<std::string>();
        document->OnNotifyHostNameChanged(text ? *text : std::string());
    }
    return 0;
}

bool CVarnBaseView::OnCommand(unsigned id) {
    if (id == command_id::ProgramOptions) {
        if (CVarnWinApp* host = CurrentVarnWinApp()) host->ShowOptionsDialog(Id(), 0);
        return true;
    }
    if (id == command_id::SessionOptions) {
        DoSessionOptionsDialog(window(), 0);
        return true;
    }
    return false;
}

bool CVarnBaseView::DoSessionOptionsDialog(QWidget* parent, int page) {
    return RunSessionOptions(*this, parent, page);
}

bool CVarnBaseView::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id == command_id::ProgramOptions) {
        state.enabled = CurrentVarnWinApp() != nullptr;
        return true;
    }
    if (id == command_id::SessionOptions) {
        state.enabled = GetBaseDocument() != nullptr;
        return true;
    }
    return false;
}

void CVarnBaseView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void CVarnBaseView::focusInEvent(QFocusEvent* event) {
    CVarnBaseDoc* document = GetBaseDocument();
    if (document && document->GetState() == DocState::Closing) return;
    ui::View::focusInEvent(event);
    if (!document) return;
    if (document->GetStartupMode() == 1) {
        document->SetStartupMode(2, true);
        document->Connect(false);
    }
    // Menus, dialogs and messages now speak the language of this session.
    if (document->GetSessionLangID() != 0) SetUILanguage(document->GetSessionLangID());
}

void CVarnBaseView::focusOutEvent(QFocusEvent* event) {
    CVarnBaseDoc* document = GetBaseDocument();
    if (document && document->GetState() == DocState::Closing) return;
    ui::View::focusOutEvent(event);
}

}  // namespace keswin::session
