#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace keswin::ui {

class Document;
class FrameWindow;
class View;

/// The three classes of one kind of document, as a personality module hands them to the program.
struct DocumentClasses {
    std::function<std::unique_ptr<Document>()> make_document;
    /// A frame without a parent; the program puts it into its MDI area.
    std::function<FrameWindow*(unsigned resource_id)> make_frame;
    std::function<View*(Document* document, FrameWindow* frame)> make_view;
};

/// Makes and owns the documents of one kind, with their frames and views: the program's New and
/// Open end here. The document string holds newline-separated parts: window title, document name
/// (the base of untitled titles), file-new name, filter name, extension, type id, type name.
class DocumentTemplate {
public:
    DocumentTemplate(unsigned resource_id, QString document_string, DocumentClasses classes);
    ~DocumentTemplate();
    DocumentTemplate(const DocumentTemplate&) = delete;
    DocumentTemplate& operator=(const DocumentTemplate&) = delete;

    enum DocStringIndex {
        WindowTitle = 0,
        DocName,
        FileNewName,
        FilterName,
        FilterExt,
        RegFileTypeId,
        RegFileTypeName
    };
    QString GetDocString(DocStringIndex index) const;
    unsigned ResourceId() const { return resource_id_; }

    /// Called with every new frame before its document loads, so that the program can place it.
    void SetFrameHost(std::function<void(FrameWindow*)> host) { frame_host_ = std::move(host); }

    /// Makes a document with its frame and view and opens `path` in it, or makes a new document when
    /// `path` is empty. Null, with nothing left behind, when the document cannot be made or opened.
    Document* OpenDocumentFile(const std::filesystem::path& path);

    const std::vector<std::unique_ptr<Document>>& Documents() const { return documents_; }
    /// Deletes a closed document (called by `Document::OnCloseDocument`, later, from the event loop).
    void RemoveDocument(Document* document);

    /// The number of open documents of every template (frames cascade by it).
    static int CountAllDocuments();

private:
    unsigned resource_id_;
    QString document_string_;
    DocumentClasses classes_;
    std::function<void(FrameWindow*)> frame_host_;
    std::vector<std::unique_ptr<Document>> documents_;
    int untitled_count_ = 0;
};

}  // namespace keswin::ui
