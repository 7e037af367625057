#pragma once

#include "platform/key.h"
#include "platform/ui/view.h"

namespace keswin::session {

class CVarnBaseDoc;
class CVarnBaseFrame;

/// The view of a session: turns key messages into `CKey` records for the document (Alt+F4, F10
/// and Shift+F10 stay the window system's unless the document claims every key), forwards the
/// connection notifications that methods post to it, starts the first connection at the first
/// focus when the document asks for that, and paints an empty session black. Emulator views
/// derive from it. UI thread only; other threads reach it by posted messages.
class CVarnBaseView : public ui::View {
    Q_OBJECT
public:
    using DocumentType = CVarnBaseDoc;
    CVarnBaseView(CVarnBaseDoc* document, QWidget* parent = nullptr);

    CVarnBaseDoc* GetBaseDocument() const;
    CVarnBaseFrame* GetFrame() const { return frame_; }

    void OnInitialUpdate() override;
    bool OnKeyMessage(KeyMessage& message) override;
    std::intptr_t HandleMessage(Message& message) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    bool ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const override;

    /// Session Options over `parent`, opened on a page (0 Capture, 1 Character Conversion, 2
    /// Macros); true when OK changed the session.
    bool DoSessionOptionsDialog(QWidget* parent, int page);

    /// True for the keys that belong to the window system: Alt+F4, F10 (with any modifiers).
    static bool fIsWinStdAccel(const CKey& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CVarnBaseFrame* frame_ = nullptr;
};

}  // namespace keswin::session
