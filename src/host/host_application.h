#pragma once

#include <QPointer>
#include <string>

#include "host/host_options.h"
#include "host/main_window.h"
#include "interfaces/host_application.h"
#include "platform/com.h"
#include "utility/host_services.h"
#include "utility/message_box.h"
#include "utility/varn_win_app.h"

namespace keswin::host {

/// What the program offers the modules: its inventory, options, dialogs, folders, message boxes
/// and session list, both as the host application and as the utility library's host services.
/// Installed for the whole run by `main`; UI thread unless said otherwise.
class HostApplication final : public CVarnWinApp, public HostServices {
public:
    HostApplication(ComPtr<IInventoryManager2> inventory, bool no_prompt);
    ~HostApplication() override;

    void SetMainWindow(MainWindow* window) { main_ = window; }
    const HostOptions& Options() const { return options_; }
    void ReloadOptions() { options_ = HostOptions::Load(); }

    IInventoryManager2* GetInventoryManager() override { return inventory_.Get(); }
    bool GetPresetCommMethod(std::string* name) override;
    bool GetPresetHostName(std::string* name) override;
    bool GetConnectTarget(std::string* target) override;
    void ShowOptionsDialog(TargetId window, int page) override;
    int GetDisconnectOption() override { return options_.disconnect_option; }
    bool PromptSaveAs(std::filesystem::path* path, int* icon_index,
                      const std::filesystem::path& last_folder) override;
    void ShowLanguageDialog() override;
    std::filesystem::path GetFolder(int kind, const std::filesystem::path& default_folder) override;
    void PostCallback(std::function<void()> function) override;
    bool SelectLanguageResources(std::string_view resource_key, std::uint16_t language) override;
    bool OpenModuleSession(std::string_view module, IEventManager* events, std::uint16_t language,
                           std::string_view host_profile) override;
    void EnableModeless(bool enable) override;
    void RegisterDocument(void* document) override {}
    void UnregisterDocument(void* document) override {}
    void OnDocumentTitleChanged(void* document) override;
    bool KeepRunningOnLastClose() override { return options_.keep_running; }
    void MonitorHostData(void* document, const std::uint8_t* data, std::size_t length) override {}
    void OnSaveCancelled() override;
    bool IsNoPromptMode() override { return no_prompt_; }
    std::filesystem::path GetFolder(HostFolder kind, const std::filesystem::path& default_folder) override {
        return GetFolder(static_cast<int>(kind), default_folder);
    }
    /// Installs this object as the host of the modules and of the utility library (message boxes too).
    void Install();
    void Uninstall();
    /// A box that a module asks the utility library for.
    int ShowUtilityMessage(const MessageBoxRequest& request);
    int DoMessageBox(std::string_view text, unsigned type, unsigned help_id) override;
    int ShowErrorMessage(std::string_view text, std::string_view caption) override;
    int ShowMessage(TargetId owner, std::string_view text, std::string_view caption, unsigned type) override;
    std::string GetApplicationName() override;
    bool IsModuleAvailable(std::string_view name) override;
    int GetLoginMacroMode() override { return options_.login_macro_mode; }
    std::string GetDefaultMacroDescription(int mode) override;
    int ShowMessageById(std::string_view resource_key, unsigned id, unsigned type, unsigned help_id) override;
    bool GetHotLinkOptions(bool* urls, bool* email) override;
    void SelectPrinter(std::string_view device) override { printer_ = device; }
    /// The printer that the last session's print command chose; empty: the system's default.
    const std::string& SelectedPrinter() const { return printer_; }

    /// The answer a box of this type gives when nobody is asked (its default button).
    static int DefaultAnswer(unsigned type);

private:
    ComPtr<IInventoryManager2> inventory_;
    bool no_prompt_;
    HostOptions options_;
    std::string printer_;
    QPointer<MainWindow> main_;
};

}  // namespace keswin::host
