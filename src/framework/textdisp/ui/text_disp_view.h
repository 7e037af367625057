#pragma once

#include <QPointer>

#include "framework/emulator/ui/all_em_view.h"
#include "framework/emulator/ui/emulation_records.h"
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
                          ChangeFonts = 32906, VelkorMouse = 13793;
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
    /// A key that the display window passes up to the view: decided with the display's modifiers.
    bool ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const override;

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
    int ScreenRows() const override;
    void MarkScreenChanged() override;
    void SimulateLockKey(LockKey key, int interval) override;
    bool SendMail(const std::string& address) override;
    void SendString(const std::string& text) override;

    /// Opens the emulation properties (on a page of `CDialogProperties::Page` when `page` is 0-6);
    /// after OK the settings apply and the document is marked modified. False without a sheet for
    /// the personality, without a host, or after Cancel.
    virtual bool ShowEmulationProperties(int page);
    /// The mouse-actions dialog over the view's mouse handler; true after OK.
    bool ShowMouseActions();
    /// The Keyboard Maps dialog; true when it changed the session's map.
    bool ShowKeyboardMaps();

    /// What the personality's emulation sheet shows; null: the personality has none.
    virtual const EmulationSheetPersonality* SheetPersonality() const { return nullptr; }
    /// The engine's settings and tab stops into the records (`to_engine` false) or back into the
    /// engine; false without an engine.
    virtual bool ExchangeEngineSettings(EmulationTerminalSettings& settings, TabStopBlock& stops,
                                        bool to_engine) {
        return false;
    }
    /// The mouse actions that the personality offers in the VelkorMouse dialog, in list order.
    virtual std::span<const std::uint32_t> OfferedMouseActions() const;
    /// The keyboard family whose maps the Keyboard Maps dialog lists.
    virtual int KeyboardMapMode() const { return 3; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Whether a display exists and the host is active (the commands that act on the screen).
    bool DisplayActive() const;
    bool HasSelection() const;
    /// Older scripts named in mouse actions: found in the user's macro folder, converted by the
    /// script converter, stored in the session script.
    void ConnectOldScriptHandlers();
    /// A macro of the session script that a mouse action names; false when it did not start (none
    /// such, no script, or another macro still running, which the user is told).
    bool RunSessionMacro(const std::string& name);

private:
    QPointer<ui::TextDisplayWidget> display_;
    CTextDispHost* host_ = nullptr;
    bool caret_pending_ = false;
};

}  // namespace keswin
