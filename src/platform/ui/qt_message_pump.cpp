#include "platform/ui/qt_message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace keswin::ui {

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

QtMessagePump::QtMessagePump(MessageLoop& loop, QObject* parent)
    : QObject(parent),
      loop_(loop),
      wake_queued_(std::make_shared<std::atomic<bool>>(false)),
      post_order_(std::make_shared<std::mutex>()) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { RunPending(); });
    // The hook may run on any thread: it only posts, and the posted event holds no pointer that
    // could outlive the pump (QCoreApplication drops events for a destroyed receiver).
    QPointer<QtMessagePump> self(this);
    auto queued = wake_queued_;
    auto order = post_order_;
    loop_.SetWakeHook([self, queued, order] {
        if (queued->exchange(true)) return;
        std::lock_guard lock(*order);
        QObject* receiver = self.data();
        if (receiver) QCoreApplication::postEvent(receiver, new QEvent(kWakeEvent));
    });
    loop_.SetPumpHook([](std::optional<std::chrono::milliseconds> wait) {
        // One pass of Qt's own loop that sleeps until an event arrives (a wake event counts) or
        // the loop's next deadline passes.
        QEventLoop nested;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &nested, [] {});
        if (wait) deadline.start(static_cast<int>(std::min<std::int64_t>(wait->count(), 1 << 30)));
        nested.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    });
    QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
    wake_queued_->store(true);
}

QtMessagePump::~QtMessagePump() {
    loop_.SetWakeHook(nullptr);
    loop_.SetPumpHook(nullptr);
}

bool QtMessagePump::event(QEvent* event) {
    {
        // Qt's own queue lock orders the post before this; the lock says so to the thread sanitizer.
        std::lock_guard lock(*post_order_);
    }
    if (event->type() == kWakeEvent) {
        wake_queued_->store(false);
        RunPending();
        return true;
    }
    return QObject::event(event);
}

void QtMessagePump::RunPending() {
    loop_.ProcessPending();
    ScheduleTimer();
}

void QtMessagePump::ScheduleTimer() {
    const auto next = loop_.TimeToNextTimer();
    if (!next) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::min<std::int64_t>(next->count(), 1 << 30)));
}

}  // namespace keswin::ui
