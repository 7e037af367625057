/*
 * Tests the mouse action map and the printer selection against fake settings, sites and print
 * systems. Settings fill numbered event slots; a mouse message is decoded to a slot, may lead to a
 * question to the site, and then runs an overridable method that a test subclass records. Old
 * script names in the slots are converted into session macros through the same site. The printer
 * selection takes its names from the settings and checks them with the print system when they are
 * first read. Several fakes count the questions they get, because when and how often something is
 * asked is part of the contract.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fake_config.h"
#include "framework/emulator/named_action_map.h"
#include "framework/emulator/printer_selection.h"

namespace keswin {
namespace {

// Replies with a preset answer and counts the questions, so a test can tell a remembered answer
// from a repeated question.
class AnsweringSite : public NamedActionSite {
public:
    Answer AskYesNoCancel(const UiText&) override {
        ++questions;
        return answer;
    }
    void MarkModified() override { modified = true; }
    Answer answer = Answer::Yes;
    int questions = 0;
    bool modified = false;
};

// Counts the actions that run.
class CountingMap : public CNamedActionMap {
public:
    using CNamedActionMap::CNamedActionMap;
    std::vector<std::uint32_t> ran;

protected:
    // These overrides replace the real work with a note of the action number, so nothing beyond
    // these three kinds of action shows up in ran.
    int ShowContextMenu(const MouseActionRecord& r, int, int) override { return Note(r); }
    int SendWordAction(const MouseActionRecord& r, int, int) override { return Note(r); }
    int MoveCursorToClick(const MouseActionRecord& r, int, int) override { return Note(r); }

private:
    int Note(const MouseActionRecord& r) {
        ran.push_back(r.action);
        return 1;
    }
};

constexpr NamedEntry kNames[] = {{"PF1", 1, 1}, {"ENTER", 1, 0x77}};

TEST(MouseActions, DefaultsOfASessionWithoutMouseSection) {
    // False makes a configuration to read from; true, used further down, makes one that collects
    // what the map writes.
    test::FakeConfig read(false);
    CountingMap map(kNames, nullptr, 3);
    map.ExchangeMouseSettings(&read, nullptr);
    // Slots 10, 11 and 12 are the right click alone, with Shift, and with Ctrl and Shift.
    EXPECT_EQ(map.action(10).action, 9u);
    EXPECT_EQ(map.action(11).action, 3u);
    EXPECT_EQ(map.action(12).action, 5u);
    EXPECT_EQ(map.action(15).action, 7u);
    EXPECT_TRUE(map.action(15).send_cr);
    EXPECT_TRUE(map.query_popup_menu());
    // The table spells it ENTER, so names are matched without regard to case.
    EXPECT_EQ(map.LookupName("enter")->value, 0x77);
    EXPECT_EQ(map.LookupName("PF2"), nullptr);
}

TEST(MouseActions, StoredValuesAndShortValues) {
    test::FakeConfig read(false);
    // The fields are the action, three flags and the macro name. The blanks in front of the name
    // are not part of it.
    read.Set("Mouse", "MiddleButtonClick", "8, 1, 0, 1,   MyMacro");
    read.Set("Mouse", "ShiftRightButtonClick", "1, 1");
    CountingMap map(kNames, nullptr, 3);
    map.ExchangeMouseSettings(&read, nullptr);
    EXPECT_EQ(map.action(2), (MouseActionRecord{8, true, false, true, "MyMacro"}));
    // Fields that the value lacks keep what the type gave them.
    EXPECT_EQ(map.action(11), (MouseActionRecord{1, true, false, true, ""}));
}

TEST(MouseActions, PopupQuestionAnsweredYesIsSavedAndNotAskedAgain) {
    AnsweringSite site;
    CountingMap map(kNames, &site, 3);
    test::FakeConfig read(false);
    // Action 0 means nothing is assigned to the right click, which is the situation in which the
    // map offers the popup menu.
    read.Set("Mouse", "RightButtonClick", "0, 0, 0, 0");
    map.ExchangeMouseSettings(&read, nullptr);
    // Cancel runs nothing and settles nothing, so the next click has to ask again.
    site.answer = NamedActionSite::Answer::Cancel;
    EXPECT_EQ(map.OnMouseMessage({mouse::RightDown, 0, false, 5, 5}), 0);
    EXPECT_TRUE(map.ran.empty());
    site.answer = NamedActionSite::Answer::Yes;
    map.OnMouseMessage({mouse::RightDown, 0, false, 5, 5});
    map.OnMouseMessage({mouse::RightDown, 0, false, 5, 5});
    // Three clicks make two questions: the cancelled one and the one answered Yes. The third click
    // runs action 9 straight away.
    EXPECT_EQ(site.questions, 2);
    EXPECT_EQ(map.ran, (std::vector<std::uint32_t>{9, 9}));
    test::FakeConfig write(true);
    map.ExchangeMouseSettings(&write, nullptr);
    // Both values are needed in the file: action 9 for the slot, and 0 so that a reopened session
    // does not ask again.
    EXPECT_EQ(write.Get("Mouse", "RightButtonClick"), "9, 0, 0, 0");
    EXPECT_EQ(write.Get("Mouse", "QueryPopupMenu"), "0");
}

// A session that closes while a question is open: the handler goes with it.
class ClosingSite : public NamedActionSite {
public:
    Answer AskYesNoCancel(const UiText&) override {
        // Destroys the map while one of its own methods is waiting for this answer. After the
        // return that method may no longer touch any member.
        map.reset();
        return Answer::Yes;
    }
    ConvertAnswer AskConvertOldScript(const UiText&) override {
        ++questions;
        map.reset();
        return ConvertAnswer::Yes;
    }
    // Held by the site so that the question itself can destroy it.
    std::unique_ptr<CountingMap> map;
    int questions = 0;
};

TEST(MouseActions, ASessionThatClosesDuringAQuestionRunsNothingMore) {
    ClosingSite site;
    test::FakeConfig read(false);
    read.Set("Mouse", "RightButtonClick", "3, 0, 0, 0");
    site.map = std::make_unique<CountingMap>(kNames, &site, 3);
    site.map->ExchangeMouseSettings(&read, nullptr);
    // Taken beforehand because the call empties site.map. The pointer dangles afterwards and is
    // not used again.
    CNamedActionMap* raw = site.map.get();
    // The answer was Yes, yet the result is 0: the action must not run on a map that no longer
    // exists.
    EXPECT_EQ(raw->OnMouseMessage({mouse::RightDown, 0, false, 5, 5}), 0);
    EXPECT_EQ(site.map, nullptr);

    read.Set("Mouse", "RightButtonClick", "8, 0, 0, 0, a.vsl");
    read.Set("Mouse", "MiddleButtonClick", "8, 0, 0, 0, b.vsl");
    site.map = std::make_unique<CountingMap>(kNames, &site, 3);
    site.map->ExchangeMouseSettings(&read, nullptr);
    // With -1 the change covers all events at once, so the loop over the slots must stop as soon
    // as the first question has destroyed the map.
    site.map->ApplyActionChange(-1);
    EXPECT_EQ(site.questions, 1);  // the second script is not asked about
}

TEST(MouseActions, EventsAndButtons) {
    // A result of -1 means that the combination has no slot, as with Shift and a left double
    // click.
    EXPECT_EQ(CNamedActionMap::DecodeEvent({mouse::LeftDouble, mouse::KeyShift, false, 0, 0}), -1);
    // A plain left double click is slot 0; the third member moves it to slot 1.
    EXPECT_EQ(CNamedActionMap::DecodeEvent({mouse::LeftDouble, 0, true, 0, 0}), 1);
    EXPECT_EQ(
        CNamedActionMap::DecodeEvent({mouse::RightDown, mouse::KeyControl | mouse::KeyShift, false, 0, 0}),
        12);
    EXPECT_EQ(CNamedActionMap::DecodeEvent({mouse::MiddleDouble, 0, true, 0, 0}), 9);
    // The button count is limited to the range 0 to 3, so 5 becomes 3 and -1 becomes 0.
    EXPECT_EQ(CNamedActionMap(kNames, nullptr, 5).mouse_buttons(), 3);
    EXPECT_EQ(CNamedActionMap(kNames, nullptr, -1).mouse_buttons(), 0);
    CountingMap map(kNames, nullptr, 3);
    // The arguments are button and event, and the event number advances by 2 per slot. The middle
    // button starts at slot 2, so event 4 gives 2 + 4 / 2 = 4; the right button starts at 10, so
    // its event 4 gives slot 12.
    map.SetMouseAction(2, 4, mouseaction::TypeWord, "", false, false, true);
    EXPECT_EQ(map.action(4).action, mouseaction::TypeWord);
    map.SetMouseAction(1, 0, mouseaction::TypeWord, "", false, false, true);  // no plain left-click event
    EXPECT_EQ(map.action(0).action, 0u);
}

// A print system with the two printers lp0 and office. Asking for the default and asking whether a
// printer exists are counted; fetching the profile of a named one is not.
class Printers : public PrinterCatalogue {
public:
    std::string DefaultPrinterProfile() override {
        ++questions;
        return profile;
    }
    bool Exists(const std::string&, const std::string& device, const std::string&) override {
        ++questions;
        return device == "lp0" || device == "office";
    }
    std::string PrinterProfile(const std::string& device) override {
        return device == "office" ? "office,laser 9,floor 2" : device == "lp0" ? profile : "";
    }
    std::string profile;
    int questions = 0;  ///< asked of the print system
};

// A session whose mouse actions still name scripts of the older language.
class ConvertingSite : public AnsweringSite {
public:
    ConvertAnswer AskConvertOldScript(const UiText&) override {
        ++convert_questions;
        return convert_answer;
    }
    // Notes the name that was looked up, but answers with the same file for any name, so the test
    // needs a single script on disk.
    std::optional<std::filesystem::path> FindOldScript(std::string_view name) override {
        looked_up.emplace_back(name);
        if (!script_exists) return std::nullopt;
        return folder / "logon.vsl";
    }
    std::optional<std::string> ConvertOldScript(const std::string& text) override {
        if (!converter) return std::nullopt;
        // Wraps the old text without altering it, so the test can find the original line in the
        // stored macro.
        return "Sub Main\n" + text + "End Sub\n";
    }
    bool StoreEventMacro(std::string_view name, const std::string& text) override {
        // A refusal leaves stored untouched, which lets a test count the macros that were really
        // taken.
        if (!script_takes) return false;
        stored.emplace_back(name, text);
        return true;
    }
    ConvertAnswer convert_answer = ConvertAnswer::Yes;
    int convert_questions = 0;
    bool script_exists = true, converter = true, script_takes = true;
    std::filesystem::path folder;
    std::vector<std::string> looked_up;
    std::vector<std::pair<std::string, std::string>> stored;
};

TEST(MouseActions, OlderScriptsBecomeSessionMacrosNamedAfterTheEvent) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("keswin-vsl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "logon.vsl", std::ios::binary) << "send \"logon\"\n";
    struct Case {
        NamedActionSite::ConvertAnswer answer;
        bool exists, converter, takes;
        std::uint32_t action;  // afterwards, of the right click
        std::string macro;
        int questions;  // asked for two events
    };
    using A = NamedActionSite::ConvertAnswer;
    // The failures differ on purpose. If the file or the converter is missing, the mapping keeps
    // the old script name and can be converted later; if the session script refuses the macro, the
    // mapping is cleared, as it is after No. YesToAll settles both events with one question.
    const Case cases[] = {
        {A::Yes, true, true, true, 8, "Session_Mouse_RightClick", 2},
        {A::YesToAll, true, true, true, 8, "Session_Mouse_RightClick", 1},
        {A::No, true, true, true, 0, "", 2},                      // the mapping is removed
        {A::Yes, false, true, true, 8, "c:\\old\\logon.VSL", 2},  // no file: as it was
        {A::Yes, true, false, true, 8, "c:\\old\\logon.VSL", 2},  // no converter: as it was
        {A::Yes, true, true, false, 0, "", 2},                    // the script cannot take it
    };
    for (const Case& c : cases) {
        test::FakeConfig read(false);
        read.Set("Mouse", "RightButtonClick", "8, 0, 0, 0, c:\\old\\logon.VSL");
        read.Set("Mouse", "MiddleButtonClick", "8, 0, 0, 0, c:\\old\\logon.vsl");
        // This event names no script, so it adds nothing to the number of questions.
        read.Set("Mouse", "LeftButtonDblClick", "6, 0, 0, 0");
        ConvertingSite site;
        site.folder = folder;
        site.convert_answer = c.answer;
        site.script_exists = c.exists, site.converter = c.converter, site.script_takes = c.takes;
        CountingMap map(kNames, &site, 3);
        map.ExchangeMouseSettings(&read, nullptr);
        map.ApplyActionChange(-1);
        EXPECT_EQ(map.action(10).action, c.action) << static_cast<int>(c.answer) << c.exists << c.converter;
        EXPECT_EQ(map.action(10).macro, c.macro);
        EXPECT_EQ(site.convert_questions, c.questions);
        EXPECT_EQ(map.action(0).action, mouseaction::MoveCursor);  // the old cursor move
        if (c.macro == "Session_Mouse_RightClick") {
            ASSERT_FALSE(site.stored.empty());
            // The stored macro begins life with a remark about where it came from, followed by the
            // converted text, and both parts are looked for.
            const auto& [name, text] = site.stored.back();
            EXPECT_NE(text.find("::'! Converted from VSL file: "), std::string::npos);
            EXPECT_NE(text.find("send \"logon\""), std::string::npos);
        }
    }
    // One event without a question: the mouse-actions dialog changed it.
    ConvertingSite site;
    site.folder = folder;
    CountingMap map(kNames, &site, 3);
    // Button 3 with event 0 is slot 10. The change was made by hand, so the script is converted at
    // once without asking.
    map.SetMouseAction(3, 0, 8, "x.vsl", false, false, false);
    EXPECT_EQ(site.convert_questions, 0);
    EXPECT_EQ(site.stored.size(), 1u);
    EXPECT_EQ(map.action(10).macro, "Session_Mouse_RightClick");
    std::filesystem::remove_all(folder);
}

TEST(PrinterSelection, DeviceNamesBlocks) {
    const auto block = DefaultDevNames("a,b,c");
    ASSERT_TRUE(block);
    // Each one-letter name takes 2 bytes with its terminator: the device lies at 9, the driver at
    // 11, the port at 13, and the block ends at 15.
    EXPECT_EQ(block->size(), 15u);
    EXPECT_EQ((*block)[2], 9);   // device
    EXPECT_EQ((*block)[0], 11);  // driver
    EXPECT_EQ((*block)[4], 13);  // port
    // A profile needs all three parts, device, driver and port; with fewer there is no block.
    EXPECT_FALSE(DefaultDevNames("only,one"));
    EXPECT_FALSE(DefaultDevNames("none"));
    EXPECT_FALSE(DefaultDevNames(""));
}

TEST(PrinterSelection, StoredPrinterThatIsGoneGivesTheDefault) {
    Printers printers;
    printers.profile = "lp0,cups,usb";
    CPrinterSelection selection(&printers);
    EXPECT_EQ(selection.device(), "lp0");
    // Byte 6 is the flag for the default printer.
    EXPECT_EQ(selection.BuildDevNames()[6], 1);
    test::FakeConfig read(false);
    read.Set("Printer Device", "PrinterName", "gone");
    read.Set("Printer Device", "IsDevModeInfo", "1");
    // The semicolon belongs to the key's name.
    read.Set("Printer Device", "PrnPaperWidth;", "77");
    selection.ExchangeSettings(&read);
    EXPECT_EQ(selection.device(), "lp0");
    // The stored paper width of 77 was meant for the missing printer, so it must not be applied to
    // the default one that takes its place.
    EXPECT_EQ(selection.settings()[3], 0);
    // With a printer that exists, the same stored settings are accepted and the width arrives.
    read.Set("Printer Device", "PrinterName", "lp0");
    selection.ExchangeSettings(&read);
    EXPECT_EQ(selection.settings()[3], 77);
    // A machine without any printer keeps working with empty names.
    Printers none;
    CPrinterSelection nothing(&none);
    EXPECT_EQ(nothing.device(), "");
    // Four two-byte fields and three bare terminators make 8 + 3 = 11 bytes.
    EXPECT_EQ(nothing.BuildDevNames().size(), 11u);
}

TEST(PrinterSelection, ThePrintSystemIsAskedOnlyWhenTheNamesAreRead) {
    struct Case {
        const char* stored;  ///< the session file's printer, or null for none
        const char* device;
        int paper_width;
    };
    for (const Case c : {Case{nullptr, "lp0", 0}, Case{"office", "office", 77}, Case{"gone", "lp0", 0}}) {
        Printers printers;
        printers.profile = "lp0,cups,usb";
        CPrinterSelection selection(&printers);
        test::FakeConfig read(false);
        if (c.stored) {
            read.Set("Printer Device", "PrinterName", c.stored);
            read.Set("Printer Device", "IsDevModeInfo", "1");
            read.Set("Printer Device", "PrnPaperWidth;", "77");
        }
        // Without a stored printer there is no configuration to read at all, so null is passed.
        selection.ExchangeSettings(c.stored ? &read : nullptr);
        EXPECT_EQ(printers.questions, 0) << c.device;  // opening a session asks nothing
        // This first read makes the selection check the stored name and fall back to the default
        // if the printer is gone.
        EXPECT_EQ(selection.device(), c.device);
        EXPECT_EQ(selection.settings()[3], c.paper_width) << c.device;
        EXPECT_GT(printers.questions, 0);
        // The count is kept so that the second read can be shown to use the remembered result.
        const int asked = printers.questions;
        EXPECT_EQ(selection.device(), c.device);
        EXPECT_EQ(printers.questions, asked);  // and once is enough
    }
}

TEST(PrinterSelection, ThePrinterPickedInThePrintDialogBecomesTheSessions) {
    Printers printers;
    printers.profile = "lp0,cups,usb";
    CPrinterSelection selection(&printers);
    ASSERT_TRUE(selection.Available());
    // The single name is completed from the printer's profile, which supplies the driver and the
    // port.
    ASSERT_TRUE(selection.SetFromPrinter("office"));
    EXPECT_EQ(selection.device(), "office");
    EXPECT_EQ(selection.driver(), "laser 9");
    EXPECT_EQ(selection.port(), "floor 2");
    EXPECT_EQ(selection.BuildDevNames()[6], 0);  // not the default printer
    test::FakeConfig write(true);
    selection.ExchangeSettings(&write);
    EXPECT_EQ(write.Get("Printer Device", "PrinterName"), "office");
    // A name that the machine does not know changes nothing.
    EXPECT_FALSE(selection.SetFromPrinter("print to file"));
    EXPECT_FALSE(selection.SetFromPrinter(""));
    EXPECT_EQ(selection.device(), "office");
    // Names set directly are not replaced by the default printer; Available is what reports that
    // the device does not exist.
    selection.SetNames("gone", selection.driver(), selection.port());
    EXPECT_FALSE(selection.Available());
}

// Records what a drop on the view does.
class DropMap : public CNamedActionMap {
public:
    using CNamedActionMap::CNamedActionMap;
    void EndSelection() override { ++ended; }
    int ended = 0;
};

class PastingSite : public AnsweringSite {
public:
    void PasteDroppedText(const std::string& text) override { pasted.push_back(text); }
    std::vector<std::string> pasted;
};

TEST(MouseActions, DroppedTextEndsTheSelectionAndIsPasted) {
    using Effect = CNamedActionMap::DropEffect;
    struct Case {
        bool text, ctrl, shift;
        Effect effect;
    };
    // Without text nothing is accepted, whatever keys are held. Ctrl copies, Ctrl with Shift
    // links, and Shift alone still moves, because Shift counts only together with Ctrl.
    for (const Case c : {Case{false, true, false, Effect::None}, Case{true, false, false, Effect::Move},
                         Case{true, true, false, Effect::Copy}, Case{true, true, true, Effect::Link},
                         Case{true, false, true, Effect::Move}})
        EXPECT_EQ(CNamedActionMap::DropEffectFor(c.text, c.ctrl, c.shift), c.effect)
            << c.text << c.ctrl << c.shift;
    PastingSite site;
    DropMap map(kNames, &site, 3);
    EXPECT_EQ(map.OnDrop("logon\r"), 1);
    EXPECT_EQ(map.ended, 1);
    // The carriage return has to arrive unchanged as part of the dropped text.
    EXPECT_EQ(site.pasted, std::vector<std::string>{"logon\r"});
}

TEST(MouseActions, AScriptTextGivenWithAnActionBecomesTheEventsMacro) {
    ConvertingSite site;
    CountingMap map(kNames, &site, 3);
    // Button 3 with event 2 is slot 11. No macro is named, so the text is stored under a name
    // built from the event, and the slot then refers to that name.
    map.SetMouseAction(3, 2, mouseaction::RunMacro, "", false, false, false, "Sub Main\nEnd Sub\n");
    ASSERT_EQ(site.stored.size(), 1u);
    EXPECT_EQ(site.stored[0].first, "Session_Mouse_ShiftRightClick");
    EXPECT_EQ(map.action(11).macro, "Session_Mouse_ShiftRightClick");
    EXPECT_EQ(map.action(11).action, mouseaction::RunMacro);
    // A named macro wins over the text; a script that cannot take the text clears the action.
    map.SetMouseAction(3, 4, mouseaction::RunMacro, "Mine", false, false, false, "Sub Main\nEnd Sub\n");
    EXPECT_EQ(map.action(12).macro, "Mine");
    EXPECT_EQ(site.stored.size(), 1u);
    site.script_takes = false;
    // Button 2 with event 0 is slot 2. The whole record must be reset, because a remaining
    // RunMacro without a macro would have nothing to run.
    map.SetMouseAction(2, 0, mouseaction::RunMacro, "", false, false, false, "Sub Main\nEnd Sub\n");
    EXPECT_EQ(map.action(2), MouseActionRecord{});
}

}  // namespace
}  // namespace keswin
