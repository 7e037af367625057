/*
 * Sets and removes the application's override cursor, on the GUI thread only.
 */
#include "comm/telnet/ui/wait_cursor.h"

#include <QGuiApplication>
#include <QThread>

namespace keswin::telnet {

namespace {
// The cast also fails for an application object without a GUI, and for none at all; the thread is
// compared only after it succeeds.
bool OnGuiThread() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}
}  // namespace

WaitCursor::WaitCursor() {
    if (!OnGuiThread()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    shown_ = true;
}

WaitCursor::~WaitCursor() {
    // Override cursors form a stack, so only an object that pushed one may pop it.
    if (shown_) QGuiApplication::restoreOverrideCursor();
}

bool WaitCursor::Showing() {
    const QCursor* cursor = OnGuiThread() ? QGuiApplication::overrideCursor() : nullptr;
    return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace keswin::telnet
