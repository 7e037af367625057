#pragma once

#include <QMdiSubWindow>

#include "platform/message_loop.h"
#include "platform/ui/command.h"

namespace keswin::ui {

class Document;
class View;

/// The MDI child window that holds one view of a document. Its close box asks the document
/// (`CanCloseFrame`) and closes the document with its last frame. It is also a message target, so
/// that other threads and modules can post to it.
class FrameWindow : public QMdiSubWindow, public MessageTarget, public CommandTarget {
    Q_OBJECT
public:
    explicit FrameWindow(unsigned resource_id, QWidget* parent = nullptr);
    ~FrameWindow() override;

    unsigned GetIDResource() const { return resource_id_; }
    View* GetActiveView() const { return view_; }
    void SetActiveView(View* view);
    Document* GetActiveDocument() const;

    /// Puts a new frame at its cascade place in its MDI area: one caption and a border further in
    /// for each open document, and as much smaller.
    virtual void Cascade();
    /// Called by the template after the document loaded: shows the frame and runs the view's
    /// first update.
    virtual void InitialUpdateFrame();
    /// Called after the MDI area activated or deactivated this frame.
    virtual void OnMDIActivate(bool activate, FrameWindow* activated, FrameWindow* deactivated) {}

    std::intptr_t HandleMessage(Message& message) override { return 0; }

    /// Closes the frame without asking the document (the document is closing).
    void CloseWithoutAsking();
    bool IsClosing() const { return closing_without_asking_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Keys that reach the frame itself (its view minimised, or its caption clicked) are its view's.
    bool event(QEvent* event) override;

private:
    unsigned resource_id_;
    View* view_ = nullptr;
    bool closing_without_asking_ = false;
};

}  // namespace keswin::ui
