#pragma once

#include <QPointer>
#include <map>
#include <memory>

#include "interfaces/on_screen_keyboard.h"

namespace keswin::osk {

class KeyboardWidget;
class KeyboardWindow;

/// The on-screen keyboard component (`IOnScreenKeyboard`): makes, shows and destroys the drawn
/// keyboards of its user and fires their "VK..." events on the event manager that it was given.
/// A session's popup keyboard host and the keyboard map editor each create one. UI thread only.
class COnScreenKeyboard final : public ComObject<IOnScreenKeyboard> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    COnScreenKeyboard();
    ~COnScreenKeyboard() override;

    int Initialize(IEventManager* events) override;
    int CreateKeyboard(QWidget* parent, int kind, int layout, int size, int x, int y, int style, int* out_id,
                       IKeyStateCallback* callback) override;
    int DestroyKeyboard(int window_id) override;
    int ShowKeyboard(int window_id) override;
    int HideKeyboard(int window_id) override;
    int SetStatusText(int window_id, const char* text) override;
    int IsKeyboardVisible(int window_id) override;
    int SetKeyboardSize(int window_id, int size) override;
    int EnableKeyboard(int window_id) override;
    int DisableKeyboard(int window_id) override;
    int GetKeyboardExtent(int window_id, Extent* extent, int* height, int* width) override;
    QWidget* GetKeyboardWindow(int window_id) override;
    int RefreshKeys(int window_id, int mode, int key, std::uint32_t key_flags) override;
    int SetKeyboardOption(int window_id, int option, int value) override;
    int GetKeyboardCount(int kind) override;
    int GetKeyboardName(int kind, int index, char* buffer, int size) override;
    int SelectTerminalKey(int window_id, int key, std::uint32_t modifiers) override;
    int SetNumLock(int window_id, int on) override;

protected:
    void OnFinalRelease() override;

private:
    struct Keyboard {
        QPointer<QWidget> outer;  ///< the window of its own, or the keys inside a parent
        QPointer<KeyboardWidget> keys;
        KeyboardWindow* window = nullptr;  ///< null for a child keyboard
        int size = 3;
    };

    Keyboard* Find(int window_id);
    void Fire(const char* name, std::intptr_t arg, std::intptr_t extra = 0);
    void Connect(int window_id, Keyboard& keyboard, IKeyStateCallback* callback);
    void UserClosed(int window_id);

    ComPtr<IEventManager> events_;
    std::map<int, Keyboard> keyboards_;
};

}  // namespace keswin::osk
