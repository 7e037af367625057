#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace keswin::osk {

class KeyboardWidget;

/// The window of a keyboard that is not inside another window (a session's popup keyboard): the
/// keys, and under them a status line that the owner fills. It stays above its owner's window,
/// and tells the component when the user moves or closes it.
class KeyboardWindow : public QWidget {
public:
    KeyboardWindow(QWidget* owner, const QString& title);

    /// Takes the keys into the window.
    void SetKeys(KeyboardWidget* keys);
    KeyboardWidget* Keys() const { return keys_; }
    void SetStatusText(const QString& text);
    QString StatusText() const;
    /// Fits the window to its keys after a change of size.
    void FitToKeys();

    std::function<void(const QPoint& position)> moved;
    std::function<void()> closed_by_user;

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    KeyboardWidget* keys_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace keswin::osk
