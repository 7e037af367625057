#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "interfaces/event_manager.h"
#include "interfaces/inventory.h"
#include "platform/automation.h"
#include "platform/message_loop.h"

namespace keswin {

class OutsideDrawing;

/// Message box styles and answers, as the modules pass and read them.
namespace mb {
inline constexpr unsigned Ok = 0x0, OkCancel = 0x1, YesNoCancel = 0x3, YesNo = 0x4, IconStop = 0x10,
                          IconQuestion = 0x20, IconExclamation = 0x30, IconInformation = 0x40,
                          DefButton2 = 0x100, DefButton3 = 0x200;
inline constexpr int IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7;
}  // namespace mb

/// What the modules ask of the program that hosts them (the main window, its options, its
/// dialogs). The program installs one object at start-up (`InstallHostApplication`); modules
/// reach it through `CurrentHostApplication`, which is null in a process without a host (tests
/// of a module alone, a module used from a script): callers then go without. Called on the UI
/// thread unless said otherwise. Texts are UTF-8. The suite's own program is a `CVarnWinApp`
/// (utility/varn_win_app.h), which adds its options and language dialogs and the preset method.
struct IHostApplication {
    virtual ~IHostApplication() = default;

    /// The inventory of installed modules, without a reference for the caller.
    virtual IInventoryManager2* GetInventoryManager() = 0;
    /// The host name that a new connection gets without its settings dialog; false when none.
    virtual bool GetPresetHostName(std::string* name) = 0;
    /// True when sessions connect at once on start; `target` then names what they connect to
    /// (empty when the session file decides).
    virtual bool GetConnectTarget(std::string* target) = 0;
    /// After a disconnection by the host: 0 close the session, 1 offer Connect again, 2 close the
    /// program's main window.
    virtual int GetDisconnectOption() = 0;
    /// The Save As dialog: the proposed path in, the chosen one out; the icon index in and out.
    /// True when a file was chosen.
    virtual bool PromptSaveAs(std::filesystem::path* path, int* icon_index,
                              const std::filesystem::path& last_folder) = 0;
    /// A folder by kind: 0 file dialogs, 1 user and 2 workgroup keyboard maps, 3 user and 4
    /// workgroup phone books, 5 user and 6 workgroup macros.
    virtual std::filesystem::path GetFolder(int kind, const std::filesystem::path& default_folder) = 0;
    /// Runs a function later on the UI thread (any thread may call this).
    virtual void PostCallback(std::function<void()> function) = 0;
    /// Makes a module's texts of that language the ones that its loads find; false when the
    /// language is not installed for that module.
    virtual bool SelectLanguageResources(std::string_view resource_key, std::uint16_t language) = 0;
    /// Opens a session of another personality on behalf of a session (an FTP session for a
    /// transfer): module name, the asking session's events, its language and the host profile.
    /// False when it cannot be opened.
    virtual bool OpenModuleSession(std::string_view module, IEventManager* events, std::uint16_t language,
                                   std::string_view host_profile) = 0;
    /// Modal state around a command that runs a nested wait (false on entry, true on return).
    virtual void EnableModeless(bool enable) = 0;
    /// The program's list of open session documents.
    virtual void RegisterDocument(void* document) = 0;
    virtual void UnregisterDocument(void* document) = 0;
    virtual void OnDocumentTitleChanged(void* document) = 0;
    /// True when the program stays open after its last session closes.
    virtual bool KeepRunningOnLastClose() = 0;
    /// Sees every buffer of host data of a session (on the session's host-data thread).
    virtual void MonitorHostData(void* document, const std::uint8_t* data, std::size_t length) = 0;
    /// A save that the user cancelled (a close then stops).
    virtual void OnSaveCancelled() = 0;
    /// True under --no-prompt: sessions connect at once and nothing is asked.
    virtual bool IsNoPromptMode() = 0;
    /// Message boxes with Windows styles (`mb`); each returns the button. Under --no-prompt the text
    /// goes to standard error and the default button is the answer.
    virtual int DoMessageBox(std::string_view text, unsigned type, unsigned help_id) = 0;
    virtual int ShowErrorMessage(std::string_view text, std::string_view caption) = 0;
    virtual int ShowMessage(TargetId owner, std::string_view text, std::string_view caption,
                            unsigned type) = 0;
    /// The program's name, for message box captions.
    virtual std::string GetApplicationName() = 0;
    /// Whether a module of that name is installed.
    virtual bool IsModuleAvailable(std::string_view name) = 0;

    // The operations below have the plain answers of a program without the option.
    /// The program's own automation object (a script's `Application`), with a reference for the
    /// caller; null when the program offers none.
    virtual ComPtr<IDispatch> GetAutomationObject() { return nullptr; }
    /// What a session's login macro ("Session_Connect") gets when the session opens: 0 it runs,
    /// 2 it opens in the editor, 3 it is recorded.
    virtual int GetLoginMacroMode() { return 0; }
    /// The description that a new macro starts with: mode 0 created, 1 recorded (code page 1252).
    virtual std::string GetDefaultMacroDescription(int mode) { return {}; }
    /// A session drawn by the program instead of its own window: the handle (-1: none) and the
    /// interface it draws through (null: none).
    virtual std::int32_t GetOutsideDrawingHandle() { return -1; }
    virtual OutsideDrawing* GetOutsideDrawingInterface() { return nullptr; }
    /// A message box with text `id` of the module whose texts are registered under `resource_key`,
    /// in the user-interface language; returns the button.
    virtual int ShowMessageById(std::string_view resource_key, unsigned id, unsigned type, unsigned help_id) {
        return mb::IdOk;
    }
    /// Whether sessions mark hot links at all; `urls` and `email` tell which kinds.
    virtual bool GetHotLinkOptions(bool* urls, bool* email) {
        if (urls) *urls = true;
        if (email) *email = true;
        return true;
    }
    /// The printer (its device name) that the next print dialog starts with.
    virtual void SelectPrinter(std::string_view device) {}
    /// True when the screen fonts prefer their bitmap faces to scalable ones.
    virtual bool UseAlternateFontFaces() { return false; }
};

/// The host of this process, or null.
IHostApplication* CurrentHostApplication();
/// Installs the host (null removes it); the caller keeps it alive while installed.
void InstallHostApplication(IHostApplication* host);

}  // namespace keswin
