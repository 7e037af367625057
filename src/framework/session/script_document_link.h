#pragma once

#include <atomic>

namespace keswin::session {

class CVarnBaseDoc;

/// How a script object (a wait, the lock-step object, the session's automation object) reaches
/// the session document that made it. A script may hold such an object after its session closed;
/// the document's clean-up cuts the link, and every later call then finds no document and does
/// nothing. The document is read on the UI thread only.
class ScriptDocumentLink {
public:
    ScriptDocumentLink(CVarnBaseDoc* document, const void* abort_owner)
        : document_(document), abort_owner_(abort_owner) {}

    CVarnBaseDoc* Document() const { return document_.load(); }
    /// The owner of the abort handle of the session's macros: the session's event manager while the
    /// session has one, so that the objects that its macros drive (a transfer method) can wait on
    /// the same handle; else the owner given at construction.
    const void* AbortOwner() const;
    void Cut() { document_.store(nullptr); }
    /// Set from the view's first update until the session's login macro has had its turn (UI
    /// thread); kept here because the session may close while that macro runs.
    bool login_macro_pending = false;
    /// Lets the connection deliver the host data that is queued; nothing once cut.
    void WakeConnection() const;

private:
    std::atomic<CVarnBaseDoc*> document_;
    const void* abort_owner_;
};

}  // namespace keswin::session
