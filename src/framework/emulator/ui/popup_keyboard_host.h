#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/textdisp/emulator_engine.h"
#include "interfaces/on_screen_keyboard.h"

namespace keswin {

struct IConfigReadWrite;
class CAllEmView;
namespace session {
class CAllEmDoc;
class EventSubscription;
}  // namespace session

/// A session's side of its popup terminal keyboard: creates the on-screen keyboard component,
/// opens and closes the keyboard for the session's view with the layout of the session language,
/// shows and hides it with the session's window, labels the key under the pointer with the PC key
/// that types it, keeps its place, size and visibility in the session file ("Popup Keyboard"),
/// and turns a clicked key with its state bits into a key-action record. The personality derives
/// the keyboard that acts on pressed keys and knows the keys' characters. UI thread only.
class CPopupKeyboardHost {
public:
    CPopupKeyboardHost(IEventManager* events, int keyboard_type);
    virtual ~CPopupKeyboardHost();
    CPopupKeyboardHost(const CPopupKeyboardHost&) = delete;
    CPopupKeyboardHost& operator=(const CPopupKeyboardHost&) = delete;

    /// Takes the session's document and view and the stored place; left and top both 0 place the
    /// keyboard at the view's top-left corner. The component is made when the keyboard is first
    /// shown: 1 when it is missing then (after telling the user once), and the session goes without
    /// a popup keyboard; else 0.
    int Initialize(session::CAllEmDoc* document, CAllEmView* view, int keyboard_type, int left, int top,
                   bool show);
    /// Opens the keyboard, or closes an open one (the "Toggle Terminal Keyboard Popup" command).
    void ToggleKeyboard();
    bool IsKeyboardOpen();
    void ShowKeyboard();
    void HideKeyboard();
    /// A size, or -1 to switch between the large and the small one.
    void SetKeyboardSize(int size);
    /// Reads or writes the "Popup Keyboard" section; 0 without a configuration.
    int ExchangeSettings(IConfigReadWrite* config);
    /// The key-action record of a key number with the component's state bits.
    KeyActionRecord BuildKeyEvent(int key, std::uint32_t state);
    void Close();

    int Handle() const { return handle_; }
    bool Visible() const { return visible_; }
    int Size() const { return size_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int KeyboardType() const { return type_; }
    /// The component's layout for a language: German 3, Spanish 7, French 5, any other 1.
    static int LayoutForLanguage(std::uint16_t language);

protected:
    /// A key of this keyboard was clicked.
    virtual void OnKeyPressed(int key, std::uint32_t state) = 0;
    /// The character of a key in a shift state (0: none).
    virtual std::uint16_t GetKeyCharacter(int key, std::uint32_t shift, std::uint32_t control,
                                          std::uint32_t alt) = 0;
    /// The text shown for a key: the PC key that does the same; none here.
    virtual std::string GetKeyText(const KeyActionRecord& record) { return {}; }
    void ShowError(unsigned text_id);
    IOnScreenKeyboard* Component() const { return component_.Get(); }
    session::CAllEmDoc* Document() const { return document_; }

private:
    void Subscribe();
    bool EnsureComponent();
    bool Mine(std::intptr_t handle) const { return handle_ >= 0 && (handle & 0xFFFF) == handle_; }
    void Open(int layout);
    void OnMouseOver(int key, std::uint32_t state);
    void OnLanguageChange(std::uint16_t language);
    void OnMdiActivate(bool activate, void* activated, void* deactivated);

    ComPtr<IEventManager> events_;
    ComPtr<IOnScreenKeyboard> component_;
    std::vector<std::unique_ptr<session::EventSubscription>> subscriptions_;
    session::CAllEmDoc* document_ = nullptr;
    QPointer<CAllEmView> view_;
    bool visible_ = false;
    int handle_ = -1;
    int size_ = 2;
    int type_ = 0;
    int left_ = 0, top_ = 0;
    bool component_failed_ = false;
    bool at_view_corner_ = false;
};

}  // namespace keswin
