// Sessions that speak German, French and Spanish through the language resource modules: the menu and
// dialogs of a session follow its language, each session has its own, and a session file's language
// is the one the session opens in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "emulator5250/ui/view.h"
#include "framework/emulator/named_action_map.h"
#include "framework/emulator/ui/emulation_records.h"
#include "framework/emulator/ui/emulation_texts.h"
#include "framework/session/base_view.h"
#include "framework/session/session_texts.h"
#include "framework/textdisp/ui/text_stat_bar_child.h"
#include "host/host_texts.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/frame_window.h"
#include "resources/loader/catalogue_translations.h"
#include "session_fixture.h"
#include "utility/languages.h"
#include "utility/string_tables.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;

// Starts each test in English, with the switching between session windows wired up and a finder
// for the translated modules installed. TearDown puts English back, so no test passes its language
// on.
class LanguageSessions : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StoreUILanguage(kLanguageEnglish);
        // As in the program's window: the session whose window comes to the front is told so.
        QObject::connect(area_, &QMdiArea::subWindowActivated, area_, [this](QMdiSubWindow* window) {
            // Qt signals a null window when no session is in front, and the cast then gives null
            // too.
            auto* frame = qobject_cast<ui::FrameWindow*>(window);
            if (frame) frame->OnMDIActivate(true, frame, nullptr);
        });
        // The framework's texts come from the modules that carry them, as the program finds them.
        resources::CatalogueTranslations::Install([](std::string_view key, LanguageId language) -> fs::path {
            // An empty path means no module for this request: another key than the framework's
            // shared one, or a language other than these three, English among them.
            if (!text::EqualsNoCase(key, resources::kSharedFrameworkResourceKey)) return {};
            const char* suffix = language == kLanguageGerman    ? "de"
                                 : language == kLanguageFrench  ? "fr"
                                 : language == kLanguageSpanish ? "es"
                                                                : nullptr;
            // For German the file name ends in "de.so", and it is looked for in the folder that
            // ModuleDir returns.
            return suffix ? files::ModuleDir() / ("Quenlow" + std::string(suffix) + ".so") : fs::path();
        });
    }
    void TearDown() override {
        // The sessions close first, while the translations are still installed; the fixture
        // underneath goes last.
        CloseAll();
        resources::CatalogueTranslations::Uninstall();
        StoreUILanguage(kLanguageEnglish);
        SessionTest::TearDown();
    }

    /// The session's menu bar, its popups' texts joined by "|" (UTF-8).
    static std::string MenuBar(TestDocument* document) {
        QStringList texts;
        // A session without a menu gives an empty string, which matches none of the expected bars.
        if (const ui::MenuDescription* menu = document->GetDefaultMenu())
            for (const ui::MenuItem& item : *menu) texts << item.text;
        return texts.join(QLatin1Char('|')).toStdString();
    }

    /// The title and first page of the session options sheet that the session opens next.
    static std::string NextOptionsSheet(TestDocument* document) {
        std::string seen;
        // The command at the end opens a modal sheet and returns only when it closes. The timer is
        // therefore queued first and fires inside the sheet's own event loop, where it reads the
        // texts and rejects the sheet.
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<CLocPropertySheet*>(QApplication::activeModalWidget());
            if (!sheet) return;
            auto* tabs = sheet->findChild<QTabWidget*>();
            // Gives, for example, "Session Options/Capture": the title, a slash and the first tab.
            // A sheet without tabs leaves nothing after the slash.
            seen = (sheet->windowTitle() + QLatin1Char('/') + (tabs ? tabs->tabText(0) : QString()))
                       .toStdString();
            sheet->reject();
        });
        document->GetView()->OnCommand(session::command_id::SessionOptions);
        return seen;
    }

    // Waits until the new session has both a frame and a view, since NextOptionsSheet uses the
    // view without a check. Returns null when either does not appear in time or no session was
    // made.
    TestDocument* OpenedSession() {
        TestDocument* document = NewSession();
        if (document && !WaitFor([&] { return FrameOf(document) && document->GetView(); })) return nullptr;
        return document;
    }

    // The ampersands mark the access keys, so these comparisons cover the keys as well as the
    // words.
    static constexpr const char* kEnglishMenu = "&File|&Edit|&Connection|&Transfer|&Options";
    static constexpr const char* kGermanMenu = "Da&tei|B&earbeiten|&Verbindung|&\u00dcbertragung|&Optionen";
    static constexpr const char* kFrenchMenu = "&Fichier|&\u00c9dition|&Connexion|&Transfert|&Options";
    static constexpr const char* kSpanishMenu =
        "&Archivo|&Edici\u00f3n|&Conexi\u00f3n|&Transferencia|&Opciones";
};

TEST_F(LanguageSessions, ChoosingALanguageChangesTheOpenSessionsMenuAndItsNextDialog) {
    TestDocument* document = OpenedSession();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(MenuBar(document), kEnglishMenu);
    EXPECT_EQ(NextOptionsSheet(document), "Session Options/Capture");

    struct Case {
        LanguageId language;
        const char* menu;
        const char* sheet;
    };
    // English comes last, so the way back from a translation is tested as well as the way there.
    for (const Case& c : {Case{kLanguageGerman, kGermanMenu, "Sitzungsoptionen/Mitschnitt"},
                          Case{kLanguageFrench, kFrenchMenu, "Options de la session/Capture"},
                          Case{kLanguageSpanish, kSpanishMenu, "Opciones de la sesi\u00f3n/Captura"},
                          Case{kLanguageEnglish, kEnglishMenu, "Session Options/Capture"}}) {
        SCOPED_TRACE(LanguageIdText(c.language));
        document->LangChangeCommand(c.language);
        EXPECT_EQ(MenuBar(document), c.menu);
        EXPECT_EQ(NextOptionsSheet(document), c.sheet);
    }
}

TEST_F(LanguageSessions, TwoSessionsSpeakTheirOwnLanguages) {
    TestDocument* german = OpenedSession();
    TestDocument* spanish = OpenedSession();
    ASSERT_NE(german, nullptr);
    ASSERT_NE(spanish, nullptr);
    // Both changes are made before either window is brought forward, so the second would overwrite
    // the first if the sessions shared one language.
    german->LangChangeCommand(kLanguageGerman);
    spanish->LangChangeCommand(kLanguageSpanish);

    // Activation reaches the frame through the signal connected in SetUp, and the UI language
    // follows the session in front. The wait allows for that to happen late.
    area_->setActiveSubWindow(FrameOf(german));
    ASSERT_TRUE(WaitFor([&] { return GetUILanguage() == kLanguageGerman; }, 2000));
    EXPECT_EQ(MenuBar(german), kGermanMenu);
    EXPECT_EQ(NextOptionsSheet(german), "Sitzungsoptionen/Mitschnitt");

    area_->setActiveSubWindow(FrameOf(spanish));
    ASSERT_TRUE(WaitFor([&] { return GetUILanguage() == kLanguageSpanish; }, 2000));
    EXPECT_EQ(MenuBar(spanish), kSpanishMenu);
    EXPECT_EQ(NextOptionsSheet(spanish), "Opciones de la sesi\u00f3n/Captura");
    // The other session keeps its own.
    EXPECT_EQ(MenuBar(german), kGermanMenu);
}

TEST_F(LanguageSessions, ASessionFilesLanguageIsObeyedAndItsSectionsAndKeysStayEnglish) {
    // 1036 is the Windows identifier of French, and 1031, looked for after the save, that of
    // German.
    const fs::path path = WriteSessionFile(
        "french.vlw",
        "[Version]\r\nID=7.0\r\n[Session Settings]\r\nCommunication Method=Telnet\r\nLanguage=1036\r\n");
    TestDocument* document = OpenSession(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return FrameOf(document) && document->GetView(); }));
    EXPECT_EQ(document->GetSessionLangID(), kLanguageFrench);
    // The menu may be translated a little after the view exists, so it is waited for.
    ASSERT_TRUE(WaitFor([&] { return MenuBar(document) == kFrenchMenu; }, 2000)) << MenuBar(document);
    EXPECT_EQ(NextOptionsSheet(document), "Options de la session/Capture");

    // Saved in another language, the file keeps its English section and key names.
    document->LangChangeCommand(kLanguageGerman);
    // German is in force during the save, so section or key names taken from the translated texts
    // would come out in German.
    ASSERT_TRUE(document->OnSaveDocument(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_NE(saved.str().find("[Session Settings]"), std::string::npos) << saved.str();
    EXPECT_NE(saved.str().find("Language=1031"), std::string::npos) << saved.str();
    EXPECT_NE(saved.str().find("Communication Method="), std::string::npos) << saved.str();
    for (const char* translated : {"Sitzung", "Verbindung", "Sprache"})
        EXPECT_EQ(saved.str().find(translated), std::string::npos) << translated;
}

TEST_F(LanguageSessions, QtsOwnButtonsSpeakTheLanguageInFront) {
    // Makes a new box at each call, because a button gets its text when it is created. The box is
    // never shown.
    const auto yes_no = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return (box.button(QMessageBox::Yes)->text() + QLatin1Char('/') + box.button(QMessageBox::No)->text())
            .toStdString();
    };
    resources::CatalogueTranslations::UseQtTexts(kLanguageGerman);
    EXPECT_EQ(yes_no(), "&Ja/&Nein");
    resources::CatalogueTranslations::UseQtTexts(kLanguageSpanish);
    EXPECT_EQ(yes_no(), "&S\u00ed/&No");
    resources::CatalogueTranslations::UseQtTexts(kLanguageEnglish);
    EXPECT_EQ(yes_no(), "&Yes/&No");
}

TEST_F(LanguageSessions, TheThreeTwoSeventySessionsOwnMenuTextSpeaksItsLanguage) {
    // Searches the menu depth first for the first item with the given id and returns its text, or
    // an empty string if there is none. A lambda cannot name itself, so it gets itself as the last
    // argument.
    const auto text_of = [](const ui::MenuDescription& items, unsigned id, const auto& self) -> std::string {
        for (const ui::MenuItem& item : items) {
            if (item.id == id) return item.text.toStdString();
            // An empty result from a submenu means not found there, and the search goes on with
            // the next item.
            if (std::string found = self(item.children, id, self); !found.empty()) return found;
        }
        return {};
    };
    struct Case {
        LanguageId language;
        const char* text;
    };
    for (const Case& c : {Case{kLanguageGerman, "&Ungesch\u00fctzte Felder l\u00f6schen"},
                          Case{kLanguageSpanish, "&Borrar campos no protegidos"},
                          Case{kLanguageEnglish, "C&lear Unprotected Fields"}}) {
        SCOPED_TRACE(LanguageIdText(c.language));
        // A new session takes the language in front.
        SetUILanguage(c.language);
        // Built inside the loop, so each language is picked up by a fresh document; no frame or
        // view is needed for its menu.
        tn3270::C3270Doc document(tn3270::BrantixPersonality());
        EXPECT_EQ(document.SessionLanguage(), c.language);
        EXPECT_EQ(text_of(document.BuildSessionMenu(), 32761, text_of), c.text);
    }
    // The setting is global and outlives the document, so it is put back here.
    SetUILanguage(kLanguageEnglish);
}

TEST_F(LanguageSessions, TheStatusBarShowsTheLanguagesOwnLetters) {
    // The emulator layer's texts arrive in the text code page; the bar shows them as written.
    SetUILanguage(kLanguageFrench);
    CTextStatBarChild bar(nullptr);
    // The panes must exist before their texts can be read or changed.
    ASSERT_TRUE(bar.CreatePanes());
    EXPECT_EQ(bar.PaneText(CTextStatBarChild::Connection).toStdString(), "D\u00e9connect\u00e9");
    // The host name goes into the translated sentence, so its own accented letter must survive
    // next to those of the translation.
    bar.UpdatePane(CTextStatBarChild::Connection, 2, QStringLiteral("h\u00f4te"));
    EXPECT_EQ(bar.PaneText(CTextStatBarChild::Connection).toStdString(), "Connect\u00e9 \u00e0 h\u00f4te");
    SetUILanguage(kLanguageEnglish);
}

TEST_F(LanguageSessions, TheEmulationDialogsAndTheProgramSpeakTheFrameworksLanguages) {
    // Each terminal personality holds the dialogs' texts under its own key, with its own caption;
    // one translation serves both, and the caption's English picks its own.
    for (const EmulationSheetPersonality* sheet : {&tn3270::BrantixSheet(), &tn5250::CorvaneSheet()})
        RegisterEmulationTexts(sheet->resource_key, sheet->own_texts);
    LoadText(
        texts::Disconnected);  // registers the emulator layer's texts, the mouse dialog's names among them
    const std::string_view brantix = tn3270::BrantixSheet().resource_key;
    const std::string_view corvane = tn5250::CorvaneSheet().resource_key;
    const std::string_view program = host::HostTextsKey();
    struct Case {
        std::string_view key;
        unsigned id;
        LanguageId language;
        const char* text;
    };
    // Equal ids are looked up under different keys: the tab title comes out the same for both
    // personalities, while the caption names 3270 for one and 5250 for the other. The last row
    // checks that English is found the same way.
    for (const Case& c : {
             Case{brantix, emulation_text::TabDisplay, kLanguageGerman, "Anzeige"},
             Case{corvane, emulation_text::TabDisplay, kLanguageGerman, "Anzeige"},
             Case{brantix, emulation_text::SheetCaption, kLanguageFrench,
                  "Propri\u00e9t\u00e9s de l'\u00e9mulation IBM 3270"},
             Case{corvane, emulation_text::SheetCaption, kLanguageFrench,
                  "Propri\u00e9t\u00e9s de l'\u00e9mulation IBM 5250"},
             Case{corvane, 31255, kLanguageSpanish, "Rojo extendido"},
             Case{brantix, emulation_text::KeyboardMapsTitle, kLanguageSpanish, "Asignaciones de teclado"},
             Case{corvane, emulation_text::MouseIntro, kLanguageGerman,
                  "W\u00e4hlen Sie ein Mausereignis und eine zugeh\u00f6rige Mausaktion."},
             Case{kEmulatorTextsKey, MouseEvents()[0].name.id, kLanguageGerman, "Links-Doppelklick"},
             Case{kEmulatorTextsKey, MouseActionNames()[0].id, kLanguageFrench, "<Aucune>"},
             Case{program, host::host_text::MenuFile, kLanguageSpanish, "&Archivo"},
             Case{program, host::host_text::OptionsConnectedWarning, kLanguageFrench,
                  "&Avertir \u00e0 la fermeture d'une session connect\u00e9e"},
             Case{brantix, emulation_text::TabDisplay, kLanguageEnglish, "Display"},
         }) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.id) + " " + LanguageIdText(c.language));
        // The language is passed in, so this test gets by without switching the UI language.
        const auto found = FindString(c.key, c.id, c.language);
        ASSERT_TRUE(found.has_value());
        // The stored texts are in code page 1252, where é is the single byte E9; in UTF-8 it is C3
        // A9, so comparing without the conversion would fail for accented texts.
        EXPECT_EQ(text::Cp1252ToUtf8(*found), c.text);
    }
}

}  // namespace
}  // namespace keswin::testing
