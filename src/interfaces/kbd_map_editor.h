#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/event_manager.h"
#include "platform/com.h"
#include "platform/message_loop.h"

namespace keswin {

inline constexpr Guid CLSID_KbdMapEditor = MakeGuid("{E24A0601-F4D0-11CE-BD9B-0000C0AB248B}");

/// The argument of the named event "KMEDGetDefMap" (`EventBlock::arg` points at it), which the
/// editor fires on its session's event manager to ask for the session's default keyboard map.
/// The session fills `block` with the map's header half (bytes 128 to 255 of a map file's header)
/// followed by its records and the end mark, and `macro_text` with its macros; a session without a
/// default map of its own leaves both empty.
struct KbdMapDefaultRequest {
    std::vector<std::uint8_t> block;
    std::string macro_text;
};

/// The keyboard map editor, created by each emulator session's keymap link.
struct IKbdMapEditor : IUnknown {
    static constexpr Guid kIid = MakeGuid("{E24A0602-F4D0-11CE-BD9B-0000C0AB248B}");

    virtual int SetSite(IEventManager* events) = 0;
    /// Runs the editor's modal window over the active window for the map in `path` (empty: the
    /// session's default map). `mode` is the terminal kind (3 IBM 3270, 4 IBM 5250). With
    /// `new_map` set, Save acts as Save As until the map got a name of its own. On return `path`
    /// holds the path of the last map saved in the window, or is unchanged when none was saved.
    /// `document` is handed to the macro engine unchanged. 0 when the user left the window.
    virtual int Edit(TargetId parent, int mode, std::string* path, bool new_map, void* document) = 0;

protected:
    ~IKbdMapEditor() = default;
};

}  // namespace keswin
