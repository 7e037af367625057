#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

#include "transfer/framework/threaded/transfer_worker.h"
#include "transfer/framework/xfer_transfer_base.h"

namespace keswin::xfer {

/// A transfer method that speaks its protocol itself over the session's connection: it sees the
/// host's data before the session does and writes to the host. It puts its own ends into both
/// data hoses of the session and runs a worker thread that passes the data through while idle and
/// runs a transfer when one is asked for (`DoSend`, `DoReceive`, `DoCommand`); finished transfers
/// are reported to the macro recorder. The Kermit method derives from it (through
/// `CXferSerialImp`).
class CXferImp : public CXferTransferBase, protected transfer::TransferWorker::Owner {
public:
    explicit CXferImp(const XferModuleInfo& module);
    ~CXferImp() override;

    int Initialize(TargetId session_window, IEventManager* events, HOSEOB* to_host, HOSEOB* from_host,
                   LanguageId language) override;
    /// Stops the worker (aborting a running transfer first) and takes the ends out of the hoses;
    /// 1 when an end could not be taken out (the session then keeps the method).
    int Shutdown() override;

    /// The host side of the transfer that runs (the link reads and writes through it).
    transfer::HostDataPort& HostPort() { return worker_; }

protected:
    /// Fires a named event of the session with `arg` as the argument word; the handler's result.
    std::intptr_t FireEvent(const char* name, std::intptr_t arg);
    /// The stop token of the worker (asked to stop when the method shuts down).
    std::stop_token WorkerStop() const { return worker_stop_; }
    /// Stops the worker; a derived method calls it first in its destructor, so that the worker
    /// never runs a transfer on a half-destroyed object.
    void StopWorker() { worker_.Stop(); }
    /// Wakes the worker after the state changed.
    void OnModeChanged(int mode) override;

    // TransferWorker::Owner
    int Mode() const override { return CXferTransferBase::Mode(); }
    void RunTransfer(int mode, std::stop_token stop) override;
    int InspectIdleData(std::uint8_t*& begin, std::uint8_t* end) override;

private:
    transfer::TransferWorker worker_{*this};
    std::stop_token worker_stop_;
};

}  // namespace keswin::xfer
