// The window system's side of `CWaitCursor`: Qt's override cursor on the GUI thread. Installed
// while this library is loaded, so every program and test with windows has it.

#include <QGuiApplication>
#include <QThread>

#include "platform/wait_cursor.h"

namespace keswin::ui {

namespace {

bool OnGuiThread() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool ShowQtWaitCursor(bool show) {
    if (show) {
        if (!OnGuiThread()) return false;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return true;
    }
    if (OnGuiThread()) QGuiApplication::restoreOverrideCursor();
    return true;
}

/// Installs the handler while this library is loaded (a module may bring it in and take it away).
struct Installation {
    Installation() { CWaitCursor::SetHandler(ShowQtWaitCursor); }
    ~Installation() { CWaitCursor::SetHandler(nullptr); }
} const kInstallation;

}  // namespace

}  // namespace keswin::ui
