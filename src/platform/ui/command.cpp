/*
 * Walks a chain of targets in order, skipping null ones, and stops at the first that answers true.
 */
#include "platform/ui/command.h"

namespace keswin::ui {

bool RouteCommand(std::initializer_list<CommandTarget*> chain, unsigned id) {
    for (CommandTarget* target : chain)
        if (target && target->OnCommand(id)) return true;
    return false;
}

bool RouteUpdateCommand(std::initializer_list<CommandTarget*> chain, unsigned id, CommandState& state) {
    for (CommandTarget* target : chain)
        if (target && target->OnUpdateCommand(id, state)) return true;
    // Only `enabled` is overwritten; the other fields stay as they are.
    state.enabled = false;
    return false;
}

}  // namespace keswin::ui
