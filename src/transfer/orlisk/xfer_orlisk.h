#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "transfer/framework/xfer_transfer_base.h"
#include "transfer/orlisk/orlisk_request.h"

namespace keswin::orlisk {

class CXferOrlisk;

/// The dialogs of the IND$FILE method, made by its UI layer (none in a process without windows).
struct OrliskDialogs {
    /// The properties dialog on the method's template; 1 when confirmed.
    std::function<int(CXferOrlisk& method, TargetId parent)> properties;
    /// The host-file dialog of a send or receive.
    std::function<std::unique_ptr<xfer::CXferFileDialogBase>(CXferOrlisk& method,
                                                             const xfer::XferFileDialogSetup&)>
        file_dialog;
};
void SetOrliskDialogs(OrliskDialogs dialogs);

/// The IND$FILE method: file transfer with the host program IND$FILE through a 3270 display
/// session. It keeps the settings (the request template, stored in the session file), runs the
/// batch of files and the progress dialog, and for each file posts a request to the 3270 session
/// window, whose engine types the command and runs the exchange; the session reports back through
/// `Notify`. No worker thread: everything runs on the session's UI thread.
class CXferOrlisk final : public xfer::CXferTransferBase {
public:
    CXferOrlisk();
    ~CXferOrlisk() override;

    // The method's operations.
    int Send(int translate) override;
    int Receive(int translate) override;
    int Abort() override;
    int Shutdown() override;
    int StartCommandMode(TargetId) override { return 0; }
    int RunCommandLine(const std::string&) override { return 0; }
    int ShowProperties(TargetId parent) override;
    bool SendFiles(const std::string& local_file, const std::string& host_name) override;
    bool ReceiveFiles(const std::string& host_file, const std::string& local_name) override;
    int InsertMenuItems(ITransferMenu* menu) override;
    unsigned GetSendTitleId() override;
    unsigned GetReceiveTitleId() override;
    unsigned GetReceivePromptId() override;
    unsigned GetSendPromptId() override;
    int Notify(int type, std::intptr_t a, std::intptr_t b) override;
    bool OverwriteWithoutPrompt() override { return request_.overwrite == COrliskRequest::kReplace; }
    void AfterFileSelection() override;
    unsigned GetFileDialogTemplate() override { return 1022; }
    std::unique_ptr<xfer::CXferFileDialogBase> CreateFileDialog(bool send,
                                                                const std::string& filter) override;
    int DoConfig(IConfigReadWrite* config) override { return request_.Exchange(config); }
    int DoSend() override { return 1; }
    int DoReceive() override { return 1; }

    // Automation properties.
    short GetOrliskPacketSize() override;
    void SetOrliskPacketSize(short size) override;
    std::string GetOrliskHostEnvironment() override;
    void SetOrliskHostEnvironment(const std::string& name) override;
    std::string GetOrliskRecordFormat() override;
    void SetOrliskRecordFormat(const std::string& name) override;
    short GetOrliskLogicalRecordLength() override;
    void SetOrliskLogicalRecordLength(short length) override;
    std::string GetOrliskLocalFileFormat() override;
    void SetOrliskLocalFileFormat(const std::string& name) override;
    bool GetOrliskEnableCRLFHandling() override { return request_.crlf; }
    void SetOrliskEnableCRLFHandling(bool on) override { request_.crlf = on; }
    bool GetOrliskPromptBeforeOverwrite() override { return request_.overwrite == COrliskRequest::kAsk; }
    void SetOrliskPromptBeforeOverwrite(bool on) override;
    short GetOrliskStartupTimeout() override;
    void SetOrliskStartupTimeout(short seconds) override;
    short GetOrliskResponseTimeout() override;
    void SetOrliskResponseTimeout(short seconds) override;
    std::string GetOrliskAdditionalCommands() override { return request_.additional; }
    void SetOrliskAdditionalCommands(const std::string& text) override;
    short GetOrliskTSOBlockSize() override;
    void SetOrliskTSOBlockSize(short size) override;
    std::string GetOrliskTSOAllocationUnits() override;
    void SetOrliskTSOAllocationUnits(const std::string& name) override;
    short GetOrliskTSOAUPrimary() override;
    void SetOrliskTSOAUPrimary(short quantity) override;
    short GetOrliskTSOAUSecondary() override;
    void SetOrliskTSOAUSecondary(short quantity) override;
    short GetOrliskTSOAverageBlockSize() override;
    void SetOrliskTSOAverageBlockSize(short size) override;

    // For the dialogs.
    COrliskRequest& Template() { return request_; }
    /// Starts the batch (`first`) or the next file of it in the direction given; false when the
    /// batch ended at once with a failure.
    bool StartNextOrliskTransfer(bool send, bool first);
    /// The command the session would type for the template in that direction, password masked.
    std::string GetHostCommand(bool send) { return GetHostCommand(request_, send); }
    std::string GetHostCommand(const COrliskRequest& request, bool send);
    /// Sends or posts a general request to the session.
    bool PostGeneral(int code, bool send, bool post);
    bool BatchRunning() const { return next_index_ >= 0; }
    /// The texts of the environment, format and record format, as the dialogs and the summary
    /// show them.
    std::string EnvironmentName(int environment) const;
    std::string FormatName(int format) const;
    std::string RecordFormatName(int record_format) const;

private:
    class StartCourier;

    /// Hands the start of the next file to the session once the queue comes to it, unless the
    /// batch has ended meanwhile (an Abort while one file ends and the next begins).
    void DeliverStart(unsigned serial);
    void EndBatch(int result);
    void ReportProgress();
    /// A host name made from a local file's name that the host command can carry unchanged.
    bool UsableDerivedName(const std::string& name) const;
    void ShowNameMessage(unsigned id, const std::string& name);

    COrliskRequest request_;
    int next_index_ = -1;
    std::int64_t bytes_done_ = 0;
    int retry_count_ = 0;
    int consecutive_retries_ = 0;
    std::int64_t bytes_at_last_retry_ = -1;
    std::int64_t current_size_ = 0;
    bool sending_ = false;
    std::unique_ptr<StartCourier> courier_;
    std::optional<OrliskRequestBlock> pending_start_;
    unsigned start_serial_ = 0;
};

}  // namespace keswin::orlisk
