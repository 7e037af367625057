// Walks every menu of the program with each sample session open against the practice host: every
// enabled item is chosen, every window it opens is closed again (a dialog as by Cancel), and an item
// whose text promises a dialog ("...") must open one. With KESWIN_WALK_SHOTS set to a folder, each
// window that opened is saved there as a picture and the walk's table as walk.txt.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTimer>
#include <fstream>
#include <map>
#include <set>

#include "host/host_application.h"
#include "host/inventory_bootstrap.h"
#include "host/macro_run.h"
#include "host/main_window.h"
#include "host/personality_catalog.h"
#include "live_session_fixture.h"
#include "platform/ui/frame_window.h"
#include "utility/ui/help.h"

namespace keswin::testing {
namespace {

/// A menu item's text as a person reads it: no mnemonic marks, no shortcut.
QString Plain(const QString& text) {
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain.trimmed();
}

/// Items left alone: they end the session or the program, or print without asking.
bool LeftAlone(const QString& path) {
    static const QStringList kEnds = {QStringLiteral("Exit"),         QStringLiteral("Close"),
                                      QStringLiteral("Close All"),    QStringLiteral("Disconnect"),
                                      QStringLiteral("Print Direct"), QStringLiteral("Exit FTP"),
                                      QStringLiteral("Quit")};
    const QString last = path.section(QStringLiteral(" > "), -1);
    return kEnds.contains(last);
}

/// What choosing one item did.
struct Outcome {
    QString path;
    bool enabled = false;
    QStringList windows;  ///< titles of the windows it opened
    QString print_file;   ///< the file that a print dialog it opened proposed
};

class MenuWalkTest : public LiveSessionTest {
protected:
    void SetUp() override {
        const char* shots = std::getenv("KESWIN_WALK_SHOTS");
        if (shots && *shots) {
            shots_ = shots;
            std::filesystem::create_directories(shots_);
        }
        // Help opens the guide through the desktop; here the request is only counted.
        SetHelpHook([this](const HelpRequest&) { ++help_requests_; });
        const auto peers = Peers();
        std::filesystem::create_directories(peers / "indfile");
        host_ = std::make_unique<PracticeHost>(
            peers, "tn3270",
            std::vector<std::string>{"--tn5250", "0", "--ftp", "0", "--kermit", "0", "--transfer-dir",
                                     (peers / "indfile").string(), "--password", "demo"});
        ports_ = {{"@TN3270_PORT@", host_->Port()},
                  {"@TN5250_PORT@", host_->Port("tn5250")},
                  {"@FTP_PORT@", host_->Port("ftp")},
                  {"@KERMIT_PORT@", host_->Port("kermit")}};
        ASSERT_GT(ports_["@FTP_PORT@"], 0);
        const std::string profile = "/usr/bin/python3 " KESWIN_FTP_PROFILE " '" +
                                    (home_.Path() / "vlhost32.ini").string() + "' " +
                                    std::to_string(ports_["@FTP_PORT@"]);
        ASSERT_EQ(std::system(profile.c_str()), 0);

        inventory_ = host::OpenInventory(KESWIN_MODULE_DIR);
        ASSERT_TRUE(inventory_) << "the inventory module was not found";
        application_ = std::make_unique<host::HostApplication>(inventory_, false);
        application_->Install();
        catalog_.Load(inventory_.Get(), 0x409);
        main_ = std::make_unique<host::MainWindow>(catalog_);
        application_->SetMainWindow(main_.get());
        main_->resize(1100, 760);
        main_->show();
    }

    void TearDown() override {
        if (main_) {
            // The program asks before it disconnects a session (Yes) and before it drops changed
            // settings (No).
            QTimer answer;
            answer.setInterval(100);
            QObject::connect(&answer, &QTimer::timeout, [] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!box) return;
                bool saving = false;
                for (QLabel* label : box->findChildren<QLabel*>())
                    saving = saving || label->text().contains(QStringLiteral("save"));
                for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                    if (Plain(button->text()) == (saving ? QStringLiteral("No") : QStringLiteral("Yes"))) {
                        button->click();
                        return;
                    }
                box->reject();
            });
            answer.start();
            host::CloseAllSessions(*main_);
            WaitFor([this] { return main_->MdiArea()->subWindowList().isEmpty(); }, 5000);
            application_->SetMainWindow(nullptr);
            main_.reset();
        }
        SetHelpHook({});
        application_.reset();
        inventory_ = nullptr;
        host_.reset();
    }

    /// Opens a sample session with the practice host's ports filled in.
    ui::Document* OpenSample(const std::string& name) {
        std::ifstream in(std::filesystem::path(KESWIN_SAMPLES_DIR) / name, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const auto& [mark, port] : ports_)
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, mark.size(), std::to_string(port));
        const auto path = home_.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        ui::Document* document = main_->OpenSession(path);
        Pump(1500);
        return document;
    }

    /// The visible main windows (the program's and any a session has of its own).
    static std::vector<QMainWindow*> MainWindows() {
        std::vector<QMainWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
                windows.push_back(window);
        return windows;
    }

    /// Every item of a menu and its submenus, by path, its enabling brought up to date first.
    static void Collect(QMenu* menu, const QString& path, QStringList& paths) {
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || Plain(action->text()).isEmpty()) continue;
            const QString item = path + QStringLiteral(" > ") + Plain(action->text());
            if (action->menu())
                Collect(action->menu(), item, paths);
            else
                paths << item;
        }
    }
    static QStringList Paths(QMainWindow* window) {
        QStringList paths;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu()) Collect(top->menu(), Plain(top->text()), paths);
        return paths;
    }
    /// The item at a path, found again (menus are rebuilt when the session in front changes).
    static QAction* Find(QMainWindow* window, const QString& path) {
        const QStringList names = path.split(QStringLiteral(" > "));
        QList<QAction*> actions = window->menuBar()->actions();
        for (int i = 0; i < names.size(); ++i) {
            QAction* found = nullptr;
            for (QAction* action : actions)
                if (!action->isSeparator() && Plain(action->text()) == names[i]) found = action;
            if (!found) return nullptr;
            if (i + 1 == names.size()) return found;
            if (!found->menu()) return nullptr;
            Q_EMIT found->menu()->aboutToShow();
            actions = found->menu()->actions();
        }
        return nullptr;
    }

    /// Chooses an item; each window that opens meanwhile is pictured and closed.
    Outcome Choose(QMainWindow* window, const QString& path, const QString& session) {
        Outcome outcome{path};
        QAction* action = Find(window, path);
        if (!action || !action->isEnabled()) return outcome;
        outcome.enabled = true;
        std::set<QWidget*> before;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()) before.insert(widget);
        std::set<QWidget*> seen;
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible() || before.count(widget) || qobject_cast<QMenu*>(widget)) continue;
                if (seen.insert(widget).second) {
                    outcome.windows << widget->windowTitle();
                    Picture(widget, session, path, outcome.windows.size());
                    if (qobject_cast<QPrintDialog*>(widget))
                        if (auto* file = widget->findChild<QLineEdit*>(QStringLiteral("filename")))
                            outcome.print_file = file->text();
                }
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    dialog->reject();
                else
                    widget->close();
                return;  // one a tick: a closing window may ask a question of its own
            }
        });
        closer.start();
        action->trigger();
        Pump(250);
        closer.stop();
        return outcome;
    }

    void Picture(QWidget* widget, const QString& session, const QString& path, int n) {
        if (shots_.empty()) return;
        QString name = session + QStringLiteral("-") + path + QStringLiteral("-") + QString::number(n);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        widget->grab().save(QString::fromStdString((shots_ / (name.toStdString() + ".png")).string()));
    }

    /// Walks every menu item of the session in front; returns what each did.
    std::vector<Outcome> Walk(const QString& session) {
        std::vector<Outcome> outcomes;
        QMdiSubWindow* front = main_->MdiArea()->activeSubWindow();
        for (QMainWindow* window : MainWindows()) {
            for (const QString& path : Paths(window)) {
                if (LeftAlone(path)) continue;
                std::printf("%s: %s\n", qPrintable(session), qPrintable(path));
                std::fflush(stdout);
                outcomes.push_back(Choose(window, path, session));
                if (front && main_->MdiArea()->subWindowList().contains(front))
                    main_->MdiArea()->setActiveSubWindow(front);
            }
        }
        return outcomes;
    }

    void Report(const QString& session, const std::vector<Outcome>& outcomes) {
        if (shots_.empty()) return;
        std::ofstream out(shots_ / "walk.txt", std::ios::app);
        for (const auto& o : outcomes)
            out << session.toStdString() << "\t" << o.path.toStdString() << "\t"
                << (o.enabled ? "enabled" : "disabled") << "\t"
                << o.windows.join(QStringLiteral(" | ")).toStdString() << "\n";
    }

    /// An enabled item whose text promises a dialog opened none.
    /// "Start Trace..." starts the trace at once, writing to the trace folder; the item then reads
    /// "Stop Trace".
    static std::vector<std::string> Promises(const std::vector<Outcome>& outcomes) {
        std::vector<std::string> broken;
        for (const auto& o : outcomes)
            if (o.enabled && o.path.endsWith(QStringLiteral("...")) && o.windows.isEmpty() &&
                !o.path.endsWith(QStringLiteral("Start Trace...")))
                broken.push_back(o.path.toStdString());
        return broken;
    }

    std::filesystem::path shots_;
    std::unique_ptr<PracticeHost> host_;
    std::map<std::string, int> ports_;
    host::PersonalityCatalog catalog_;
    std::unique_ptr<host::MainWindow> main_;
    int help_requests_ = 0;
};

TEST_F(MenuWalkTest, EveryItemOfEachSampleSessionActsAndEveryDialogCloses) {
    const std::vector<std::pair<QString, std::string>> samples = {
        {QStringLiteral("3270"), "practice-3270.vlw"},
        {QStringLiteral("5250"), "practice-5250.vlw"},
        {QStringLiteral("kermit"), "practice-kermit.vlw"},
        {QStringLiteral("ftp"), "practice-ftp.vlw"}};
    // The program without a session first.
    auto outcomes = Walk(QStringLiteral("program"));
    Report(QStringLiteral("program"), outcomes);
    EXPECT_EQ(Promises(outcomes), std::vector<std::string>());
    for (const auto& [session, file] : samples) {
        SCOPED_TRACE(file);
        ASSERT_NE(OpenSample(file), nullptr);
        outcomes = Walk(session);
        Report(session, outcomes);
        EXPECT_GT(outcomes.size(), 10u);
        EXPECT_EQ(Promises(outcomes), std::vector<std::string>());
        // A terminal session prints to a file named for it.
        for (const auto& o : outcomes)
            if (o.path == QStringLiteral("File > Print..."))
                EXPECT_TRUE(o.print_file.endsWith(
                    QLatin1Char('/') + QString::fromStdString(std::filesystem::path(file).stem().string()) +
                    QStringLiteral(".pdf")))
                    << o.print_file.toStdString();
    }
    EXPECT_GT(help_requests_, 0);
}

}  // namespace
}  // namespace keswin::testing
