#pragma once

#include <QIcon>
#include <QString>
#include <memory>

#include "framework/session/base_doc_info.h"
#include "ftp/ui/session_ui_proxy.h"
#include "platform/ui/document.h"
#include "services/eventmgr/events/event_handlers.h"
#include "services/eventmgr/events/event_object.h"

namespace keswin::session {
struct Personality;
}

namespace keswin::ftp {

class CFTPManager;

/// The document of an FTP session: it owns the session manager, reads and writes the session file
/// ([Session Settings], [Shell] and the manager's [FTP Settings]), asks before a changed session
/// closes, follows the session language and supplies the session's menu and icon. The view attaches
/// to its manager. A session that the program opens for an emulator session's transfer object
/// (`SetUsefulInfo`) moves to that session's event manager, hands its manager over with
/// "XferSetFTPManager" and answers the emulator session's last-error and show/hide events.
class CFTPDoc : public ui::Document,
                public session::CBaseDocInfo,
                private CLangChangeEventHandler,
                private CXferLastErrorHandler,
                private CXferSetLastErrorHandler,
                private CXferMinMaxNotifyHandler {
public:
    explicit CFTPDoc(const session::Personality& personality);
    ~CFTPDoc() override;

    CFTPManager& Manager() { return *manager_; }
    CSessionUiProxy& UiProxy() { return ui_; }
    std::uint16_t SessionLanguage() const;
    void SetSessionLanguage(std::uint16_t language);

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::filesystem::path& path) override;
    bool OnSaveDocument(const std::filesystem::path& path) override;
    bool SaveModified() override;
    bool DoFileSave() override;
    const ui::MenuDescription* GetDefaultMenu() const override { return &menu_; }
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

    // CBaseDocInfo
    IEventManager* GetEventManager() override;
    void SetInventoryManager(IInventoryManager2*) override {}
    void SetStartupMode(int, bool) override {}
    int GetStartupMode() override { return 2; }
    std::uint16_t GetSessionLangID() override { return SessionLanguage(); }
    const char* GetSessionResourceType() override;
    bool FileSave() override;
    bool FileSaveAs() override { return SaveAs(); }
    bool IsConnected() override;
    void SetUsefulInfo(std::uint16_t language, IEventManager* events, const void* info) override;

    /// The icon of the session's specification ("file| index"), else the FTP session's own; also
    /// given to the frames of the document's views.
    QIcon LoadSessionIcon();
    const std::string& IconSpec() const { return icon_; }
    /// The session's menu bar.
    static ui::MenuDescription BuildMenu();

    /// The session's window is the active one: menus, dialogs and messages speak its language.
    void OnActivated();

    // The handlers of the named events, public for the frames and tests.
    int LangChangeCommand(std::uint32_t language) override;
    int MinMaxNotify(int code) override;

private:
    int GetLastError() override;
    int SetLastError(int value) override;
    bool SaveAs();
    std::string DefaultIconSpec() const;
    /// Makes `language` the session's and the user interface's, and builds the menu in it.
    void UseLanguage(std::uint16_t language);

    const session::Personality& personality_;
    CSessionUiProxy ui_;
    // The emulator session's event manager while attached, kept alive for the manager, which uses it
    // until it ends.
    ComPtr<IEventManager> own_events_;
    ComPtr<IEventManager> attached_events_;
    std::unique_ptr<CFTPManager> manager_;
    std::unique_ptr<CEventObject> lang_event_;
    std::unique_ptr<CEventObject> last_error_event_;
    std::unique_ptr<CEventObject> set_last_error_event_;
    std::unique_ptr<CEventObject> min_max_event_;
    std::string icon_;
    bool untitled_ = false;
    ui::MenuDescription menu_;
    std::uint16_t menu_language_ = 0;  ///< the language the menu was built in
};

}  // namespace keswin::ftp
