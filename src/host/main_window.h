#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>

#include "host/personality_catalog.h"
#include "platform/message_loop.h"
#include "platform/ui/command.h"
#include "platform/ui/menu_description.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace keswin::ui {
class Document;
class FrameWindow;
}  // namespace keswin::ui

namespace keswin::host {

/// The program's main window "Velkor Keswin": an MDI area of sessions, the menu of the active
/// session merged with the program's own (New, Open, Save As, Window, Options), and the status
/// bar that the active session fills. Commands go to the active session's view, document and
/// frame, then to the program.
class MainWindow : public QMainWindow, public MessageTarget, public ui::CommandTarget {
    Q_OBJECT
public:
    explicit MainWindow(PersonalityCatalog& catalog);
    ~MainWindow() override;

    /// A new session of a personality; null when it was not made (nothing is left behind).
    ui::Document* NewSession(InstalledPersonality& personality);
    /// Opens a session file; null when it did not open. With `single` a personality that offers a
    /// window of its own opens the session there; any other shows this window.
    ui::Document* OpenSession(const std::filesystem::path& path, bool single = false);
    /// After the start's sessions have opened: shows this window unless a session lives in a window
    /// of its own.
    void ShowUnlessSessionsHaveOwnWindows();
    QMdiArea* MdiArea() const { return area_; }
    PersonalityCatalog& Catalog() { return catalog_; }
    ui::FrameWindow* ActiveFrame() const;
    /// Rebuilds the menu bar for the active session (or for none).
    void RebuildMenu();
    /// The program's own commands.
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    std::intptr_t HandleMessage(Message& message) override;
    /// Offers a command to the active session, then the program.
    bool RouteCommand(unsigned id);
    /// Whether the program asked for attention for a flashing session.
    bool FlashRequested() const { return flash_requested_; }
    /// A close of the program that a session cancelled (it stays open).
    void CancelClosing() { closing_ = false; }

    static constexpr unsigned kCmdOpen = 57601, kCmdExit = 57665, kCmdCascade = 57650, kCmdTile = 57651,
                              kCmdArrange = 57649, kCmdOptions = 32794, kCmdLanguage = 32795,
                              kCmdHelpTopics = 24714,
                              kCmdNewFirst = 40000;  ///< 40000 + index: a new session of a personality

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnSubWindowActivated(QMdiSubWindow* window);
    /// Shows the program's idle text in the language of the session in front.
    void ShowIdleText();
    void AddMenu(QMenu* menu, const ui::MenuItem& item);
    void UpdateMenuStates(QMenu* menu);
    void FillWindowMenu(QMenu* menu);
    void ArrangeIcons();
    void PrepareFrame(ui::FrameWindow* frame);
    void PrepareSingleFrame(ui::FrameWindow* frame);
    /// Whether a session that is not closed lives in a window of its own.
    bool HasSessionInOwnWindow() const;
    void AfterOpen(ui::Document* document);

    PersonalityCatalog& catalog_;
    QMdiArea* area_;
    QPointer<ui::FrameWindow> active_;
    QString idle_text_;  ///< the idle text as last shown
    bool flash_requested_ = false;
    bool closing_ = false;
};

}  // namespace keswin::host
