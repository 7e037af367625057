#pragma once

#include <cstdint>
#include <string>

#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com.h"
#include "platform/message_loop.h"

namespace keswin {

/// The capture and paste settings of a session: the record that "CommGetTextxrConfig" fills and
/// "CommSetTextxrConfig" stores (its address is the event's argument), that the capture and paste
/// commands hand to the text-transfer engine and that the Session Options pages show. Texts are
/// code page 1252 bytes.
struct TextTransferSettings {
    std::string paste_file_list;                   ///< the selected paths, each followed by '|'
    bool include_screen = false;                   ///< copy the screen to the start of the capture
    std::string default_capture_name = "Capture";  ///< the capture file offered first
    std::string capture_path;                      ///< the capture file chosen
    bool capture_chosen = false;
    int file_handling = 2;        ///< existing file: 0 overwrite, 1 append, 2 ask
    std::string initial_text;     ///< the screen text a capture starts with
    bool translate = false;       ///< convert international characters
    int capture_type = 0;         ///< 0 text only, 1 all incoming data
    int capture_end_of_line = 0;  ///< index in the capture page's list
    int paste_end_of_line = 0;    ///< index in the paste page's list
    std::string blank_line_text;  ///< what a blank line of a paste becomes
    TargetId view = 0;            ///< the session's view while a capture runs (the owner of questions)
};

/// The capture and paste engine: a component, created by class identifier, that a session's
/// capture controller drives. Capture writes the host's data to a file as it arrives: a ".CAP"
/// file gets the bytes as they are (a replay shows the same screens), a text file the characters.
/// Paste hands text or the listed files to the session, which types them ("TextxrPasteText"); a
/// session that types nothing gets the bytes through its outgoing hose. The engine answers
/// "CommGetTextxrConfig" and "CommSetTextxrConfig" with the settings that it keeps for the user.
/// UI thread, but for the capture's own writing on the hose's thread. 0 means success.
inline constexpr Guid CLSID_TextTransferEngine = MakeGuid("{78E5D7C5-F8B5-11CE-9E3B-0000C0F4840D}");

/// Engine states.
enum TextTransferState : int { kTextxrIdle = 0, kTextxrPasting = 1, kTextxrCapturing = 2 };
/// Directions of `Attach`.
enum TextTransferDirection : int { kTextxrCapture = 0, kTextxrPaste = 1 };

/// The argument of "TextxrPasteText": text that the session types into its terminal; the handler
/// sets `typed` when it did.
struct PasteTextRequest {
    const char* text = nullptr;
    int length = 0;
    bool typed = false;
};
inline constexpr const char* kPasteTextEvent = "TextxrPasteText";

struct ITextTransferEngine : IUnknown {
    static constexpr Guid kIid = MakeGuid("{78E5D7C6-F8B5-11CE-9E3B-0000C0F4840D}");

    virtual int Initialize(IEventManager* events) = 0;
    /// Capture: the connection's host-data hose; paste: its outgoing hose.
    virtual int Attach(int direction, HOSEOB* hose) = 0;
    /// Pastes `text` (the engine keeps its own copy), or the record's file list when it is empty.
    virtual int StartPaste(TextTransferSettings* settings, std::string text) = 0;
    /// Starts writing to the record's capture path, by its file handling (an existing file is
    /// replaced, appended to, or the user is asked). Non-zero when no capture started.
    virtual int StartCapture(TextTransferSettings* settings) = 0;
    virtual int Stop() = 0;
    virtual int GetState() = 0;

protected:
    ~ITextTransferEngine() = default;
};

}  // namespace keswin
