/*
 * Ties a text-display session together: it owns the host, which holds the engine, the display and
 * the keyboard, and links it to the view, the frame, the status bar and the popup keyboard.
 * LoadDocument creates and connects these in a fixed order, and ForgetHost breaks the links before
 * the host is destroyed. Connection events and keys arrive here and go to the host and the status
 * bar, mostly with the base document called as well. The host, the view and the status bar can
 * each be absent, so methods test for them first. Cells count from 0 inside, and CoordinateOrigin
 * is added or taken off at this border.
 */
#include "framework/textdisp/ui/text_disp_doc.h"

#include <QCursor>
#include <algorithm>

#include "platform/text.h"

#include "framework/emulator/ui/emulation_records.h"
#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/emulator/ui_text.h"
#include "framework/session/session_scripting.h"
#include "framework/textdisp/color_scheme_store.h"
#include "framework/textdisp/text_disp_mouse.h"
#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/text_disp_frame_wnd.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "framework/textdisp/ui/text_stat_bar_child.h"
#include "interfaces/host_application.h"
#include "utility/ui/loc_text.h"

namespace keswin {

CTextDispDoc::CTextDispDoc(const session::Personality& personality) : CAllEmDoc(personality) {}

CTextDispDoc::~CTextDispDoc() {
    // The host and everything it owns go before the emulator document; the views forget it first.
    popup_.reset();
    ForgetHost();
    host_.reset();
}

// The cast gives null when there is no view or one of another type, so every caller tests the
// result.
CTextDispView* CTextDispDoc::GetView() {
    return dynamic_cast<CTextDispView*>(CAllEmDoc::GetView());
}

CTextDispFrameWnd* CTextDispDoc::GetTextFrame() const {
    return dynamic_cast<CTextDispFrameWnd*>(CAllEmDoc::GetFrame());
}

CTextStatBarChild* CTextDispDoc::GetStatBarChild() const {
    CTextDispFrameWnd* frame = GetTextFrame();
    return frame ? frame->GetStatBarChild() : nullptr;
}

// Returns null until both the host and the view's display widget exist, as the handler works on
// both. The handler exchanges its settings here, before the view takes it over.
std::unique_ptr<CNamedActionMap> CTextDispDoc::CreateMouseHandler(IConfigReadWrite* config,
                                                                  CTextDispView* view) {
    if (!host_ || !view || !view->Display()) return nullptr;
    auto mouse = std::make_unique<CTextDispMouse>(*host_, std::span<const NamedEntry>{}, view->Display());
    mouse->ExchangeMouseSettings(config, nullptr);
    return mouse;
}

void CTextDispDoc::ShowPrinterPane(int state) {
    if (CTextStatBarChild* child = GetStatBarChild()) child->UpdatePane(CTextStatBarChild::Printer, state);
}

bool CTextDispDoc::CreateKeymapScript(IVBAScript* script) {
    return host_ && host_->keyboard().CreateKeymapScript(script, 0);
}

// State 3 shows the given text; OnNotifyConnected sets the same pane to 2 and OnNotifyDisconnected
// to 0.
void CTextDispDoc::ShowConnectTimeText(const QString& text) {
    if (CTextStatBarChild* child = GetStatBarChild())
        child->UpdatePane(CTextStatBarChild::ConnectTime, 3, text);
}

// Takes a cell counted from 0: with an origin of 1, row 0 and column 4 show as "1  5".
void CTextDispDoc::ShowCursorPosition(int row, int column) {
    const int origin = CoordinateOrigin();
    if (CTextStatBarChild* child = GetStatBarChild())
        child->UpdatePane(CTextStatBarChild::Cursor, 0,
                          QStringLiteral("%1  %2").arg(row + origin).arg(column + origin));
}

bool CTextDispDoc::LoadDocument(IConfigReadWrite* config) {
    if (!CAllEmDoc::LoadDocument(config)) return false;
    // A host left from an earlier load is kept and used again.
    if (!host_) host_ = CreateHost();
    if (!host_) return false;
    CTextDispView* view = GetView();
    // A program that draws sessions itself hands over its drawing interface and handle.
    IHostApplication* application = CurrentHostApplication();
    OutsideDrawing* outside = application ? application->GetOutsideDrawingInterface() : nullptr;
    const std::int32_t outside_handle = application ? application->GetOutsideDrawingHandle() : -1;
    // A host that already has an engine is not initialized again, so loading once more just
    // exchanges the settings. A handle of -1 means no outside drawing; then neither the interface
    // nor a handle is passed on.
    if (!host_->active_engine() &&
        !host_->Initialize(view ? view->Surface() : nullptr, outside_handle == -1 ? nullptr : outside,
                           outside ? outside_handle : -1)) {
        // The base document stays loaded, but no half-built host may remain, since other methods
        // take a non-null host_ as usable.
        DropHost();
        return false;
    }
    if (CTextDispFrameWnd* frame = GetTextFrame()) {
        frame->SetHost(host_.get());
        frame->CreateStatusBar(GetPersonality().resource_key.data(), SessionLanguage(), GetEventManager());
    }
    if (view) {
        view->SetMouseHandler(CreateMouseHandler(config, view));
        // Mouse actions of older sessions may still name scripts of the older language.
        if (config && view->MouseHandler()) view->MouseHandler()->ApplyActionChange(-1);
        view->ExchangeKeymapSettings(config);
    }
    // The order matters: the scheme name must be in the display's colours before
    // ApplyNamedColourScheme looks it up, and the display is initialized once its colours are
    // settled.
    host_->ReadWriteConfig(config);
    ApplyNamedColourScheme();
    host_->InitializeDisplay();
    // The window first: the session's keyboard map finds its folders and sets the lock keys there.
    if (view) view->AttachHost(host_.get());
    // The session's own keyboard map, chosen in the Keyboard Maps dialog, the editor or a script.
    if (session::CKeymapEditorLink* link = GetKeymapEditorLink()) {
        link->LoadSettings(config);
        // An empty name means that the session chose no map of its own, so the current one stays.
        if (!link->auxiliary_map().empty()) SetAuxiliaryKeymap(link->auxiliary_map());
    }
    if (!popup_ && view) {
        popup_ = CreatePopupKeyboard();
        if (popup_) {
            popup_->ExchangeSettings(config);
            // The popup's own settings supply its type, place and visibility, so they are
            // exchanged first. A result other than 0 drops the popup, but the session still loads
            // without it.
            if (popup_->Initialize(this, view, popup_->KeyboardType(), popup_->Left(), popup_->Top(),
                                   popup_->Visible()) != 0)
                popup_.reset();
        }
    }
    OnLoaded();
    return true;
}

void CTextDispDoc::ApplyNamedColourScheme() {
    CTextDispBuffer* display = host_ ? host_->display() : nullptr;
    CTextDispView* view = GetView();
    const EmulationSheetPersonality* sheet = view ? view->SheetPersonality() : nullptr;
    if (!display || !sheet || display->colors().scheme_name.empty()) return;
    // A scheme that the file does not hold leaves the colours that the session gave.
    const std::string name = display->colors().scheme_name;
    GetColorSchemeColors(name, display->colors(), sheet->scheme_file);
}

void CTextDispDoc::DropHost() {
    ForgetHost();
    host_.reset();
}

// Breaks the links from the view and the frame but leaves the host alive; both callers destroy it
// right afterwards. Whatever else gets a pointer to the host must be cleared here too, or it would
// dangle.
void CTextDispDoc::ForgetHost() {
    // The mouse handler works on the host, so it goes first.
    if (CTextDispView* view = GetView()) {
        view->DetachHost();
        view->SetMouseHandler(nullptr);
    }
    if (CTextDispFrameWnd* frame = GetTextFrame()) frame->SetHost(nullptr);
}

// Mirrors the exchanges of LoadDocument with the same calls, so a setting added to one belongs in
// the other. Without a host just the base document's part is saved, and that counts as success;
// otherwise the host's result decides.
bool CTextDispDoc::SaveDocument(IConfigReadWrite* config) {
    if (!CAllEmDoc::SaveDocument(config)) return false;
    if (!host_) return true;
    if (CTextDispView* view = GetView()) {
        if (CNamedActionMap* mouse = view->MouseHandler()) mouse->ExchangeMouseSettings(config, nullptr);
        view->ExchangeKeymapSettings(config);
    }
    if (popup_) popup_->ExchangeSettings(config);
    if (session::CKeymapEditorLink* link = GetKeymapEditorLink()) link->SaveSettings(config);
    return host_->ReadWriteConfig(config) != 0;
}

// The popup works with this document and its view, so it closes before the base class takes the
// document down.
void CTextDispDoc::OnCloseDocument() {
    if (popup_) popup_->Close();
    CAllEmDoc::OnCloseDocument();
}

// Extends the base menu: the last submenu gets the option commands, the first one the print and
// mail commands. An empty base menu is returned as it is, since front and back need an entry.
ui::MenuDescription CTextDispDoc::BuildSessionMenu() const {
    using ui::MenuItem;
    ui::MenuDescription menu = CAllEmDoc::BuildSessionMenu();
    if (menu.empty()) return menu;
    std::vector<MenuItem>& options = menu.back().children;
    const auto text = [](const UiText& t) { return FromCp1252(LoadText(t)); };
    const auto at = [&options](unsigned command) {
        return std::find_if(options.begin(), options.end(),
                            [command](const MenuItem& i) { return i.id == command; });
    };
    // After Session Options, and the mouse actions after the keyboard maps.
    auto session_options = at(session::command_id::SessionOptions);
    // Without the anchor command the new item goes to the end. Inserting can move the items and
    // invalidate iterators, so the next anchor is searched for afterwards. Session Options
    // followed by Keyboard Maps ends up as Session Options, Emulation, Keyboard Maps, mouse
    // actions.
    options.insert(session_options == options.end() ? options.end() : session_options + 1,
                   MenuItem::Command(textdisp_command::Emulation, text(texts::EmulationMenu)));
    auto maps = at(session::emulator_command::KeyboardMaps);
    options.insert(maps == options.end() ? options.end() : maps + 1,
                   MenuItem::Command(textdisp_command::VelkorMouse, text(texts::VelkorMouseMenu)));
    // The screen goes to the printer or into a mail from the File menu.
    std::vector<MenuItem>& file = menu.front().children;
    file.push_back(MenuItem::Separator());
    file.push_back(MenuItem::Command(emulator_view_command::Print, text(texts::PrintMenu)));
    file.push_back(MenuItem::Command(emulator_view_command::PrintDirect, text(texts::PrintDirectMenu)));
    file.push_back(MenuItem::Command(emulator_view_command::SendMail, text(texts::SendMailMenu)));
    return menu;
}

// The host sees the key first, and the base document gets it if the host did not take it.
void CTextDispDoc::KeyboardReceive(CKey* key) {
    if (host_ && key && host_->KeyboardReceive(key)) return;
    CAllEmDoc::KeyboardReceive(key);
}

// Unlike KeyboardReceive, a key that the host does not take ends here.
void CTextDispDoc::ReceiveDisplayKey(CKey& key) {
    if (host_) host_->KeyboardReceive(&key);
}

void CTextDispDoc::SetOnline(bool online) {
    if (CTextStatBarChild* child = GetStatBarChild()) {
        const QString name = MethodDescription();
        // The tests run by precedence: offline gives 3 even while a connection stands, then 2 for
        // connected, 1 for a requested connection and 0 for none.
        const int state = !online ? 3 : CAllEmDoc::IsConnected() ? 2 : ConnectRequested() ? 1 : 0;
        child->UpdatePane(CTextStatBarChild::Connection, state, name);
    }
    if (CEmulatorEngine* engine = host_ ? host_->active_engine() : nullptr) engine->SetOnline(online ? 1 : 0);
    CAllEmDoc::SetOnline(online);
}

QString CTextDispDoc::MethodDescription() const {
    // What the method says it connects to (Telnet: the host name).
    session::CConnection* connection = GetConnection();
    const char* text = connection ? connection->GetDescriptionText() : nullptr;
    // A missing connection or description gives an empty string; the text arrives in code page
    // 1252.
    return QString::fromStdString(text::Cp1252ToUtf8(text ? text : ""));
}

void CTextDispDoc::OnNotifyBeginConnect(const std::string& text) {
    if (CTextStatBarChild* child = GetStatBarChild())
        child->UpdatePane(CTextStatBarChild::Connection, 1, QString::fromStdString(text));
    // The host becomes active when connecting begins, before it is connected; OnNotifyDisconnected
    // takes back both states.
    if (host_) host_->SetActive(true);
    CAllEmDoc::OnNotifyBeginConnect(text);
}

void CTextDispDoc::OnNotifyConnected() {
    if (host_) host_->SetConnected(true);
    if (CTextStatBarChild* child = GetStatBarChild()) {
        child->UpdatePane(CTextStatBarChild::Connection, 2, MethodDescription());
        child->UpdatePane(CTextStatBarChild::ConnectTime, 2);
    }
    CAllEmDoc::OnNotifyConnected();
}

void CTextDispDoc::OnNotifyDisconnected(bool by_host) {
    if (host_) {
        host_->SetConnected(false);
        host_->SetActive(false);
    }
    if (CTextStatBarChild* child = GetStatBarChild()) {
        child->UpdatePane(CTextStatBarChild::Connection, 0);
        child->UpdatePane(CTextStatBarChild::ConnectTime, 0);
    }
    CAllEmDoc::OnNotifyDisconnected(by_host);
}

void CTextDispDoc::OnHoldState(bool hold) {
    if (CTextStatBarChild* child = GetStatBarChild())
        child->UpdatePane(CTextStatBarChild::Hold, hold ? 1 : 0);
    CAllEmDoc::OnHoldState(hold);
}

void CTextDispDoc::OnTraceCap(int state) {
    if (CTextStatBarChild* child = GetStatBarChild()) child->UpdatePane(CTextStatBarChild::Trace, state);
}

// The model shown and the terminal type of the host must agree, so both are set from the same
// value.
void CTextDispDoc::NotifyTermType(COMM_TERMTYPE type) {
    ShowModel(static_cast<int>(type));
    if (host_) host_->SetTerminalType(static_cast<int>(type));
}

void CTextDispDoc::vSetMenuHotKeys(const std::string& keys) {
    if (host_) host_->keyboard().SetMenuHotKeys(keys);
}

bool CTextDispDoc::fOverrideWinKey() {
    return host_ && host_->keyboard().GetKeyboardOptions()->use_win_std_keys != 0;
}

// Describes a key message for a script that waits for keys. In a character message wParam is the
// character; in others it is the virtual key, and the scan code is added. The flags tell which
// fields are filled in. The answer is 1 with or without scripting.
std::int32_t CTextDispDoc::NotifyKeyWaitKey(const CKey& key) {
    session::CSessionScripting* scripting = GetScripting();
    if (!scripting) return 1;
    session::WaitKeyRecord record;
    if (key.message == wm::Char) {
        record.character = static_cast<int>(key.wParam);
        record.flags = session::kWaitKeyHasCharacter;
    } else {
        record.virtual_key = static_cast<int>(key.wParam);
        record.scan_code = key.ScanCode();
        record.flags = session::kWaitKeyHasVirtualKey | session::kWaitKeyHasScanCode;
    }
    // The low 16 bits of lParam hold the repeat count: 0x001E0001 gives 1.
    record.repeat = static_cast<int>(key.lParam & 0xFFFF);
    scripting->OnKey(&record, nullptr);
    return 1;
}

// The counterpart of NotifyKeyWaitKey for a mapped action: OnKey gets either a key record or an
// action, and null for the other.
std::int32_t CTextDispDoc::NotifyKeyWaitAction(const KeyActionRecord& action) {
    if (session::CSessionScripting* scripting = GetScripting()) {
        const session::WaitKeyAction wait{action.character, action.key_number, action.shift_state,
                                          action.repeat_count};
        scripting->OnKey(nullptr, &wait);
    }
    return 1;
}

// Without a host or a key the answer is 0.
int CTextDispDoc::PreTranslateKey(CKey* key) {
    return host_ && key ? host_->keyboard().PreTranslateKey(key) : 0;
}

// Callers count from the origin and the host from 0: with an origin of 1, row 1 is passed on as 0.
std::string CTextDispDoc::GetDisplayListText(int row, int column, int page, int length) {
    if (!host_) return {};
    const int origin = CoordinateOrigin();
    return host_->ScreenText(row - origin, column - origin, page - origin, length);
}

bool CTextDispDoc::TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                                   bool engine) {
    // A negative length must stop here, because the cast to size_t would turn it into a huge
    // count.
    if (!host_ || !buffer || length < 0) return false;
    return host_->tables().TranslateBuffer(buffer, static_cast<std::size_t>(length), direction != 0,
                                           pc_file_format);
}

bool CTextDispDoc::SetAuxiliaryKeymap(const std::string& name) {
    return host_ && host_->SetAuxiliaryKeymap(name);
}

const BuiltInKeymap* CTextDispDoc::EditorDefaultKeymap() const {
    return host_ ? host_->personality().default_map : nullptr;
}

std::string CTextDispDoc::GetAuxiliaryKeymap() {
    std::string name;
    if (host_) host_->keyboard().GetMapName(&name);
    return name;
}

// A length of 0 or less means that the text ends at its zero byte and is measured here. Returns
// false when there is no engine to send to or nothing to send.
bool CTextDispDoc::PasteText(const char* text, int length) {
    if (!host_ || !text || !host_->active_engine()) return false;
    // Asked for before the text goes out, so that the view shows where it lands.
    if (host_->display()) host_->display()->RequestCursorInView();
    const int size = length > 0 ? length : static_cast<int>(std::strlen(text));
    if (size == 0) return false;
    host_->active_engine()->SendText(text, size, paste_in_block_mode_);
    return true;
}

void CTextDispDoc::ProcessReceivedData(const std::uint8_t* data, std::size_t length) {
    if (host_ && data && length) host_->ReceiveData(data, static_cast<int>(length));
}

// Writes the outputs only once the host, the display and all three pointers are known to be there;
// on false they are unchanged.
bool CTextDispDoc::GetCursorPosition(int* row, int* column, int* page) {
    if (!host_ || !host_->display() || !row || !column || !page) return false;
    const int origin = CoordinateOrigin();
    const CTextDispPos cursor = host_->display()->cursor();
    *row = cursor.row + origin;
    *column = cursor.column + origin;
    *page = host_->display()->current_page() + origin;
    return true;
}

// The origin goes along with the position, so the conversion is left to the host.
bool CTextDispDoc::SetCursorPosition(int row, int column, int page) {
    return host_ && host_->SetCursorPosition(row, column, page, CoordinateOrigin());
}

// Counts become last positions by taking off 1: 24 rows and 80 columns give 23 and 79 with an
// origin of 0, or 24 and 80 with an origin of 1.
bool CTextDispDoc::GetLastPosition(int* row, int* column, int* page) {
    if (!host_ || !host_->display() || !row || !column || !page) return false;
    const int origin = CoordinateOrigin();
    *row = host_->display()->visible_rows() - 1 + origin;
    *column = host_->display()->visible_columns() - 1 + origin;
    *page = host_->display()->page_count() - 1 + origin;
    return true;
}

bool CTextDispDoc::ScreenToFile(const std::filesystem::path& path) {
    return host_ && host_->ScreenToFile(path);
}

// Gives the cell as the handler stored it, without adding the origin, unlike GetMousePosition. The
// view holds its handler by a base type, so the cast also rules out handlers of another kind.
bool CTextDispDoc::GetMacroMouseCell(int* row, int* column) {
    CTextDispView* view = GetView();
    const auto* mouse = view ? dynamic_cast<const CTextDispMouse*>(view->MouseHandler()) : nullptr;
    if (!mouse || !row || !column) return false;
    *row = mouse->macro_row();
    *column = mouse->macro_column();
    return true;
}

// Both outputs are set to -1 first, so a caller that ignores the result still does not read an old
// cell.
bool CTextDispDoc::GetMousePosition(int* row, int* column) {
    if (!row || !column) return false;
    *row = *column = -1;
    CTextDispView* view = GetView();
    if (!host_ || !host_->display() || !view || !view->Display()) return false;
    QWidget* window = view->Display();
    QPoint point = window->mapFromGlobal(QCursor::pos());
    // A pointer outside the window counts as the nearest edge: in a width of 640, x = -15 becomes
    // 0 and x = 700 becomes 639. The inner max keeps the upper bound from falling below 0 for an
    // empty window, which std::clamp does not allow.
    point.setX(std::clamp(point.x(), 0, std::max(window->width() - 1, 0)));
    point.setY(std::clamp(point.y(), 0, std::max(window->height() - 1, 0)));
    const CTextDispPos cell = host_->display()->PointToScreenCell(point.x(), point.y());
    *row = cell.row + CoordinateOrigin();
    *column = cell.column + CoordinateOrigin();
    return true;
}

// A height of 0 means that there is no display to measure; GetFontWidth answers the same way.
int CTextDispDoc::GetFontHeight() {
    return host_ && host_->display() ? host_->display()->cell_height() : 0;
}

int CTextDispDoc::GetFontWidth() {
    return host_ && host_->display() ? host_->display()->cell_width() : 0;
}

bool CTextDispDoc::GetFontAutoSize() {
    return host_ && host_->display() && host_->display()->options().use_default_font_size;
}

void CTextDispDoc::SetFontSize(int width, int height, bool automatic) {
    if (host_) host_->SetFontSize(width, height, automatic);
}

// An empty optional means no display, which differs from a screen whose text is empty. History is
// left out.
std::optional<std::string> CTextDispDoc::ScreenText() {
    if (!host_ || !host_->display()) return std::nullopt;
    return host_->display()->GetSelection().GetScreenText(false);
}

bool CTextDispDoc::CopyToFile(const std::filesystem::path& path) {
    return host_ && host_->CopyToFile(path);
}

// Does nothing unless the handler reports a selection, so it can be called at any time.
void CTextDispDoc::EndViewSelection() {
    CTextDispView* view = GetView();
    CNamedActionMap* mouse = view ? view->MouseHandler() : nullptr;
    if (mouse && mouse->HasSelection()) mouse->EndSelection();
}

// Drops empty or negative lengths before the cast to size_t; both overloads end in the base
// document's SendData.
void CTextDispDoc::SendData(const std::uint8_t* bytes, int length) {
    if (bytes && length > 0) CAllEmDoc::SendData(bytes, static_cast<std::size_t>(length));
}

bool CTextDispDoc::SendData(const std::uint8_t* data, std::size_t length) {
    return CAllEmDoc::SendData(data, length);
}

// The length of 0 lets PasteText measure the string, so it takes the paste route through the
// engine, not SendData.
void CTextDispDoc::SendString(const char* text) {
    if (text && *text) PasteText(text, 0);
}

IVBAScript* CTextDispDoc::GetSessionScript() {
    session::CSessionScripting* scripting = GetScripting();
    return scripting ? scripting->GetSessionScript() : nullptr;
}

// Without a status bar the connect time setting is skipped, but the model is still passed on.
void CTextDispDoc::ShowDisplaySettings(bool show_connect_time, int model) {
    if (CTextStatBarChild* child = GetStatBarChild()) child->ShowConnectTime(show_connect_time);
    ShowModel(model);
}

void CTextDispDoc::MarkScreenChanged() {
    if (CTextDispView* view = GetView()) view->MarkScreenChanged();
}

}  // namespace keswin
