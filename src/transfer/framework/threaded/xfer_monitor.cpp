/*
 * Turns the engine's progress reports into calls on a status window. `Start` must have opened the
 * dialog before updates get through, and without a window all calls do nothing.
 */
#include "transfer/framework/threaded/xfer_monitor.h"

#include "transfer/framework/xfer_status.h"

namespace keswin::xfer {

CXferMonitor::CXferMonitor(CXferStatus* statusWindow, std::stop_token stop, unsigned sendTitleId,
                           unsigned receiveTitleId)
    : TransferMonitor(std::move(stop)),
      statusWindow_(statusWindow),
      sendTitleId_(sendTitleId),
      receiveTitleId_(receiveTitleId) {}

void CXferMonitor::Start(transfer::TransferDirection direction) {
    if (!statusWindow_) return;
    const bool sending = direction == transfer::TransferDirection::Send;
    statusWindow_->OpenDialog(sending, sending ? sendTitleId_ : receiveTitleId_, false);
    open_ = true;
}

void CXferMonitor::Update(const transfer::TransferStatus& status) {
    if (!statusWindow_ || !open_ || status.status != transfer::kTransferOk) return;
    // A file is announced once, before its first bytes: later zero-byte updates with the same name
    // only reach `Progress`. If the window declines the name, `lastName_` stays unchanged and the
    // next such update asks again.
    if (status.bytesMoved == 0 && status.fileName != lastName_ && statusWindow_->IsNewFile(status.fileName)) {
        lastName_ = status.fileName;
        statusWindow_->NewFile(status.fileName, status.fileSize, status.filesOpened);
    }
    statusWindow_->Progress(status.bytesMoved, status.totalRetries, status.consecutiveRetries);
}

void CXferMonitor::Close() {
    if (statusWindow_) statusWindow_->CloseDialog(true);
    // Updates that arrive after closing are ignored until another `Start`.
    open_ = false;
}

}  // namespace keswin::xfer
