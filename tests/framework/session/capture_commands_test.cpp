// The capture, paste and replay side of the emulator document: a captured file replays through
// the host-data hand-over in blocks, waits while the session is held and ends with its session;
// the capture and paste choices that the dialogs hand back; the popup keyboard's key records.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/session/capture_controller.h"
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
