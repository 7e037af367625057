#pragma once

#include <QElapsedTimer>
#include <QStatusBar>
#include <QTimer>
#include <array>

class QLabel;

namespace keswin::ui {

/// The status bar of a text-display session frame: connection, macro, printer, trace and capture,
/// hold, terminal model, connect time and cursor position. The document updates its panes.
class TextStatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum Pane { Connection = 0, Macro, Printer, Trace, Hold, Model, ConnectTime, Cursor, PaneCount };

    explicit TextStatusBar(QWidget* parent = nullptr);
    /// False for an index outside the panes.
    bool UpdatePane(int index, int state, const QString& text = {});
    QString PaneText(int index) const;
    bool PaneVisible(int index) const;

private:
    void Tick();

    std::array<QLabel*, PaneCount> panes_{};
    int trace_state_ = -1;
    QElapsedTimer connect_time_;
    QTimer clock_;
};

}  // namespace keswin::ui
