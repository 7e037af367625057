/*
 * Holds a document's state and the default behaviour of its operations; the base open and save
 * read and write no file. Views register themselves through AddView and RemoveView, and title
 * changes and closing reach the frames through them.
 */
#include "platform/ui/document.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/ui/document_template.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/view.h"

namespace keswin::ui {

Document::Document() = default;

Document::~Document() {
    // A view may outlive its document, so its back pointer is cleared here.
    for (View* view : views_) view->document_ = nullptr;
}

bool Document::OnNewDocument() {
    modified_ = false;
    path_.clear();
    return true;
}

bool Document::OnOpenDocument(const std::filesystem::path& path) {
    return true;
}

bool Document::OnSaveDocument(const std::filesystem::path& path) {
    modified_ = false;
    return true;
}

void Document::OnCloseDocument() {
    if (closed_) return;
    // Set before the frames close, so a nested call returns at once.
    closed_ = true;
    // The frames go first (their views with them); the document itself is deleted from the event
    // loop, after the caller's stack has unwound.
    std::vector<QPointer<FrameWindow>> frames;
    // Gathered first because closing a frame can change views_. Two views may share a frame; its
    // QPointer turns null once the frame is deleted.
    for (View* view : views_)
        if (FrameWindow* frame = view->GetParentFrame()) frames.emplace_back(frame);
    for (auto& frame : frames)
        if (frame) frame->CloseWithoutAsking();
    if (DocumentTemplate* owner = template_) {
        // The template must still exist when the timer fires.
        QTimer::singleShot(0, [owner, this] { owner->RemoveDocument(this); });
    }
}

bool Document::CanCloseFrame(FrameWindow* frame) {
    return SaveModified();
}

bool Document::SaveModified() {
    return true;
}

bool Document::DoFileSave() {
    return OnSaveDocument(path_);
}

void Document::SetTitle(const QString& title) {
    title_ = title;
    for (View* view : views_)
        if (FrameWindow* frame = view->GetParentFrame()) frame->setWindowTitle(title);
}

void Document::SetPathName(const std::filesystem::path& path) {
    path_ = path;
    SetTitle(QString::fromStdString(path.filename().string()));
}

void Document::AddView(View* view) {
    views_.push_back(view);
}

void Document::RemoveView(View* view) {
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

}  // namespace keswin::ui
