#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "interfaces/event_manager.h"
#include "interfaces/inventory.h"

namespace keswin::session {

/// What the program asks of every session document, whichever personality made it.
class CBaseDocInfo {
public:
    virtual ~CBaseDocInfo() = default;
    virtual IEventManager* GetEventManager() = 0;
    virtual void SetInventoryManager(IInventoryManager2* inventory) = 0;
    /// 0 not set, 1 connect at the first focus, 2 connecting allowed; with `connect_now` a session
    /// that may connect does so at once.
    virtual void SetStartupMode(int mode, bool connect_now) = 0;
    virtual int GetStartupMode() = 0;
    virtual std::uint16_t GetSessionLangID() = 0;
    virtual const char* GetSessionResourceType() = 0;
    virtual bool FileSave() = 0;
    virtual bool FileSaveAs() = 0;
    /// True while the session's method is active (connecting, connected or disconnecting).
    virtual bool IsConnected() = 0;
    /// Gives a session opened on behalf of another its language, the other's events and a
    /// request (an FTP session's host profile). Nothing here.
    virtual void SetUsefulInfo(std::uint16_t language, IEventManager* events, const void* info) {}
    /// Runs a compatible script (a bare name is looked for in the macro folders), translated into a
    /// macro first; true when the translated macro ran. A session without macros runs nothing.
    virtual bool RunVSLScriptFile(const std::filesystem::path& path) { return false; }
    /// Lets the user pick an existing macro of the session: true on OK, with the macro to call in
    /// `name`, or (when that is empty) the text of the macro to copy in `text`. A session without
    /// macros shows nothing.
    virtual bool ShowMacroExistDlg(std::string* name, std::string* text) { return false; }
};

}  // namespace keswin::session
