/*
 * Moves bytes, keys and screen changes between the connection, the engines and the display. Host
 * bytes enter through ReceiveData and go to the host link, which passes line-mode data back
 * through LineModeReceive; outgoing data goes into the link and comes back through SendRecord to
 * the document. Initialize must have succeeded first, because it creates the link that both
 * directions need. Which engine is selected decides the keyboard map, the clearing after a
 * disconnect and the redraw on a switch.
 */
#include "emulator3270/ui/host_stream.h"

#include <QApplication>
#include <vector>

#include "emulator3270/engine/status_panes.h"
#include "framework/session/event_subscription.h"
#include "framework/textdisp/text_disp_mouse.h"
#include "framework/textdisp/text_disp_page.h"
#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/text_disp_view.h"

namespace keswin::tn3270 {

namespace {
/// The colour pair of the operator information area in the 3270 colour block.
constexpr int kStatusPair = 15;
}  // namespace

C3270HostStream::C3270HostStream(const TextDispPersonality& personality, TextDispDocumentLink& document)
    : CTextDispHost(personality, document) {}

C3270HostStream::~C3270HostStream() {
    // The link was built over the engine and this stream, so it is released here while both are
    // still whole.
    link_.reset();
}

std::unique_ptr<CEmulatorEngine> C3270HostStream::CreateHostEngine(CTextDispHost& host) {
    auto* stream = dynamic_cast<C3270HostStream*>(&host);
    // A host of another type gets no engine. engine() casts without a check, so the host engine of
    // this stream must be the one made here.
    if (!stream) return nullptr;
    return std::make_unique<C3270Engine>(*stream);
}

bool C3270HostStream::Initialize(DisplaySurface* surface, OutsideDrawing* outside,
                                 std::int32_t outside_handle) {
    // The order of the tests matters: the engine is looked at only after the base class has had
    // its chance to make it.
    if (!CTextDispHost::Initialize(surface, outside, outside_handle) || !engine()) return false;
    link_ = std::make_unique<C3270HostLink>(*engine(), *this);
    return true;
}

void C3270HostStream::InitializeDisplay() {
    // A session file may name a model that no 3270 is; such a session starts as a 3278-2.
    if (engine() && !SupportsModel(engine()->GetModel())) engine()->SetModel(personality().first_model);
    CTextDispHost::InitializeDisplay();
    ApplySettings();
}

void C3270HostStream::ApplySettings() {
    CTextDispHost::ApplySettings();
    if (!display() || !status_) return;
    const auto& pair = display()->colors().pair(kStatusPair);
    // Settings can be applied often, so the status line hears of colours only when one of the pair
    // has changed.
    if (pair.foreground == status_fg_ && pair.background == status_bg_) return;
    status_fg_ = pair.foreground;
    status_bg_ = pair.background;
    status_->SetStatusColours(status_fg_, status_bg_);
}

void C3270HostStream::SetStatusSink(C3270StatusSink* sink) {
    status_ = sink;
    // Colours have the form 0x00BBGGRR, so this value matches none of them. ApplySettings
    // therefore sends the colours to a new sink even if they equal those the old one had.
    status_fg_ = status_bg_ = 0xFFFFFFFF;
    if (sink) {
        ApplySettings();
        sink->InvalidatePane(kAllPanes);
    }
}

bool C3270HostStream::ReceiveLinkData(std::span<const std::uint8_t> bytes) {
    if (!display() || !active() || !link_) return false;
    // On an SNA link the bytes count as taken even when the link returns 0; in other modes a
    // result of 0 means failure.
    return link_->ReceiveData(bytes) != 0 || link_->Mode() == LinkMode::Sna;
}

bool C3270HostStream::ReceiveData(const std::uint8_t* bytes, int length) {
    if (!bytes || length <= 0) return false;
    return ReceiveLinkData({bytes, static_cast<std::size_t>(length)});
}

void C3270HostStream::SetLinkRecord(LinkMode mode, const LinkFunctions& functions) {
    if (!link_) return;
    link_->SetLinkRecord(mode, functions);
    // A TN3270E link settles that the host speaks 3270, so line mode ends here. Other modes leave
    // the engine choice as it is.
    if (mode == LinkMode::Tn3270e) SelectEngine(false);
}

void C3270HostStream::SetConnected(bool connected) {
    if (link_) link_->SetConnected(connected);
    CTextDispHost::SetConnected(connected);
    if (engine()) engine()->SetIndicator(indicator::kConnected, connected);
}

void C3270HostStream::ResetAfterDisconnect() {
    if (link_) link_->ResetState();
    // In line mode the 3270 clear is skipped, so the text from the line-mode engine is left alone.
    if (engine() && !line_mode_selected()) engine()->ClearAfterBind(true);
}

void C3270HostStream::BeginConnection() {
    SelectEngine(true);
}

void C3270HostStream::OnEngineSelected(bool line_mode) {
    if (!line_mode && engine()) engine()->RedrawScreen();
}

void C3270HostStream::SetActive(bool active) {
    // The 3270 keyboard map serves the 3270 engine only, as the engine choice sets it.
    keyboard().SetDefaultMapName(active && !line_mode_selected() ? personality().default_map : nullptr);
    CTextDispHost::SetActive(active);
}

bool C3270HostStream::IsAlternateSize() const {
    return engine() && engine()->IsAlternateSize();
}

void C3270HostStream::ClearScreen() {
    // A selection or a drag in progress ends first: the held output is released, auto-scroll stops.
    if (CTextDispView* view = GetView()) {
        if (auto* mouse = dynamic_cast<CTextDispMouse*>(view->MouseHandler())) mouse->EndSelection();
    }
    if (active_engine()) active_engine()->EraseInput();
}

void C3270HostStream::SendData(const std::uint8_t* bytes, int length) {
    // Without a link or without bytes the data is dropped silently. SendToHost below reports a
    // missing link with false instead.
    if (!link_ || !bytes || length <= 0) return;
    link_->SendData({bytes, static_cast<std::size_t>(length)});
}

bool C3270HostStream::SendToHost(std::span<const std::uint8_t> record) {
    if (!link_) return false;
    return link_->SendData(record);
}

void C3270HostStream::KeyboardReceive(CKey* key) {
    // This is the last step for a key: ReceiveKey gives it to the active engine, and the 3270
    // engine hands it back here for the keyboard map. Calling the base class's KeyboardReceive
    // instead would send it round to the engine again.
    keyboard().HandleKey(key);
}

void C3270HostStream::CellsChanged(int row, int first, int last, std::span<const C3270DisplayCell> cells) {
    CTextDispBuffer* buffer = display();
    // The span is indexed by screen column, not from `first`. For columns 2 to 4 it must hold at
    // least 5 cells, and the run written has 3.
    if (!buffer || first < 0 || last < first || static_cast<std::size_t>(last) >= cells.size()) return;
    std::vector<CTextDispCell> run;
    run.reserve(static_cast<std::size_t>(last - first + 1));
    for (int c = first; c <= last; ++c) {
        const C3270DisplayCell& in = cells[static_cast<std::size_t>(c)];
        run.push_back({in.character, in.attributes, in.char_set, in.colour, in.explicit_colours});
    }
    buffer->WriteCells(row, first, run, true);
}

void C3270HostStream::EndCellUpdate(bool) {
    if (display()) display()->EndCellUpdate();
}

void C3270HostStream::SetScreenSize(int rows, int columns) {
    CTextDispBuffer* buffer = display();
    if (!buffer) return;
    // The new size must be in place before the relayout and view update that depend on it. The
    // status panes are redrawn as well.
    buffer->SetScreenSize(rows, columns);
    buffer->RequestFullRelayout();
    buffer->UpdateView(true, false);
    if (status_) status_->InvalidatePane(kAllPanes);
}

void C3270HostStream::CursorMoved(int row, int column) {
    if (display()) display()->MoveCursor(row, column);
}

void C3270HostStream::StatusPaneChanged(int pane) {
    if (status_) status_->InvalidatePane(pane);
}

void C3270HostStream::SoundAlarm() {
    QApplication::beep();
}

void C3270HostStream::SetAlternateCursor(bool on) {
    if (display()) display()->SetAlternateCursor(on);
}

void C3270HostStream::CaptureScrollBack() {
    if (display()) display()->CaptureScreenToHistory(true);
}

void C3270HostStream::PrepareViewForOutput() {
    CTextDispBuffer* buffer = display();
    if (!buffer) return;
    const CTextDispPage& page = buffer->page();
    // A view scrolled away from the current screen is moved to the end of its scroll range, so new
    // output is visible. A selection is dropped, since the cells under it are about to change.
    if (page.first_visible_row != page.top) buffer->SetVScrollPos(page.vertical_range);
    CTextDispSelection& selection = buffer->GetSelection();
    if (selection.has_selection()) selection.Clear(true);
}

bool C3270HostStream::SendBreak() {
    IEventManager* events = GetEventManager();
    return events && session::FireNamedEvent(events, "CommSendBreak") == 0;
}

bool C3270HostStream::SendSysReq() {
    // The flag turns over before the event is fired, and stays turned even when there is no event
    // manager or the event's answer is not 0.
    if (link_) link_->ToggleSysReq();
    IEventManager* events = GetEventManager();
    return events && session::FireNamedEvent(events, "CommSendSYSREQ") == 0;
}

void C3270HostStream::SetTerminalType(int model) {
    CTextDispHost::SetTerminalType(model);
}

void C3270HostStream::ShowScreen(bool shown) {
    if (display()) display()->ShowScreen(shown);
}

void C3270HostStream::WaitForEscape() {
    if (escape_wait_) escape_wait_();
}

bool C3270HostStream::SendRecord(std::span<const std::uint8_t> data) {
    // Without a document attached as sender, the record is refused with false.
    return sender_ && sender_->SendRecord(data);
}

bool C3270HostStream::SendRecordWithHeader(std::span<const std::uint8_t> header,
                                           std::span<const std::uint8_t> data) {
    return sender_ && sender_->SendRecordWithHeader(header, data);
}

void C3270HostStream::LineModeReceive(std::span<const std::uint8_t> data) {
    // Data that arrives while there is no line-mode engine is discarded.
    if (line_mode_engine()) line_mode_engine()->ReceiveHostData(data.data(), static_cast<int>(data.size()));
}

}  // namespace keswin::tn3270
