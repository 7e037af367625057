#pragma once

#include <span>

#include "framework/ibmhost/tn_action_map.h"

namespace keswin::tn3270 {

/// The mouse handler of a 3270 session: the IBM host handler with the 95 names of the 3270 keys,
/// so that mouse hot spots, the pop-up menu and scripts reach every 3270 key by name. The 3270
/// document makes it for the view.
class C3270ActionMap final : public CTnActionMap {
public:
    C3270ActionMap(CTextDispHost& host, TextDispMouseSite* site, int buttons = 3);

    /// The key names as the named-action map takes them.
    static std::span<const NamedEntry> NameTable();
};

}  // namespace keswin::tn3270
