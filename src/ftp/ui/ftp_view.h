#pragma once

#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "ftp/engine/session/session_ui.h"
#include "platform/ui/view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QFrame;
class QToolBar;
class QWidget;

namespace keswin::ftp {

class CFTPDoc;
class CFTPManager;
class CDirListBox;
class CFileListBox;
class CFTPStatusStrip;
class CWaitingDialog;

/// The window of an FTP session: the local side (folder tree, drives, folder and pattern edits,
/// file list) above the host side, the log of the protocol dialogue below, and the status strip;
/// in command mode the log fills the window above the "FTP>" line. It turns commands, Enter,
/// double-clicks and drops into the manager's operations, and answers the manager's questions
/// (`IFtpSessionUi`) with its dialogs.
class CFTPView : public ui::View, public IFtpSessionUi {
    Q_OBJECT
public:
    using DocumentType = CFTPDoc;
    CFTPView(CFTPDoc* document, ui::FrameWindow* frame);
    ~CFTPView() override;

    void OnInitialUpdate() override;
    /// Loads the four pane labels and the toolbar's tooltips and prompts again in the UI language.
    void RetranslateLabels();
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    bool OnKeyMessage(KeyMessage& message) override;
    bool ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const override;

    /// The commands of the toolbar, in order (0 a separator).
    static const std::vector<unsigned>& ToolbarCommands();

    // IFtpSessionUi.
    int MessageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
    bool PromptRename(const std::string& caption, std::string& name, std::string& new_name,
                      bool new_name_only) override;
    bool PromptFolder(const std::string& caption, std::string& folder, bool& host,
                      bool host_allowed) override;
    bool ShowLogon(LogonRequest& request) override;
    bool AskPassword(const std::string& prompt, std::string& answer) override;
    bool ShowHostProperties(CHostOption& options, const std::string& profile_name) override;
    void ShowWaitingForHost(int seconds) override;
    void CloseWaitingForHost() override;
    void AppendLog(const std::string& line) override;
    void SetStatusText(const std::string& text) override;
    void SetProgress(std::int64_t total, std::int64_t position) override;
    std::string HostPattern() override;
    void SetHostPattern(const std::string& pattern) override;
    void SetHostFolderText(const std::string& folder) override;
    std::string LocalPattern() override;
    void SetLocalPattern(const std::string& pattern) override;
    void SetLocalFolderText(const std::string& folder) override;
    void ListsChanged() override;
    void ApplyMode(int ftp_mode) override;
    void BringToFront() override;
    void FlashIfMinimised() override;
    void SetBusyCursor(bool busy) override;
    void ShowTextFile(const std::filesystem::path& file, const std::string& title) override;
    void ShowHelp(const std::string& keyword) override;
    void CloseSession() override;
    void SetModified() override;
    void ShowToolbar(bool show) override;
    bool ToolbarShown() override;

public slots:
    void RunCommand(unsigned id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    /// Enables and checks the toolbar's buttons as the same commands of the menu would be.
    void UpdateToolbar();
    void OnEnter();
    void TreeActivated(CDirListBox* tree);
    void RunCommandLine();
    void CopyToFile();
    void ScheduleReload();
    /// Shows the drive that holds the session's local folder in the drive list.
    void SelectCurrentDrive();

    CFTPDoc* document_;
    CFTPManager& manager_;
    QToolBar* toolbar_ = nullptr;
    QWidget* panes_ = nullptr;
    CDirListBox* local_tree_ = nullptr;
    CDirListBox* host_tree_ = nullptr;
    CFileListBox* local_files_ = nullptr;
    CFileListBox* host_files_ = nullptr;
    QComboBox* drives_ = nullptr;
    QLineEdit* local_folder_ = nullptr;
    QLineEdit* local_pattern_ = nullptr;
    QLineEdit* host_folder_ = nullptr;
    QLineEdit* host_pattern_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QLabel* prompt_ = nullptr;
    std::vector<std::pair<unsigned, QLabel*>> pane_labels_;
    QLineEdit* command_ = nullptr;
    CFTPStatusStrip* strip_ = nullptr;
    QPointer<CWaitingDialog> waiting_;
    bool reload_pending_ = false;
    qint64 last_command_ms_ = 0;
};

}  // namespace keswin::ftp
