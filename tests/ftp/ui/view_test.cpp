// An FTP window off screen against pyftpdlib: a session opened from its file logs on to its stored
// default host without asking, the host side fills the window's lists, and three selected local
// files dropped on a host folder go into that folder, after which the window shows the folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "file_bytes.h"
#include "ftp/session/ftp_manager.h"
#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_frame.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp/ui/ftp_view.h"
#include "peer_process.h"
#include "platform/message_loop.h"
#include "platform/profile.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::WriteAll;

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ftp_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) app_ = new QApplication(argc, argv);
    }

    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            loop_.ProcessPending();
            QApplication::processEvents();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    static QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    static inline QApplication* app_ = nullptr;
    MessageLoop loop_;
    keswin::testing::TempHome home_;
    keswin::testing::TempDir root_, local_;
};

TEST_F(ViewTest, OpenedSessionLogsOnAndADropOfThreeFilesUploadsThemIntoTheFolder) {
    testing::PeerProcess peer = testing::PeerProcess::Pyftpdlib(root_.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    fs::create_directories(root_.Path() / "sub");
    WriteAll(root_.Path() / "on host.txt", "h");
    {
        CHostList hosts;
        hosts.InsertOrUpdate({"practice",
                              "127.0.0.1 " + std::to_string(peer.Port()),
                              "tester",
                              "secret pw",
                              "",
                              local_.Path().string(),
                              "/",
                              {}});
        ASSERT_TRUE(hosts.Save());
    }
    const fs::path session = home_.Path() / "ftp.vlw";
    WritePrivateProfileString("Session Settings", "Personality", "FTP", session);
    WritePrivateProfileString("FTP Settings", "DefaultHost", "practice", session);

    CFTPDoc document(kFtpPersonality);
    ASSERT_TRUE(document.OnOpenDocument(session));
    auto* frame = new CFTPFrameMDI(945);
    auto* view = new CFTPView(&document, frame);
    frame->SetActiveView(view);
    view->OnInitialUpdate();
    CFTPManager& manager = document.Manager();
    CFileListBox* host_files = nullptr;
    CFileListBox* local_files = nullptr;
    for (auto* list : view->findChildren<CFileListBox*>()) (list->IsHost() ? host_files : local_files) = list;
    ASSERT_TRUE(host_files && local_files);
    ASSERT_TRUE(Pump([&] { return manager.IsReady() && manager.IsIdle() && host_files->count() > 0; }));
    EXPECT_EQ(Items(host_files), QStringList{QStringLiteral("on host.txt")});

    const std::string big(700 * 1024, 'x');
    WriteAll(local_.Path() / "one.bin", big);
    WriteAll(local_.Path() / "two words.txt", "2\n");
    WriteAll(local_.Path() / "drei.txt", "3\n");
    manager.RefreshLocal();
    ASSERT_TRUE(Pump([&] { return local_files->count() == 3; }));
    local_files->selectAll();  // the selection goes to the lists' model as a person's would
    ASSERT_EQ(manager.LocalFiles().SelectedCount(), 3u);
    manager.DropOnFolder(true, "sub");
    ASSERT_TRUE(Pump([&] { return manager.IsIdle() && Items(host_files).size() == 3; }));
    EXPECT_EQ(ReadAll(root_.Path() / "sub" / "one.bin"), big);
    EXPECT_TRUE(fs::exists(root_.Path() / "sub" / "two words.txt"));
    EXPECT_TRUE(fs::exists(root_.Path() / "sub" / "drei.txt"));
    EXPECT_EQ(manager.HostListing().current_folder, "/sub");
    EXPECT_EQ(manager.XferLastErrorValue(), kXferSucceeded);
    delete frame;
}

}  // namespace
}  // namespace keswin::ftp
