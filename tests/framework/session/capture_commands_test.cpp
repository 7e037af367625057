// The capture, paste and replay side of the emulator document: a captured file replays through
// the host-data hand-over in blocks, waits while the session is held and ends with its session;
// the capture and paste choices that the dialogs hand back; the popup keyboard's key records.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <mutex>

#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/session/capture_controller.h"
#include "framework/session/script_seams.h"
#include "session_fixture.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('A' + i % 23);
    return bytes;
}

TEST_F(SessionTest, ReplayHandsOverTheFileInBlocksAndWaitsWhileTheSessionIsHeld) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    struct Case {
        std::size_t size;
        int blocks;
    };
    // 2048 bytes are two blocks and a last read of nothing; 10 bytes one block.
    for (const Case& c : {Case{2048, 2}, Case{10, 1}, Case{2500, 3}}) {
        const std::string bytes = Pattern(c.size);
        const fs::path file = home_.Path() / ("replay" + std::to_string(c.size) + ".cap");
        std::ofstream(file, std::ios::binary) << bytes;
        document->received.clear();
        document->blocks = 0;
        document->SetHoldState(true);
        ASSERT_TRUE(document->StartReplay(file));
        EXPECT_FALSE(document->StartReplay(file)) << "one replay per document";
        EXPECT_FALSE(WaitFor([&] { return document->blocks > 0; }, 200)) << "delivered while held";
        document->SetHoldState(false);
        ASSERT_TRUE(WaitFor([&] { return !document->IsReplaying() && document->blocks == c.blocks; }))
            << c.size << ": " << document->blocks;
        EXPECT_EQ(document->received, bytes);
    }
    // A file that cannot be read ends the replay at once.
    document->blocks = 0;
    ASSERT_TRUE(document->StartReplay(home_.Path() / "missing.cap"));
    EXPECT_TRUE(WaitFor([&] { return !document->IsReplaying(); }));
    EXPECT_EQ(document->blocks, 0);
}

TEST_F(SessionTest, ReplayPacesItsBlocksAndAClosingSessionDoesNotWaitForThePace) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    const fs::path four = home_.Path() / "four.cap";
    std::ofstream(four, std::ios::binary) << Pattern(4 * 1024);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(document->StartReplay(four));
    ASSERT_TRUE(WaitFor([&] { return !document->IsReplaying(); }));
    EXPECT_EQ(document->blocks, 4);
    // The hand-over's own pause, and 25 ms more after each of the four blocks.
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              4 * session::CAllEmDoc::HandoverPause() + std::chrono::milliseconds(75));
    // 64 blocks take well over a second; the close ends the pause at once.
    const fs::path long_file = home_.Path() / "paced.cap";
    std::ofstream(long_file, std::ios::binary) << Pattern(64 * 1024);
    ASSERT_TRUE(document->StartReplay(long_file));
    ASSERT_TRUE(WaitFor([&] { return document->blocks > 5; }));
    const auto closing = std::chrono::steady_clock::now();
    CloseAll();
    EXPECT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }, 3000));
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::milliseconds(1000));
}

/// A script's string wait that sees every byte and lets the terminal have it too.
class SeeingWait final : public session::IHostByteWait {
public:
    bool IsWaiting() override { return true; }
    void OnChar(std::uint8_t byte, bool* consume, bool* done) override {
        const std::lock_guard lock(mutex);
        seen.push_back(static_cast<char>(byte));
        *consume = false;
        *done = false;
    }
    std::string Seen() {
        const std::lock_guard lock(mutex);
        return seen;
    }

private:
    std::mutex mutex;
    std::string seen;
};

TEST_F(SessionTest, ReplayedDataReachesTheScriptsWaitsAsHostDataDoes) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    auto wait = std::make_shared<SeeingWait>();
    document->SetHostByteWaits(wait, nullptr);
    const fs::path file = home_.Path() / "ready.cap";
    std::ofstream(file, std::ios::binary) << "READY";
    ASSERT_TRUE(document->StartReplay(file));
    ASSERT_TRUE(WaitFor([&] { return !document->IsReplaying(); }));
    EXPECT_EQ(wait->Seen(), "READY");
    EXPECT_EQ(document->received, "READY");
    document->SetHostByteWaits(nullptr, nullptr);
}

TEST_F(SessionTest, ClosingTheSessionDuringAReplayEndsTheReplayFirst) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    const fs::path file = home_.Path() / "long.cap";
    std::ofstream(file, std::ios::binary) << Pattern(64 * 1024);
    // Held, the replay waits on the session; a live block in the hand-over waits too.
    document->SetHoldState(true);
    ASSERT_TRUE(document->StartReplay(file));
    CloseAll();
    EXPECT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }, 3000));
}

TEST(CaptureControllerTest, ChosenFilesGetTheirExtensionAndEachPasteSelectionReplacesTheList) {
    session::CCaptureController controller(nullptr);
    struct Case {
        const char* chosen;
        int filter;
        const char* stored;
    };
    for (const Case& c : {Case{"/d/LOG", 2, "/d/LOG.TXT"}, Case{"/d/log.txt", 2, "/d/log.txt"},
                          Case{"/d/a.cap", 1, "/d/a.cap"}, Case{"/d/a.txt", 1, "/d/a.txt.CAP"}}) {
        controller.TakeCaptureFile(c.chosen, c.filter, true, false);
        EXPECT_EQ(controller.settings().capture_path, c.stored) << c.chosen;
        EXPECT_TRUE(controller.settings().capture_chosen);
    }
    controller.TakePasteSelection({"/p/a.txt", "/p/b.txt", "/p/c d.txt"});
    EXPECT_EQ(controller.settings().paste_file_list, "/p/a.txt|/p/b.txt|/p/c d.txt|");
    controller.TakePasteSelection({"/q/z.txt"});
    EXPECT_EQ(controller.settings().paste_file_list, "/q/z.txt|");
}

TEST_F(SessionTest, CaptureDialogOffersTheChosenFileAgainAndLeavesAnExistingOneToTheCapture) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->GetView() != nullptr; }));
    session::CCaptureController controller(document->GetEventManager());
    controller.CreateEngine(document, document->GetView());  // no engine here: the dialog alone
    for (const char* name : {"log.CAP", "caf\xc3\xa9.CAP"}) {
        const fs::path chosen = home_.Path() / name;
        std::ofstream(chosen) << "an earlier capture";
        controller.settings().capture_path = chosen.string();
        QString offered;
        int questions = 0;
        QTimer::singleShot(0, [&] {
            const QPointer<QFileDialog> dialog =
                qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            offered = dialog->selectedFiles().value(0);
            // Runs inside a question of the file dialog's own, if it asks one.
            QTimer::singleShot(0, [&, dialog] {
                QWidget* top = QApplication::activeModalWidget();
                if (top && top != dialog.data()) {
                    ++questions;
                    top->close();
                }
                if (dialog) QTimer::singleShot(0, dialog.data(), &QDialog::reject);
            });
            QMetaObject::invokeMethod(dialog.data(), "accept", Qt::DirectConnection);
        });
        EXPECT_TRUE(controller.SelectCaptureFile()) << name;
        WaitFor([] { return false; }, 100);  // the timers above run before their locals go
        EXPECT_EQ(offered.toStdString(), chosen.string());
        EXPECT_EQ(questions, 0) << name;  // replace, append or ask is the capture's own choice
        EXPECT_EQ(controller.settings().capture_path, chosen.string());
    }
}

/// A popup keyboard whose keys type what the table says.
class TablePopup final : public CPopupKeyboardHost {
public:
    explicit TablePopup(int type) : CPopupKeyboardHost(nullptr, type) {}
    std::vector<std::tuple<int, std::uint32_t, std::uint32_t, std::uint32_t>> asked;

protected:
    void OnKeyPressed(int, std::uint32_t) override {}
    std::uint16_t GetKeyCharacter(int key, std::uint32_t shift, std::uint32_t control,
                                  std::uint32_t alt) override {
        asked.emplace_back(key, shift, control, alt);
        if (key >= 64 && key <= 89) return static_cast<std::uint16_t>((shift ? 'A' : 'a') + key - 64);
        return 0;
    }
};

TEST(PopupKeyboardTest, KeyRecordsFollowTheStateBitsAndTheKeyboardType) {
    struct Case {
        int type, key;
        std::uint32_t state;
        std::int32_t character, shift_state;
    };
    for (const Case& c : {
             Case{3, 64, 0, 'a', 0x3},        // a: a character
             Case{3, 64, 0x1001, 'A', 0x7},   // left Shift
             Case{3, 64, 0x0400, 'A', 0x13},  // Caps Lock turns the letter row's shift
             Case{3, 64, 0x1401, 'a', 0x17},  // ... and back with Shift
             Case{3, 0x01, 0x0400, 0, 0x12},  // PF1 is no letter: Caps Lock shifts nothing
             Case{3, 0x01, 0x2004, 0, 0x42},  // left Alt on a terminal keyboard
             Case{0, 30, 0x2004, 0, 0x6},     // and on another kind
             Case{3, 48, 0x4010, 0, 0x23},    // Ctrl on key 48 counts as a character
             Case{4, 95, 0x0400, 0, 0x12},    // 5250 letter row reaches 99
             Case{3, 0x01, osk::kCommand, 0, 0x802},
         }) {
        TablePopup popup(c.type);
        const KeyActionRecord record = popup.BuildKeyEvent(c.key, c.state);
        EXPECT_EQ(record.character, c.character) << c.type << "/" << c.key << "/" << std::hex << c.state;
        EXPECT_EQ(record.shift_state, c.shift_state) << c.type << "/" << c.key << "/" << std::hex << c.state;
        EXPECT_EQ(record.key_number, c.key);
        EXPECT_EQ(record.repeat_count, 1);
    }
    TablePopup five(4);
    five.BuildKeyEvent(95, 0x0400);
    ASSERT_EQ(five.asked.size(), 1u);
    EXPECT_EQ(std::get<1>(five.asked[0]), 1u);  // inverted shift selector for the 5250 row
    for (const auto& [language, layout] : std::initializer_list<std::pair<std::uint16_t, int>>{
             {0x0407, 3}, {0x0807, 3}, {0x040A, 7}, {0x040C, 5}, {0x0409, 1}, {0, 1}})
        EXPECT_EQ(CPopupKeyboardHost::LayoutForLanguage(language), layout) << std::hex << language;
}

}  // namespace
}  // namespace keswin::testing
