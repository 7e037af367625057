#pragma once

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_control.h"
#include "interfaces/host_application.h"
#include "platform/message_loop.h"
#include "platform/ui/document_template.h"
#include "platform/ui/qt_message_pump.h"
#include "temp_home.h"
#include "test_personality/test_personality.h"
#include "utility/varn_win_app.h"

namespace keswin::testing {

/// A host for session tests: records every message box and answers from a queue (else the box's
/// default button); the Save As dialog answers with `save_as_path` (empty: cancelled).
class RecordingHost : public CVarnWinApp {
public:
    IInventoryManager2* GetInventoryManager() override { return inventory; }
    bool GetPresetCommMethod(std::string* name) override {
        if (preset_method.empty()) return false;
        *name = preset_method;
        return true;
    }
    bool GetPresetHostName(std::string*) override { return false; }
    bool GetConnectTarget(std::string*) override { return false; }
    void ShowOptionsDialog(TargetId, int page) override { options_pages.push_back(page); }
    int GetDisconnectOption() override { return disconnect_option; }
    bool PromptSaveAs(std::filesystem::path* path, int*, const std::filesystem::path&) override {
        ++save_as_prompts;
        if (save_as_path.empty()) return false;
        *path = save_as_path;
        return true;
    }
    void ShowLanguageDialog() override { ++language_dialogs; }
    std::filesystem::path GetFolder(int, const std::filesystem::path& d) override { return d; }
    void PostCallback(std::function<void()> f) override { f(); }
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
    void OnSaveCancelled() override { ++save_cancels; }
    bool IsNoPromptMode() override { return false; }
    int DoMessageBox(std::string_view text, unsigned type, unsigned) override { return Answer(text, type); }
    int ShowErrorMessage(std::string_view text, std::string_view) override { return Answer(text, 0); }
    int ShowMessage(TargetId, std::string_view text, std::string_view, unsigned type) override {
        return Answer(text, type);
    }
    std::string GetApplicationName() override { return "Velkor Keswin"; }
    bool IsModuleAvailable(std::string_view) override { return false; }
    int GetLoginMacroMode() override { return login_macro_mode; }

    int Answer(std::string_view text, unsigned type);

    IInventoryManager2* inventory = nullptr;
    std::string preset_method = "Telnet";
    int disconnect_option = 0;
    int login_macro_mode = 0;
    std::filesystem::path save_as_path;
    std::vector<std::string> messages;
    std::deque<int> answers;
    int save_as_prompts = 0;
    int save_cancels = 0;
    std::vector<int> options_pages;
    int language_dialogs = 0;
};

/// Qt (off screen), the message loop, the fake services registered in a fresh user data folder, a
/// main window with an MDI area and the test personality's template.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new session (the preset method, its settings confirmed); null when it was not made.
    TestDocument* NewSession();
    TestDocument* OpenSession(const std::filesystem::path& path);
    /// Waits until `done` holds, running Qt and the message loop; false after `timeout_ms`.
    bool WaitFor(const std::function<bool()>& done, int timeout_ms = 5000);
    /// Closes every session and lets the event loop delete them.
    void CloseAll();
    int OpenDocuments() const { return static_cast<int>(template_->Documents().size()); }
    session::CVarnBaseFrame* FrameOf(ui::Document* document) const;
    std::filesystem::path WriteSessionFile(const std::string& name, const std::string& content);

    TempHome home_;
    FakeControl* control_ = nullptr;
    ComPtr<IInventoryManager2> inventory_;
    RecordingHost host_;
    std::unique_ptr<QMainWindow> window_;
    QMdiArea* area_ = nullptr;
    std::unique_ptr<ui::DocumentTemplate> template_;
};

/// Registers the services that sessions create in the test's registry: the suite's event manager,
/// hose and session file reader (their fakes when KESWIN_TEST_FAKE_SERVICES=1 or when not built),
/// and the fake inventory and communication method.
void RegisterTestServices();
bool UseFakeServices();

/// The Qt application and message loop of the test program (made once).
void EnsureQt();
MessageLoop& TestLoop();

}  // namespace keswin::testing
