#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "framework/session/base_doc.h"
#include "framework/session/xfer_host.h"
#include "platform/sync.h"

namespace keswin::session {

class CEmulatorAutomationOps;

/// One buffer on its way from the host-data thread to the UI thread ("WM_COMMRECEIVE"). It owns
/// a copy of the bytes, so a message that is still queued when its session closes reads nothing
/// that was freed. `done` is the completion of a host buffer, set once when the UI thread has
/// processed it; text echoed locally has none, so it can never release a waiting buffer.
struct HostDataBlock {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Event> done;
};

/// The document that every emulator session derives from: hands host data from the host-data
/// thread to the UI thread one buffer at a time (with the pause after each buffer that macros
/// rely on), answers the translation and transfer-mode events, keeps the hold state, and reads
/// and writes the emulator's session settings. Text-display and engine documents override
/// `ProcessReceivedData`.
class CAllEmDoc : public CVarnBaseDoc {
public:
    explicit CAllEmDoc(const Personality& personality);
    ~CAllEmDoc() override;

    // ---- hand-over of host data
    void CommReceive(const std::uint8_t* data, int length, std::stop_token stop) override;
    /// Runs one buffer through the terminal on the UI thread (nothing here).
    virtual void ProcessReceivedData(const std::uint8_t* data, std::size_t length) {}
    /// The view's handler of "WM_COMMRECEIVE": processes the block, then completes it.
    void OnHostDataMessage(Message& message) override;
    /// Shows text as if the host had sent it, without touching the host-data hand-over.
    bool EchoText(const std::uint8_t* data, std::size_t length);
    /// Number of host buffers handed over since the session was made.
    std::uint32_t ReceivedBuffers() const { return received_buffers_.load(); }
    /// The pause after each buffer: 25 ms, or KESWIN_HANDOVER_PAUSE_MS.
    static std::chrono::milliseconds HandoverPause();

    // ---- hold and settings
    void SetHoldState(bool hold);
    void OnHoldState(bool hold) override { SetHoldState(hold); }
    bool IsHolding() const { return hold_.load(); }
    bool LoadDocument(IConfigReadWrite* config) override;
    bool SaveDocument(IConfigReadWrite* config) override;
    int DefaultXferMode() const { return default_xfer_mode_; }
    virtual bool TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                                 bool engine) {
        return false;
    }
    /// The name of the PC character set in use ("XlateGetType").
    QString TranslationTypeName() const;
    /// The text id of an OEM code page's name.
    static unsigned OemCodePageTextId(int code_page);
    bool fOverrideWinKey() override { return false; }
    /// Whether the keyboard map has an action of its own for a key message: 0 no, 1 yes, 2 yes as
    /// a control character. Nothing here; the text display asks its keyboard handler.
    virtual int PreTranslateKey(CKey* key) { return 0; }
    /// The session menu with the emulator's commands: Edit, Transfer and more Options. The layers
    /// that carry these commands handle them; until one does, its items are disabled.
    ui::MenuDescription BuildSessionMenu() const override;

    // ---- file transfer
    /// The session's transfer-method host; null until the session is loaded.
    CXferHost* GetXferHost() const { return xfer_host_.get(); }
    /// The transfer protocols this kind of session offers: "ftp" 1, "kermit" 2, "xmodem" 4,
    /// "ymodem" 8, "zmodem" 16, "ind$file" 32.
    virtual int GetTransferProtocolMask() const { return 31; }
    /// Makes an inventory item of category "TransferMethod" the session's method; 1 on failure.
    int SetTransferMethod(const ITEMInfo& item);
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    void OnNotifyBeginDisconnect(bool by_host) override;
    void OnCloseDocument() override;

    // ---- automation
    /// The emulator's part of the session's automation members; null: a session without a screen.
    virtual CEmulatorAutomationOps* AutomationOps() { return nullptr; }
    const AutomationTable<CSessionAutomation>& AutomationMembers() const override;

protected:
    void CancelHostDataWaits() override;
    /// The load-time choice of the transfer method (from the session file, or by communication method).
    void ChooseTransferMethod(IConfigReadWrite* config);
    bool OnTransferCommand(unsigned id);
    bool OnUpdateTransferCommand(unsigned id, ui::CommandState& state);

private:
    void SubscribeDocumentEvents();

    std::vector<std::unique_ptr<EventSubscription>> subscriptions_;
    Event cancel_{Event::Reset::Manual};
    std::atomic<std::uint32_t> received_buffers_{0};
    std::atomic<bool> hold_{false};
    int default_xfer_mode_ = 0;
    std::unique_ptr<CXferHost> xfer_host_;
};

}  // namespace keswin::session
