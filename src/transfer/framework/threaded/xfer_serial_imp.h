#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "interfaces/comm_method.h"
#include "transfer/framework/engine_base/file_engine.h"
#include "transfer/framework/threaded/xfer_com_link.h"
#include "transfer/framework/threaded/xfer_imp.h"
#include "transfer/framework/threaded/xfer_monitor.h"

namespace keswin::xfer {

/// What a serial file-transfer protocol needs around its engine: the connection's line switched to
/// 8 data bits for the transfer and back afterwards, the link over the hoses, the progress monitor,
/// the session's character translation of file buffers, and the send and receive drivers. The
/// protocol's method supplies `RunSendEngine` and `RunReceiveEngine`.
///
/// An abort is kept in the method until the transfer's monitor exists, so an abort that comes
/// before the worker has started the engine is not lost.
class CXferSerialImp : public CXferImp {
public:
    /// The result of one engine run: the status code and the files that crossed.
    struct EngineResult {
        int status = 0;
        int files = 0;
    };

    explicit CXferSerialImp(const XferModuleInfo& module);

    int Abort() override;
    /// The modal transfers of automation: a wait that ends before the transfer did (the program
    /// is quitting) aborts it and reports failure.
    bool SendFiles(const std::string& files, const std::string& asName) override;
    bool ReceiveFiles(const std::string& target, const std::string& remoteName) override;
    bool OverwriteWithoutPrompt() override { return overwriteExisting_; }
    void OnProgressClosed() override;

protected:
    int DoSend() override;
    int DoReceive() override;
    /// Ends a transfer: result 3 on failure. Methods add their messages.
    virtual void FinishTransfer(int status, int files, int direction);
    virtual bool FlushEachCharacter() { return false; }
    virtual unsigned GetSendProgressTitleId() = 0;
    virtual unsigned GetReceiveProgressTitleId() = 0;
    virtual EngineResult RunSendEngine(transfer::ComLink& link, transfer::TransferMonitor& monitor) = 0;
    virtual EngineResult RunReceiveEngine(transfer::ComLink& link, transfer::TransferMonitor& monitor,
                                          const std::filesystem::path& folder,
                                          const std::filesystem::path& localName) = 0;

    /// Switches the line for a transfer, saving the settings unless they are saved already.
    void SwitchLine();
    /// Puts the saved line settings back when any are saved and no transfer runs (or `now`).
    void RestoreLine(bool now = false);
    /// Resolves the selected paths once, while the working folder is the one the user chose.
    void AfterFileSelection() override;
    /// A link over the hoses whose flushes reach the communication method.
    transfer::CXferComLink MakeLink();
    /// After a good transfer: lets the link's last write leave a serial line (at the speed the
    /// communication method reported) before the link's end empties the method's buffers.
    void DrainAfterSuccess(transfer::CXferComLink& link);
    /// The translation of file buffers through "XlateBufferEvent", when `translate` is set.
    transfer::FileEngine::Translation Translation();
    /// Registers a running transfer's monitor as the target of `Abort` (null to clear it); an abort
    /// already asked for reaches it at once.
    void SetMonitor(transfer::TransferMonitor* monitor);
    /// Whether an abort was asked for since the transfer started.
    bool AbortRequested() const { return abortRequested_.load(); }
    void OnModeChanged(int mode) override;
    /// After a modal wait: false (and the transfer aborted) when it is still running.
    bool EndedWithin(bool ok);

    bool noOverwrite_ = true;
    bool overwriteExisting_ = false;
    /// The paths of `file_spec_`, absolute.
    std::vector<std::filesystem::path> resolved_;

private:
    int RunDriver(bool send);

    std::mutex monitorMutex_;
    transfer::TransferMonitor* monitor_ = nullptr;
    std::atomic<bool> abortRequested_{false};
    std::mutex lineMutex_;
    CommXferConfig savedLine_{{1, 8, 0, 0, 0, 0, 0}};
    bool lineSaved_ = false;
};

}  // namespace keswin::xfer
