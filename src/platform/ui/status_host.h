#pragma once

class QStatusBar;
class QWidget;

namespace keswin::ui {

/// The program's one status bar, which the active session fills with its panes: the program
/// installs it; a session's status-bar child shows itself there while its frame is active.
void SetStatusBarHost(QStatusBar* bar);
QStatusBar* StatusBarHost();
/// Shows a session's panes (hiding the panes that another session showed).
void ShowStatusChild(QWidget* child);
/// Takes a session's panes off the bar when they are showing.
void HideStatusChild(QWidget* child);
/// The panes showing now, or null.
QWidget* CurrentStatusChild();

}  // namespace keswin::ui
