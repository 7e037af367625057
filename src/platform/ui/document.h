#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "platform/ui/command.h"
#include "platform/ui/menu_description.h"

namespace keswin::ui {

class DocumentTemplate;
class FrameWindow;
class View;

/// The data of one open window of the program (a session): its file, title and modified flag, and
/// the views that show it. Made by its template, which owns it; the frame and view show it. The
/// program's New, Open, Save As and close commands end in its virtual operations.
class Document : public CommandTarget {
public:
    Document();
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// A new document without a file; false when it cannot be made.
    virtual bool OnNewDocument();
    /// Reads the document from a file; false when it cannot be opened (the caller then closes it).
    virtual bool OnOpenDocument(const std::filesystem::path& path);
    /// Writes the document to a file; false when it was not saved.
    virtual bool OnSaveDocument(const std::filesystem::path& path);
    /// Closes the document: destroys its frames (and views) and lets the template delete it.
    virtual void OnCloseDocument();
    /// Asked before a frame of the document closes; false keeps it open.
    virtual bool CanCloseFrame(FrameWindow* frame);
    /// Asks whether to save changes; false cancels the close.
    virtual bool SaveModified();
    /// Saves to the document's file (or asks for one); false when it was not saved.
    virtual bool DoFileSave();
    virtual void SetTitle(const QString& title);
    /// The menu bar that the program shows while this document is active; null for the program's own.
    virtual const MenuDescription* GetDefaultMenu() const { return nullptr; }

    const QString& GetTitle() const { return title_; }
    const std::filesystem::path& GetPathName() const { return path_; }
    void SetPathName(const std::filesystem::path& path);
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    DocumentTemplate* GetDocTemplate() const { return template_; }
    const std::vector<View*>& Views() const { return views_; }
    /// The first view, or null.
    View* FirstView() const { return views_.empty() ? nullptr : views_.front(); }
    /// Whether the document was closed (it is deleted soon after).
    bool IsClosed() const { return closed_; }

private:
    friend class DocumentTemplate;
    friend class View;
    void AddView(View* view);
    void RemoveView(View* view);

    DocumentTemplate* template_ = nullptr;
    QString title_;
    std::filesystem::path path_;
    bool modified_ = false;
    bool closed_ = false;
    std::vector<View*> views_;
};

}  // namespace keswin::ui
