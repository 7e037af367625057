#pragma once

#include <QString>
#include <functional>

#include "framework/session/status_panes.h"

namespace keswin {

class CTextDispHost;

/// The panes of a text-display session in the program's status bar: connection, macro, printer,
/// trace and capture, hold, terminal model, connect time and cursor position. The session document
/// updates them through `UpdatePane`; the frame makes the child and owns it. UI thread only.
class CTextStatBarChild : public session::CStatBarChild {
    Q_OBJECT
public:
    enum Pane { Connection = 0, Macro, Printer, Trace, Hold, Model, ConnectTime, Cursor, PaneCount };

    explicit CTextStatBarChild(CTextDispHost* host);

    bool CreatePanes() override;
    /// Makes one pane as the table of panes says; false for an index outside 0-7.
    virtual bool CreatePane(int index);
    /// False for an index outside 0-7 or a pane that does not exist.
    virtual bool UpdatePane(int index, int state, const QString& text = {});

    /// The display option "show connect time": the connect-time pane shows the running time, or
    /// only its dimmed label while the count goes on.
    void ShowConnectTime(bool on);

    QString PaneText(int index) const;
    bool PaneVisible(int index) const;
    CTextDispHost* Host() const { return host_; }

    /// A click on the model pane (the emulation properties on their Terminal page) and on the
    /// trace pane (a command to the view: capture or trace).
    std::function<void()> open_terminal_page;
    std::function<void(unsigned command)> send_command;
    /// Asked before the connect time restarts; true for Yes.
    std::function<bool(const QString& question)> confirm;

protected:
    /// The pane at an index, or null.
    session::CPaneCtrl* PaneAt(int index) const;

private:
    void UpdatePrinterPane(int state);

    CTextDispHost* host_;
    int trace_state_ = -1;
};

}  // namespace keswin
