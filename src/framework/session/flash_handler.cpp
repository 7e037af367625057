#include "framework/session/flash_handler.h"

#include <QApplication>

#include "framework/session/base_frame.h"
#include "framework/session/session_options.h"
#include "platform/message_loop.h"

namespace keswin::session {

namespace {

constexpr std::uintptr_t kFlashTimer = 119;
constexpr MessageId kFlashStateMessage = 0x8163;
constexpr auto kSettingLifetime = std::chrono::milliseconds(2000);

void PostToMain(CVarnBaseFrame* frame, std::uintptr_t wparam, std::intptr_t lparam) {
    if (auto* target = dynamic_cast<MessageTarget*>(frame->MainWindow()))
        PostMessage(target->Id(), Message{kFlashStateMessage, wparam, lparam, nullptr});
}

}  // namespace

bool CFlashHandler::RefreshSetting() {
    const auto now = std::chrono::steady_clock::now();
    if (!last_read_ || now - *last_read_ >= kSettingLifetime) {
        enabled_ = GetOptionsInt("Other Options", "Flash Window", 1) != 0;
        last_read_ = now;
    }
    return enabled_;
}

void CFlashHandler::OnHostDataArrived() {
    if (flashing_) return;
    if (frame_->isMinimized()) {
        if (!RefreshSetting()) return;
        flashing_ = true;
        marked_ = false;
        OnTimerTick();
        if (QWidget* main = frame_->MainWindow()) QApplication::alert(main);
        SetTimer(frame_->Id(), kFlashTimer, std::chrono::milliseconds(1000));
        PostToMain(frame_, 1, 1);
    } else if (QWidget* main = frame_->MainWindow(); main && main->isMinimized()) {
        if (!RefreshSetting()) return;
        PostToMain(frame_, 0, 1);
    }
}

void CFlashHandler::OnTimerTick() {
    if (!flashing_) {
        KillTimer(frame_->Id(), kFlashTimer);
        return;
    }
    marked_ = !marked_;
    frame_->update();
    if (QWidget* title = frame_) {
        const QString base = title->windowTitle().startsWith(QStringLiteral("\u2022 "))
                                 ? title->windowTitle().mid(2)
                                 : title->windowTitle();
        title->setWindowTitle(marked_ ? QStringLiteral("\u2022 ") + base : base);
    }
}

void CFlashHandler::OnSizeChanged(bool restored_or_maximised) {
    if (restored_or_maximised) Stop();
}

void CFlashHandler::Stop() {
    if (!flashing_) return;
    flashing_ = false;
    KillTimer(frame_->Id(), kFlashTimer);
    if (marked_) {
        marked_ = false;
        frame_->setWindowTitle(frame_->windowTitle().mid(2));
    }
    PostToMain(frame_, 1, 0);
}

}  // namespace keswin::session
