#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keswin::recorder {

/// The body of a macro being recorded: typed text becomes `Session.Send`, keys become
/// `Session.SendKey`, and a new screen after a key becomes a wait until the host has written it
/// and unlocked the keyboard. Text typed into a field that hides it becomes a masked prompt, so
/// that a password never reaches the macro. The recorder component feeds it.
class RecordedMacro {
public:
    /// Characters typed into a field.
    void Typed(std::string_view characters, bool hidden);
    void Key(std::string_view name);
    void NewScreen();
    /// The macro's lines, each indented, ended by a line feed.
    std::string Body();
    bool Empty() const { return lines_.empty() && text_.empty(); }

private:
    void FlushText();

    std::vector<std::string> lines_;
    std::string text_;
    bool in_hidden_run_ = false;
    bool after_key_ = false;
};

/// Text as a string literal of the macro language: quoted, quotes doubled.
std::string Quote(std::string_view text);

}  // namespace keswin::recorder
