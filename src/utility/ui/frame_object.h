#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace keswin {

/// A frame window's entry in the utility library's list of open frames: made with the frame and
/// destroyed with it, so that the library knows which frames exist (and never hands out one that
/// went away). UI thread only.
class CFrameObject {
public:
    explicit CFrameObject(QWidget* frame);
    ~CFrameObject();
    CFrameObject(const CFrameObject&) = delete;
    CFrameObject& operator=(const CFrameObject&) = delete;

    QWidget* Frame() const { return frame_; }
    /// The frames whose objects exist now, oldest first.
    static std::vector<QWidget*> Frames();

private:
    QPointer<QWidget> frame_;
};

}  // namespace keswin
