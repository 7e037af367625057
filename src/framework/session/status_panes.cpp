/*
 * Puts one session's panes into the status bar and takes them out again as the session's frame
 * gains and loses activation. The child builds a pane, inserts it at a position and then attaches
 * the callback; a failed insertion leaves the pane without callback or timer. Create registers the
 * child at once, MDIActivate events repeat or undo that, and the destructor unregisters it. The
 * macro and connect-time panes advance on pane timers, and the macro pane asks its child for the
 * session's state. Widths come from the widest expected text, so a changing text does not resize
 * its pane.
 */
#include "framework/session/status_panes.h"

#include <QPainter>

#include "framework/session/session_texts.h"
#include "platform/ui/status_host.h"

namespace keswin::session {

// ---- state panes ------------------------------------------------------------------------------------------

CPaneStates::CPaneStates(CStatBarChild* child, std::vector<unsigned> texts, int initial_state)
    : CPaneCtrl(child), state(initial_state), texts_(std::move(texts)) {
    // Wide enough for the longest of its texts.
    int widest = 0;
    for (unsigned id : texts_) widest = std::max(widest, fontMetrics().horizontalAdvance(Label(id)));
    // The first text appears dimmed whatever initial_state says; that number is only kept in state
    // for later comparison.
    ShowState(0, true);
    // Set after ShowState, because setting the text also touches width_. The extra 8 is the margin
    // beyond the widest text.
    width_ = widest + 8;
}

// An index outside the list changes neither text nor dimming. The width may grow but not shrink:
// with width_ at 60, a text that needs 40 leaves it at 60, and one that needs 75 raises it to 75.
void CPaneStates::ShowState(int index, bool dimmed) {
    if (index < 0 || index >= static_cast<int>(texts_.size())) return;
    shown_ = index;
    // Read before SetText, which can replace width_ with the new text's own width.
    const int keep = width_;
    SetText(Label(texts_[static_cast<std::size_t>(index)]));
    width_ = std::max(width_, keep);
    SetDimmed(dimmed);
}

void CPaneStates::ReloadTexts() {
    // Showing the same index again looks its label up anew and keeps the dimming as it was.
    ShowState(shown_, Dimmed());
}

CPaneMacro::CPaneMacro(CStatBarChild* child)
    : CPaneStates(child, {text_id::MacroState, text_id::RecordState, text_id::WaitState}, 0) {}

// Maps what the session reports to state: 1 for a running macro, 2 for a recording, 0 for neither.
// A running macro wins, since it returns before the recording is asked about. The text changes
// only when state does, so the poll each second normally leaves the pane alone. State is not the
// text index: state 1 shows text 0 and state 2 shows text 1.
void CPaneMacro::OnTimerTick() {
    auto* child = static_cast<CStatBarChild*>(child_);
    if (child && child->macro_running && child->macro_running()) {
        if (state != 1) {
            state = 1;
            ShowState(0, false);
        }
        return;
    }
    // The handler answers by writing through the address passed as the event argument. Starting
    // from 0 means that no events object, or no answer, counts as not recording.
    int recording = 0;
    if (child && child->Events())
        FireNamedEvent(child->Events(), "RecordGetRecordingStateEvent",
                       reinterpret_cast<std::intptr_t>(&recording));
    if (recording == 1) {
        if (state != 2) {
            state = 2;
            ShowState(1, false);
        }
        return;
    }
    if (state != 0) {
        state = 0;
        // Idle shows the same text as a running macro, only dimmed.
        ShowState(0, true);
    }
}

// ---- connect time
// -------------------------------------------------------------------------------------------

CPaneConnTime::CPaneConnTime(CStatBarChild* child) : CPaneCtrl(child) {
    // A sample with two digits in both places gives the width to reserve. measured_width_ is still
    // 0 here, so RecalcLayout leaves the measuring to the base class.
    SetText(QStringLiteral("00 %1 00 %2").arg(Label(text_id::HourLabel), Label(text_id::MinuteLabel)));
    measured_width_ = width_;
    SetText(FormatElapsed());
}

void CPaneConnTime::RecalcLayout() {
    if (measured_width_ <= 0) {
        CPaneCtrl::RecalcLayout();
        return;
    }
    width_ = measured_width_;
    updateGeometry();
}

// Builds the text without leading zeros: 65 minutes gives 1 and 5, while 6125 minutes is 102 hours
// and 5 minutes and shows as 2 and 5.
QString CPaneConnTime::FormatElapsed() const {
    const int m = elapsed_minutes;
    return QStringLiteral("%1 %2 %3 %4")
        .arg((m / 60) % 100)
        .arg(Label(text_id::HourLabel))
        .arg(m % 60)
        .arg(Label(text_id::MinuteLabel));
}

// Starting a running timer succeeds and keeps the count; starting a stopped one counts from zero
// again. StopTimer leaves the last time on show.
bool CPaneConnTime::StartTimer() {
    if (TimerRunning()) return true;
    elapsed_minutes = 0;
    if (show_elapsed_) SetText(FormatElapsed());
    return StartPaneTimer(60000);
}

void CPaneConnTime::OnTimerTick() {
    // Counts even while the time is hidden, so that ShowElapsed(true) brings back the right value.
    ++elapsed_minutes;
    if (show_elapsed_) SetText(FormatElapsed());
}

void CPaneConnTime::ShowElapsed(bool on) {
    if (on == show_elapsed_) return;
    show_elapsed_ = on;
    SetText(on ? FormatElapsed() : Label(text_id::ConnectTimeLabel));
    SetDimmed(!on);
}

void CPaneConnTime::ReloadTexts() {
    // The dimmed label speaks the new language as well as the running time.
    SetText(show_elapsed_ ? FormatElapsed() : Label(text_id::ConnectTimeLabel));
}

// ---- row and column
// ------------------------------------------------------------------------------------------

CPaneRowCol::CPaneRowCol(CStatBarChild* child) : CPaneCtrl(child) {
    SetText(QStringLiteral("1 1"));
    RecalcLayout();
}

// Lays out row label, three digits, column label, three digits from left to right. With labels 20
// and 18 wide and "000" 21 wide, row_x_ is 23, col_label_x_ 48, col_x_ 69 and width_ 98. The
// positions do not depend on the current numbers.
void CPaneRowCol::RecalcLayout() {
    const QFontMetrics metrics = fontMetrics();
    row_x_ = metrics.horizontalAdvance(Label(text_id::RowLabel)) + 3;
    col_label_x_ = row_x_ + metrics.horizontalAdvance(QStringLiteral("000")) + 4;
    col_x_ = col_label_x_ + metrics.horizontalAdvance(Label(text_id::ColLabel)) + 3;
    width_ = col_x_ + metrics.horizontalAdvance(QStringLiteral("000")) + 8;
    updateGeometry();
}

std::vector<QString> CPaneRowCol::ScanNumbers(const QString& text) {
    std::vector<QString> numbers;
    const QString trimmed = text.trimmed();
    int pos = 0;
    // In "24,80" this takes 24, passes the comma and takes 80. In "1234,80" it takes 123, the step
    // after the number drops the 4, and 80 is still the second number.
    while (numbers.size() < 2) {
        while (pos < trimmed.size() && !trimmed[pos].isDigit()) ++pos;
        // Text without enough digits yields one number or none, so callers must check the size.
        if (pos >= trimmed.size()) break;
        QString number;
        while (pos < trimmed.size() && trimmed[pos].isDigit() && number.size() < 3) number += trimmed[pos++];
        numbers.push_back(number);
        if (pos < trimmed.size()) ++pos;  // one more character after the number
    }
    return numbers;
}

void CPaneRowCol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(Dimmed() ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    const int base = height() - fontMetrics().descent() - 2;
    painter.drawText(0, base, Label(text_id::RowLabel));
    painter.drawText(col_label_x_, base, Label(text_id::ColLabel));
    const auto numbers = ScanNumbers(Text());
    if (!numbers.empty()) painter.drawText(row_x_, base, numbers[0]);
    if (numbers.size() > 1) painter.drawText(col_x_, base, numbers[1]);
}

// ---- the child
// ---------------------------------------------------------------------------------------------

CStatBarChild::CStatBarChild() = default;

CStatBarChild::~CStatBarChild() {
    UnregisterChild();
    // The event handler captures this, so the subscription ends while the object is still whole.
    activate_event_.reset();
}

QString CStatBarChild::PaneLabel(unsigned id) const {
    QString label = CStatBarChildBase::PaneLabel(id);
    return label.isEmpty() ? LoadText(id, Language()) : label;
}

bool CStatBarChild::Create(const char* resource_key, std::uint16_t language, QWidget* frame,
                           IEventManager* events) {
    // On failure nothing has been stored, subscribed or registered.
    if (!CreateBase(resource_key ? resource_key : "", language)) return false;
    frame_ = frame;
    if (events) {
        events_ = ComPtr<IEventManager>(events);
        activate_event_ = std::make_unique<EventSubscription>(
            events, "MDIActivate", [this](EventBlock* block) { return OnMDIActivate(block); });
    }
    RegisterChild();
    return true;
}

int CStatBarChild::OnMDIActivate(EventBlock* block) {
    // The event argument carries the address of a record, whose layout must match the one declared
    // below.
    if (!block || !block->arg) return 1;
    struct Record {
        std::intptr_t activate;
        void* activated;
        void* deactivated;
    };
    const auto* record = reinterpret_cast<const Record*>(block->arg);
    // Activation of some other frame does nothing here; this child leaves only on a record that
    // says its own frame was deactivated.
    if (record->activate && record->activated == frame_) {
        RegisterChild();
    } else if (!record->activate && record->deactivated == frame_) {
        UnregisterChild();
    }
    return 1;
}

int CStatBarChild::Insert(int position, CPaneCtrl* pane, CPaneCtrl::Callback callback, int value) {
    const int at = InsertPane(position, pane);
    if (at >= 0) pane->SetCallback(std::move(callback), value);
    return at;
}

int CStatBarChild::AddTracePane(int position, CPaneCtrl::Callback callback, int value, bool trace_only) {
    // The last argument is a state number, not a text index: 3 lies past the three texts. Either
    // pane opens on its first text, dimmed.
    auto* pane =
        trace_only
            ? new CPaneStates(this, {text_id::TraceState, text_id::PausedState}, 1)
            : new CPaneStates(this, {text_id::CaptureState, text_id::TraceState, text_id::PausedState}, 3);
    return Insert(position, pane, std::move(callback), value);
}

int CStatBarChild::AddMacroPane(int position, CPaneCtrl::Callback callback, int value) {
    auto* pane = new CPaneMacro(this);
    const int at = Insert(position, pane, std::move(callback), value);
    // The poll starts only for a pane that was really inserted.
    if (at >= 0) pane->StartTimer();
    return at;
}

int CStatBarChild::AddConnTimePane(int position, CPaneCtrl::Callback callback, int value) {
    // The clock stands still at zero until someone calls StartTimer on the pane.
    return Insert(position, new CPaneConnTime(this), std::move(callback), value);
}

int CStatBarChild::AddTextPane(int position, CPaneCtrl::Callback callback, int value, const QString& text) {
    auto* pane = new CPaneCtrl(this);
    pane->SetText(text);
    return Insert(position, pane, std::move(callback), value);
}

int CStatBarChild::AddStatePane(int position, CPaneCtrl::Callback callback, int value,
                                std::vector<unsigned> texts, int initial_state) {
    // A state pane needs at least one text to show, so an empty list is refused before a pane is
    // created.
    if (texts.empty()) return -1;
    return Insert(position, new CPaneStates(this, std::move(texts), initial_state), std::move(callback),
                  value);
}

int CStatBarChild::AddRowColPane(int position, CPaneCtrl::Callback callback, int value) {
    return Insert(position, new CPaneRowCol(this), std::move(callback), value);
}

}  // namespace keswin::session
