#include "emulator3270/ui/transfer_glue.h"

#include <chrono>

#include "emulator3270/ui/host_stream.h"
#include "framework/session/all_em_doc.h"
#include "interfaces/orlisk_transfer.h"
#include "interfaces/transfer_method.h"

namespace keswin::tn3270 {
namespace {

struct Ids {
    MessageId start = RegisterMessage(kWmOrliskStartTransfer);
    MessageId command = RegisterMessage(kWmOrliskGetCommand);
    MessageId general = RegisterMessage(kWmOrliskGeneral);
};

const Ids& MessageIds() {
    static const Ids ids;
    return ids;
}

void NotifyFailed(session::CAllEmDoc& document) {
    if (session::CXferHost* host = document.GetXferHost())
        host->NotifyXferMethod(kXferNotifyFinished, kXferResultFailed, 0);
}

}  // namespace

C3270TransferGlue::C3270TransferGlue(session::CAllEmDoc& document, C3270HostStream& stream)
    : document_(document), stream_(stream), transfer_(*stream.engine(), *this) {}

bool C3270TransferGlue::RefuseWithoutScreen(session::CAllEmDoc& document, Message& message) {
    const Ids& ids = MessageIds();
    if (message.id == ids.start) {
        NotifyFailed(document);
        return true;
    }
    return message.id == ids.command || message.id == ids.general;
}

C3270TransferGlue::~C3270TransferGlue() = default;

bool C3270TransferGlue::HandleTransferMessage(Message& message) {
    const Ids& ids = MessageIds();
    if (message.id == ids.start) {
        const auto* block = message.Get<OrliskRequestBlock>();
        const auto request = block ? OrliskTransferRequest::FromBytes(*block) : std::nullopt;
        // In line mode there is no 3270 screen to type the command on.
        if (request && !stream_.IsLineModeActive()) {
            transfer_.StartOrliskTransfer(*request);
        } else {
            NotifyFailed(document_);
        }
        return true;
    }
    if (message.id == ids.command) {
        auto* query = message.Get<OrliskCommandQuery>();
        if (query && query->command) {
            if (const auto request = OrliskTransferRequest::FromBytes(query->block))
                *query->command = transfer_.GetOrliskCommand(*request);
        }
        return true;
    }
    if (message.id == ids.general) {
        const auto* general = message.Get<OrliskGeneralRequest>();
        if (general && (general->code == kOrliskAbort || general->code == kOrliskBatchDone))
            transfer_.HandleOrliskRequest(static_cast<OrliskGeneralCode>(general->code));
        return true;
    }
    return false;
}

void C3270TransferGlue::Notify(const TransferNotice& notice) {
    session::CXferHost* host = document_.GetXferHost();
    if (!host) return;
    switch (notice.type) {
        case TransferNoticeType::kMessages:
            host->NotifyXferMethod(kXferNotifyMessage, reinterpret_cast<std::intptr_t>(notice.text.c_str()),
                                   reinterpret_cast<std::intptr_t>(notice.title.c_str()));
            break;
        case TransferNoticeType::kEnded:
            host->NotifyXferMethod(kXferNotifyFinished, static_cast<std::intptr_t>(notice.outcome), 0);
            break;
        case TransferNoticeType::kProgress:
            host->NotifyXferMethod(kXferNotifyBytes, static_cast<std::intptr_t>(notice.count), 0);
            break;
        default:
            host->NotifyXferMethod(static_cast<int>(notice.type), 0, 0);
            break;
    }
}

void C3270TransferGlue::StartWatchdog() {
    SetTimer(Id(), C3270IndFile::kWatchdogTimerId, std::chrono::milliseconds(1000));
}

void C3270TransferGlue::StopWatchdog() {
    KillTimer(Id(), C3270IndFile::kWatchdogTimerId);
}

std::intptr_t C3270TransferGlue::HandleMessage(Message& message) {
    if (message.id == WM_TIMER) transfer_.OnTimer(static_cast<int>(message.wparam));
    return 0;
}

}  // namespace keswin::tn3270
