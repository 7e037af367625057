// The emulation property sheet over the 3270 and 5250 personalities' records: what OK, Cancel and
// each page do to the live settings, and the colour schemes shared between sessions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "emulator3270/ui/view.h"
#include "emulator5250/ui/view.h"
#include "framework/emulator/ui/attribute_list_box.h"
#include "framework/emulator/ui/color_cell_grid.h"
#include "framework/emulator/ui/dialog_properties.h"
#include "framework/emulator/ui/prop_colors.h"
#include "framework/emulator/ui/prop_display.h"
#include "framework/emulator/ui/prop_fonts.h"
#include "framework/emulator/ui/prop_keyboard.h"
#include "framework/emulator/ui/prop_printer.h"
#include "framework/emulator/ui/prop_tabs.h"
#include "framework/emulator/ui/prop_terminal.h"
#include "framework/emulator/ui/tab_ruler.h"
#include "framework/textdisp/color_scheme_store.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "utility/message_box.h"

namespace keswin::testing {
namespace {

/// The live records of one session.
struct Session {
    // Starts from the personality's default colours and its first terminal type, with tab stops at
    // columns 8, 16, 24 and so on. Column 0 gets none.
    explicit Session(const EmulationSheetPersonality& p) : colors(*p.colours) {
        terminal.model = p.terminal_types.front().model;
        for (int c = 8; c < kTabStopEntries; c += 8) tabs[static_cast<std::size_t>(c)] = true;
    }
    // The records point into this session, so it must stay in place and outlive each sheet that
    // exchanges with them. The connected flag is a plain copy, fixed at the time of the call.
    EmulationRecords Records(bool connected = false) {
        return {&display, &terminal, &keyboard, &tabs, &colors, &printer, nullptr, connected};
    }
    // Compares field by field, so a setting that is added to the display, keyboard or colour
    // records must be added here too, or the tests that expect an unchanged session will not
    // notice it changing.
    bool operator==(const Session& o) const {
        const auto same_display = [](const CTextDispOptions& a, const CTextDispOptions& b) {
            return a.reverse_video == b.reverse_video && a.border_shading == b.border_shading &&
                   a.show_connect_time == b.show_connect_time && a.cursor_style == b.cursor_style &&
                   a.scroll_back_enabled == b.scroll_back_enabled &&
                   a.scroll_back_size == b.scroll_back_size &&
                   a.use_default_font_size == b.use_default_font_size &&
                   a.auto_size_window == b.auto_size_window && a.min_font_width == b.min_font_width &&
                   a.min_font_height == b.min_font_height && a.preferred_width == b.preferred_width &&
                   a.preferred_height == b.preferred_height;
        };
        // The sizes are compared first, so the loop below never asks the other session for a pair
        // that it lacks.
        bool same_colors = colors.size() == o.colors.size() && colors.custom == o.colors.custom &&
                           colors.enable_blink == o.colors.enable_blink &&
                           colors.default_term_colors == o.colors.default_term_colors &&
                           colors.allow_multiple_backgrounds == o.colors.allow_multiple_backgrounds &&
                           colors.underline == o.colors.underline &&
                           colors.option_word == o.colors.option_word;
        for (int i = 0; same_colors && i < colors.size(); ++i)
            same_colors = colors.pair(i) == o.colors.pair(i);
        return same_display(display, o.display) && terminal == o.terminal &&
               keyboard.auto_repeat == o.keyboard.auto_repeat &&
               keyboard.use_win_std_keys == o.keyboard.use_win_std_keys && tabs == o.tabs && same_colors &&
               printer == o.printer;
    }
    CTextDispOptions display;
    EmulationTerminalSettings terminal;
    CKeyboardOptions keyboard;
    // The braces clear the block, so the only stops are those set in the constructor.
    TabStopBlock tabs{};
    CTextDispColors colors;
    CTextDispPrintSettings printer;
};

// Runs each test in a temporary home directory, where the scheme file is kept, and answers message
// boxes from a hook, so that no test waits for a user.
class EmulationSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RegisterBuiltModule("config"), S_OK);
        // The hook records what was asked and returns the current value of answer, so a test can
        // switch from Yes to No between two questions.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            questions.push_back(request.text);
            captions.push_back(request.caption);
            return answer;
        });
    }
    // The hook holds a pointer to this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { SetMessageBoxHook({}); }

    /// Shows the sheet and every page, as a user who clicks through the tabs.
    static void VisitAll(CDialogProperties& sheet) {
        sheet.show();
        // Goes from the last page to the first, so the sheet is left on the Display page. An
        // assertion that fails here ends only this helper, not the test that called it.
        for (int i = sheet.GetPageCount() - 1; i >= 0; --i) ASSERT_TRUE(sheet.SetActivePage(i));
    }
    /// OK: the pages take their controls, then the records take the pages.
    static void Ok(CDialogProperties& sheet, EmulationRecords records) {
        sheet.accept();
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        // Direction 1 copies from the pages to the records and 0 from the records to the pages.
        // Accepting the sheet does not touch the records by itself.
        sheet.ExchangeSettings(records, 1);
    }

    TempHome home_;
    // What the message boxes said, in order; both lists grow together, one entry for each box.
    std::vector<std::string> questions, captions;
    int answer = IDYES;
};

const EmulationSheetPersonality& Sheet3270() {
    return tn3270::BrantixSheet();
}
const EmulationSheetPersonality& Sheet5250() {
    return tn5250::CorvaneSheet();
}

// Guards the rule that a page writes back only what the user changed. A page that simply stored
// what its controls show would round or clip the odd values set below.
TEST_F(EmulationSheetTest, OkWithNothingTouchedGivesEveryRecordBackUnchanged) {
    for (const EmulationSheetPersonality* personality : {&Sheet3270(), &Sheet5250()}) {
        Session session(*personality);
        // Values that no control can show as they are.
        session.terminal.model = personality == &Sheet3270() ? 27 : 37;
        // The list has 18 entries and none for this value, so the page has to keep it without a
        // selected row.
        session.terminal.character_set = 20;
        session.display.cursor_style = 2;
        // The history box holds 4 to 1024, so reading it back blindly would store 1024.
        session.display.scroll_back_size = 2000;
        session.display.border_shading = 2;
        session.display.preferred_width = 40;
        session.display.min_font_height = 1;
        session.display.use_default_font_size = false;
        session.keyboard.auto_repeat = 2;
        // A size of 81 is shown as an empty label, but must still come back as 81.
        session.printer.normal_font = {0, "Bold", "Courier", 81};
        session.printer.form_feed = 2;
        // Picking a background while multiple backgrounds are off spreads it over other
        // attributes; merely visiting the page must not.
        session.colors.pair_at(3).background = Rgb(1, 2, 3);  // backgrounds differ, multiple off
        session.colors.custom[1] = {Rgb(5, 5, 5), Rgb(6, 6, 6)};
        session.colors.underline = false;
        const Session before = session;
        CDialogProperties sheet(*personality, nullptr);
        auto records = session.Records();
        sheet.ExchangeSettings(records, 0);
        // Pages are shown as well as loaded, since showing a page could also change a value.
        VisitAll(sheet);
        Ok(sheet, records);
        // The key tells which of the two personalities failed.
        EXPECT_TRUE(session == before) << personality->resource_key;
    }
}

TEST_F(EmulationSheetTest, TerminalPageStoresThePickedModelAndCharacterSetAndLocksTheModelWhileConnected) {
    Session session(Sheet3270());
    {
        CDialogProperties sheet(Sheet3270(), nullptr);
        auto records = session.Records();
        sheet.ExchangeSettings(records, 0);
        sheet.show();
        sheet.SetActivePage(CDialogProperties::TerminalTab);
        CPropTerminal* page = sheet.TerminalPage();
        // Counts of the 3270 lists; the rows picked below depend on their order.
        ASSERT_EQ(page->TypeList()->count(), 12);
        ASSERT_EQ(page->SetList()->count(), 18);
        EXPECT_EQ(page->TypeList()->item(2)->text(), "IBM 3278-4");
        EXPECT_EQ(page->SetList()->item(7)->text(), "Germany");
        page->TypeList()->setCurrentRow(2);
        page->SetList()->setCurrentRow(7);
        Ok(sheet, records);
    }
    // The stored model belongs to the entry and is not its row: row 2 gives 23.
    EXPECT_EQ(session.terminal.model, 23);
    EXPECT_EQ(session.terminal.character_set, 7);

    // A model that the list lacks shows no entry and stays; while connected the list is locked.
    session.terminal.model = 35;
    CDialogProperties sheet(Sheet3270(), nullptr);
    // True marks the session as connected, which is what locks the model list.
    auto records = session.Records(true);
    sheet.ExchangeSettings(records, 0);
    sheet.show();
    sheet.SetActivePage(CDialogProperties::TerminalTab);
    CPropTerminal* page = sheet.TerminalPage();
    EXPECT_EQ(page->TypeList()->currentRow(), -1);
    EXPECT_FALSE(page->TypeList()->isEnabled());
    // A disabled list still accepts a row set by code, so this shows that the page itself refuses
    // to store a model while connected, and not just that the user cannot click.
    page->TypeList()->setCurrentRow(0);
    page->SetList()->setCurrentRow(16);
    Ok(sheet, records);
    EXPECT_EQ(session.terminal.model, 35);
    // The lock covers the model only; the character set can still be changed during a connection.
    EXPECT_EQ(session.terminal.character_set, 16);
}

// A Qt item view that gets the focus without a current item makes its first item current. Left
// alone, that would turn a mere Tab key into a choice and overwrite a value that the list does not
// hold.
TEST_F(EmulationSheetTest, TabbingThroughTheTerminalListsPicksNoEntry) {
    Session session(Sheet3270());
    session.terminal.model = 27;  // a model and a character set that the lists do not hold
    session.terminal.character_set = 30;
    CDialogProperties sheet(Sheet3270(), nullptr);
    auto records = session.Records();
    sheet.ExchangeSettings(records, 0);
    sheet.show();
    sheet.activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus checks below depend
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    sheet.SetActivePage(CDialogProperties::TerminalTab);
    CPropTerminal* page = sheet.TerminalPage();
    for (QListWidget* list : {page->TypeList(), page->SetList()}) {
        list->setFocus(Qt::TabFocusReason);
        // Lets events that the focus change has queued run before the focus is checked and the
        // next list takes it.
        QApplication::processEvents();
        EXPECT_TRUE(list->hasFocus());
    }
    Ok(sheet, records);
    EXPECT_EQ(session.terminal.model, 27);
    EXPECT_EQ(session.terminal.character_set, 30);
}

TEST_F(EmulationSheetTest, CancelChangesNothingAndTheSheetOpensOnTheAskedPage) {
    Session session(Sheet3270());
    const Session before = session;
    auto records = session.Records();
    // Builds the callback that RunEmulationProperties calls with its sheet. The same edits are
    // made both times and only the way out differs, so a difference in the session comes from OK
    // or Cancel.
    const auto change_and = [](bool accept) {
        return [accept](CDialogProperties& sheet) {
            // The zero timer fires once an event loop runs, so the clicks happen while the sheet
            // is open. The sheet is the timer's context, which drops the call if the sheet is
            // destroyed first.
            QTimer::singleShot(0, &sheet, [&sheet, accept] {
                EXPECT_EQ(sheet.GetActiveIndex(), CDialogProperties::ColorsTab);
                EXPECT_EQ(sheet.Tabs()->tabText(0), "Display");
                EXPECT_EQ(sheet.Tabs()->tabText(5), "Colors");
                // Changes are made on two pages, so Cancel must discard the current page as well
                // as one that was left earlier.
                sheet.ColorsPage()->BlinkBox()->click();
                sheet.SetActivePage(CDialogProperties::KeyboardTab);
                sheet.KeyboardPage()->WindowsKeysButton()->click();
                accept ? sheet.accept() : sheet.reject();
            });
        };
    };
    EXPECT_FALSE(RunEmulationProperties(Sheet3270(), records, CDialogProperties::ColorsTab, nullptr,
                                        change_and(false)));
    EXPECT_TRUE(session == before);
    // The cancelled run left the session as it was, so the same single clicks start from the
    // original values again.
    EXPECT_TRUE(RunEmulationProperties(Sheet3270(), records, CDialogProperties::ColorsTab, nullptr,
                                       change_and(true)));
    EXPECT_FALSE(session.colors.enable_blink);
    // Choosing the Windows keys button is stored as 0 in this field.
    EXPECT_EQ(session.keyboard.use_win_std_keys, 0);
}

TEST_F(EmulationSheetTest, DisplayFontsTabsKeyboardAndPrinterPagesFollowTheirRules) {
    for (const EmulationSheetPersonality* personality : {&Sheet3270(), &Sheet5250()}) {
        Session session(*personality);
        // Starts as true, so that a click on the box, where there is one, can be seen as false at
        // the end.
        session.terminal.auto_skip = true;
        // The fonts page must start in automatic mode for the switch to a fixed size below to
        // show.
        session.display.use_default_font_size = true;
        session.printer.alternate_font.point_size = 0;
        CDialogProperties sheet(*personality, nullptr);
        auto records = session.Records();
        sheet.ExchangeSettings(records, 0);
        VisitAll(sheet);

        QSpinBox* history = sheet.DisplayPage()->HistorySizeBox();
        // Typed and left: 2000 gives 1024, 1 gives 4.
        const auto type = [history](const char* text) {
            // Selecting the whole text makes the typed digits replace the old number, and Return
            // makes the spin box take them and bring them into its range.
            QLineEdit* edit = history->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
            return history->value();
        };
        EXPECT_EQ(type("1"), 4);
        EXPECT_EQ(type("2000"), 1024);
        // Switching the history off disables the size but does not clear it; 1024 is still stored
        // at the end.
        sheet.DisplayPage()->HistoryBox()->click();
        EXPECT_FALSE(history->isEnabled());

        CPropFonts* fonts = sheet.FontsPage();
        EXPECT_TRUE(fonts->MinWidthBox()->isEnabled());
        // Setting a width by hand ends automatic sizing, and with it the minimum size and snap
        // controls lose their meaning and are disabled.
        fonts->WidthBox()->setValue(10);
        EXPECT_FALSE(fonts->AutoSizeBox()->isChecked());
        EXPECT_FALSE(fonts->MinWidthBox()->isEnabled());
        EXPECT_FALSE(fonts->SnapBox()->isEnabled());
        EXPECT_EQ(fonts->PreviewLabel()->text(), "10 x 16 sample font");

        CPropTabs* tabs = sheet.TabsPage();
        // An interval of 0 means no stops at all: it removes the ones at every eighth column that
        // the session began with.
        tabs->Interval()->setValue(0);
        tabs->SetButton()->click();
        EXPECT_EQ(std::count(tabs->Stops().begin(), tabs->Stops().end(), true), 0);
        // 133 lies beyond the last column that can hold a stop, so the result is as empty as with
        // 0.
        tabs->Interval()->setValue(133);
        tabs->SetButton()->click();
        EXPECT_EQ(std::count(tabs->Stops().begin(), tabs->Stops().end(), true), 0);
        // Puts stops at 10, 20 and so on up to 130, replacing the earlier ones.
        tabs->SetTabsEvery(10);
        // A click on the ruler toggles the stop of the column under the pointer.
        sheet.SetActivePage(CDialogProperties::TabsTab);
        CTabRuler* ruler = tabs->Ruler();
        // The ruler is asked which column lies 27 pixels from its left edge, so the test does not
        // depend on its exact scale.
        const int column = ruler->ColumnAt(6 + 7 * 3);
        ASSERT_GT(column, 0);
        QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(6 + 7 * 3, ruler->height() / 2));
        EXPECT_TRUE(tabs->Stops()[static_cast<std::size_t>(column)]);

        sheet.KeyboardPage()->WindowsKeysButton()->click();
        // The auto skip box exists only for a personality that asks for it; otherwise the accessor
        // returns null and must be checked before use.
        EXPECT_EQ(sheet.KeyboardPage()->AutoSkipBox() != nullptr, personality->keyboard_auto_skip);
        if (QCheckBox* skip = sheet.KeyboardPage()->AutoSkipBox()) skip->click();

        // Sizes that make no sense as a point size are shown as nothing rather than as a number.
        EXPECT_EQ(CPropPrinter::SizeText(81), "");
        EXPECT_EQ(CPropPrinter::SizeText(0), "");
        EXPECT_EQ(sheet.PrinterPage()->NormalSizeLabel()->text(), "");
        // Stands in for the font dialog. Returning true means that the user confirmed the choice.
        sheet.PrinterPage()->choose_font = [](CPrintFontInfo& font) {
            font.face_name = "Mono";
            font.point_size = 11;
            font.style_name = "Bold";
            return true;
        };
        EXPECT_FALSE(sheet.PrinterPage()->NormalSetButton()->isEnabled());
        // The normal font starts as the default font, which keeps the Set button disabled;
        // clearing the box enables it, so this click must come before the next one.
        sheet.PrinterPage()->NormalDefaultBox()->click();
        sheet.PrinterPage()->NormalSetButton()->click();
        EXPECT_EQ(sheet.PrinterPage()->NormalSizeLabel()->text(), "11");
        Ok(sheet, records);

        EXPECT_EQ(session.display.scroll_back_size, 1024);
        EXPECT_FALSE(session.display.scroll_back_enabled);
        EXPECT_FALSE(session.display.use_default_font_size);
        EXPECT_EQ(session.display.preferred_width, 10);
        EXPECT_TRUE(session.tabs[10] && session.tabs[130] && !session.tabs[8]);
        // A click inverts what the interval of 10 left behind: column 3 would gain a stop, while
        // column 20 would lose its own.
        EXPECT_EQ(session.tabs[static_cast<std::size_t>(column)], column % 10 != 0);
        EXPECT_EQ(session.keyboard.use_win_std_keys, 0);
        // Where the box exists the click turned the setting off; where it does not, the original
        // true must survive.
        EXPECT_EQ(session.terminal.auto_skip, !personality->keyboard_auto_skip);
        // The leading 0 says that the default font is no longer used; the rest is what the chooser
        // returned.
        EXPECT_EQ(session.printer.normal_font, (CPrintFontInfo{0, "Bold", "Mono", 11}));
    }
}

TEST_F(EmulationSheetTest, ThePrinterFontDialogGivesTheWeightAndSlantOfItsChoice) {
    Session session(Sheet3270());
    CDialogProperties sheet(Sheet3270(), nullptr);
    auto records = session.Records();
    sheet.ExchangeSettings(records, 0);
    sheet.show();
    sheet.SetActivePage(CDialogProperties::PrinterTab);
    // Clears the default font box, without which the Set button stays disabled.
    sheet.PrinterPage()->NormalDefaultBox()->click();
    // Queued before the click below, because that click does not return until the font dialog
    // closes. The timer then runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QFont chosen(QStringLiteral("DejaVu Sans Mono"), 12, QFont::Bold, true);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    sheet.PrinterPage()->NormalSetButton()->click();
    Ok(sheet, records);
    const CPrintFontInfo& font = session.printer.normal_font;
    EXPECT_EQ(font.use_default_font, 0);
    EXPECT_EQ(font.point_size, 12);
    // Bold on the Windows weight scale, where normal is 400.
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 1);
    // Windows gives a character height as a negative number of pixels: 12 points at 96 dots per
    // inch are 12 * 96 / 72 = 16.
    EXPECT_EQ(font.height, -16);
}

// Follows one scheme through three sessions: saved in the first, applied in the second, recognised
// and deleted in the third. Schemes live in the shared file and are saved or deleted at once,
// while a session's own colours change only through OK.
TEST_F(EmulationSheetTest, ASchemeSavedInOneSessionIsPickedInAnotherAndDeleted) {
    Session first(Sheet3270());
    {
        CDialogProperties sheet(Sheet3270(), nullptr);
        auto records = first.Records();
        sheet.ExchangeSettings(records, 0);
        sheet.show();
        sheet.SetActivePage(CDialogProperties::ColorsTab);
        CPropColors* page = sheet.ColorsPage();
        // The colour grids act on the selected attribute, so the row is chosen before a cell is
        // clicked.
        page->Attributes()->setCurrentRow(4);  // Protected Normal Alpha
        // Multiple backgrounds off: the background goes to every attribute but selection and history.
        QTest::mouseClick(page->Grid(2), Qt::LeftButton, {}, page->Grid(2)->CellRect(3).center());
        EXPECT_EQ(page->Working().pair(4).background, 0x000080u);
        // Attribute 0 was not selected but receives the new background as well.
        EXPECT_EQ(page->Working().pair(0).background, 0x000080u);
        EXPECT_NE(page->Working().pair(16).background, 0x000080u);
        // Save As reads the check boxes first.
        page->BlinkBox()->click();
        // Replaces the prompt for a name; the optional leaves room for a prompt that gives no
        // name.
        page->ask_scheme_name = [] { return std::optional<QString>("Night"); };
        page->OnSaveAs();
        EXPECT_EQ(page->CurrentScheme(), "Night");
        // The same name in other letters asks, and keeps the stored spelling.
        page->ask_scheme_name = [] { return std::optional<QString>("NIGHT"); };
        page->OnSaveAs();
        // One question in total: the first save used a new name and asked nothing.
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "Night already exists. Overwrite scheme?");
        EXPECT_EQ(captions[0], "Colors");  // the page's caption
        // Overwriting replaced the entry instead of adding a second one that differs only in case.
        EXPECT_EQ(page->SchemeBox()->count(), 1);
        sheet.reject();
    }
    // The scheme is in the file whatever the first sheet's end; the first session is unchanged.
    EXPECT_EQ(first.colors.pair(4).background, 0u);

    Session second(Sheet3270());
    second.colors.custom[0] = {Rgb(7, 7, 7), Rgb(7, 7, 7)};
    // This sheet is built after the scheme was saved, so it finds Night in the file.
    CDialogProperties sheet(Sheet3270(), nullptr);
    auto records = second.Records();
    sheet.ExchangeSettings(records, 0);
    sheet.show();
    sheet.SetActivePage(CDialogProperties::ColorsTab);
    CPropColors* page = sheet.ColorsPage();
    ASSERT_EQ(page->SchemeBox()->count(), 1);
    EXPECT_EQ(page->SchemeBox()->itemText(0), "Night");
    EXPECT_EQ(page->SchemeBox()->currentIndex(), -1);  // the session's colours are not Night's
    // Picking a scheme changes only the page's working colours; the session gets them with OK
    // below.
    page->PickScheme("Night");
    EXPECT_EQ(page->Working().pair(4).background, 0x000080u);
    EXPECT_FALSE(page->Working().enable_blink);
    Ok(sheet, records);
    EXPECT_EQ(second.colors.pair(4).background, 0x000080u);
    // Blinking was switched off just before the scheme was saved, so this value too came through
    // the file.
    EXPECT_FALSE(second.colors.enable_blink);

    // A third session whose colours match: the name is selected, its own custom colours stay.
    Session third(Sheet3270());
    third.colors = second.colors;
    // Custom colours take no part in recognising a scheme, or this difference would leave the box
    // without a selection.
    third.colors.custom[3] = {Rgb(1, 1, 1), Rgb(2, 2, 2)};
    const Session third_before = third;
    CDialogProperties third_sheet(Sheet3270(), nullptr);
    auto third_records = third.Records();
    third_sheet.ExchangeSettings(third_records, 0);
    VisitAll(third_sheet);
    CPropColors* third_page = third_sheet.ColorsPage();
    EXPECT_EQ(third_page->SchemeBox()->currentText(), "Night");
    // The hook reads the answer at each question, so this first attempt is declined and the scheme
    // stays.
    answer = IDNO;
    third_page->OnDelete();
    EXPECT_EQ(third_page->SchemeBox()->count(), 1);
    answer = IDYES;
    third_page->OnDelete();
    EXPECT_EQ(questions.back(), "Delete scheme: Night?");
    EXPECT_EQ(captions.back(), "");  // the program's name
    EXPECT_EQ(third_page->SchemeBox()->count(), 0);
    // Night was the only scheme, so deleting it removes the file too.
    EXPECT_FALSE(std::filesystem::exists(home_.Path() / "vltnclr.ini"));
    third_sheet.reject();
    // Neither the deletion nor the cancelled sheet may touch the session's colours, even though
    // they came from the deleted scheme.
    EXPECT_TRUE(third == third_before);
    // A new store starts empty, so the deletion reached the disk and not just the page's list.
    EXPECT_TRUE(CColorSchemeStore(Colours3270(), Sheet3270().scheme_file).schemes().empty());
}

TEST_F(EmulationSheetTest, TheSchemeListIsSortedWithoutRegardToCase) {
    {
        CColorSchemeStore store(Colours3270(), Sheet3270().scheme_file);
        for (const char* name : {"Zeta", "alpha", "Mid"})
            ASSERT_TRUE(store.AddSchemeSorted({name, CTextDispColors(Colours3270())}));
        // The store is saved and destroyed before the sheet is built, so the names reach the page
        // through the file.
        ASSERT_TRUE(store.SaveAll());
    }
    Session session(Sheet3270());
    CDialogProperties sheet(Sheet3270(), nullptr);
    auto records = session.Records();
    sheet.ExchangeSettings(records, 0);
    sheet.show();
    sheet.SetActivePage(CDialogProperties::ColorsTab);
    QStringList shown;
    for (int i = 0; i < sheet.ColorsPage()->SchemeBox()->count(); ++i)
        shown << sheet.ColorsPage()->SchemeBox()->itemText(i);
    // A plain comparison of character codes would put "alpha" last, since capitals come before
    // small letters: Mid, Zeta, alpha.
    EXPECT_EQ(shown, (QStringList{"alpha", "Mid", "Zeta"}));
    sheet.reject();
}

TEST_F(EmulationSheetTest, TheFiveTwoFiftySheetListsItsOwnModelsAndColours) {
    Session session(Sheet5250());
    // A model of the 5250 list that is found at row 0, so here too the row and the model number
    // differ.
    session.terminal.model = 42;
    CDialogProperties sheet(Sheet5250(), nullptr);
    EXPECT_EQ(sheet.windowTitle(), "IBM 5250 Emulation Properties");
    auto records = session.Records();
    sheet.ExchangeSettings(records, 0);
    VisitAll(sheet);
    EXPECT_EQ(sheet.TerminalPage()->TypeList()->count(), 8);
    EXPECT_EQ(sheet.TerminalPage()->TypeList()->currentRow(), 0);
    // One row for each of the 19 colour pairs that the 5250 defines.
    EXPECT_EQ(sheet.ColorsPage()->Attributes()->count(), 19);
    EXPECT_EQ(sheet.ColorsPage()->Attributes()->item(13)->text(), "Red  Extended");
    sheet.TerminalPage()->TypeList()->setCurrentRow(7);
    Ok(sheet, records);
    // The last of the eight entries, row 7, stands for model 44.
    EXPECT_EQ(session.terminal.model, 44);
    // The title comes from the personality, so the same sheet class names a different terminal
    // here.
    EXPECT_EQ(CDialogProperties(Sheet3270(), nullptr).windowTitle(), "IBM 3270 Emulation Properties");
}

}  // namespace
}  // namespace keswin::testing
