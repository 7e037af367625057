/*
 * Ties one terminal session together, passing its traffic between the document, two emulator
 * engines and the display buffer. Initialize has to come first because it creates those parts;
 * InitializeDisplay then settles the terminal model and applies the settings. Host data and keys
 * go to the active engine, which SelectEngine switches between the personality's engine and line
 * mode. Bytes that an engine sends leave through the document while it is online and loop back to
 * the active engine otherwise.
 */
#include "framework/textdisp/text_disp_host.h"

#include <algorithm>

#include "framework/textdisp/text_disp_selection.h"
#include "platform/files.h"
#include "platform/key.h"

namespace keswin {

CTextDispHost::CTextDispHost(const TextDispPersonality& personality, TextDispDocumentLink& document)
    : personality_(personality), document_(document) {}

// Members would go in reverse order of declaration, buffer_ ahead of both engines, so these are
// released by hand. The output and the tables outlive the body, because the buffer was built with
// pointers to them.
CTextDispHost::~CTextDispHost() {
    // The engines may still reach the display while they go.
    host_engine_.reset();
    line_mode_.reset();
    buffer_.reset();
}

// The order follows the dependencies: the holder takes the tables, the buffer takes the output and
// the tables, and SelectEngine needs the holder and line mode. A personality without create_engine
// is no failure, as line mode then serves as the active engine.
bool CTextDispHost::Initialize(DisplaySurface* surface, OutsideDrawing* outside,
                               std::int32_t outside_handle) {
    surface_ = surface;
    tables_ = std::make_unique<CTranslationTables>();
    holder_ = std::make_unique<CKeyboardMapHolder>();
    holder_->Init(this, tables_.get());
    output_site_ = std::make_unique<OutputSite>(*this);
    if (outside && outside_handle != -1)
        output_ = std::make_unique<CDisplayOutputAdapter>(output_site_.get(), outside, outside_handle);
    else
        output_ = std::make_unique<CDisplayOutput>(output_site_.get());
    buffer_ = CreateDisplayBuffer(surface, output_.get(), tables_.get());
    if (personality_.create_engine) host_engine_ = personality_.create_engine(*this);
    line_mode_ = std::make_unique<CLineModeHandler>(*this);
    // The session starts in line mode. engine_chosen_ is still false, so this call neither
    // repaints nor calls SetOnline or OnEngineSelected.
    SelectEngine(true);
    if (!active_engine_ || !buffer_) return false;
    if (host_engine_) host_engine_->SetView(document_.GetView());
    return true;
}

std::unique_ptr<CTextDispBuffer> CTextDispHost::CreateDisplayBuffer(DisplaySurface* surface,
                                                                    CDisplayOutput* output,
                                                                    CTranslationTables* tables) {
    return std::make_unique<CTextDispBuffer>(surface, output, tables, this,
                                             personality_.colours ? *personality_.colours : Colours3270());
}

// Needs a successful Initialize, as buffer_ and tables_ are used unchecked. With the model
// recorded here, ApplySettings passes it to the buffer again only if the engine reports another
// one by then.
void CTextDispHost::InitializeDisplay() {
    current_model_ = host_engine_ ? host_engine_->GetModel() : 0;
    buffer_->SetTerminalModel(FindTerminalModel(current_model_));
    if (host_engine_) host_engine_->Init();
    buffer_->LayoutPage();
    ApplySettings();
}

void CTextDispHost::ApplySettings() {
    tables_->ResetCharacterSets();
    const int model = host_engine_ ? host_engine_->GetModel() : current_model_;
    if (model != current_model_) {
        current_model_ = model;
        buffer_->SetTerminalModel(FindTerminalModel(model));
    }
    if (host_engine_) host_engine_->Reconfigure();
    buffer_->ApplyOptions();
    if (document_.IsConnected())
        buffer_->UpdateView(true, false);
    else
        document_.FireTerminalType(current_model_);
    if (!IsOutputRedirected())
        document_.ShowDisplaySettings(buffer_->options().show_connect_time, current_model_);
}

bool CTextDispHost::ReceiveData(const std::uint8_t* bytes, int length) {
    if (!buffer_ || !active_ || !active_engine_) return false;
    active_engine_->ReceiveHostData(bytes, length);
    return true;
}

bool CTextDispHost::KeyboardReceive(CKey* key) {
    if (!buffer_ || !active_ || !active_engine_) return false;
    const CTextDispPage& page = buffer_->page();
    // The view is scrolled back into history, so the hold ends before the engine acts on the key.
    if (page.first_visible_row < page.top) document_.OnHoldState(false);
    active_engine_->KeyboardReceive(key);
    return true;
}

void CTextDispHost::SelectEngine(bool line_mode) {
    CEmulatorEngine* engine = line_mode || !host_engine_ ? line_mode_.get() : host_engine_.get();
    // A change is judged by the requested mode, not by the engine pointer: without a host engine,
    // a switch from true to false counts although line_mode_ stays active.
    const bool changed = engine_chosen_ && line_mode != line_mode_selected_;
    active_engine_ = engine;
    if (changed && surface_) surface_->InvalidateAll();
    line_mode_selected_ = line_mode;
    engine_chosen_ = true;
    holder_->SetDefaultMapName(line_mode ? nullptr : personality_.default_map);
    // The engine that takes over was not told of the connection while the other one was active.
    if (changed && engine) engine->SetOnline(document_.IsOnline() ? 1 : 0);
    if (changed) OnEngineSelected(line_mode);
}

void CTextDispHost::ClearScreen() {
    if (buffer_) buffer_->ClearScreen();
}

void CTextDispHost::SetConnected(bool connected) {
    document_.SetOnline(connected);
    if (active_engine_) active_engine_->SetOnline(connected ? 1 : 0);
    if (!connected && active_engine_) active_engine_->ResetRecordBuffer();
    if (connected && buffer_) {
        buffer_->RequestFullRelayout();
        buffer_->UpdateView(true, true);
    }
    SetActive(true);
}

// An unsupported model falls back to line mode and keeps current_model_. A new supported one goes
// to the engine, and ApplySettings reads it back from there to update current_model_ and the
// buffer.
bool CTextDispHost::SetTerminalType(int model) {
    if (!SupportsModel(model)) {
        SelectEngine(true);
        return false;
    }
    SelectEngine(false);
    if (model != current_model_ && host_engine_) {
        host_engine_->SetModel(model);
        ApplySettings();
    }
    return true;
}

int CTextDispHost::ReadWriteConfig(IConfigReadWrite* config) {
    if (!buffer_ || !config) return 1;
    buffer_->ReadWriteConfig(config);
    if (host_engine_) host_engine_->ReadWriteConfig(config);
    holder_->ReadWriteConfig(config);
    print_settings_.ReadWriteConfig(config);
    return 1;
}

void CTextDispHost::SetHostWord(std::int32_t value) {
    if (value == host_word_) return;
    // Stored before Reconfigure, so an engine that calls GetHostWord from there gets the new
    // value.
    host_word_ = value;
    if (host_engine_) host_engine_->Reconfigure();
}

bool CTextDispHost::OnTimer(int id) {
    return buffer_ && buffer_->OnTimer(id);
}

// Offline, the bytes come back as if the host had echoed them. They go straight to the engine,
// past ReceiveData and its active_ test.
void CTextDispHost::SendToHost(const std::uint8_t* bytes, int length) {
    if (document_.IsOnline())
        document_.SendData(bytes, length);
    else if (active_engine_)
        active_engine_->ReceiveHostData(bytes, length);
}

void CTextDispHost::ExecuteKeyAction(const KeyActionRecord& action) {
    NotifyKeyWaitAction(action);
    if (active_engine_) active_engine_->ExecuteKeyAction(action);
    document_.MarkScreenChanged();
}

std::int32_t CTextDispHost::NotifyKeyWaitAction(const KeyActionRecord& action) {
    document_.NotifyKeyWaitAction(action);
    return 1;
}

std::int32_t CTextDispHost::NotifyKeyWaitKey(const CKey& key) {
    document_.NotifyKeyWaitKey(key);
    return 1;
}

// Both steps run whatever the first one returns, so a map that cannot be selected does not prevent
// the attempt to create the script.
bool CTextDispHost::SetAuxiliaryKeymap(const std::string& name, std::uint32_t parameter) {
    const bool selected = holder_->SelectMap(name);
    const bool engine = holder_->CreateKeymapScript(document_.GetSessionScript(), parameter);
    return selected && engine;
}

std::string CTextDispHost::ScreenText(int row, int column, int page, int length) {
    if (!buffer_ || page < 0 || page >= buffer_->page_count() || !buffer_->PageAt(page) || length <= 0)
        return {};
    const int current = buffer_->current_page();
    // Another page is made current for the call and current again afterwards.
    CTextDispPage* target = buffer_->PageAt(page);
    if (target->ring.empty()) return {};
    std::string text;
    if (page == current) {
        text = buffer_->GetSelection().GetTextAt({row, column, 0}, length, true);
    } else {
        // The checks above return before this switch, so an early exit cannot leave the wrong page
        // current.
        buffer_->SelectPage(page);
        text = buffer_->GetSelection().GetTextAt({row, column, 0}, length, true);
        buffer_->SelectPage(current);
    }
    return text;
}

void CTextDispHost::SetFontSize(int width, int height, bool automatic) {
    if (!buffer_) return;
    CTextDispOptions& options = buffer_->options();
    // Each size on its own: 0 (a script setting only the other) or one out of range leaves it.
    if (width >= 1 && width <= 15) options.preferred_width = width;
    // With 16 by 20, the width stays as it was and the height becomes 20.
    if (height >= 1 && height <= 37) options.preferred_height = height;
    options.use_default_font_size = automatic;
    ApplySettings();
}

bool CTextDispHost::ScreenToFile(const std::filesystem::path& path) {
    if (!buffer_) return false;
    std::string text;
    for (int r = 0; r < buffer_->visible_rows(); ++r) {
        text += buffer_->GetSelection().GetTextAt({r, 0, 0}, buffer_->visible_columns(), false);
        text += '\n';
    }
    // WriteFileAtomically gives a true value on failure, hence the negation.
    return !files::WriteFileAtomically(path, text);
}

bool CTextDispHost::CopyToFile(const std::filesystem::path& path) {
    return buffer_ && buffer_->GetSelection().CopyToFile(path);
}

bool CTextDispHost::SetCursorPosition(int row, int column, int page, int origin) {
    if (!buffer_) return false;
    // With origin 1, row 1 becomes 0, and row 0 is raised to 0 rather than refused. On 24 visible
    // rows, row 24 becomes 23 and passes; 25 becomes 24 and fails.
    row = std::max(row - origin, 0);
    column = std::max(column - origin, 0);
    page = std::max(page - origin, 0);
    if (row >= buffer_->visible_rows() || column >= buffer_->visible_columns() ||
        page >= buffer_->page_count())
        return false;
    // A refused call has returned by now with page and cursor unchanged. The page is selected
    // first because MoveCursor takes no page.
    if (page != buffer_->current_page()) buffer_->SelectPage(page);
    buffer_->MoveCursor(row, column);
    return true;
}

void CTextDispHost::OnScreenSizeChanged() {
    if (active_engine_) active_engine_->OnScreenSizeChanged();
}

// Only the first attribute word is read. Adding the page's top turns screen_row into a buffer row:
// with top 100, screen row 5 is row 105. A result of 0 leaves both colours unwritten.
int CTextDispHost::OutputSite::GetColors(const std::uint16_t* attributes, ColorRef* foreground,
                                         ColorRef* background, int screen_row) {
    CTextDispBuffer* buffer = host_.display();
    if (!buffer || !attributes) return 0;
    const RunColours colours =
        buffer->GetCellColors(*attributes, 0, 0x07, buffer->page().top + screen_row, true);
    *foreground = colours.foreground;
    *background = colours.background;
    return 1;
}

int CTextDispHost::OutputSite::GetColumns() {
    return host_.display() ? host_.display()->visible_columns() : 0;
}
int CTextDispHost::OutputSite::GetRows() {
    return host_.display() ? host_.display()->visible_rows() : 0;
}

}  // namespace keswin
