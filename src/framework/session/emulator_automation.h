#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/session/session_automation.h"

namespace keswin::session {

/// A row, column and page of a session's screen, counted from the document's origin.
struct ScreenPosition {
    int row = 0, column = 0, page = 0;
};

/// What an emulator document does for the members that every emulator session shares (cursor
/// and screen, text, keys, fonts, keyboard maps, capture). The emulator's own part implements it
/// (the 3270 session's automation part, the 5250 one); every operation has the plain answer of a
/// session without a terminal. UI thread.
class CEmulatorAutomationOps {
public:
    virtual ~CEmulatorAutomationOps() = default;
    /// The number of the first row, column and page (1).
    virtual int Origin() const { return 1; }
    virtual ScreenPosition GetCursorPosition() { return {Origin(), Origin(), Origin()}; }
    virtual void SetCursorPosition(const ScreenPosition&) {}
    /// The last row, column and page.
    virtual ScreenPosition GetLastPosition() { return {Origin(), Origin(), Origin()}; }
    /// Where the mouse is over the screen (negative: nowhere), and where a button last went down.
    virtual ScreenPosition GetMousePosition() { return {-1, -1, -1}; }
    virtual ScreenPosition GetInitialMousePosition() { return {-1, -1, -1}; }
    /// The text of `length` cells from a position (row, column, page counted from 0).
    virtual std::string GetDisplayListText(int row, int column, int page, int length) { return {}; }
    virtual std::string GetEmulationName() { return {}; }
    virtual std::string GetEmulationModelText() { return {}; }
    /// Text typed as if by the user (code page 1252).
    virtual void SendString(const std::string& text) {}
    /// The text that `SendLiteral` hands to `SendString`: the text itself here.
    virtual std::string ConvertSendText(const std::string& text) { return text; }
    /// Runs a key or action by name; false when there is none of that name.
    virtual bool SendKey(const std::string& name) { return false; }
    virtual bool ScreenToFile(const std::filesystem::path&) { return false; }
    virtual int GetFontHeight() { return 0; }
    virtual int GetFontWidth() { return 0; }
    virtual bool GetFontAutoSize() { return true; }
    virtual void SetFontSize(int width, int height, bool automatic) {}
    /// Loads a keyboard map over the session's map; false when there is none of that name.
    virtual bool LoadKeyboardMap(const std::string& name) { return false; }
    /// The transfer protocols that the session allows (bits in the order of the protocol names).
    virtual int GetTransferProtocolMask() { return 0; }
    /// Starts a capture of host data into a file; false without a capture engine or when it
    /// cannot start. `running` tells whether one was running (it is then stopped instead).
    virtual bool StartCapture(const std::filesystem::path& path, bool* running) { return false; }
    virtual void EndCapture() {}
    virtual int CaptureFileHandling() { return 2; }
    virtual void SetCaptureFileHandling(int value) {}
    virtual bool LoadButtons(const std::string& name) { return false; }
    virtual bool UnloadButtons() { return false; }
};

/// The rows that the emulator layer adds to a session's table, after the session's own.
std::vector<SessionMember> EmulatorAutomationRows();
/// Puts `member` in the place of the rows of its name and kind, keeping the order (a
/// personality's own handling of a shared member).
void ReplaceAutomationMember(std::vector<SessionMember>& rows, SessionMember member);

/// Block sizes of the file members.
inline constexpr std::size_t kTypeFileBlock = 4096, kTransmitFileBlock = 16384;

}  // namespace keswin::session
