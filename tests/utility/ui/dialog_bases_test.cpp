/*
 * Drives the shared dialog, property sheet, help, file, colour and print classes through real Qt
 * windows, clicks and keys. Small subclasses record which callbacks ran and which language and key
 * were current at the time, and the tests compare those records with the expected order. Help
 * requests land in a list through a hook, so no viewer is opened. Since focus and window
 * activation arrive from the window system, tests wait for them before sending keys. The main
 * function at the end sets up the display platform and the application object that the widgets
 * need.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "temp_home.h"
#include "utility/string_tables.h"
#include "utility/ui/help.h"
#include "utility/ui/loc_color_dialog.h"
#include "utility/ui/loc_dialog.h"
#include "utility/ui/loc_file_dialog.h"
#include "utility/ui/loc_print_dialog.h"
#include "utility/ui/loc_property_page.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin {
namespace {

constexpr std::string_view kKey = "Personality\\Trial";
constexpr std::array<StringEntry, 5> kTexts{{
    {100, "Trial Sheet"},
    {101, "&Name:"},
    {102, "First"},
    {103, "Second"},
    {104, "A page whose title is as long as a translation makes it"},
}};

// The help hook captures this fixture, so TearDown removes it before help_ is destroyed.
class DialogBases : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStringTable(kKey, kTexts);
        SetHelpHook([this](const HelpRequest& request) { help_.push_back(request); });
    }
    void TearDown() override {
        SetHelpHook({});
        SetTranslationHook({});
        UnregisterStringTable(kKey, kTexts);
    }
    std::vector<HelpRequest> help_;
};

// A dialog that counts its initialisation and has one control with a help topic.
class TrialDialog final : public CLocDialog {
public:
    // The key is in lower case on purpose: texts are still found in the table registered as
    // Personality\Trial, while help requests and GetPageResourceKey give back the spelling used
    // here. The number 288 is the topic used when no control with its own topic has the focus.
    TrialDialog(LanguageId language) : CLocDialog(288, "personality\\trial", language) {
        edit = new QLineEdit(this);
        buttons = StandardButtons(true);
        setWindowTitle(Text(101));
        // Must follow the creation of edit, since the control's pointer is what ties it to topic
        // 1001.
        SetDialogHelp(5119, {{edit, 1001}});
    }
    // Reads the language and key during initialisation, the only time at which they are those of
    // this dialog.
    bool OnInitDialog() override {
        ++inits;
        seen_language = GetDialogLanguage();
        seen_key = GetPageResourceKey();
        return true;
    }
    QLineEdit* edit;
    QDialogButtonBox* buttons;
    int inits = 0;
    LanguageId seen_language = 0;
    std::string seen_key;
};

TEST_F(DialogBases, DialogTextsComeFromTheKeyInItsLanguageWithEnglishAsFallback) {
    SetTranslationHook([](std::string_view, unsigned id, LanguageId language,
                          std::string_view) -> std::optional<std::string> {
        // Translations arrive as single-byte text: the byte 0xC4 has to show up in the window
        // title as the character U+00C4.
        if (language == kLanguageGerman && id == 101) return std::string("\xC4&nderung:");
        return std::nullopt;
    });
    TrialDialog german(kLanguageGerman);
    EXPECT_EQ(german.windowTitle(), QString::fromUtf8("\u00C4&nderung:"));
    EXPECT_EQ(german.Text(102), "First");  // no translation: English
    // An id that is in no table gives an empty text, not an error.
    EXPECT_TRUE(german.Text(999).isEmpty());
}

TEST_F(DialogBases, DialogInitialisesOnceAndF1OpensTheFocusedControlsTopic) {
    TrialDialog dialog(kLanguageEnglish);
    // Construction alone does not initialise; the first show does, and hiding and showing again
    // must not repeat it.
    EXPECT_EQ(dialog.inits, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.inits, 1);
    dialog.activateWindow();
    dialog.edit->setFocus();
    // Focus is granted asynchronously; without this wait the F1 key could arrive before the
    // control has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.edit->hasFocus(); }));
    QTest::keyClick(dialog.edit, Qt::Key_F1);
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(help_.size(), 1u);
    EXPECT_EQ(help_[0].help_file_id, 5119u);
    EXPECT_EQ(help_[0].help_id, 1001u);
    EXPECT_EQ(help_[0].resource_key, "personality\\trial");
    QTest::mouseClick(dialog.buttons->buttons().back(), Qt::LeftButton);  // Help
    ASSERT_EQ(help_.size(), 2u);
    EXPECT_EQ(help_[1].help_id, 288u);  // the button took the focus: the dialog's own topic
    QTest::mouseClick(dialog.buttons->buttons().front(), Qt::LeftButton);  // OK
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A page that records what the sheet asked of it and answers as told.
class TrialPage final : public CLocPropertyPage {
public:
    // The caption is a string number and also determines the page's id: caption 102 gives 242,
    // which the sheet help test expects as a topic.
    TrialPage(unsigned caption, std::vector<std::string>& log, std::string name)
        : CLocPropertyPage(140 + caption, kKey, kLanguageEnglish, caption),
          log_(log),
          name_(std::move(name)) {
        edit = new QLineEdit(this);
    }
    bool OnInitDialog() override {
        seen_language = GetPageLanguage();
        seen_key = GetPageResourceKey();
        return Note("init");
    }
    bool OnSetActive() override { return Note("set"); }
    // Note runs first and always returns true, so a refused request is still logged. With the
    // operands swapped, refusals would vanish from the log.
    bool OnKillActive() override { return Note("kill") && allow_leave; }
    bool OnApply() override { return Note("apply") && allow_apply; }
    void OnCancel() override { Note("cancel"); }
    QLineEdit* edit;
    bool allow_leave = true;
    bool allow_apply = true;
    LanguageId seen_language = 0;
    std::string seen_key;

private:
    bool Note(const char* what) {
        log_.push_back(name_ + ":" + what);
        return true;
    }
    // Refers to the log of the enclosing TrialSheet, so both pages write into one sequence and
    // their order can be compared.
    std::vector<std::string>& log_;
    std::string name_;
};

struct TrialSheet {
    explicit TrialSheet(int first_page = 0) : sheet(100, kKey, kLanguageEnglish, nullptr, first_page) {
        first = new TrialPage(102, log, "1");
        second = new TrialPage(103, log, "2");
        sheet.AddPage(first);
        sheet.AddPage(second);
    }
    // Waits until the window is active, not merely visible, because the tests that follow send
    // keys and move the focus.
    void Show() {
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    }
    // Declared before the sheet, so it is built first and destroyed last; the pages hold a
    // reference to it.
    std::vector<std::string> log;
    CLocPropertySheet sheet;
    TrialPage* first;
    TrialPage* second;
};

using Log = std::vector<std::string>;

TEST_F(DialogBases, InitialisationAsksTheLanguageAndKeyOfTheDialogInHand) {
    // French differs from both the dialog's German and the page's English, so an answer taken from
    // the wrong source cannot pass unnoticed.
    SetUILanguage(kLanguageFrench);
    TrialDialog german(kLanguageGerman);
    german.show();
    EXPECT_EQ(german.seen_language, kLanguageGerman);
    EXPECT_EQ(german.seen_key, "personality\\trial");
    TrialSheet trial;
    trial.Show();
    EXPECT_EQ(trial.first->seen_language, kLanguageEnglish);
    EXPECT_EQ(trial.first->seen_key, kKey);
    // Outside an initialisation the user-interface language answers again.
    EXPECT_EQ(GetDialogLanguage(), kLanguageFrench);
    EXPECT_TRUE(GetPageResourceKey().empty());
    // The language is process-wide; the tests that follow expect English.
    SetUILanguage(kLanguageEnglish);
}

TEST_F(DialogBases, SheetShowsItsCaptionTabsAndFirstPageInitialisingOnlyWhatIsShown) {
    // Opens on the second page. The log then holds entries of page 2 only: page 1 is not
    // initialised until it is shown.
    TrialSheet trial(1);
    trial.Show();
    EXPECT_EQ(trial.sheet.windowTitle(), "Trial Sheet");
    EXPECT_EQ(trial.sheet.Tabs()->tabText(0), "First");
    EXPECT_EQ(trial.sheet.Tabs()->tabText(1), "Second");
    EXPECT_EQ(trial.sheet.GetActiveIndex(), 1);
    EXPECT_EQ(trial.sheet.Tabs()->currentIndex(), 1);
    EXPECT_EQ(trial.log, (Log{"2:init", "2:set"}));
    EXPECT_FALSE(trial.sheet.HelpButton()->isVisible());  // no help was set up
}

TEST_F(DialogBases, SheetShowsEveryTabWholeHoweverLongTheTitles) {
    TrialSheet trial;
    // Five long titles join the two short ones, seven tabs in all, more than a bar of ordinary
    // width would be likely to hold.
    for (int i = 0; i < 5; ++i) trial.sheet.AddPage(new TrialPage(104, trial.log, "long"));
    trial.Show();
    QTabBar* bar = trial.sheet.Tabs()->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_EQ(bar->tabText(i), trial.sheet.Tabs()->tabText(i));
        // A tab that was cut off or scrolled out of view would lie partly outside the bar's
        // rectangle.
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << i;
    }
}

TEST_F(DialogBases, RefusingToLeaveKeepsThePage) {
    TrialSheet trial;
    trial.Show();
    trial.first->allow_leave = false;
    trial.sheet.Tabs()->setCurrentIndex(1);  // as a click on the tab does
    // Qt has already moved to the new tab when the page refuses, so the sheet has to move it back.
    EXPECT_EQ(trial.sheet.Tabs()->currentIndex(), 0);
    EXPECT_EQ(trial.sheet.GetActiveIndex(), 0);
    // The refusal comes before the target page is touched, so that page is not even initialised.
    EXPECT_FALSE(trial.second->IsInitialised());
    trial.first->allow_leave = true;
    trial.sheet.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(trial.sheet.GetActiveIndex(), 1);
    // The two kill entries are the refused attempt and the allowed one; only the second is
    // followed by the start of page 2.
    EXPECT_EQ(trial.log, (Log{"1:init", "1:set", "1:kill", "1:kill", "2:init", "2:set"}));
}

TEST_F(DialogBases, ModifiedEnablesApplyWhichAppliesShownPagesAndDisablesItself) {
    TrialSheet trial;
    trial.Show();
    EXPECT_FALSE(trial.sheet.ApplyButton()->isEnabled());
    trial.first->SetModified();
    EXPECT_TRUE(trial.sheet.ApplyButton()->isEnabled());
    // Drops the entries made by showing the sheet, so that only the effect of the click is
    // compared.
    trial.log.clear();
    QTest::mouseClick(trial.sheet.ApplyButton(), Qt::LeftButton);
    // The current page is first asked whether it may be left, and only then are values applied.
    EXPECT_EQ(trial.log, (Log{"1:kill", "1:apply"}));  // the second page was never shown
    EXPECT_FALSE(trial.sheet.ApplyButton()->isEnabled());
    EXPECT_FALSE(trial.first->IsModified());
    EXPECT_TRUE(trial.sheet.isVisible());
}

TEST_F(DialogBases, OkWithAPageThatRefusesKeepsTheSheetOpenOnThatPage) {
    TrialSheet trial;
    trial.Show();
    // Visiting page 2 initialises it, so OK has two pages to deal with.
    trial.sheet.SetActivePage(1);
    trial.first->allow_apply = false;
    trial.log.clear();
    QTest::mouseClick(trial.sheet.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(trial.sheet.isVisible());
    EXPECT_EQ(trial.sheet.GetActiveIndex(), 0);
    EXPECT_EQ(trial.sheet.Tabs()->currentIndex(), 0);
    // Page 2 agrees to be left, page 1 refuses to apply, and the sheet goes back to page 1. The
    // refusal ends the round, so there is no 2:apply, and page 1 was initialised before, so there
    // is no 1:init.
    EXPECT_EQ(trial.log, (Log{"2:kill", "1:apply", "1:set"}));
    trial.first->allow_apply = true;
    QTest::mouseClick(trial.sheet.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(trial.sheet.isVisible());
    EXPECT_EQ(trial.sheet.result(), QDialog::Accepted);
}

TEST_F(DialogBases, CancelTellsTheShownPagesAndRejects) {
    TrialSheet trial;
    trial.Show();
    trial.log.clear();
    QTest::keyClick(&trial.sheet, Qt::Key_Escape);
    EXPECT_FALSE(trial.sheet.isVisible());
    EXPECT_EQ(trial.sheet.result(), QDialog::Rejected);
    // Page 2 was never shown and hears nothing, and cancelling does not ask the current page for
    // permission to leave.
    EXPECT_EQ(trial.log, (Log{"1:cancel"}));
}

TEST_F(DialogBases, SheetHelpOpensTheCurrentPagesTopic) {
    TrialSheet trial;
    trial.second->SetPageHelp(5119, {{trial.second->edit, 2002}});
    // An empty control list still names a help file, which is enough to make the Help button
    // appear.
    trial.sheet.SetSheetHelp(5119, {});
    trial.Show();
    EXPECT_TRUE(trial.sheet.HelpButton()->isVisible());
    QTest::mouseClick(trial.sheet.HelpButton(), Qt::LeftButton);
    trial.sheet.SetActivePage(1);
    trial.second->edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return trial.second->edit->hasFocus(); }));
    QTest::keyClick(trial.second->edit, Qt::Key_F1);
    ASSERT_EQ(help_.size(), 2u);
    // The topic is the page's own id, 140 + 102 = 242.
    EXPECT_EQ(help_[0].help_id, 242u);  // page one has no help of its own: the sheet's, with its topic
    EXPECT_EQ(help_[1].help_id, 2002u);
}

TEST(Help, TheUserGuideIsFoundBesideTheBuildFolder) {
    // The expected path is canonical, so the function has to return one without symbolic links or
    // dot segments.
    EXPECT_EQ(UserGuidePath(), std::filesystem::canonical(KESWIN_SOURCE_DIR "/docs/user-guide.md"));
}

/// Takes the addresses that the desktop would be asked to open.
class UrlRecorder final : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    // Qt calls this slot by its name, which works only through the meta-object that Q_OBJECT
    // declares; the moc file included at the end supplies it.
    void Open(const QUrl& url) { urls.push_back(url); }
};

TEST(Help, ModulesOpenTheirOwnSectionOfTheGuide) {
    // The anchors that Markdown viewers give the guide's headings.
    std::set<std::string> anchors;
    std::ifstream guide(KESWIN_SOURCE_DIR "/docs/user-guide.md");
    // Only second-level headings count. A heading "## FTP sessions" loses its first three
    // characters and becomes ftp-sessions: blanks turn into hyphens, letters into lower case, and
    // other punctuation is dropped.
    for (std::string line; std::getline(guide, line);) {
        if (!line.starts_with("## ")) continue;
        std::string anchor;
        for (const char c : line.substr(3)) {
            if (c == ' ')
                anchor += '-';
            else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
                anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        anchors.insert(anchor);
    }
    for (const char* key :
         {"Personality\\FTP", "TransferMethod\\IND$FILE", "TransferMethod\\Kermit",
          "Components\\TextTransfer", "KbdMapEditor", "CommMethod\\Telnet", "commmethod\\modem"}) {
        SCOPED_TRACE(key);
        // The guide itself is the reference, so renaming a heading without adapting the section
        // table makes this fail. The last key is in lower case because the lookup ignores case.
        EXPECT_TRUE(anchors.contains(std::string(UserGuideSection(key))));
    }
    EXPECT_EQ(UserGuideSection("Personality\\ANSI"), "");

    UrlRecorder recorder;
    // File addresses now go to the recorder instead of the desktop, so the test opens no viewer.
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    OpenHelp({"Personality\\FTP", kLanguageEnglish, 5119, 800});
    OpenHelp({"Torvik32", kLanguageEnglish, 0, 0});
    // Removed before the fatal check below, which could leave the test while the handler still
    // pointed at the local recorder.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.urls.size(), 2u);
    EXPECT_EQ(recorder.urls[0].fragment(), "ftp-sessions");
    EXPECT_EQ(std::filesystem::path(recorder.urls[0].toLocalFile().toStdString()), UserGuidePath());
    // A key without a section opens the guide without an anchor.
    EXPECT_TRUE(recorder.urls[1].fragment().isEmpty());
}

TEST(CommonDialogBases, StoredFiltersAndColoursConvert) {
    // The stored form is pairs of description and patterns, separated by bars and closed by two.
    // Qt wants the patterns in brackets with blanks between them, so *.*;* becomes (*.* *). A
    // description that already shows its pattern therefore has it twice in this form.
    EXPECT_EQ(CLocFileDialog::NameFilters("Session Files (*.vlw)|*.vlw|All Files|*.*;*||"),
              (QStringList{"Session Files (*.vlw) (*.vlw)", "All Files (*.* *)"}));
    EXPECT_TRUE(CLocFileDialog::NameFilters("").isEmpty());
    // The list shows the descriptions as the module wrote them, each once.
    CLocFileDialog dialog(true, "Personality\\Trial", kLanguageEnglish, 0, {},
                          "Session Files (*.vlw)|*.vlw|All Files|*.*;*||");
    // The combo box is found by the object name that Qt's own file dialog gives it, so this needs
    // the Qt dialog and not a native one.
    const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), "Session Files (*.vlw)");
    EXPECT_EQ(types->itemText(1), "All Files");
    for (std::uint32_t colour : {0x00000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00123456u})
        EXPECT_EQ(CLocColorDialog::ToColorRef(CLocColorDialog::FromColorRef(colour)), colour);
    // Red is the low byte of the stored value. The round trip above would also succeed if both
    // directions swapped red and blue; this line fixes the order.
    EXPECT_EQ(CLocColorDialog::FromColorRef(0x000000FF), QColor(255, 0, 0));
}

/// Sets an environment variable for a scope (an empty value unsets it) and puts it back.
class ScopedVariable {
public:
    // The initialisers save the old state before the body changes it. Whether the variable existed
    // is kept apart from its value, because an unset variable and an empty one read the same.
    ScopedVariable(const char* name, const std::string& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.empty())
            qunsetenv(name);
        else
            qputenv(name, value.c_str());
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(CommonDialogBases, PrintingToAFileProposesAFileNamedForTheDocument) {
    // Declared before the two variables, so they are restored before the folder is removed.
    testing::TempDir home;
    const ScopedVariable home_variable("HOME", home.Path().string());
    // Unset, so that a configuration folder named by the real environment cannot redirect the
    // documents folder out of the temporary home.
    const ScopedVariable config("XDG_CONFIG_HOME", "");
    // A slash cannot be part of a file name and becomes an underscore, blanks at the ends are
    // trimmed, and a name that is empty or only dots falls back to print.pdf.
    struct Case {
        const char* document;
        const char* file;
    };
    // No documents folder: the home folder.
    for (const Case& c :
         {Case{"practice-3270", "practice-3270.pdf"}, Case{"a/b", "a_b.pdf"}, Case{"", "print.pdf"},
          Case{"..", "print.pdf"}, Case{" Keyboard Map ", "Keyboard Map.pdf"}})
        EXPECT_EQ(ProposedPrintFile(QString::fromUtf8(c.document)), home.Path() / c.file) << c.document;
    // Once this folder exists it is preferred to the home folder, for the dialog below as well.
    std::filesystem::create_directory(home.Path() / "Documents");
    EXPECT_EQ(ProposedPrintFile(QStringLiteral("x")), home.Path() / "Documents" / "x.pdf");

    // The dialog's output file shows it, also once the dialog is up; a file that the printer names
    // already is kept.
    QPrinter printer;
    // Set before the dialog is built, because the proposed file name is derived from it.
    printer.setDocName(QStringLiteral("practice-3270"));
    CLocPrintDialog dialog(&printer, "Personality\\Trial", kLanguageEnglish);
    const auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    dialog.show();
    // Lets the work that Qt defers until after showing run first, so the check would notice if
    // that work replaced the proposed name.
    QApplication::processEvents();
    EXPECT_EQ(file->text().toStdString(), (home.Path() / "Documents" / "practice-3270.pdf").string());
    dialog.reject();
    QPrinter named;
    // A name already on the printer must win over the proposal, even though this file lies outside
    // the Documents folder.
    named.setOutputFileName(QString::fromStdString((home.Path() / "kept.pdf").string()));
    CLocPrintDialog kept(&named, "Personality\\Trial", kLanguageEnglish);
    ASSERT_NE(kept.findChild<QLineEdit*>(QStringLiteral("filename")), nullptr);
    EXPECT_EQ(kept.findChild<QLineEdit*>(QStringLiteral("filename"))->text().toStdString(),
              (home.Path() / "kept.pdf").string());
}

}  // namespace
}  // namespace keswin

// The test flags are taken out of the arguments before Qt reads the rest. Without a display the
// program stops with exit code 1, so a run that tested nothing does not count as passed.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A real X server: these tests are about focus, keys and shown windows.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        fprintf(stderr, "no X display: run under xvfb-run\n");
        return 1;
    }
    // Qt chooses its platform when the application object is built, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Widgets cannot exist without an application object, and this one lives until all tests have
    // run.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#include "dialog_bases_test.moc"
