#pragma once

#include <string>

#include "interfaces/event_manager.h"
#include "platform/com.h"
#include "platform/message_loop.h"

namespace keswin {

inline constexpr Guid CLSID_KbdMapEditor = MakeGuid("{E24A0601-F4D0-11CE-BD9B-0000C0AB248B}");

/// The keyboard map editor, created by each emulator session's keymap link.
struct IKbdMapEditor : IUnknown {
    static constexpr Guid kIid = MakeGuid("{E24A0602-F4D0-11CE-BD9B-0000C0AB248B}");

    virtual int SetSite(IEventManager* events) = 0;
    /// Runs the editor's modal window for the map in `path` (empty with `new_map` set: a new map).
    /// The editor may store the path of the map it saved in `path`.
    virtual int Edit(TargetId parent, int mode, std::string* path, bool new_map, void* document) = 0;

protected:
    ~IKbdMapEditor() = default;
};

}  // namespace keswin
