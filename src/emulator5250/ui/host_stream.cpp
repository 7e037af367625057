/*
 * Passes traffic between the connection, the 5250 engine inside the link, the display buffer and
 * the status line. Incoming bytes reach the engine through the link, and the engine calls back
 * here with changed cells, cursor moves, indicators and records to send. The display and the
 * status sink may each be absent, so the callbacks test for them first. A sink that is attached
 * late is brought up to date from the engine's present state.
 */
#include "emulator5250/ui/host_stream.h"

#include <QApplication>
#include <vector>

#include "emulator5250/engine/ebcdic_code_page.h"
#include "emulator5250/engine/sense_codes.h"
#include "emulator5250/ui/colour_scheme.h"
#include "emulator5250/ui/display_buffer.h"
#include "framework/session/base_doc.h"
#include "framework/session/macro_recorder_bridge.h"
#include "framework/session/script_event_wait.h"
#include "framework/session/session_scripting.h"
#include "framework/textdisp/text_disp_page.h"
#include "utility/languages.h"

namespace keswin::tn5250 {

namespace {
/// The indicators that the status line shows.
constexpr int kShownIndicators[] = {indicator::kOperatorError,   indicator::kInhibited,
                                    indicator::kSystemWait,      indicator::kKeyboardLocked,
                                    indicator::kInsert,          indicator::kShift,
                                    indicator::kSystemAvailable, indicator::kMessageWaiting};
}  // namespace

C5250HostStream::C5250HostStream(const TextDispPersonality& personality, TextDispDocumentLink& document)
    : CTextDispHost(personality, document),
      document_link_(document),
      link_(std::make_unique<C5250EbcdicCodePage>()) {
    link_.SetDisplay(this);
    // The sender is looked up at each call, so the document may set it after construction; until
    // then a record is reported as not sent.
    link_.SetConnection([this](std::span<const std::uint8_t> record) { return sender_ && sender_(record); });
}

C5250HostStream::~C5250HostStream() {
    // The link is a member and outlives this destructor body, so it is detached first and cannot
    // call back into a host that is being destroyed.
    link_.SetDisplay(nullptr);
}

std::unique_ptr<CEmulatorEngine> C5250HostStream::CreateHostEngine(CTextDispHost& host) {
    auto* stream = dynamic_cast<C5250HostStream*>(&host);
    if (!stream) return nullptr;
    // The key callback holds a plain pointer to the stream, so the engine must not deliver keys
    // after the stream is gone.
    return std::make_unique<C5250EmulatorEngine>(stream->link_,
                                                 [stream](CKey* key) { stream->keyboard().HandleKey(key); });
}

std::unique_ptr<CTextDispBuffer> C5250HostStream::CreateDisplayBuffer(DisplaySurface* surface,
                                                                      CDisplayOutput* output,
                                                                      CTranslationTables* tables) {
    return std::make_unique<C5250DisplayBuffer>(surface, output, tables, this, Colours5250());
}

void C5250HostStream::InitializeDisplay() {
    CTextDispHost::InitializeDisplay();
    ApplySettings();
}

void C5250HostStream::ApplySettings() {
    CTextDispHost::ApplySettings();
    if (!display() || !status_) return;
    const auto& pair = display()->colors().pair(colour::kOperatorInformation);
    // The cell size is passed on before the colour comparison, because a font change can alter it
    // while the colours stay the same.
    status_->SizedText(display()->cell_width(), display()->cell_height());
    if (pair.foreground == status_fg_ && pair.background == status_bg_) return;
    status_fg_ = pair.foreground;
    status_bg_ = pair.background;
    status_->SetColors(status_fg_, status_bg_);
}

void C5250HostStream::SetStatusSink(C5250StatusSink* sink) {
    status_ = sink;
    // Resetting the remembered pair makes the comparison in ApplySettings fail, so a new sink
    // receives the colours even when they equal those the previous sink had.
    status_fg_ = status_bg_ = 0xFFFFFFFF;
    if (!sink) return;
    ApplySettings();
    // The engine reports changes only as they happen, so the present indicators, error number and
    // cursor are replayed to the new sink.
    for (const int number : kShownIndicators) sink->SetIndicator(number, engine().IndicatorOn(number));
    sink->SetErrorNumber(engine().State().operator_error);
    const int cursor = engine().Space().cursor;
    // The cursor is a linear offset from 0: with 80 columns, 165 gives row 2, column 5, both
    // counted from 0.
    sink->SetCursorPosition(cursor / engine().Space().Columns(), cursor % engine().Space().Columns());
}

bool C5250HostStream::ReceiveData(const std::uint8_t* bytes, int length) {
    if (!bytes || length <= 0) return false;
    return ReceiveLinkData({bytes, static_cast<std::size_t>(length)});
}

bool C5250HostStream::ReceiveLinkData(std::span<const std::uint8_t> bytes) {
    if (!display() || !active() || bytes.empty()) return false;
    // Outside APPC the base passes the bytes to whichever engine is active, which may be line
    // mode.
    if (link_.LinkMode() != kLinkAppc)
        return CTextDispHost::ReceiveData(bytes.data(), static_cast<int>(bytes.size()));
    // APPC records always belong to the 5250 engine.
    if (line_mode_selected()) SelectEngine(false);
    link_.ReceiveHostData(bytes);
    return true;
}

bool C5250HostStream::ReceiveKey(CKey* key) {
    // The key is discarded, not stored for later, and the result is still true.
    if (line_mode_selected() || !link_.DataSeen()) return true;
    return CTextDispHost::KeyboardReceive(key);
}

void C5250HostStream::SetConnected(bool connected) {
    // Sending follows the active engine through the base; the indicator follows the connection.
    CTextDispHost::SetConnected(connected);
    // This sets the indicator on the 5250 engine even if line mode is the active one.
    engine().SetIndicator(indicator::kSystemAvailable, connected);
}

void C5250HostStream::SetActive(bool active) {
    keyboard().SetDefaultMapName(active ? personality().default_map : nullptr);
    CTextDispHost::SetActive(active);
}

void C5250HostStream::ClearScreen() {
    engine().Clear();
}

bool C5250HostStream::SendData(std::span<const std::uint8_t> record) {
    return sender_ && sender_(record);
}

void C5250HostStream::CellsChanged(int row, int first, int last, std::span<const C5250DisplayCell> cells) {
    CTextDispBuffer* buffer = display();
    // The range includes its last column, and cells is indexed by column from the start of the
    // row. A range of 3 to 5 therefore needs at least six cells and writes three, starting at
    // column 3.
    if (!buffer || first < 0 || last < first || static_cast<std::size_t>(last) >= cells.size()) return;
    std::vector<CTextDispCell> run;
    run.reserve(static_cast<std::size_t>(last - first + 1));
    for (int c = first; c <= last; ++c) {
        const C5250DisplayCell& in = cells[static_cast<std::size_t>(c)];
        run.push_back({in.character, in.attribute, in.character_set, in.colour, in.flags});
    }
    buffer->WriteCells(row, first, run, true);
}

void C5250HostStream::EndCellUpdate(bool) {
    if (display()) display()->EndCellUpdate();
}

void C5250HostStream::SetScreenSize(int rows, int columns) {
    CTextDispBuffer* buffer = display();
    if (!buffer) return;
    buffer->SetScreenSize(rows, columns);
    // The new dimensions must be in the buffer before the layout and the view are renewed from
    // them.
    buffer->RequestFullRelayout();
    buffer->UpdateView(true, false);
}

void C5250HostStream::CursorMoved(int row, int column) {
    if (display()) display()->MoveCursor(row, column);
    if (status_) status_->SetCursorPosition(row, column);
}

void C5250HostStream::IndicatorChanged(int number, bool on) {
    if (status_) status_->SetIndicator(number, on);
}

void C5250HostStream::ErrorNumberChanged(int code) {
    if (status_) status_->SetErrorNumber(code);
}

void C5250HostStream::SoundAlarm() {
    QApplication::beep();
}

void C5250HostStream::KeyDropped() {
    QApplication::beep();
}

void C5250HostStream::AidSent(std::uint8_t) {
    // The screen the operator answers is the live one: a view scrolled into the history comes back.
    CTextDispBuffer* buffer = display();
    if (!buffer) return;
    const CTextDispPage& page = buffer->page();
    // The view is moved only when its first visible row differs from the top of the live page, so
    // a view already there is left alone.
    if (page.first_visible_row != page.top) buffer->SetVScrollPos(page.vertical_range);
}

void C5250HostStream::NewScreen() {
    if (display()) display()->UpdateView(false, false);
    session::RecordNewScreen(GetEventManager());
    // A macro waits for the host's answer to a key with an event wait, as in a 3270 session.
    ReportScriptEvent(session::kScriptEventHostWrite);
}

void C5250HostStream::ReportScriptEvent(int type) {
    // The document is known here only through its display link, so a cast finds the session side;
    // without it or without scripting the event is dropped.
    auto* document = dynamic_cast<session::CVarnBaseDoc*>(&document_link_);
    if (session::CSessionScripting* scripting = document ? document->GetScripting() : nullptr)
        scripting->OnEvent(type, 0);
}

void C5250HostStream::RecordKey(std::string_view name) {
    session::RecordSynchKey(GetEventManager(), name);
}

bool C5250HostStream::EnglishUiLanguage() const {
    // The low ten bits hold the primary language, so regional forms such as 0x0409 and 0x0809 both
    // compare as 9.
    return (GetUILanguage() & 0x3FF) == (kLanguageEnglish & 0x3FF);
}

void C5250HostStream::SetAlternateCursor(bool on) {
    if (display()) display()->SetAlternateCursor(on);
}

void C5250HostStream::RecordOutgoingData(bool hidden, std::string_view characters) {
    session::RecordSynchOutgoingData(GetEventManager(), hidden, characters);
}

}  // namespace keswin::tn5250
