#pragma once

#include <QString>
#include <optional>

namespace keswin::ui {

/// What an update handler says of a menu command: enabled, checked, a new text.
struct CommandState {
    bool enabled = true;
    bool checked = false;
    std::optional<QString> text;
};

/// Something that takes menu commands by number: a view, a document, a frame, the program.
/// Commands go to the active view first, then its document, then its frame, then the program;
/// the first target that answers true has handled them.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    /// Runs a command; false when this target does not handle it.
    virtual bool OnCommand(unsigned id) { return false; }
    /// Fills the state of a command; false when this target does not handle it.
    virtual bool OnUpdateCommand(unsigned id, CommandState& state) { return false; }
};

/// Offers a command to the targets in order; true when one handled it.
bool RouteCommand(std::initializer_list<CommandTarget*> chain, unsigned id);
/// Asks the targets in order for a command's state; false when none handles it (the command is
/// then disabled, as a menu item without a handler is).
bool RouteUpdateCommand(std::initializer_list<CommandTarget*> chain, unsigned id, CommandState& state);

}  // namespace keswin::ui
