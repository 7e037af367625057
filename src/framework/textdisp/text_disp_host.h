#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/emulator/keymap.h"
#include "framework/emulator/translation_tables.h"
#include "framework/textdisp/display_output.h"
#include "framework/textdisp/emulator_engine.h"
#include "framework/textdisp/keyboard_map_holder.h"
#include "framework/textdisp/line_mode_handler.h"
#include "framework/textdisp/print_settings.h"
#include "framework/textdisp/text_disp_buffer.h"
#include "framework/textdisp/text_disp_personality.h"

namespace keswin {

/// What the terminal host object needs of its session document and view.
class TextDispDocumentLink {
public:
    virtual ~TextDispDocumentLink() = default;
    virtual bool IsOnline() = 0;
    virtual bool IsConnected() { return IsOnline(); }
    virtual void SendData(const std::uint8_t* bytes, int length) = 0;
    virtual void SendString(const char* text) {}
    virtual void OnHoldState(bool hold) {}
    virtual void SetOnline(bool online) {}
    /// The view noted a key action: hot-link scanning waits for the screen to settle.
    virtual void MarkScreenChanged() {}
    /// Fires the terminal-type event so that a method learns the model before it connects.
    virtual void FireTerminalType(int model) {}
    /// The settings were applied: whether the status bar shows the connect time, and the model.
    virtual void ShowDisplaySettings(bool show_connect_time, int model) {}
    virtual std::int32_t NotifyKeyWaitAction(const KeyActionRecord& action) { return 1; }
    virtual std::int32_t NotifyKeyWaitKey(const CKey& key) { return 1; }
    virtual IEventManager* GetEventManager() { return nullptr; }
    virtual IVBAScript* GetSessionScript() { return nullptr; }
    virtual CTextDispView* GetView() { return nullptr; }
};

/// The hub of a text-display session: owns the display buffer, the translation tables, the
/// keyboard-map holder, the display output and the two engines (the personality's and line mode),
/// and routes host data, keys, painting, scrolling and timer ticks to the active one. Owned by the
/// session document; engines reach it as their `CEngineHost`.
class CTextDispHost : public CEngineHost, public LineModeHost, public DisplayBufferSite {
public:
    CTextDispHost(const TextDispPersonality& personality, TextDispDocumentLink& document);
    ~CTextDispHost() override;

    /// Creates the parts; false when one is missing. Without an outside drawing interface the
    /// output is the plain one.
    virtual bool Initialize(DisplaySurface* surface, OutsideDrawing* outside = nullptr,
                            std::int32_t outside_handle = -1);
    virtual void InitializeDisplay();
    virtual void ApplySettings();
    /// Host data for the active engine; false without display or while inactive. A personality
    /// whose host link frames records first overrides it.
    virtual bool ReceiveData(const std::uint8_t* bytes, int length);
    bool KeyboardReceive(CKey* key);
    void SelectEngine(bool line_mode);
    virtual void SetConnected(bool connected);
    virtual void SetActive(bool active) { active_ = active; }
    /// Clears the screen (the 3270 host clears its input fields instead).
    virtual void ClearScreen();
    /// Whether the alternate screen size is in use (the screen printer then takes its other font).
    virtual bool IsAlternateSize() const { return false; }
    bool active() const { return active_; }
    bool SetTerminalType(int model);
    bool SupportsModel(int model) const { return personality_.SupportsModel(model); }
    int ReadWriteConfig(IConfigReadWrite* config);
    void SetHostWord(std::int32_t value);
    bool OnTimer(int id);
    bool IsOutputRedirected() const { return output_ && output_->IsExternal(); }
    void SetKeymapSite(KeymapSite* site) { holder_->SetSite(site); }
    /// Selects a keyboard map and creates its macro engine; false when either fails (a failed
    /// macro engine has unloaded the map again).
    bool SetAuxiliaryKeymap(const std::string& name, std::uint32_t parameter = 0);
    /// `length` cells of a page from a screen position, rows separated by CR LF; empty for a page
    /// that does not exist, a length of 0 or less or a position off the screen.
    std::string ScreenText(int row, int column, int page, int length);
    /// A cell size of 1-15 by 1-37 pixels replaces the current one (other values leave it), and
    /// whether the cells fit the window; then the settings apply.
    void SetFontSize(int width, int height, bool automatic);
    /// Every visible row of the screen, each ended by a line feed; false when the file cannot be
    /// written (the old file, if any, stays whole).
    bool ScreenToFile(const std::filesystem::path& path);
    /// The selected text into a file; false without a selection or when it cannot be written.
    bool CopyToFile(const std::filesystem::path& path);
    /// Moves the cursor to a position counted from `origin`; false when it lies off the screen.
    bool SetCursorPosition(int row, int column, int page, int origin);

    CTextDispBuffer* display() override { return buffer_.get(); }
    /// The session's printer fonts and form feed.
    CTextDispPrintSettings& print_settings() { return print_settings_; }
    CTranslationTables& tables() { return *tables_; }
    CKeyboardMapHolder& keyboard() { return *holder_; }
    CEmulatorEngine* active_engine() const { return active_engine_; }
    CEmulatorEngine* host_engine() const { return host_engine_.get(); }
    CEmulatorEngine* line_mode_engine() const { return line_mode_.get(); }
    bool line_mode_selected() const { return line_mode_selected_; }
    int current_model() const { return current_model_; }
    const TextDispPersonality& personality() const { return personality_; }

    // CEngineHost
    void SendToHost(const std::uint8_t* bytes, int length) override;
    void ExecuteKeyAction(const KeyActionRecord& action) override;
    std::int32_t NotifyKeyWaitAction(const KeyActionRecord& action) override;
    std::int32_t NotifyKeyWaitKey(const CKey& key) override;
    std::int32_t HostHook(std::int32_t) override { return 0; }
    std::int32_t GetHostWord() override { return host_word_; }
    IEventManager* GetEventManager() override { return document_.GetEventManager(); }
    IVBAScript* GetSessionScript() override { return document_.GetSessionScript(); }
    CTextDispView* GetView() override { return document_.GetView(); }
    void SendString(const char* text) override { document_.SendString(text); }

    // LineModeHost
    void SendData(const std::uint8_t* bytes, int length) override { document_.SendData(bytes, length); }

    // DisplayBufferSite
    void OnScreenSizeChanged() override;
    void OnHoldState(bool hold) override { document_.OnHoldState(hold); }

protected:
    /// The display buffer of the session; a personality that paints some attributes its own way
    /// makes a buffer of its own.
    virtual std::unique_ptr<CTextDispBuffer> CreateDisplayBuffer(DisplaySurface* surface,
                                                                 CDisplayOutput* output,
                                                                 CTranslationTables* tables);
    /// The active engine changed (line mode or the host engine); the screen shows what the other
    /// engine drew until the new one draws its own.
    virtual void OnEngineSelected(bool line_mode) {}

private:
    /// Colours and size of the current screen for the outside drawing interface.
    class OutputSite final : public CDisplayOutputSite {
    public:
        explicit OutputSite(CTextDispHost& host) : host_(host) {}
        int GetColors(const std::uint16_t* attributes, ColorRef* foreground, ColorRef* background,
                      int screen_row) override;
        int GetColumns() override;
        int GetRows() override;

    private:
        CTextDispHost& host_;
    };

    const TextDispPersonality& personality_;
    TextDispDocumentLink& document_;
    CEmulatorEngine* active_engine_ = nullptr;
    std::unique_ptr<CEmulatorEngine> host_engine_;
    std::unique_ptr<CEmulatorEngine> line_mode_;
    std::unique_ptr<CTranslationTables> tables_;
    std::unique_ptr<CKeyboardMapHolder> holder_;
    std::unique_ptr<OutputSite> output_site_;
    std::unique_ptr<CDisplayOutput> output_;
    std::unique_ptr<CTextDispBuffer> buffer_;
    DisplaySurface* surface_ = nullptr;
    int current_model_ = 0;
    bool active_ = false;
    bool line_mode_selected_ = false;
    bool engine_chosen_ = false;
    std::int32_t host_word_ = 0;
    CTextDispPrintSettings print_settings_;
};

}  // namespace keswin
