#pragma once

#include <QPointer>

#include "framework/emulator/ui/all_em_view.h"
#include "framework/textdisp/ui/text_display_widget.h"

namespace keswin {

class CTextDispDoc;
class CPopupKeyboardHost;

/// Command numbers of the text display view.
namespace textdisp_command {
inline constexpr unsigned Emulation = 32764, ClearHistory = 32762, ClearScreen = 32761, Copy = 57634,
                          CopyScreenToHistory = 32760, CopyToFile = 32802, SelectAll = 57642,
                          SelectScreen = 32780, CopyTable = 13787, ResetTerminal = 3511, TogglePopup = 3785,
                          ToggleWide = 32905, TogglePopupSize = 32902, ChangeColors = 32907,
                          ChangeFonts = 32906;
}  // namespace textdisp_command

/// The view of a text-display session: holds the display window that paints the host's display
/// buffer and takes keys and the mouse, takes the terminal host from its document at the first
/// update, and carries the text-display commands (copy, select, clear, reset, wide display) and
/// the emulator view's operations (printing, screen text, hot links, scrolling, glyphs for an
/// outside client). The personality's view derives from it. UI thread only.
class CTextDispView : public CAllEmView {
    Q_OBJECT
public:
    CTextDispView(CTextDispDoc* document, QWidget* parent);
    ~CTextDispView() override;

    CTextDispDoc* GetTextDocument() const;
    CPopupKeyboardHost* PopupKeyboard() const;
    /// Ctrl+V that the keyboard map does not take runs Paste; true when the key was taken.
    bool InterceptPasteKey(const QKeyEvent& event);
    ui::TextDisplayWidget* Display() const { return display_; }
    /// The window that the host draws into.
    DisplaySurface* Surface() const { return display_; }
    CTextDispHost* Host() const { return host_; }
    /// Connects the display window to the host: buffer, keys, mouse, keyboard map; the document
    /// calls it when it made the host, the first update when it had not.
    void AttachHost(CTextDispHost* host);
    void DetachHost();

    void OnInitialUpdate() override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    std::intptr_t HandleMessage(Message& message) override;

    // ---- the emulator view's operations
    int OnGetFont(GlyphRequest* request) override;
    bool PrintScreen(int kind) override;
    void RedrawScreen() override;
    std::optional<std::string> GetSelectedText() override;
    std::optional<std::string> GetScreenText() override;
    int SetHotlinkHighlight(int kind, int row, int first, int last) override;
    int HotlinkHitTest(int* row, int* column) override;
    void GetKeyStateFromFlags(std::array<std::uint8_t, 256>& state, std::uint32_t flags) override;
    void ScrollView(int code, int count) override;
    void MarkScreenChanged() override;
    void SimulateLockKey(LockKey key, int interval) override;
    bool SendMail(const std::string& address) override;
    void SendString(const std::string& text) override;

    /// Opens the emulation properties, on the page of a class when one is named; nothing here
    /// (the personality's view has the sheet).
    virtual bool ShowEmulationProperties(int page) { return false; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Whether a display exists and the host is active (the commands that act on the screen).
    bool DisplayActive() const;
    bool HasSelection() const;
    /// Older scripts named in mouse actions: found in the user's macro folder, converted by the
    /// script converter, stored in the session script.
    void ConnectOldScriptHandlers();

private:
    QPointer<ui::TextDisplayWidget> display_;
    CTextDispHost* host_ = nullptr;
    bool caret_pending_ = false;
};

}  // namespace keswin
