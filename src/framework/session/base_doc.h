#pragma once

#include <QString>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "framework/session/base_doc_info.h"
#include "framework/session/comm_method_descriptor.h"
#include "framework/session/connection.h"
#include "framework/session/data_callback.h"
#include "framework/session/event_subscription.h"
#include "framework/session/personality.h"
#include "framework/session/script_seams.h"
#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/inventory.h"
#include "platform/automation.h"
#include "platform/key.h"
#include "platform/ui/document.h"

class QTimer;
namespace keswin {
class ITransferAutomationSource;
struct IDataTrace;
}  // namespace keswin
namespace keswin::session {
class CSessionScripting;
class CSessionAutomation;
template <class T>
using AutomationTable = DispatchTable<T>;
}  // namespace keswin::session

namespace keswin::session {

class CVarnBaseFrame;
class CVarnBaseView;

/// The life-cycle states of a session document.
enum class DocState {
    Constructed = 0,
    Initializing = 1,
    Initialized = 2,
    FirstUpdate = 3,
    Running = 4,
    Closing = 5,
    Failed = 6
};

/// Command numbers of the session menu.
namespace command_id {
inline constexpr unsigned ConnectDisconnect = 3501, SendBreak = 3503, ClearPort = 3504, Online = 3505,
                          LocalEcho = 3506, ConnectionProperties = 3771, Trace = 3778, FileClose = 57602,
                          FileSave = 57603, FileSaveAs = 57604, ProgramOptions = 32794, Language = 32795,
                          SessionOptions = 32796, HelpTopics = 24714, ToolsMacro = 32783;
}  // namespace command_id

/// Command numbers of the emulator commands of the session menu.
namespace emulator_command {
inline constexpr unsigned XferSend = 1101, XferReceive = 1106, XferProtocol = 1103, XferProperties = 1104,
                          XferDragDrop = 11101, XferCommandMode = 11102, Capture = 13512, Replay = 13798,
                          CopyToFile = 32802, PasteFromFile = 32803, Paste = 57637, KeyboardMaps = 13788,
                          ButtonsDialog = 13791, Buttons = 13792, Copy = 57634, CopyTable = 13787,
                          SelectScreen = 32780, SelectAll = 57642, ClearScreen = 32761, ClearHistory = 32762,
                          ResetTerminal = 3511, TogglePopup = 3785, TogglePopupSize = 32902;
}  // namespace emulator_command

/// The document of one terminal session: owns the session's event manager, its connection to a
/// communication method and its settings; reads and writes the session file; decides when to
/// connect and what to do after a disconnection; receives host data on the connection's thread
/// and keys from its view. The program sees it through `CBaseDocInfo`; every emulator document
/// derives from it. Lives on the UI thread; only `ProtectedCommReceive` and `CommReceive` run on
/// the host-data thread.
class CVarnBaseDoc : public ui::Document, public CBaseDocInfo, public CDataCallback, public CCommCallback {
public:
    explicit CVarnBaseDoc(const Personality& personality);
    ~CVarnBaseDoc() override;

    const Personality& GetPersonality() const { return personality_; }
    DocState GetState() const { return state_; }
    void SetState(DocState state) { state_ = state; }
    bool CloseRequested() const { return close_requested_; }

    // ---- CBaseDocInfo
    IEventManager* GetEventManager() override { return events_.Get(); }
    void SetInventoryManager(IInventoryManager2* inventory) override;
    IInventoryManager2* GetInventoryManager() const { return inventory_.Get(); }
    void SetStartupMode(int mode, bool connect_now) override;
    int GetStartupMode() override { return startup_mode_; }
    std::uint16_t GetSessionLangID() override { return language_; }
    void SetSessionLangID(std::uint16_t language) { language_ = language; }
    std::uint16_t SessionLanguage() const { return language_; }
    const char* GetSessionResourceType() override { return resource_key_.c_str(); }
    bool FileSave() override;
    bool FileSaveAs() override;
    bool IsConnected() override;

    // ---- the document's life (ui::Document)
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::filesystem::path& path) override;
    bool OnSaveDocument(const std::filesystem::path& path) override;
    void OnCloseDocument() override;
    bool CanCloseFrame(ui::FrameWindow* frame) override;
    bool SaveModified() override;
    bool DoFileSave() override;
    void SetTitle(const QString& title) override;
    const ui::MenuDescription* GetDefaultMenu() const override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

    // ---- session file
    virtual bool LoadDocument(IConfigReadWrite* config);
    virtual bool SaveDocument(IConfigReadWrite* config);
    virtual bool PromptForCommMethod(std::unique_ptr<CCommMethod>* out);
    virtual std::string GetDefaultCommMethod() { return {}; }
    CConnection* GetConnection() const { return connection_.get(); }
    const CCommMethod* GetCommMethod() const { return method_.get(); }
    /// Finds an object of an inventory category by name, without regard to case; `listed_name`
    /// gets the name as the inventory lists it.
    bool GetCOMItemInfo(const std::string& name, const char* category, ITEMInfo* info,
                        std::string* listed_name = nullptr);
    const std::string& GetIconSpec() const { return icon_spec_; }
    int GetIconResourceIndexFromSpec() const;
    void SetIconSpec(int index);

    // ---- connection (state, notifications, commands)
    bool IsConnectedForOLEAutomation();
    STATE_COMM GetCommState();
    virtual bool Connect(bool show_settings);
    virtual bool Disconnect();
    void AsynchConnect();
    bool SettingsDialog();
    int SendBreak();
    void ClearPort();
    void SetTermType(COMM_TERMTYPE type);
    virtual int DoNotifyTermType(COMM_TERMTYPE* type);
    virtual void NotifyTermType(COMM_TERMTYPE type) {}
    int GetHostName(char* dest);
    virtual void OnNotifyBeginConnect(const std::string& text);
    virtual void OnNotifyConnected();
    virtual void OnNotifyBeginDisconnect(bool by_host);
    virtual void OnNotifyDisconnected(bool by_host);
    virtual void OnNotifyCommError(int state, int error);
    virtual void OnNotifyHostNameChanged(const std::string& text) {}
    virtual void DoDisconnectOptions();
    /// Stores the online flag; a text display also shows it and tells its engine.
    virtual void SetOnline(bool online) { online_ = online; }
    bool IsOnline() const { return online_; }
    /// Holds host input (the connection keeps it queued).
    virtual void OnHoldState(bool hold) {}
    /// The trace and capture state changed: 0 trace running, 1 trace stopped, 2 capturing, 3 capture
    /// stopped. Nothing here; the status bar of a text display shows it.
    virtual void OnTraceCap(int state) {}
    bool IsDisconnecting() const { return disconnecting_; }
    bool ConnectRequested() const { return connect_requested_; }
    bool AsyncConnectPending() const { return async_connect_pending_; }
    /// The close command: closes the view's frame.
    void OnFileClose();

    // ---- host data and keys
    int ProtectedCommReceive(const std::uint8_t* data, int length, std::stop_token stop) override;
    bool IsConnectionLocked() override;
    virtual void CommReceive(const std::uint8_t* data, int length, std::stop_token stop);
    /// The view's handler of "WM_COMMRECEIVE" (the emulator document hands host data over by it).
    virtual void OnHostDataMessage(Message& message) {}
    /// The view and frame as the host-data thread may address them (posts to a gone target drop).
    TargetId CachedViewTarget() const { return view_target_.load(); }
    TargetId CachedFrameTarget() const { return frame_target_.load(); }
    void CacheTargets();
    virtual void KeyboardReceive(CKey* key);
    virtual bool SendData(const std::uint8_t* data, std::size_t length);
    virtual bool AddText(const char* text) { return true; }
    virtual bool fOverrideWinKey() { return false; }
    /// Script seams: the waits that see host bytes first, the event wait and the lock-step object.
    /// The host-data thread takes its own reference under a lock before it uses one, so the UI
    /// thread may replace or drop them at any time.
    void SetHostByteWaits(std::shared_ptr<IHostByteWait> string_wait,
                          std::shared_ptr<IHostByteWait> collect_wait);
    void SetEventWaitState(std::shared_ptr<IScriptWaitState> event_wait);
    void SetLockStep(std::shared_ptr<ILockStep> lock_step);

    // ---- menus and language
    int LangChangeCommand(std::uint16_t language);
    virtual bool UpdateMenu();
    virtual void vSetMenuHotKeys(const std::string& keys) {}
    const std::string& MenuHotKeys() const { return hot_keys_; }
    /// The menu that this personality shows; derived documents add their commands.
    virtual ui::MenuDescription BuildSessionMenu() const;

    // ---- scripting
    /// The session's scripting host: its macro engine, macros and script objects.
    CSessionScripting* GetScripting() const { return scripting_.get(); }
    virtual void HandleLoginMacro();
    virtual void AbortScripting(bool force);
    /// Runs the session script's "Session_QueryClose"; true when a macro ran, with its cancel flag.
    virtual bool RunQueryCloseMacro(int unload_mode, bool* cancel);
    virtual std::string GetDefaultUserScriptFileName() const { return "User.vlm"; }
    virtual std::string GetDefaultWorkgroupScriptFileName() const { return "Workgrp.vlm"; }
    /// The session's automation object (the `Session` root of its macros), made on first use.
    ComPtr<IDispatch> GetAutomationObject();
    /// The automation table of this kind of session; derived documents add their rows.
    virtual const AutomationTable<CSessionAutomation>& AutomationMembers() const;
    /// The Macros dialog over the view (the Macro command); nothing without a session script.
    void OnToolsScripts();
    /// The Existing Macros dialog over the session's macro files; nothing without a script engine.
    bool ShowMacroExistDlg(std::string* name, std::string* text) override;
    bool RunVSLScriptFile(const std::filesystem::path& path) override;
    /// The automation object of the session's transfer method (the `Transfer` root), or null.
    ComPtr<IDispatch> GetTransferAutomationObject();
    /// The transfer framework that knows the session's transfer method (null: none).
    void SetTransferAutomationSource(ITransferAutomationSource* source) { transfer_source_ = source; }

    // ---- settings read by derived documents
    bool pc_file_format_ = false;
    bool text_translation_ = false;
    bool binary_translation_ = false;
    bool paste_in_block_mode_ = false;
    std::string user_macro_file_;
    std::string workgroup_macro_file_;

    CVarnBaseView* GetView() const;
    CVarnBaseFrame* GetFrame() const;
    TargetId ViewTarget() const;

protected:
    /// Releases the connection, the events and the managers; safe to run twice.
    void CleanUp();
    /// Ends every wait of the host-data thread for the UI thread; called before the hoses stop.
    virtual void CancelHostDataWaits() {}
    /// Shows a message through the program (owner: the view); the default answer without one.
    int ShowMessage(const QString& text, unsigned type);
    bool DoSave(const std::filesystem::path& path);

    const Personality& personality_;
    const std::string resource_key_;
    int terminal_family_ = 0;

private:
    void Initialize();
    bool GetCommMethodFrom(IConfigReadWrite* config);
    bool OpenFailed();
    void StartReconnectTimer();

    std::unique_ptr<CSessionScripting> scripting_;
    ComPtr<CSessionAutomation> automation_;
    ITransferAutomationSource* transfer_source_ = nullptr;
    struct ScriptSeams {
        std::shared_ptr<IHostByteWait> string_wait, collect_wait;
        std::shared_ptr<IScriptWaitState> event_wait;
        std::shared_ptr<ILockStep> lock_step;
    };
    ScriptSeams TakeScriptSeams();
    std::mutex seams_mutex_;
    ScriptSeams seams_;
    DocState state_ = DocState::Constructed;
    bool close_requested_ = false;
    std::unique_ptr<CCommMethod> method_;
    std::unique_ptr<CConnection> connection_;
    int startup_mode_ = 0;
    ComPtr<IEventManager> events_;
    ComPtr<IInventoryManager2> inventory_;
    std::unique_ptr<EventSubscription> term_type_event_;
    std::unique_ptr<EventSource> set_term_type_event_;
    std::unique_ptr<EventSource> send_break_event_;
    std::unique_ptr<EventSource> clear_port_event_;
    std::atomic<bool> connect_requested_{false};
    std::atomic<bool> disconnecting_{false};
    std::uint16_t language_ = 0;
    ui::MenuDescription default_menu_;
    std::string hot_keys_;
    std::unique_ptr<EventSubscription> lang_change_event_;
    std::unique_ptr<EventSubscription> host_name_event_;
    std::string icon_spec_;
    std::filesystem::path last_folder_;
    bool close_after_disconnect_ = false;
    bool close_prompt_showing_ = false;
    int trace_available_ = -1;
    ComPtr<IDataTrace> trace_;
    bool method_loaded_ = false;
    bool online_ = false;
    bool async_connect_pending_ = false;
    std::unique_ptr<QTimer> reconnect_timer_;
    std::atomic<TargetId> view_target_{0};
    std::atomic<TargetId> frame_target_{0};
};

}  // namespace keswin::session
