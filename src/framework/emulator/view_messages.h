#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keswin {

/// What the session view's in-process messages reach: the document, the button palette and the
/// status text. Messages numbered from WM_USER+500 come from inside this program only (a script
/// component, the button palette, the transfer methods).
class ViewMessageTarget {
public:
    virtual ~ViewMessageTarget() = default;
    virtual bool HasDocument() = 0;
    virtual bool IsOnline() = 0;
    /// The document types the text to the host.
    virtual void SendString(const std::string& text) = 0;
    /// The document shows bytes as if the host had sent them.
    virtual void ProcessReceivedData(const std::string& bytes) = 0;
    virtual bool HasButtonPalette() { return false; }
    virtual void LoadButtonPalette(const std::string& name, bool focus) {}
    virtual void ButtonPaletteOperation() {}
    virtual void RefreshButtonPalette() {}
    /// Shows a text in the status area; an empty text brings back the idle prompt.
    virtual void SetStatusText(const std::string& text) {}
    virtual void RedrawScreen() {}
    virtual bool HasFocus() { return false; }
};

/// The session view's in-process messages, from WM_USER+500 to +506 (502 has no use): send a
/// text, load a button palette, set the status text, redraw, and two palette requests.
class ViewMessages {
public:
    static constexpr std::size_t kMaxSendString = 511;
    static constexpr std::size_t kMaxPaletteName = 259;

    explicit ViewMessages(ViewMessageTarget& target) : target_(target) {}

    /// WM_USER+500: online the text goes to the host, offline it shows locally with its
    /// control-character notation converted. At most 511 characters. 1 done, 0 without document.
    int SendString(std::string_view text);
    /// WM_USER+501: 1, or 0 without a button palette.
    int LoadButtons(std::string_view name);
    /// WM_USER+503.
    int SetStatusText(bool flag, const char* text);
    int Redraw();          ///< WM_USER+504
    int ButtonsOp();       ///< WM_USER+505
    int RefreshButtons();  ///< WM_USER+506

private:
    ViewMessageTarget& target_;
};

}  // namespace keswin
