#pragma once

#include <filesystem>
#include <string>

namespace keswin {

/// Kinds of folder that the host program keeps (`HostServices::GetFolder`).
enum class HostFolder : int {
    FileDialogs = 0,
    UserKeyboardMaps = 1,
    WorkgroupKeyboardMaps = 2,
    UserMacros = 5,
    WorkgroupMacros = 6,
};

/// What the modules ask of the host program: its version id, its folders, whether it runs without
/// prompts, and notices about session documents. The host program installs its own implementation
/// at start-up (`InstallHostServices`); until then, and in tests that install none, this default
/// answers: version id "7.0", folders below the user data folder, prompts allowed.
class HostServices {
public:
    virtual ~HostServices() = default;

    /// The version id that session files are stamped with ("Version" / "ID").
    virtual std::string GetVersionId();
    /// A folder of the given kind (`default_folder` when the host has none of that kind).
    virtual std::filesystem::path GetFolder(HostFolder kind,
                                            const std::filesystem::path& default_folder = {});
    /// The folder of the host program's own file.
    virtual std::filesystem::path GetProgramFolder();
    /// True under --no-prompt: nothing is asked; message boxes take their default answer.
    virtual bool IsNoPromptMode();
    virtual void NotifyDocumentCreated(void* document) {}
    virtual void NotifyDocumentDestroyed(void* document) {}
};

/// The services in use. Never null.
HostServices& Host();
/// Installs the host's services (null restores the default). The caller keeps the object alive while
/// it is installed.
void InstallHostServices(HostServices* services);

/// Passed on to the host services; the session framework calls these for every document.
void NotifyDocumentCreated(void* document);
void NotifyDocumentDestroyed(void* document);

}  // namespace keswin
