#pragma once

#include <QWidget>

#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/ui/command.h"
#include "platform/ui/key_translator.h"

namespace keswin::ui {

class Document;
class FrameWindow;

/// The window that shows a document and takes its keys. Qt key events become the platform's key
/// messages here (`KeyTranslator`); Tab, F10 and the keys that the view claims reach it before
/// Qt's focus chain and shortcuts. It is a message target: communication methods and worker
/// threads post their registered messages to it.
class View : public QWidget, public MessageTarget, public CommandTarget {
    Q_OBJECT
public:
    View(Document* document, QWidget* parent = nullptr);
    ~View() override;

    Document* GetDocument() const { return document_; }
    FrameWindow* GetParentFrame() const;
    KeyTranslator& Keys() { return keys_; }

    /// The first update, after the document loaded.
    virtual void OnInitialUpdate() {}
    /// One keyboard message; true when it was consumed. What is not consumed goes to `DefaultKey`.
    virtual bool OnKeyMessage(KeyMessage& message) { return false; }
    /// What the window system does with a key nobody consumed: Alt+F4 closes the program's window,
    /// F10 opens the menu bar, Shift+F10 the context menu.
    virtual void DefaultKey(const KeyMessage& message);
    /// Whether a key with these modifiers belongs to the view before Qt's shortcuts; Tab and F10 do.
    virtual bool ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const;

    std::intptr_t HandleMessage(Message& message) override { return 0; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override { return false; }

private:
    friend class Document;
    void Deliver(std::vector<KeyMessage> messages);

    Document* document_;
    KeyTranslator keys_;
};

}  // namespace keswin::ui
