#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "emulator5250/engine/session_queries.h"
#include "emulator5250/ui/host_stream.h"
#include "framework/ibmhost/tn_doc.h"

namespace keswin::tn5250 {

/// The document of a 5250 session: owns the session's host stream, hands it the host data that the
/// emulator document brings to the UI thread, sends the engine's records through the connection,
/// and follows what the communication method reports (terminal type, link mode). It answers the
/// session's automation members from the engine. The view attaches its display window, which
/// makes the host stream. UI thread only.
class C5250Doc : public ibmhost::CTnDoc {
public:
    explicit C5250Doc(const session::Personality& personality);
    ~C5250Doc() override;

    /// Makes the host stream over the view's display window; false when that fails.
    bool AttachDisplay(DisplaySurface* surface, C5250StatusSink* status);
    void DetachDisplay() override;
    C5250HostStream* HostStream() const { return stream_.get(); }
    CTextDispHost* TextHost() const override { return stream_.get(); }
    int LinkMode() const { return link_mode_; }
    /// Keys wait until the host has sent something, and go nowhere while line mode is active.
    void ReceiveKey(CKey& key) override;

    // The emulator document.
    void ProcessReceivedData(const std::uint8_t* data, std::size_t length) override;
    /// Only while connected, as one record through the host stream.
    bool SendData(const std::uint8_t* data, std::size_t length) override;
    using CTnDoc::SendData;
    void OnNotifyConnected() override;
    /// The screen goes blank at the normal size, then the base handling.
    void OnNotifyDisconnected(bool by_host) override;
    int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t b) override;
    /// The session menu without the file-transfer items; over SNA APPC also without the FTP items.
    ui::MenuDescription BuildSessionMenu() const override;

    // Automation members. Rows and columns count from 1; without a display each answers as an
    // empty screen would.
    bool InsertMode() const;
    bool In3270() const { return false; }
    bool KeyboardLocked() const;
    int FieldStartRow() const;
    int FieldStartCol() const;
    int FieldEndRow() const;
    int FieldEndCol() const;
    bool FieldModified() const;
    bool BufferFormatted() const;
    bool BufferModified() const;
    std::string FieldText(int row, int column) const;
    /// The screen text of a rectangle in EBCDIC; none (automation error 2000) when its start lies
    /// off the screen or there is no screen.
    std::optional<std::vector<std::uint8_t>> NativeScreenText(int row, int column, int end_row,
                                                              int end_column) const;
    bool IsFieldMark(int row, int column) const;
    bool IsProtected(int row, int column) const;
    bool IsNumeric(int row, int column) const;
    /// Text for automation: with `native`, EBCDIC bytes become code page 1252 through the engine's
    /// code page; otherwise the text stays as it is.
    std::string TranslateText(const std::string& text, bool native) const;
    /// Moves the cursor to a position counted from 1; false when it lies off the screen.
    bool SetCursorPosition(int row, int column);

protected:
    int CurrentModel() const override;

private:
    /// The queries over the engine, or none without a display.
    std::optional<C5250SessionQueries> Queries() const;

    std::unique_ptr<C5250HostStream> stream_;
    int link_mode_ = kLinkTelnet;
};

}  // namespace keswin::tn5250
