#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/transfer_method.h"
#include "platform/sync.h"
#include "services/eventmgr/events/event_handlers.h"
#include "services/eventmgr/events/event_object.h"
#include "transfer/framework/selected_file_list.h"
#include "transfer/framework/transfer_texts.h"
#include "transfer/framework/xfer_file_dialog.h"
#include "transfer/framework/xfer_status.h"

namespace keswin::xfer {

/// The handler root that serves the "XferShutdown" subscription.
class CXferShutdownHandler : public CEventHandler {
public:
    virtual int OnXferShutdown() = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record, [&](std::intptr_t) { return OnXferShutdown(); });
    }
};

/// "XferSetXferDir" {result, text}: the folder of the next transfer of bare file names.
class CXferSetXferDirHandler : public CEventHandler {
public:
    virtual int SetXferDir(const char* folder) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(
            record, [&](std::intptr_t a) { return SetXferDir(reinterpret_cast<const char*>(a)); });
    }
};

/// What a transfer-method module says about itself to the framework.
struct XferModuleInfo {
    std::string_view resource_key;  ///< "TransferMethod\Kermit", "TransferMethod\IND$FILE"
    unsigned help_file_id = 0;      ///< 2210, 5119
};

/// The common part of every transfer method object of this suite (the Kermit and IND$FILE
/// methods derive from it; the module's `CXferOb` forwards the interface to it). It keeps what all
/// methods share: the session window and its event manager, the language, the selected files, the
/// transfer state and result, and the progress window; it subscribes the session's transfer events,
/// runs the file selection, sets the working folder, runs the modal transfer that automation waits
/// for, and gives every operation a default.
///
/// Threads: everything runs on the session's UI thread; a method's worker thread may change the
/// state (`SetMode`) and the result, which are atomic.
class CXferTransferBase : public CXferShutdownHandler,
                          public CLangChangeEventHandler,
                          public CConfigUsingFileHandler,
                          public CXferStatusCallback,
                          public CXferLastErrorHandler,
                          public CXferSetLastErrorHandler,
                          public CXferMinMaxNotifyHandler,
                          public CXferSetXferDirHandler {
public:
    explicit CXferTransferBase(const XferModuleInfo& module);
    ~CXferTransferBase() override;
    CXferTransferBase(const CXferTransferBase&) = delete;
    CXferTransferBase& operator=(const CXferTransferBase&) = delete;

    // ---- the interface's operations (forwarded by CXferOb)
    /// 0 when ready; 1 when something could not be made (nothing is left subscribed).
    virtual int Initialize(TargetId session_window, IEventManager* events, HOSEOB* to_host, HOSEOB* from_host,
                           LanguageId language);
    virtual int Send(int translate);
    virtual int Receive(int translate);
    /// Nonzero keeps the method attached.
    virtual int Shutdown() { return 0; }
    virtual int Abort() { return 0; }
    virtual int QueryCapability(int* out);
    virtual int GetState(int* out);
    virtual int StartCommandMode(TargetId parent) { return 1; }
    virtual int RunCommandLine(const std::string& line) { return 0; }
    virtual int ShowProperties(TargetId parent) { return 0; }
    virtual int InsertMenuItems(ITransferMenu* menu) = 0;
    virtual int Notify(int type, std::intptr_t a, std::intptr_t b) { return 0; }
    virtual int IsCommandHandled(int command);

    // ---- the modal operations of automation
    /// Sends `files` (one path, paths joined by "|") and waits until the transfer ended; true when
    /// it succeeded. `as_name` is the name on the host (empty: the file's own).
    virtual bool SendFiles(const std::string& files, const std::string& as_name);
    /// Receives into `target` and waits; `remote_name` is the host's name of the file.
    virtual bool ReceiveFiles(const std::string& target, const std::string& remote_name);

    // ---- automation properties; a method answers the ones it has
    virtual void SetKermitDuplicateFileWarning(bool) {}
    virtual bool GetKermitDuplicateFileWarning() { return false; }
    virtual std::string GetKermitCheckSumType() { return {}; }
    virtual void SetKermitCheckSumType(const std::string&) {}
    virtual short GetKermitPacketSize() { return 0; }
    virtual void SetKermitPacketSize(short) {}
    virtual short GetXMODEMPacketSize() { return 0; }
    virtual void SetXMODEMPacketSize(short) {}
    virtual std::string GetXMODEMCheckSumType() { return {}; }
    virtual void SetXMODEMCheckSumType(const std::string&) {}
    virtual bool GetXMODEMStreaming() { return false; }
    virtual void SetXMODEMStreaming(bool) {}
    virtual short GetYMODEMPacketSize() { return 0; }
    virtual void SetYMODEMPacketSize(short) {}
    virtual std::string GetYMODEMCheckSumType() { return {}; }
    virtual void SetYMODEMCheckSumType(const std::string&) {}
    virtual bool GetYMODEMStreaming() { return false; }
    virtual void SetYMODEMStreaming(bool) {}
    virtual short GetOrliskPacketSize() { return 0; }
    virtual void SetOrliskPacketSize(short) {}
    virtual std::string GetOrliskHostEnvironment() { return {}; }
    virtual void SetOrliskHostEnvironment(const std::string&) {}
    virtual std::string GetOrliskRecordFormat() { return {}; }
    virtual void SetOrliskRecordFormat(const std::string&) {}
    virtual short GetOrliskLogicalRecordLength() { return 0; }
    virtual void SetOrliskLogicalRecordLength(short) {}
    virtual std::string GetOrliskLocalFileFormat() { return {}; }
    virtual void SetOrliskLocalFileFormat(const std::string&) {}
    virtual bool GetOrliskEnableCRLFHandling() { return false; }
    virtual void SetOrliskEnableCRLFHandling(bool) {}
    virtual bool GetOrliskPromptBeforeOverwrite() { return false; }
    virtual void SetOrliskPromptBeforeOverwrite(bool) {}
    virtual short GetOrliskStartupTimeout() { return 0; }
    virtual void SetOrliskStartupTimeout(short) {}
    virtual short GetOrliskResponseTimeout() { return 0; }
    virtual void SetOrliskResponseTimeout(short) {}
    virtual std::string GetOrliskAdditionalCommands() { return {}; }
    virtual void SetOrliskAdditionalCommands(const std::string&) {}
    virtual short GetOrliskTSOBlockSize() { return 0; }
    virtual void SetOrliskTSOBlockSize(short) {}
    virtual std::string GetOrliskTSOAllocationUnits() { return {}; }
    virtual void SetOrliskTSOAllocationUnits(const std::string&) {}
    virtual short GetOrliskTSOAUPrimary() { return 0; }
    virtual void SetOrliskTSOAUPrimary(short) {}
    virtual short GetOrliskTSOAUSecondary() { return 0; }
    virtual void SetOrliskTSOAUSecondary(short) {}
    virtual short GetOrliskTSOAverageBlockSize() { return 0; }
    virtual void SetOrliskTSOAverageBlockSize(short) {}
    /// A `Setup` key that the framework does not know.
    virtual void SetOption(const std::string& key, const std::string& value) {}

    // ---- the parts a method supplies
    virtual unsigned GetSendTitleId() = 0;
    virtual unsigned GetReceiveTitleId() = 0;
    virtual unsigned GetReceivePromptId() { return text_id::kReceivePrompt; }
    virtual unsigned GetSendPromptId() { return text_id::kSendPrompt; }
    virtual bool AllowMultipleSend() { return true; }
    virtual bool OverwriteWithoutPrompt() { return false; }
    virtual bool OfferHostFileName() { return true; }
    virtual void AfterFileSelection() {}
    /// A message box owned by the progress dialog when one is open, else by the session window.
    virtual int ShowMessage(const std::string& text, const std::string& caption, unsigned style);
    virtual unsigned GetFileDialogTemplate() { return 1015; }
    /// Runs a send or receive on the method's worker thread (nonzero when it ended).
    virtual int DoSend() = 0;
    virtual int DoReceive() = 0;
    virtual int DoCommand() { return 1; }
    /// Host data seen while idle; 1 when the method claims it (a receive started by the host).
    virtual int InspectIdleData(const std::uint8_t** begin, const std::uint8_t* end) { return 0; }
    virtual std::unique_ptr<CXferFileDialogBase> CreateFileDialog(bool send, const std::string& filter);

    // ---- event handlers
    int OnXferShutdown() override { return Shutdown(); }
    int LangChangeCommand(std::uint32_t language) override;
    int GetLastError() override { return result_.load(); }
    int SetLastError(int value) override {
        result_ = value;
        return value;
    }
    int MinMaxNotify(int hide) override;
    int SetXferDir(const char* folder) override;
    // CXferStatusCallback
    void OnUserAbort() override;
    void OnProgressClosed() override {}

    // ---- state shared with the method's parts
    int Mode() const { return mode_.load(); }
    /// Sets the transfer state; 0 ends a modal wait.
    void SetMode(int mode);
    /// Called after every change of the state, on the thread that changed it (a method's worker
    /// wakes on it).
    virtual void OnModeChanged(int mode) {}
    int Result() const { return result_.load(); }
    void SetResult(int result) { result_ = result; }
    LanguageId Language() const { return language_; }
    TargetId SessionWindow() const { return session_window_; }
    IEventManager* Events() const { return events_.Get(); }
    CXferStatus* Status() const { return status_.get(); }
    CSelectedFileList& Files() { return files_; }
    const std::string& FileSpec() const { return file_spec_; }
    const std::string& AsName() const { return as_name_; }
    int FileCount() const { return file_count_; }
    std::int64_t TotalBytes() const { return total_bytes_; }
    bool TranslateFlag() const { return translate_; }
    const XferModuleInfo& ModuleInfo() const { return module_; }
    /// Text `id` of the method's module in the method's language.
    std::string Text(unsigned id) const;
    /// The session marks its document modified ("XferSetModifiedFlag").
    void FireSetModified(bool modified);
    /// The name of the PC character set of the session ("XlateGetType"); empty when none answers.
    std::string TranslationTypeName();
    /// The host program's default folder for file dialogs.
    static std::string DefaultFolder();

protected:
    /// Prepares a modal operation: the file list from `files`, the file spec, count and second
    /// name, the working folder, `AfterFileSelection`.
    void PrepareModal(const std::string& files, const std::string& second_name);
    /// Runs the messages of this thread until the state is idle again.
    void WaitUntilIdle();
    /// The file selection of a menu send or receive; true when the user confirmed.
    bool RunFileSelection(bool send);
    /// The working folder from the file spec (or the transfer folder, or the default folder).
    void SetWorkingFolder();
    /// The set-up of the framework's file dialog for a send or a receive.
    XferFileDialogSetup FileDialogSetup(bool send, const std::string& filter);
    /// Subscribes "XferSetXferDir" (the threaded methods do).
    bool SubscribeSetXferDir();
    void ReleaseEvents();

    std::string file_spec_;
    std::string as_name_;
    std::string remote_name_;
    int file_count_ = 0;
    std::int64_t total_bytes_ = 0;
    bool translate_ = false;
    std::string last_folder_;
    std::string initial_folder_;
    CSelectedFileList files_;
    std::string transfer_folder_;

private:
    const XferModuleInfo module_;
    TargetId session_window_ = 0;
    ComPtr<IEventManager> events_;
    LanguageId language_ = kLanguageEnglish;
    std::unique_ptr<CEventObject> config_event_;
    std::unique_ptr<CEventObject> lang_event_;
    std::unique_ptr<CXferStatus> status_;
    std::atomic<int> mode_{kXferIdle};
    std::atomic<int> result_{kXferResultNone};
    std::unique_ptr<CEventObject> shutdown_event_;
    std::unique_ptr<CEventObject> last_error_event_;
    std::unique_ptr<CEventObject> set_last_error_event_;
    std::unique_ptr<CEventObject> min_max_event_;
    std::unique_ptr<CEventObject> set_xfer_dir_event_;
    Event idle_{Event::Reset::Manual};
};

}  // namespace keswin::xfer
