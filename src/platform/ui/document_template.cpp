/*
 * Builds a document together with its frame and view from the template's factories, and owns the
 * documents until they are removed. OpenDocumentFile makes the parts first and loads the data
 * afterwards, so a failed load has to take the parts down again. A list of all templates, kept by
 * the constructor and destructor, allows counting across them.
 */
#include "platform/ui/document_template.h"

#include <QStringList>
#include <algorithm>
#include <mutex>

#include "platform/ui/document.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/view.h"

namespace keswin::ui {

namespace {

std::vector<DocumentTemplate*>& AllTemplates() {
    // Created on first use, so templates that are themselves static objects can register during
    // start-up.
    static std::vector<DocumentTemplate*> templates;
    return templates;
}

}  // namespace

DocumentTemplate::DocumentTemplate(unsigned resource_id, QString document_string, DocumentClasses classes)
    : resource_id_(resource_id), document_string_(std::move(document_string)), classes_(std::move(classes)) {
    AllTemplates().push_back(this);
}

DocumentTemplate::~DocumentTemplate() {
    auto& all = AllTemplates();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

QString DocumentTemplate::GetDocString(DocStringIndex index) const {
    const QStringList parts = document_string_.split(QLatin1Char('\n'));
    // A missing part gives an empty string: "a\nb" has parts 0 and 1, and index 2 yields nothing.
    return index < parts.size() ? parts[index] : QString();
}

int DocumentTemplate::CountAllDocuments() {
    int count = 0;
    for (const DocumentTemplate* t : AllTemplates())
        count += static_cast<int>(std::count_if(t->documents_.begin(), t->documents_.end(),
                                                [](const auto& d) { return !d->IsClosed(); }));
    return count;
}

Document* DocumentTemplate::OpenDocumentFile(const std::filesystem::path& path) {
    if (!classes_.make_document || !classes_.make_frame) return nullptr;
    documents_.push_back(classes_.make_document());
    Document* document = documents_.back().get();
    if (!document) {
        documents_.pop_back();
        return nullptr;
    }
    // Set before the frame and view are made, so their factories can already reach the template
    // through the document.
    document->template_ = this;

    FrameWindow* frame = classes_.make_frame(resource_id_);
    if (frame) {
        if (frame_host_) frame_host_(frame);
        if (classes_.make_view) {
            View* view = classes_.make_view(document, frame);
            if (view) frame->SetActiveView(view);
        }
    }
    // The frame goes before the document it shows. The document is deleted at once here, not from
    // the event loop as in OnCloseDocument.
    const auto fail = [&] {
        if (frame) frame->CloseWithoutAsking();
        RemoveDocument(document);
        return nullptr;
    };
    if (!frame) return fail();

    if (path.empty()) {
        const QString base = GetDocString(DocName);
        // The number is used up only by a session that was made: a cancelled one leaves it free.
        document->SetTitle(base + QString::number(untitled_count_ + 1));
        if (!document->OnNewDocument()) return fail();
        ++untitled_count_;
    } else {
        if (!document->OnOpenDocument(path)) return fail();
        // Done after a successful load; it also replaces the title with the file name.
        document->SetPathName(path);
    }
    // Comes last, when the document has its data and title.
    frame->InitialUpdateFrame();
    return document;
}

void DocumentTemplate::RemoveDocument(Document* document) {
    auto it = std::find_if(documents_.begin(), documents_.end(),
                           [document](const auto& d) { return d.get() == document; });
    // An unknown or already removed document is ignored; the pointer is compared but not followed.
    if (it == documents_.end()) return;
    // Take it out of the list first: its destructor may look at the list (counting documents).
    std::unique_ptr<Document> doomed = std::move(*it);
    documents_.erase(it);
    doomed.reset();
}

}  // namespace keswin::ui
