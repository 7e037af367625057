#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "framework/emulator/builtin_keymaps.h"
#include "framework/session/base_doc.h"
#include "framework/session/capture_replay.h"
#include "framework/session/keymap_editor_link.h"
#include "framework/session/xfer_host.h"
#include "platform/sync.h"

namespace keswin::session {

class CEmulatorAutomationOps;
class CCaptureController;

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
class CAllEmDoc : public CVarnBaseDoc, private CCaptureReplay::Site {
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

    // ---- keyboard maps
    /// The session's link to the keyboard map editor (null only while the document is built).
    CKeymapEditorLink* GetKeymapEditorLink() const { return keymap_link_.get(); }
    /// The map that the editor starts a new map from ("KMEDGetDefMap"); null: none.
    virtual const BuiltInKeymap* EditorDefaultKeymap() const { return nullptr; }
    /// The keyboard map loaded over the session's default map, by path (empty: none).
    virtual bool SetAuxiliaryKeymap(const std::string& name) { return false; }
    virtual std::string GetAuxiliaryKeymap() { return {}; }

    // ---- file transfer
    /// The session's transfer-method host; null until the session is loaded.
    CXferHost* GetXferHost() const { return xfer_host_.get(); }
    /// The transfer protocols this kind of session offers: "ftp" 1, "kermit" 2, "xmodem" 4,
    /// "ymodem" 8, "zmodem" 16, "ind$file" 32.
    virtual int GetTransferProtocolMask() const { return 31; }
    /// Makes an inventory item of category "TransferMethod" the session's method; 1 on failure.
    /// Attaches the transfer method of an inventory item; `name` is the method's name as the
    /// inventory lists it, which the session file keeps. 0 on success.
    int SetTransferMethod(const ITEMInfo& item, const std::string& name);
    /// Looks a transfer method up by name (without regard to case) and attaches it.
    bool SetTransferMethodByName(const std::string& name);
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    void OnNotifyBeginDisconnect(bool by_host) override;
    void OnCloseDocument() override;

    // ---- capture, paste and replay
    /// The capture controller with its engine, made on first use once the session has a view;
    /// null while there is no view, or when the engine component is missing (then every capture
    /// and paste command is disabled).
    CCaptureController* GetCaptureController();
    /// A captured file replaying starts (true) or ended (false); on the UI thread.
    virtual void OnReplayState(bool replaying) {}
    /// Replays a captured file on the document's replay thread; false while one runs.
    bool StartReplay(const std::filesystem::path& path);
    /// Ends a running replay and waits for its thread.
    void StopReplay();
    bool IsReplaying() const { return replay_.Running(); }
    /// Sends text to the host through the capture and paste engine; a length below 1 means up
    /// to the NUL. False when nothing went (empty text, busy or missing engine). Documents that
    /// type text into a terminal override it.
    virtual bool PasteText(const char* text, int length);
    /// Paste of the clipboard's text (code page 1252); a selection of the view ends first.
    void PasteClipboardText(const std::string& text);
    /// Ends the view's selection, when it has one (and with it the hold it put on the session).
    virtual void EndViewSelection() {}
    /// The screen as text, for the start of a capture; none here.
    virtual std::optional<std::string> ScreenText() { return std::nullopt; }
    /// Writes the selection (or the screen) to a file; nothing here.
    virtual bool CopyToFile(const std::filesystem::path& path) { return false; }
    /// Start or stop a capture (the Capture command).
    void ToggleCapture();
    /// The automation's capture to a file: a running capture is stopped instead (`running`
    /// set); true when a capture started or one was stopped, false when none could start.
    bool CaptureToFile(const std::filesystem::path& path, bool* running);
    void EndCapture();
    /// The file handling of the capture settings: 0 overwrite, 1 append, 2 ask.
    int CaptureFileHandling();
    void SetCaptureFileHandling(int value);

    // ---- automation
    /// The emulator's part of the session's automation members; null: a session without a screen.
    virtual CEmulatorAutomationOps* AutomationOps() { return nullptr; }
    const AutomationTable<CSessionAutomation>& AutomationMembers() const override;

protected:
    void CancelHostDataWaits() override;
    /// The load-time choice of the transfer method (from the session file, or by communication method).
    void ChooseTransferMethod(IConfigReadWrite* config);
    /// True when the inventory lists the category of transfer methods.
    bool HasTransferMethods();
    bool OnTransferCommand(unsigned id);
    bool OnUpdateTransferCommand(unsigned id, ui::CommandState& state);
    bool OnCaptureCommand(unsigned id);
    bool OnUpdateCaptureCommand(unsigned id, ui::CommandState& state);
    /// With the FTP method: opens an FTP session for this one, in drag-and-drop mode (0) or command
    /// mode (1), with this session's host name and transfer mode as its defaults.
    void OpenFtpSession(int mode);

private:
    void SubscribeDocumentEvents();
    // CCaptureReplay::Site, on the replay's thread.
    void Deliver(const std::uint8_t* data, int length, std::stop_token stop) override;
    bool WaitWhileHeld(std::stop_token stop) override;
    void ReplayState(bool replaying) override;
    void RunPasteFromFile();
    void RunReplayCommand();
    void RunCopyToFile();
    bool CaptureCommandsReady();

    std::vector<std::unique_ptr<EventSubscription>> subscriptions_;
    Event cancel_{Event::Reset::Manual};
    std::atomic<std::uint32_t> received_buffers_{0};
    std::atomic<bool> hold_{false};
    int default_xfer_mode_ = 0;
    std::unique_ptr<CXferHost> xfer_host_;
    // One buffer in the hand-over at a time, whether the host or a replay sent it.
    Semaphore handover_{1, 1};
    Event not_held_{Event::Reset::Manual, true};
    std::unique_ptr<CCaptureController> capture_;
    bool capture_tried_ = false;
    std::filesystem::path replay_folder_;
    CCaptureReplay replay_{*this};
    std::unique_ptr<CKeymapEditorLink> keymap_link_;
};

}  // namespace keswin::session
