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
// Put before the title of a flashing session every other second.
const QString kMark = QStringLiteral("\u2022 ");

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
    const QString title = frame_->windowTitle();
    const QString base = title.startsWith(kMark) ? title.mid(kMark.size()) : title;
    frame_->setWindowTitle(marked_ ? kMark + base : base);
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
        // The session may have been renamed meanwhile: only the mark comes off.
        const QString title = frame_->windowTitle();
        if (title.startsWith(kMark)) frame_->setWindowTitle(title.mid(kMark.size()));
    }
    PostToMain(frame_, 1, 0);
}

}  // namespace keswin::session
