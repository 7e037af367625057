#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace keswin {

class CStatBarChildBase;

/// One pane of a session's status bar: a text, dimmed or not, with an optional pane timer and a
/// callback for clicks. Its labels come from the owning child's resource key in the child's
/// language. Owned by its status-bar child; UI thread only.
class CPaneCtrl : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(CPaneCtrl*)>;
    explicit CPaneCtrl(CStatBarChildBase* child);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetDimmed(bool dimmed);
    bool Dimmed() const { return dimmed_; }
    void SetCallback(Callback callback, int value) {
        callback_ = std::move(callback);
        value_ = value;
    }
    int Value() const { return value_; }
    CStatBarChildBase* Child() const { return child_; }
    /// Loads the pane's labels again (the language changed).
    virtual void ReloadTexts() {}
    /// Measures the pane again after its text or labels changed.
    virtual void RecalcLayout();
    virtual void OnTimerTick() {}
    bool StartPaneTimer(int interval_ms);
    void StopPaneTimer();
    bool TimerRunning() const { return timer_.isActive(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// A label of the owning child's texts.
    QString Label(unsigned id) const;
    CStatBarChildBase* child_;
    int width_ = 0;

private:
    QString text_;
    bool dimmed_ = false;
    Callback callback_;
    int value_ = 0;
    QTimer timer_;
};

}  // namespace keswin
