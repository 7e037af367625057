#pragma once

#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/session/all_em_doc.h"
#include "framework/textdisp/text_disp_host.h"

namespace keswin {

class CNamedActionMap;
class CTextDispFrameWnd;
class CTextStatBarChild;

/// The document of a text-display session. It owns the terminal host object, made by the
/// personality (`CreateHost`) when the session loads, and forwards the emulator document's screen,
/// cursor, font, keyboard and status operations to it; the status-bar panes follow the connection,
/// hold, trace and cursor. The personality's document derives from it; its view and frame take the
/// host from it. UI thread only.
class CTextDispDoc : public session::CAllEmDoc, public TextDispDocumentLink {
public:
    explicit CTextDispDoc(const session::Personality& personality);
    ~CTextDispDoc() override;

    CTextDispHost* GetHost() const { return host_.get(); }
    CTextDispView* GetView() override;
    CTextDispFrameWnd* GetTextFrame() const;
    CTextStatBarChild* GetStatBarChild() const;
    /// Rows, columns and pages that scripts see count from this number.
    virtual int CoordinateOrigin() const { return 1; }

    // ---- what the personality fills in
    /// The terminal host object; none here.
    virtual std::unique_ptr<CTextDispHost> CreateHost() { return nullptr; }
    /// The view's mouse handler for the host, reading its settings.
    virtual std::unique_ptr<CNamedActionMap> CreateMouseHandler(IConfigReadWrite* config,
                                                                CTextDispView* view);
    /// The popup terminal keyboard of this kind of session; none here.
    virtual std::unique_ptr<CPopupKeyboardHost> CreatePopupKeyboard() { return nullptr; }
    /// The session's popup keyboard host, or null.
    CPopupKeyboardHost* GetPopupKeyboard() const { return popup_.get(); }
    /// The printer pane (2) of the status bar.
    virtual void ShowPrinterPane(int state);
    /// The macro engine of the loaded keyboard map.
    virtual bool CreateKeymapScript(IVBAScript* script);
    /// Runs after a successful load; 1.
    virtual int OnLoaded() { return 1; }
    virtual void ShowConnectTimeText(const QString& text);
    /// Pane 7: "row  column" counted from the origin.
    virtual void ShowCursorPosition(int row, int column);
    /// The model pane; nothing here (the personality shows its model).
    virtual void ShowModel(int model) {}

    // ---- the emulator document
    bool LoadDocument(IConfigReadWrite* config) override;
    bool SaveDocument(IConfigReadWrite* config) override;
    /// The emulator menu with the emulation properties and the mouse actions under Options.
    ui::MenuDescription BuildSessionMenu() const override;
    void KeyboardReceive(CKey* key) override;
    /// A key from the display window, in the keyboard map's own record.
    virtual void ReceiveDisplayKey(CKey& key);
    void OnNotifyBeginConnect(const std::string& text) override;
    void OnNotifyConnected() override;
    void OnNotifyDisconnected(bool by_host) override;
    void OnHoldState(bool hold) override;
    void OnTraceCap(int state) override;
    void NotifyTermType(COMM_TERMTYPE type) override;
    void vSetMenuHotKeys(const std::string& keys) override;
    bool fOverrideWinKey() override;
    int PreTranslateKey(CKey* key) override;
    /// `length` cells from (row, column) of a page, counted from the origin, rows separated by CR LF.
    std::string GetDisplayListText(int row, int column, int page, int length);
    bool TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                         bool engine) override;
    bool SetAuxiliaryKeymap(const std::string& name) override;
    std::string GetAuxiliaryKeymap() override;
    const BuiltInKeymap* EditorDefaultKeymap() const override;
    /// Types text into the terminal; a length of 0 or less means up to the NUL.
    bool PasteText(const char* text, int length) override;
    void ProcessReceivedData(const std::uint8_t* data, std::size_t length) override;
    void OnCloseDocument() override;
    bool GetCursorPosition(int* row, int* column, int* page);
    virtual bool SetCursorPosition(int row, int column, int page);
    bool GetLastPosition(int* row, int* column, int* page);
    bool ScreenToFile(const std::filesystem::path& path);
    /// The pointer's screen row and column counted from the origin; -1, -1 when it is unknown.
    bool GetMousePosition(int* row, int* column);
    /// The cell (0-based) that the view's mouse handler last stored for a macro run at a point;
    /// false without a handler.
    bool GetMacroMouseCell(int* row, int* column);
    int GetFontHeight();
    int GetFontWidth();
    bool GetFontAutoSize();
    void SetFontSize(int width, int height, bool automatic);
    bool CopyToFile(const std::filesystem::path& path) override;
    void EndViewSelection() override;
    std::optional<std::string> ScreenText() override;
    bool SendData(const std::uint8_t* data, std::size_t length) override;

    // ---- TextDispDocumentLink
    bool IsOnline() override { return CAllEmDoc::IsOnline(); }
    bool IsConnected() override { return CAllEmDoc::IsConnected(); }
    void SendData(const std::uint8_t* bytes, int length) override;
    void SendString(const char* text) override;
    /// Pane 0 follows; then the engine and the document's online flag.
    void SetOnline(bool online) override;
    void MarkScreenChanged() override;
    /// The connect-time pane follows the display option; the model pane the engine's model.
    void ShowDisplaySettings(bool show_connect_time, int model) override;
    IEventManager* GetEventManager() override { return CAllEmDoc::GetEventManager(); }
    /// A key and a key action typed in the session reach a script's waiting key wait.
    std::int32_t NotifyKeyWaitKey(const CKey& key) override;
    std::int32_t NotifyKeyWaitAction(const KeyActionRecord& action) override;
    /// The session's script engine (the keyboard map's macros run in it); null without one.
    IVBAScript* GetSessionScript() override;

protected:
    /// The host after a failed load: cleaned up and gone.
    void DropHost();
    /// The colour scheme that the session file names, from the personality's scheme file.
    void ApplyNamedColourScheme();

private:
    /// Views and frame let go of the host (and the mouse handler that works on it).
    void ForgetHost();
    /// The communication method's description text, for the connection pane.
    QString MethodDescription() const;

    std::unique_ptr<CTextDispHost> host_;
    // Acts on the host: goes before it.
    std::unique_ptr<CPopupKeyboardHost> popup_;
};

}  // namespace keswin
