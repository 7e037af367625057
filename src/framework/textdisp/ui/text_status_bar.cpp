/*
 * Shows the session's state in a row of labels and runs its own connect clock. The constructor
 * makes every label up front, so UpdatePane needs only a range check before using one. Connect
 * time has two sources of text: Tick, driven by a one-second timer while connected, and text
 * passed in with state 3. The elapsed timer measures the time, and the other timer only decides
 * when the label is redrawn.
 */
#include "framework/textdisp/ui/text_status_bar.h"

#include <QLabel>

#include "framework/emulator/ui_text.h"

namespace keswin::ui {

namespace {
constexpr UiText kDisconnected{267, "Disconnected"}, kConnecting{268, "Connecting to %1"},
    kConnected{266, "Connected to %1"}, kLocalMode{279, "Local mode"}, kPrint{272, "Print"},
    kAutoPrint{273, "Auto Print"}, kController{274, "Controller"}, kHold{277, "Hold"},
    kUnknown{281, "Unknown"}, kTrace{40100, "Trace"}, kCapture{40101, "Capture"};

QString Text(const UiText& text) {
    return QString::fromStdString(LoadText(text));
}
}  // namespace

TextStatusBar::TextStatusBar(QWidget* parent) : QStatusBar(parent) {
    for (int i = 0; i < PaneCount; ++i) {
        panes_[static_cast<std::size_t>(i)] = new QLabel(this);
        panes_[static_cast<std::size_t>(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The connection label takes the stretch and so the spare width. The others are permanent
        // widgets, which Qt keeps at the right and does not cover with temporary messages.
        if (i == Connection)
            addWidget(panes_[0], 1);
        else
            addPermanentWidget(panes_[static_cast<std::size_t>(i)]);
    }
    panes_[Connection]->setText(Text(kDisconnected));
    panes_[Hold]->setText(Text(kHold));
    panes_[Model]->setText(Text(kUnknown));
    panes_[Printer]->setText(Text(kPrint));
    // These labels stay hidden when the bar is shown, because an explicit hide outlasts the
    // showing of the parent.
    for (const int hidden : {Macro, Printer, Trace, Hold}) panes_[static_cast<std::size_t>(hidden)]->hide();
    panes_[ConnectTime]->setText(QStringLiteral("00:00:00"));
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &TextStatusBar::Tick);
}

bool TextStatusBar::UpdatePane(int index, int state, const QString& text) {
    if (index < 0 || index >= PaneCount) return false;
    QLabel* pane = panes_[static_cast<std::size_t>(index)];
    switch (index) {
        case Connection:
            if (state == 0) pane->setText(Text(kDisconnected));
            // A null text, the default argument, leaves the label as it was; an empty non-null one
            // is still inserted.
            if (state == 1 && !text.isNull()) pane->setText(Text(kConnecting).arg(text));
            if (state == 2 && !text.isNull()) pane->setText(Text(kConnected).arg(text));
            if (state == 3) pane->setText(Text(kLocalMode));
            break;
        case Printer:
            if (state == 1 || state == 2 || (state >= 3 && state <= 5)) {
                pane->setText(Text(state == 1 ? kPrint : state == 2 ? kAutoPrint : kController));
                pane->show();
            } else {
                pane->setText(Text(kPrint));
                pane->hide();
            }
            break;
        case Trace:
            // The stored state starts at -1, so a first update with state 0 is not taken for a
            // repeat.
            if (state == trace_state_) break;
            trace_state_ = state;
            if (state == 0 || state == 2 || state == 4 || state == 5) {
                pane->setText(Text(state == 0 ? kTrace : kCapture));
                pane->show();
            } else {
                pane->hide();
            }
            break;
        case Hold:
            pane->setVisible(state != 0);
            break;
        case ConnectTime:
            // Stopping the clock leaves the last time on the label.
            if (state == 0) clock_.stop();
            if (state == 2) {
                // Each state 2 counts from zero again, even when the clock is already running. The
                // direct Tick shows the zero time at once instead of a second later.
                connect_time_.start();
                clock_.start();
                Tick();
            }
            // While the clock runs, the next tick overwrites this text.
            if (state == 3) pane->setText(text);
            break;
        case Cursor:
            pane->setText(text);
            break;
        default:
            break;
    }
    return true;
}

void TextStatusBar::Tick() {
    // Time comes from the elapsed timer, so late or missed ticks do not make the count drift. For
    // example, 3725 seconds give 3725 / 3600 = 1, (3725 / 60) % 60 = 2 and 3725 % 60 = 5, shown as
    // 01:02:05. Hours are not wrapped at 24, and two digits are a minimum width, so 100 hours show
    // three.
    const qint64 seconds = connect_time_.isValid() ? connect_time_.elapsed() / 1000 : 0;
    panes_[ConnectTime]->setText(QStringLiteral("%1:%2:%3")
                                     .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                     .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                                     .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

QString TextStatusBar::PaneText(int index) const {
    // An index out of range gives a null string.
    return index >= 0 && index < PaneCount ? panes_[static_cast<std::size_t>(index)]->text() : QString();
}

bool TextStatusBar::PaneVisible(int index) const {
    return index >= 0 && index < PaneCount && !panes_[static_cast<std::size_t>(index)]->isHidden();
}

}  // namespace keswin::ui
