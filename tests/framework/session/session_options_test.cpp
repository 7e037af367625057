/*
 * Checks how the Session Options sheet moves settings between a session and its pages, along with
 * the macro name and file listing helpers and the help command. The fixture subscribes to the
 * session's get and set configuration events: the get handlers supply starting values, and the set
 * handlers collect what comes back after OK. Since the sheet is modal, a test queues its actions
 * on a zero timer before opening it, and they run inside the sheet's own event loop. The results
 * are then read from the document and from the collected settings.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <fstream>

#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/file_finder.h"
#include "framework/session/macro_file_names.h"
#include "framework/session/session_texts.h"
#include "framework/session/ui/capture_properties_page.h"
#include "framework/session/ui/character_conversion_page.h"
#include "framework/session/ui/macro_properties_page.h"
#include "interfaces/comm_method.h"
#include "interfaces/text_transfer.h"
#include "session_fixture.h"
#include "utility/host_services.h"
#include "utility/message_box.h"
#include "utility/ui/help.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::testing {
namespace {

using session::MacroFileNames;

TEST(MacroFileNamesTest, ShownNamesStandForTheirOwnFilesAndOnlyNewNamesGetTheExtension) {
    MacroFileNames names;
    names.Offer("team.abc");               // the session's own file
    names.Offer("/macros/my.macros.vlm");  // listed from the folder
    names.Offer("ALPHA.VLM");
    names.Offer("team.vlm");  // a listed file that shares the session's bare name
    struct Case {
        const char* shown;
        const char* file;
    };
    for (const Case& c :
         {Case{"team", "team.abc"}, Case{"my.macros", "my.macros.vlm"}, Case{"ALPHA", "ALPHA.VLM"},
          Case{" fresh ", "fresh.vlm"}, Case{"x.abc", "x.abc"}, Case{"alpha", "alpha.vlm"}})
        EXPECT_EQ(names.Resolve(c.shown), c.file) << c.shown;
    // Both kinds of slash end the folder part, and only the final .vlm is removed, so the inner
    // dot of my.macros stays.
    EXPECT_EQ(MacroFileNames::Bare("C:\\m\\my.macros.vlm"), "my.macros");
    EXPECT_EQ(MacroFileNames::Bare("/m/plain"), "plain");
    // The check returns 0 for an acceptable name and otherwise the id of the text to show; a name
    // of blanks alone counts as missing.
    EXPECT_EQ(session::CheckMacroName("  "), session::text_id::MacroNameMissing);
    EXPECT_EQ(session::CheckMacroName("..\\x"), session::text_id::MacroNameHasPath);
    EXPECT_EQ(session::CheckMacroName("../x"), session::text_id::MacroNameHasPath);
    EXPECT_EQ(session::CheckMacroName("team"), 0u);
}

TEST(FileFinderTest, ListsMatchingFilesWithoutRegardToCaseAndSkipsFolders) {
    TempDir dir;
    for (const char* name : {"b.vlm", "A.VLM", "c.txt"}) std::ofstream(dir.Path() / name) << "x";
    std::filesystem::create_directory(dir.Path() / "d.vlm");
    session::CFileFinder finder(dir.Path() / "*.vlm");
    std::vector<std::string> found;
    while (finder.FindNext() == 0) found.push_back(finder.Current().filename().string());
    // The result is in name order, not creation order: b.vlm was written first. c.txt fails the
    // pattern and d.vlm is left out as a folder.
    EXPECT_EQ(found, (std::vector<std::string>{"A.VLM", "b.vlm"}));
    EXPECT_EQ(finder.FindNext(), session::CFileFinder::kNoMoreFiles);
    session::CFileFinder folders(dir.Path() / "*.vlm", session::CFileFinder::kFolders);
    int count = 0;
    while (folders.FindNext() == 0) ++count;
    // With kFolders the folder is added to the files and does not replace them: A.VLM, b.vlm and
    // d.vlm make three.
    EXPECT_EQ(count, 3);
    // A folder that does not exist ends the search at once with the ordinary end code, not with a
    // separate error.
    session::CFileFinder missing(dir.Path() / "nowhere" / "*.vlm");
    EXPECT_EQ(missing.FindNext(), session::CFileFinder::kNoMoreFiles);
}

// A session whose method answers the pacing and capture settings and counts what comes back.
class SessionOptionsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        document_ = NewSession();
        ASSERT_NE(document_, nullptr);
        // Run opens the sheet through the view, so the view must exist before a test body starts.
        ASSERT_TRUE(WaitFor([&] { return document_->GetView() != nullptr; }));
        // The recording host returns the default it is given, so both macro folders lie inside the
        // test's temporary home.
        user_folder_ = Host().GetFolder(HostFolder::UserMacros, home_.Path() / "user");
        workgroup_folder_ = Host().GetFolder(HostFolder::WorkgroupMacros, home_.Path() / "workgroup");
        std::filesystem::create_directories(user_folder_);
        std::filesystem::create_directories(workgroup_folder_);
        for (const char* name : {"alpha.VLM", "notes.txt"}) std::ofstream(user_folder_ / name) << "x";
        std::ofstream(workgroup_folder_ / "my.macros.vlm") << "x";
        // Stored as bare names on purpose of comparison: after OK the tests expect full paths, and
        // after Cancel these same strings.
        document_->user_macro_file_ = "team.abc";
        document_->workgroup_macro_file_ = "my.macros.vlm";
        // Cleared last, after the document's fields are set, so a later IsModified tells only of
        // what the sheet did.
        document_->SetModifiedFlag(false);
        IEventManager* events = document_->GetEventManager();
        subscriptions_.push_back(
            std::make_unique<session::EventSubscription>(events, "CommGetPaceConfig", [](EventBlock* block) {
                // The event's argument carries the address of the caller's structure, which the
                // handler fills in place.
                auto* pace = reinterpret_cast<CommPaceConfig*>(block->arg);
                pace->char_pause_ms = 120;
                // Values that the pacing controls cannot show.
                pace->line_echo_wait_ms = 40000;
                pace->char_pause_on = 5;
                return 1;
            }));
        subscriptions_.push_back(std::make_unique<session::EventSubscription>(
            events, "CommGetTextxrConfig", [](EventBlock* block) {
                auto* settings = reinterpret_cast<TextTransferSettings*>(block->arg);
                settings->file_handling = 1;
                settings->blank_line_text = "longer than eight";
                // This text and the end-of-line value after it must return unchanged when the user
                // touches nothing.
                settings->paste_end_of_line = 9;
                settings->capture_end_of_line = 7;  // the Capture page's list has five entries
                settings->capture_type = 3;
                return 1;
            }));
        subscriptions_.push_back(std::make_unique<session::EventSubscription>(
            events, "CommSetPaceConfig", [this](EventBlock* block) {
                // Copies the structure, so the tests can still examine it after the event and the
                // sheet are over. An empty list means that nothing was sent back.
                pace_back_.push_back(*reinterpret_cast<CommPaceConfig*>(block->arg));
                return 1;
            }));
        subscriptions_.push_back(std::make_unique<session::EventSubscription>(
            events, "CommSetTextxrConfig", [this](EventBlock* block) {
                settings_back_.push_back(*reinterpret_cast<TextTransferSettings*>(block->arg));
                return 1;
            }));
        // Answers OK in place of a real message box, which would otherwise wait for a user inside
        // the running sheet.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes_.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override {
        // The hook and the subscriptions capture this fixture, so both go first; the subscriptions
        // are also bound to the event manager of a document that the base TearDown closes.
        SetMessageBoxHook(nullptr);
        subscriptions_.clear();
        SessionTest::TearDown();
    }

    /// Opens Session Options on a page and lets `act` work the sheet while it runs.
    bool Run(int page, std::function<void(CLocPropertySheet&)> act) {
        // Queued before the modal call below, so it fires once the sheet's event loop runs and
        // finds the sheet as the active modal widget.
        QTimer::singleShot(0, [act] {
            auto* sheet = qobject_cast<CLocPropertySheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            act(*sheet);
            // Ends the sheet if act left it open; otherwise the modal call would not return and
            // the test would hang.
            if (sheet->isVisible()) sheet->reject();
        });
        return document_->GetView()->DoSessionOptionsDialog(window_.get(), page);
    }
    static session::CMacroPropertiesPage* MacroPage(CLocPropertySheet& sheet) {
        return dynamic_cast<session::CMacroPropertiesPage*>(sheet.GetPage(2));
    }

    TestDocument* document_ = nullptr;
    std::filesystem::path user_folder_, workgroup_folder_;
    std::vector<std::unique_ptr<session::EventSubscription>> subscriptions_;
    std::vector<CommPaceConfig> pace_back_;
    std::vector<TextTransferSettings> settings_back_;
    std::vector<std::string> boxes_;
};

// OK alone turns the bare macro names into full paths, which is why the document counts as
// modified although no control was touched.
TEST_F(SessionOptionsTest, OkWithNothingTouchedKeepsTheRealMacroFilesAndTheUnshownPacing) {
    QStringList user_items;
    ASSERT_TRUE(Run(2, [&](CLocPropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Session Options");
        ASSERT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(sheet.Tabs()->tabText(0), "Capture");
        EXPECT_EQ(sheet.Tabs()->tabText(1), "Character Conversion");
        EXPECT_EQ(sheet.Tabs()->tabText(2), "Macros");
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_TRUE(sheet.ApplyButton()->isHidden());  // nothing goes back before OK
        QComboBox* user = MacroPage(sheet)->UserCombo();
        for (int i = 0; i < user->count(); ++i) user_items << user->itemText(i);
        EXPECT_EQ(user->currentText(), "team");
        EXPECT_EQ(MacroPage(sheet)->WorkgroupCombo()->currentText(), "my.macros");
        sheet.accept();
    }));
    // alpha.VLM from the folder appears without its extension, notes.txt is not listed, and the
    // session's own team.abc appears as "team".
    EXPECT_EQ(user_items, (QStringList{"alpha", "User", "team"}));
    EXPECT_EQ(document_->user_macro_file_, (user_folder_ / "team.abc").string());
    EXPECT_EQ(document_->workgroup_macro_file_, (workgroup_folder_ / "my.macros.vlm").string());
    EXPECT_TRUE(document_->IsModified());
    // Exactly one set event is expected per OK, carrying the out-of-range values as the get
    // handlers supplied them.
    ASSERT_EQ(pace_back_.size(), 1u);
    EXPECT_EQ(pace_back_[0].char_pause_ms, 120);
    EXPECT_EQ(pace_back_[0].line_echo_wait_ms, 40000);
    EXPECT_EQ(pace_back_[0].char_pause_on, 5);
    ASSERT_EQ(settings_back_.size(), 1u);
    EXPECT_EQ(settings_back_[0].file_handling, 1);
    EXPECT_EQ(settings_back_[0].blank_line_text, "longer than eight");
    EXPECT_EQ(settings_back_[0].paste_end_of_line, 9);
    EXPECT_EQ(settings_back_[0].capture_end_of_line, 7);
    EXPECT_EQ(settings_back_[0].capture_type, 3);
}

// A picked name keeps the spelling of its file, so "alpha" gives alpha.VLM. The two boxes resolve
// separately: "team" means team.abc in the user box, but in the workgroup box it is a new name and
// becomes team.vlm.
TEST_F(SessionOptionsTest, PickedAndTypedNamesFollowTheirRules) {
    ASSERT_TRUE(Run(2, [&](CLocPropertySheet& sheet) {
        MacroPage(sheet)->UserCombo()->setCurrentText("alpha");
        MacroPage(sheet)->WorkgroupCombo()->setCurrentText("team");
        sheet.accept();
    }));
    EXPECT_EQ(document_->user_macro_file_, (user_folder_ / "alpha.VLM").string());
    EXPECT_EQ(document_->workgroup_macro_file_, (workgroup_folder_ / "team.vlm").string());
    // A second opening of the sheet on the same document; x.abc keeps its typed extension and need
    // not exist in the folder.
    ASSERT_TRUE(Run(2, [&](CLocPropertySheet& sheet) {
        MacroPage(sheet)->UserCombo()->setCurrentText("x.abc");
        sheet.accept();
    }));
    EXPECT_EQ(document_->user_macro_file_, (user_folder_ / "x.abc").string());
}

TEST_F(SessionOptionsTest, ANameWithAFolderOrNoNameKeepsTheSheetOpenAndCancelChangesNothing) {
    // The first accept fails on the folder in the user name. The second has a valid user name but
    // an empty workgroup name, so it fails for the other reason, and each failure shows one box.
    EXPECT_FALSE(Run(2, [&](CLocPropertySheet& sheet) {
        MacroPage(sheet)->UserCombo()->setCurrentText("../outside");
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
        MacroPage(sheet)->UserCombo()->setCurrentText("team");
        MacroPage(sheet)->WorkgroupCombo()->setCurrentText("");
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        sheet.reject();
    }));
    ASSERT_EQ(boxes_.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(boxes_[0].rfind("User and workgroup macro files must reside", 0), 0u) << boxes_[0];
    EXPECT_EQ(boxes_[1], "A file name MUST be given!");
    EXPECT_TRUE(pace_back_.empty());
    EXPECT_TRUE(settings_back_.empty());
    EXPECT_EQ(document_->user_macro_file_, "team.abc");
    EXPECT_FALSE(document_->IsModified());
}

TEST_F(SessionOptionsTest, TheSessionMenuOpensItOnTheCapturePageAndConversionGoesToTheDocument) {
    document_->pc_file_format_ = false;
    int page = -1;
    // Queued directly and not through Run, because this test opens the sheet by its menu command.
    // Capturing page by reference works since OnCommand returns only after the sheet has closed.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<CLocPropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        page = sheet->GetActiveIndex();
        // Choices picked on the Capture page go back.
        auto* capture = dynamic_cast<session::CCapturePropertiesPage*>(sheet->GetPage(0));
        ASSERT_NE(capture, nullptr);
        // Choices made here replace the supplied values 7 and 3, which would come back unchanged
        // if left alone.
        capture->EndOfLine()->setCurrentIndex(3);
        capture->CaptureType()->button(1)->click();
        // The page must be active before the lookup below, which searches the active page for its
        // combo box.
        sheet->SetActivePage(1);
        auto* charset = sheet->GetActivePage()->findChild<QComboBox*>();
        ASSERT_NE(charset, nullptr);
        EXPECT_EQ(charset->itemText(1), "U.S. PC-ASCII");
        charset->setCurrentIndex(1);
        sheet->accept();
    });
    ASSERT_TRUE(document_->GetView()->OnCommand(session::command_id::SessionOptions));
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(document_->pc_file_format_);
    ASSERT_EQ(settings_back_.size(), 1u);
    EXPECT_EQ(settings_back_[0].capture_end_of_line, 3);
    EXPECT_EQ(settings_back_[0].capture_type, 1);
}

TEST_F(SessionTest, HelpTopicsOpensTheUserGuideInTheSessionsLanguage) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return FrameOf(document) != nullptr; }));
    document->LangChangeCommand(kLanguageGerman);
    std::vector<HelpRequest> requests;
    SetHelpHook([&](const HelpRequest& request) { requests.push_back(request); });
    ui::CommandState state;
    EXPECT_TRUE(FrameOf(document)->OnUpdateCommand(session::command_id::HelpTopics, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(FrameOf(document)->OnCommand(session::command_id::HelpTopics));
    // Removed before the test ends, because the hook refers to the local request list.
    SetHelpHook({});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].help_file_id, session::text_id::HelpFile);
    EXPECT_EQ(requests[0].language, kLanguageGerman);
}

TEST_F(SessionOptionsTest, ATransferDialogOpensTheCharacterConversionPage) {
    // What a transfer method's "Modify..." button fires: the window that asks, and its text.
    const auto ask = [&](bool accept) {
        // Both runs pick the second character set and differ only in how they end, so any change
        // after the cancelled run would come from the cancel path.
        QTimer::singleShot(0, [accept] {
            auto* sheet = qobject_cast<CLocPropertySheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->GetActiveIndex(), 1);
            auto* page = dynamic_cast<session::CCharacterConversionPage*>(sheet->GetPage(1));
            ASSERT_NE(page, nullptr);
            page->CharacterSet()->setCurrentIndex(1);
            if (accept) {
                sheet->accept();
            } else {
                sheet->reject();
            }
        });
        std::string name;
        // The address of name travels as the event argument, and the handler writes the name of
        // the character set there.
        EventBlock block{0, 0, reinterpret_cast<std::intptr_t>(&name)};
        // Fire returns after the sheet has closed, so result and name are final when they are
        // read.
        session::EventSource(document_->GetEventManager(), "XlateDialogEvent").Fire(block);
        return std::make_pair(block.result, name);
    };
    const auto [cancelled, before] = ask(false);
    // A cancelled dialog reports 0 but still fills in the name of the set in force; an accepted
    // change reports a nonzero result and the new name.
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(before, "Windows text (ANSI)");
    EXPECT_FALSE(document_->pc_file_format_);
    const auto [changed, after] = ask(true);
    EXPECT_NE(changed, 0);
    EXPECT_EQ(after, "U.S. PC-ASCII");
    EXPECT_TRUE(document_->pc_file_format_);
    EXPECT_TRUE(document_->IsModified());
}

}  // namespace
}  // namespace keswin::testing
