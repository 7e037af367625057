/*
 * Drives the shared part of a transfer method through a FakeMethod, with scripted answers in place
 * of file dialogs and events fired through an event manager. A request passes from Send or Receive
 * to the dialog factory, and the accepted paths become the file spec, count, byte total and mode
 * that the tests read back. The method has to be initialized with an event manager first. A
 * transfer can change the working folder of the whole process, which the fixture puts back.
 */
#include "transfer/framework/xfer_transfer_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_method.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"

namespace keswin::xfer {
namespace {

/// A file dialog that answers as the test tells it.
struct ScriptedDialog final : CXferFileDialogBase {
    bool DoModal() override { return ok; }
    std::vector<std::string> SelectedPaths() const override { return paths; }
    bool Translate() const override { return translate; }
    void OnAccepted() override { ++*accepted; }
    bool ok = true;
    std::vector<std::string> paths;
    bool translate = false;
    // Points at the fixture's counter, because the count must outlive the dialog; the factory sets
    // it before handing the dialog out.
    int* accepted = nullptr;
};

class XferBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertions below can leave SetUp early, since TearDown runs even then
        // and needs it.
        previous_folder = std::filesystem::current_path();
        Registry::ResetForTesting();
        ASSERT_EQ(keswin::testing::RegisterBuiltModule("Wendle"), S_OK);
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(events);
        SetXferFileDialogFactory([this](CXferTransferBase&, const XferFileDialogSetup& setup) {
            last_setup = setup;
            auto dialog = std::make_unique<ScriptedDialog>();
            dialog->ok = answer_ok;
            dialog->paths = answer_paths;
            dialog->accepted = &accepted;
            return dialog;
        });
    }
    void TearDown() override {
        SetXferFileDialogFactory({});
        std::filesystem::current_path(previous_folder);
        Registry::ResetForTesting();
    }
    // Fires a named event with arg in its block and returns the result found in the block
    // afterwards.
    int Fire(const std::string& name, std::intptr_t arg = 0) {
        CEventObject event(events.Get(), name, nullptr);
        EventBlock block{0, arg, 0};
        event.Fire(block);
        return static_cast<int>(block.result);
    }

    keswin::testing::TempHome home;
    keswin::testing::TempDir dir;
    MessageLoop loop;
    ComPtr<IEventManager> events;
    XferFileDialogSetup last_setup;
    bool answer_ok = true;
    std::vector<std::string> answer_paths;
    int accepted = 0;
    std::filesystem::path previous_folder;
};

TEST_F(XferBaseTest, InitializeSubscribesTheEventsOrFailsLeavingNothing) {
    testing::FakeMethod method;
    // Without an event manager the call fails and no status object stays behind; the same method
    // can still be initialized afterwards.
    EXPECT_EQ(method.Initialize(0, nullptr, nullptr, nullptr, kLanguageEnglish), 1);
    EXPECT_EQ(method.Status(), nullptr);

    ASSERT_EQ(method.Initialize(0, events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
    EXPECT_NE(method.Status(), nullptr);
    int state = -1;
    method.GetState(&state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(Fire("XferLastError"), kXferResultNone);
    EXPECT_EQ(Fire("XferSetLastError", 3), 3);
    EXPECT_EQ(method.Result(), 3);
    EXPECT_EQ(Fire("XferShutdown"), 0);
    EXPECT_EQ(method.IsCommandHandled(1101) + method.IsCommandHandled(1104) + method.IsCommandHandled(1106),
              3);
    EXPECT_EQ(method.IsCommandHandled(1103), 0);
    EXPECT_EQ(method.IsCommandHandled(11102), 0);
}

TEST_F(XferBaseTest, SendTakesTheSelectionAndRefusesWhileBusy) {
    testing::FakeMethod method;
    ASSERT_EQ(method.Initialize(0, events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
    const auto a = dir.Path() / "a.txt";
    const auto b = dir.Path() / "b.txt";
    std::ofstream(a) << "12345";
    std::ofstream(b) << "123";
    // The missing file is dropped without failing the request: two files remain, with 5 + 3 = 8
    // bytes.
    answer_paths = {a.string(), b.string(), (dir.Path() / "gone.txt").string()};
    EXPECT_EQ(method.Send(1), 0);
    EXPECT_TRUE(last_setup.send);
    EXPECT_TRUE(last_setup.translate);
    EXPECT_TRUE(last_setup.allow_multiple);
    EXPECT_EQ(method.FileSpec(), a.string() + "|" + b.string());
    EXPECT_EQ(method.FileCount(), 2);
    EXPECT_EQ(method.TotalBytes(), 8);
    EXPECT_EQ(method.Result(), kXferResultOk);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(std::filesystem::current_path(), dir.Path());
    int state = 0;
    method.GetState(&state);
    EXPECT_EQ(state, kXferSending);
    // A second request while the first runs is refused and starts nothing.
    EXPECT_EQ(method.Receive(0), 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(XferBaseTest, ReceiveLeftToTheHostAndCancelledSelections) {
    testing::FakeMethod method;
    ASSERT_EQ(method.Initialize(0, events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
    // Cancelling is not an error: the call returns 0 just as an accepted selection does, so the
    // mode is what tells the two apart.
    answer_ok = false;
    EXPECT_EQ(method.Receive(0), 0);
    EXPECT_EQ(method.Mode(), kXferIdle);
    EXPECT_EQ(last_setup.initial_name, "-Use host file name-");

    answer_ok = true;
    // Keeping the placeholder name leaves the naming to the host, so the spec is only the folder
    // with a trailing slash and the file count is 0.
    answer_paths = {(dir.Path() / "-Use host file name-").string()};
    EXPECT_EQ(method.Receive(0), 0);
    EXPECT_EQ(method.Mode(), kXferReceiving);
    EXPECT_EQ(method.FileSpec(), dir.Path().string() + "/");
    EXPECT_EQ(method.FileCount(), 0);
    // The next dialog starts in the folder of this one.
    method.SetMode(kXferIdle);
    // The idle mode lets the request get as far as the dialog, and a cancelled one is enough, as
    // only its setup is looked at.
    answer_ok = false;
    method.Receive(0);
    EXPECT_EQ(last_setup.start_folder, dir.Path().string());
}

TEST_F(XferBaseTest, TransferFolderIsUsedOnceForBareNames) {
    testing::FakeMethod method;
    ASSERT_EQ(method.Initialize(0, events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
    method.SetXferDir(dir.Path().string().c_str());
    // The modal send waits in the message loop until the transfer ends.
    testing::FakeMethod* m = &method;
    struct Ender final : MessageTarget {
        explicit Ender(testing::FakeMethod* m) : m(m) {}
        std::intptr_t HandleMessage(Message&) override {
            m->SetMode(kXferIdle);
            return 0;
        }
        testing::FakeMethod* m;
    } ender(m);
    // Posted before the call that blocks: SendFiles runs the loop itself, which delivers this
    // message, and the handler's switch to idle lets it return true.
    PostMessage(ender.Id(), Message{WM_USER, 0, 0, nullptr});
    EXPECT_TRUE(method.SendFiles("bare.txt", "HOST.NAME"));
    EXPECT_EQ(std::filesystem::current_path(), dir.Path());
    EXPECT_EQ(method.AsName(), "HOST.NAME");
    ASSERT_FALSE(method.calls.empty());
    EXPECT_EQ(method.calls.back(), "after selection bare.txt");

    // An abort from the progress window ends the wait with a failure.
    struct Aborter final : MessageTarget {
        explicit Aborter(testing::FakeMethod* m) : m(m) {}
        std::intptr_t HandleMessage(Message&) override {
            m->OnUserAbort();
            return 0;
        }
        testing::FakeMethod* m;
    } aborter(m);
    // Queued before ReceiveFiles starts to wait, because this thread can post nothing while it is
    // blocked there.
    PostMessage(aborter.Id(), Message{WM_USER, 0, 0, nullptr});
    EXPECT_FALSE(method.ReceiveFiles("/tmp/", "HOST.FILE"));
    EXPECT_EQ(method.aborts, 1);
    EXPECT_EQ(method.Result(), kXferResultFailed);
}

}  // namespace
}  // namespace keswin::xfer
