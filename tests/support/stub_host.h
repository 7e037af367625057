#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "utility/varn_win_app.h"

namespace keswin::testing {

/// A program that answers every question plainly, installed as the process's host for the life of
/// the object. Tests derive from it and override what they look at.
class StubHostApplication : public CVarnWinApp {
public:
    StubHostApplication() { InstallHostApplication(this); }
    ~StubHostApplication() override { InstallHostApplication(nullptr); }
    StubHostApplication(const StubHostApplication&) = delete;
    StubHostApplication& operator=(const StubHostApplication&) = delete;

    IInventoryManager2* GetInventoryManager() override { return nullptr; }
    bool GetPresetCommMethod(std::string*) override { return false; }
    void ShowOptionsDialog(TargetId, int) override {}
    void ShowLanguageDialog() override {}
    bool GetPresetHostName(std::string*) override { return false; }
    bool GetConnectTarget(std::string*) override { return false; }
    int GetDisconnectOption() override { return 0; }
    bool PromptSaveAs(std::filesystem::path*, int*, const std::filesystem::path&) override { return false; }
    std::filesystem::path GetFolder(int, const std::filesystem::path& folder) override { return folder; }
    void PostCallback(std::function<void()> function) override { function(); }
    bool SelectLanguageResources(std::string_view, std::uint16_t) override { return true; }
    bool OpenModuleSession(std::string_view, IEventManager*, std::uint16_t, std::string_view) override {
        return false;
    }
    void EnableModeless(bool) override {}
    void RegisterDocument(void*) override {}
    void UnregisterDocument(void*) override {}
    void OnDocumentTitleChanged(void*) override {}
    bool KeepRunningOnLastClose() override { return true; }
    void MonitorHostData(void*, const std::uint8_t*, std::size_t) override {}
    void OnSaveCancelled() override {}
    bool IsNoPromptMode() override { return false; }
    int DoMessageBox(std::string_view, unsigned, unsigned) override { return 1; }
    int ShowErrorMessage(std::string_view, std::string_view) override { return 1; }
    int ShowMessage(TargetId, std::string_view, std::string_view, unsigned) override { return 1; }
    std::string GetApplicationName() override { return "Velkor Keswin"; }
    bool IsModuleAvailable(std::string_view) override { return false; }
};

}  // namespace keswin::testing
