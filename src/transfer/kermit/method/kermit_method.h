#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "transfer/framework/threaded/xfer_serial_imp.h"
#include "transfer/kermit/command/kermit_command_interpreter.h"
#include "transfer/kermit/engine/kermit_settings.h"
#include "transfer/kermit/method/kermit_command_view.h"

namespace keswin::kermit {

/// The method object of the Kermit module: it keeps the Kermit settings and stores them in the
/// session file, offers the Properties dialog, puts its commands into the session's menu, runs the
/// protocol engine for sends, receives and server commands on its worker thread, and reports the
/// results in its command window. The module's `CXferOb` makes one per object and forwards the
/// transfer interface to it; command mode's interpreter calls it back as its host.
class CKermitMethod final : public xfer::CXferSerialImp, public KermitCommandHost {
public:
    /// Menu commands that the method handles.
    static constexpr int kSendCommand = 1101;
    static constexpr int kPropertiesCommand = 1104;
    static constexpr int kReceiveCommand = 1106;
    static constexpr int kCommandModeCommand = 11102;
    static constexpr int kDragDropCommand = 11101;

    CKermitMethod();
    ~CKermitMethod() override;

    // The method's operations.
    int Abort() override;
    int Receive(int translate) override;
    int StartCommandMode(TargetId parent) override;
    int RunCommandLine(const std::string& line) override;
    int ShowProperties(TargetId parent) override;
    int InsertMenuItems(ITransferMenu* menu) override;
    int IsCommandHandled(int command) override;
    int MinMaxNotify(int hide) override;
    unsigned GetSendTitleId() override;
    unsigned GetReceiveTitleId() override;
    int ReadConfigFromFile(IConfigReadWrite* config) override { return Exchange(config); }
    int WriteConfigToFile(IConfigReadWrite* config) override { return Exchange(config); }

    void SetKermitDuplicateFileWarning(bool overwrite) override { overwriteExisting_ = overwrite; }
    bool GetKermitDuplicateFileWarning() override { return overwriteExisting_; }
    std::string GetKermitCheckSumType() override;
    void SetKermitCheckSumType(const std::string& type) override;
    short GetKermitPacketSize() override { return static_cast<short>(send_.maxPacketLength); }
    void SetKermitPacketSize(short size) override;

    // Command mode's host.
    bool TransferRunning() const override { return Mode() != kXferIdle; }
    void AbortTransfer() override { Abort(); }
    void CloseCommandMode() override;
    void StartSend(KermitSendRequest request) override;
    void StartReceive(std::filesystem::path target, std::string remoteName, bool translate) override;
    void StartServerCommand(char letter, std::string text, bool closeFirst) override;
    KermitSettings& SendRecord() override { return send_; }
    KermitSettings& ReceiveRecord() override { return receive_; }
    std::string& TextParameter(KermitTextParameter which) override {
        return texts_[static_cast<std::size_t>(which)];
    }
    void RecordCommand(const std::string& macroLine) override;
    std::string Text(unsigned id) const override { return CXferTransferBase::Text(id); }

    /// Whether command mode is open, and what its history holds when it runs without a window.
    bool CommandModeOpen() const { return interpreter_ != nullptr; }
    std::string CommandHistory();

    /// Whether a packet length is one the settings take: 94, or a multiple of 1024 up to 8192.
    static bool ValidPacketLength(int length);

protected:
    int DoCommand() override;
    void FinishTransfer(int status, int files, int direction) override;
    unsigned GetSendProgressTitleId() override;
    unsigned GetReceiveProgressTitleId() override;
    EngineResult RunSendEngine(transfer::ComLink& link, transfer::TransferMonitor& monitor) override;
    EngineResult RunReceiveEngine(transfer::ComLink& link, transfer::TransferMonitor& monitor,
                                  const std::filesystem::path& folder,
                                  const std::filesystem::path& localName) override;

private:
    int Exchange(IConfigReadWrite* config);
    /// Appends to the command window's history from any thread (a posted copy); with `prompt` a new
    /// prompt follows.
    void AddToHistory(const std::string& text, bool prompt);
    void CloseWindow(bool fireEvent);
    void FireCommandModeEvent(int open);
    std::string TranslationText(bool translate);

    KermitSettings send_;
    KermitSettings receive_;
    std::array<std::string, kTextParameterCount> texts_{"^M", "^@", "0", "#", "^A", "0", "0"};

    // The server command that the worker runs next, set on the UI thread before the mode.
    char pendingCommand_ = 0;
    std::string commandText_;
    bool switchLineForCommand_ = false;
    std::atomic<bool> abortedByCommand_{false};

    std::unique_ptr<CKermitCommandInterpreter> interpreter_;
    std::unique_ptr<CKermitCommandInterpreter> closedInterpreter_;
    std::unique_ptr<CKermitCommandView> view_;
    std::atomic<TargetId> window_{0};
    std::thread::id ui_thread_;
    std::mutex historyMutex_;
    std::string history_;
};

}  // namespace keswin::kermit
