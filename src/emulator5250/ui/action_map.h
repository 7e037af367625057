#pragma once

#include <span>

#include "framework/ibmhost/tn_action_map.h"

namespace keswin::tn5250 {

/// The mouse handler of a 5250 session: the IBM host handler with the 88 names of the 5250 keys,
/// so that mouse hot spots, the pop-up menu and scripts reach every 5250 key by name. The 5250
/// document makes it for the view.
class C5250ActionMap final : public CTnActionMap {
public:
    C5250ActionMap(CTextDispHost& host, TextDispMouseSite* site, int buttons = 3);

    /// The key names as the named-action map takes them.
    static std::span<const NamedEntry> NameTable();
};

}  // namespace keswin::tn5250
