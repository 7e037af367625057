/*
 * Builds a session's status panes from their fixed indexes, then changes text, image or visibility
 * when told an index and a state number. CreatePanes has to run first, because UpdatePane looks
 * each pane up through PaneAt and returns false when there is none. Clicks travel the other way:
 * pane callbacks call the public function members, which are tested at click time and so may be
 * assigned after the panes exist. The trace state is shared by both directions: UpdatePane stores
 * it and the trace pane's click reads it to choose a command.
 */
#include "framework/textdisp/ui/text_stat_bar_child.h"

#include "framework/emulator/ui_text.h"

namespace keswin {

namespace {

QString Text(const UiText& text) {
    return QString::fromStdString(LoadText(text));
}

/// A pane with one text.
class TextPane final : public session::CPaneCtrl {
public:
    TextPane(session::CStatBarChild* child, const QString& text) : CPaneCtrl(child) { SetText(text); }
};

constexpr unsigned kCaptureCommand = 13512, kTraceCommand = 3778;

}  // namespace

CTextStatBarChild::CTextStatBarChild(CTextDispHost* host) : host_(host) {}

// Panes are made in ascending index order, and the first failure ends the loop. Panes made before
// it are not taken back here.
bool CTextStatBarChild::CreatePanes() {
    for (int i = 0; i < PaneCount; ++i)
        if (!CreatePane(i)) return false;
    return true;
}

bool CTextStatBarChild::CreatePane(int index) {
    switch (index) {
        case Connection:
            return Insert(index, new TextPane(this, Text(texts::Disconnected)), nullptr, 0) >= 0;
        case Macro:
            // A negative result means the pane was not added, so PaneAt must not be dereferenced
            // before this test. The pane starts hidden.
            if (AddMacroPane(index, nullptr, 0) < 0) return false;
            PaneAt(index)->hide();
            return true;
        case Printer: {
            auto* pane = new TextPane(this, Text(texts::PrintState));
            pane->hide();
            return Insert(index, pane, nullptr, 0) >= 0;
        }
        case Trace:
            if (AddTracePane(
                    index,
                    [this](session::CPaneCtrl*) {
                        // The state is read at the click, not when the pane is made. States 2, 3
                        // and 5 send the capture command, states 0, 1 and 4 the trace command.
                        // Before the first update the state is -1, which matches neither list, so
                        // nothing is sent.
                        if (!send_command) return;
                        if (trace_state_ == 2 || trace_state_ == 3 || trace_state_ == 5)
                            send_command(kCaptureCommand);
                        if (trace_state_ == 0 || trace_state_ == 1 || trace_state_ == 4)
                            send_command(kTraceCommand);
                    },
                    0, false) < 0)
                return false;
            PaneAt(index)->hide();
            return true;
        case Hold: {
            auto* pane = new TextPane(this, Text(texts::HoldState));
            pane->hide();
            return Insert(index, pane, nullptr, 0) >= 0;
        }
        case Model:
            return Insert(
                       index, new TextPane(this, Text(texts::UnknownModel)),
                       [this](session::CPaneCtrl*) {
                           if (open_terminal_page) open_terminal_page();
                       },
                       0) >= 0;
        case ConnectTime:
            return AddConnTimePane(
                       index,
                       [this](session::CPaneCtrl* pane) {
                           auto* time = static_cast<session::CPaneConnTime*>(pane);
                           // A click counts only while the timer runs, so it cannot start a
                           // stopped connect time. Without a confirm function the restart happens
                           // unasked.
                           if (!time->TimerRunning()) return;
                           if (confirm && !confirm(Text(texts::ResetConnectTime))) return;
                           // The count is zeroed between stop and start, so the timer starts again
                           // from zero minutes.
                           time->StopTimer();
                           time->elapsed_minutes = 0;
                           time->StartTimer();
                       },
                       0) >= 0;
        case Cursor:
            return AddRowColPane(index, nullptr, 0) >= 0;
        default:
            return false;
    }
}

session::CPaneCtrl* CTextStatBarChild::PaneAt(int index) const {
    // The base class must be named here, because this class's own Pane enumeration hides the
    // inherited function of that name.
    return index >= 0 && index < PaneCount ? CStatBarChild::Pane(index) : nullptr;
}

// The result tells only whether the pane exists. A state that a pane does not know still gives
// true and, except in the printer and trace panes, which then hide, and the hold pane, which shows
// for any nonzero state, changes nothing.
bool CTextStatBarChild::UpdatePane(int index, int state, const QString& text) {
    session::CPaneCtrl* pane = PaneAt(index);
    if (!pane) return false;
    switch (index) {
        case Connection:
            if (state == 0) pane->SetText(Text(texts::Disconnected));
            // The test is for null, not empty: leaving out the argument keeps the old text, while
            // an empty but non-null string is still put in place of %1.
            if (state == 1 && !text.isNull()) pane->SetText(Text(texts::Connecting).arg(text));
            if (state == 2 && !text.isNull()) pane->SetText(Text(texts::Connected).arg(text));
            if (state == 3) pane->SetText(Text(texts::LocalMode));
            break;
        case Printer:
            UpdatePrinterPane(state);
            break;
        case Trace: {
            // A repeated state leaves the image and visibility untouched.
            if (state == trace_state_) break;
            trace_state_ = state;
            auto* states = static_cast<session::CPaneStates*>(pane);
            // Images: 0 capture, 1 trace, 2 paused.
            if (state == 0 || state == 2 || state == 4 || state == 5) {
                // State 0 gives image 1, state 2 gives image 0, and states 4 and 5 both give image
                // 2. The click handler still tells those two apart, since 4 sends the trace
                // command and 5 the capture command.
                states->ShowState(state == 0 ? 1 : state == 2 ? 0 : 2, false);
                pane->show();
            } else {
                // States 1 and 3, like unknown ones, go back to image 0 before the pane is hidden.
                states->ShowState(0, false);
                pane->hide();
            }
            break;
        }
        case Hold:
            pane->setVisible(state != 0);
            break;
        case ConnectTime: {
            auto* time = static_cast<session::CPaneConnTime*>(pane);
            // State 1 does nothing here, so a running count is neither stopped nor restarted by
            // it. State 3 writes the caller's text and leaves the timer alone.
            if (state == 0) time->StopTimer();
            if (state == 2) time->StartTimer();
            if (state == 3) pane->SetText(text);
            break;
        }
        case Cursor:
            pane->SetText(text);
            break;
        default:
            break;  // the macro pane follows the session itself; the model pane is the personality's
    }
    return true;
}

// Expects the printer pane to exist, which UpdatePane has checked before calling. States 3 to 5
// share the controller text. Any other state outside 1 to 5 restores the plain print text and
// hides the pane.
void CTextStatBarChild::UpdatePrinterPane(int state) {
    session::CPaneCtrl* pane = PaneAt(Printer);
    if (state == 1 || state == 2 || (state >= 3 && state <= 5)) {
        pane->SetText(Text(state == 1   ? texts::PrintState
                           : state == 2 ? texts::AutoPrintState
                                        : texts::ControllerState));
        pane->show();
    } else {
        pane->SetText(Text(texts::PrintState));
        pane->hide();
    }
}

void CTextStatBarChild::ShowConnectTime(bool on) {
    // The cast gives null both for a missing pane and for one of another type, and the call then
    // does nothing.
    if (auto* time = dynamic_cast<session::CPaneConnTime*>(PaneAt(ConnectTime))) time->ShowElapsed(on);
}

QString CTextStatBarChild::PaneText(int index) const {
    session::CPaneCtrl* pane = PaneAt(index);
    return pane ? pane->Text() : QString();
}

bool CTextStatBarChild::PaneVisible(int index) const {
    session::CPaneCtrl* pane = PaneAt(index);
    // Asks whether the pane itself was hidden, not whether it is on screen: a shown pane inside a
    // window that is not yet visible still counts as visible.
    return pane && !pane->isHidden();
}

}  // namespace keswin
