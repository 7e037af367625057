#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/session/event_subscription.h"
#include "utility/ui/pane_ctrl.h"
#include "utility/ui/stat_bar_child_base.h"

namespace keswin::session {

class CStatBarChild;

using keswin::CPaneCtrl;

/// A pane with a list of state texts (trace, capture, macro state).
class CPaneStates : public CPaneCtrl {
    Q_OBJECT
public:
    CPaneStates(CStatBarChild* child, std::vector<unsigned> texts, int initial_state);
    void ShowState(int index, bool dimmed);
    void ReloadTexts() override;
    int state = 0;  ///< the last state applied, so that a repeated state changes nothing

private:
    std::vector<unsigned> texts_;
    int shown_ = 0;
};

/// "Macro", "Record": polls the session once a second for a running macro or a recording.
class CPaneMacro : public CPaneStates {
    Q_OBJECT
public:
    explicit CPaneMacro(CStatBarChild* child);
    ~CPaneMacro() override { StopPaneTimer(); }
    bool StartTimer() { return TimerRunning() || StartPaneTimer(1000); }
    void StopTimer() { StopPaneTimer(); }
    void OnTimerTick() override;
};

/// The connect time in hours and minutes, counted while connected.
class CPaneConnTime : public CPaneCtrl {
    Q_OBJECT
public:
    explicit CPaneConnTime(CStatBarChild* child);
    ~CPaneConnTime() override { StopPaneTimer(); }
    bool StartTimer();
    void StopTimer() { StopPaneTimer(); }
    void OnTimerTick() override;
    void ShowElapsed(bool on);
    void ReloadTexts() override;
    /// Keeps the width measured at creation, so that the pane does not change size every minute.
    void RecalcLayout() override;
    /// The text for a number of minutes ("1 hr 5 min"); hours wrap after 99.
    QString FormatElapsed() const;
    int elapsed_minutes = 0;

private:
    bool show_elapsed_ = true;
    int measured_width_ = 0;
};

/// The cursor's row and column, from a text holding two numbers ("24,80").
class CPaneRowCol : public CPaneCtrl {
    Q_OBJECT
public:
    explicit CPaneRowCol(CStatBarChild* child);
    void RecalcLayout() override;
    void ReloadTexts() override { update(); }
    /// The first two numbers of a text, as the pane draws them (at most three digits each).
    static std::vector<QString> ScanNumbers(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int row_x_ = 0, col_label_x_ = 0, col_x_ = 0;
};

/// A pane that takes no room.
class CPaneZeroSize : public CPaneCtrl {
    Q_OBJECT
public:
    using CPaneCtrl::CPaneCtrl;
    void RecalcLayout() override { width_ = 0; }
};

/// The panes of one session, shown in the program's status bar while the session's frame is the
/// active one. The text display's status bar derives from it and decides which panes exist.
class CStatBarChild : public CStatBarChildBase {
    Q_OBJECT
public:
    CStatBarChild();
    ~CStatBarChild() override;

    /// Keeps the resource key, language, frame and events; shows the panes.
    bool Create(const char* resource_key, std::uint16_t language, QWidget* frame, IEventManager* events);
    virtual bool CreatePanes() { return false; }

    int AddTracePane(int position, CPaneCtrl::Callback callback, int value, bool trace_only);
    int AddMacroPane(int position, CPaneCtrl::Callback callback, int value);
    int AddConnTimePane(int position, CPaneCtrl::Callback callback, int value);
    int AddRowColPane(int position, CPaneCtrl::Callback callback, int value);
    /// A plain pane that shows a text (connection, hold, terminal model); its owner sets the text.
    int AddTextPane(int position, CPaneCtrl::Callback callback, int value, const QString& text);
    /// A pane that shows one of several texts of the child's by state index (printer state).
    int AddStatePane(int position, CPaneCtrl::Callback callback, int value, std::vector<unsigned> texts,
                     int initial_state = 0);
    /// The child's own texts first, then the framework's.
    QString PaneLabel(unsigned id) const override;

    QWidget* Frame() const { return frame_; }
    IEventManager* Events() const { return events_.Get(); }
    /// Asks the session whether a macro is running (the script host answers; none here).
    std::function<bool()> macro_running;

protected:
    /// Puts a pane of a derived bar's own kind at a position; the child owns it.
    int Insert(int position, CPaneCtrl* pane, CPaneCtrl::Callback callback, int value);

private:
    int OnMDIActivate(EventBlock* block);

    QWidget* frame_ = nullptr;
    ComPtr<IEventManager> events_;
    std::unique_ptr<EventSubscription> activate_event_;
};

}  // namespace keswin::session
