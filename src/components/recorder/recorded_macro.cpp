#include "components/recorder/recorded_macro.h"

namespace keswin::recorder {

namespace {

constexpr const char* kIndent = "    ";
constexpr const char* kPasswordPrompt = "PasswordBox(\"Password:\")";
// How long a recorded wait gives the host for one screen, in seconds.
constexpr const char* kScreenTimeout = "30";

}  // namespace

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void RecordedMacro::FlushText() {
    if (!text_.empty()) lines_.push_back(std::string(kIndent) + "Session.Send " + Quote(text_));
    text_.clear();
}

void RecordedMacro::Typed(std::string_view characters, bool hidden) {
    if (characters.empty()) return;
    if (hidden) {
        FlushText();
        // One prompt stands for a whole hidden run, however many characters it had.
        if (!in_hidden_run_) lines_.push_back(std::string(kIndent) + "Session.Send " + kPasswordPrompt);
        in_hidden_run_ = true;
        return;
    }
    in_hidden_run_ = false;
    text_.append(characters);
}

void RecordedMacro::Key(std::string_view name) {
    if (name.empty()) return;
    FlushText();
    in_hidden_run_ = false;
    lines_.push_back(std::string(kIndent) + "Session.SendKey " + Quote(name));
    after_key_ = true;
}

void RecordedMacro::NewScreen() {
    // The first screen after a key is the host's answer to it; the macro waits for it there.
    if (!after_key_) return;
    after_key_ = false;
    FlushText();
    const std::string i = kIndent;
    // The key locked the keyboard; the host's screen unlocks it, however fast or slow it comes.
    lines_.push_back(i + "Set RecordedWait = Session.EventWait");
    lines_.push_back(i + "Do While Session.KeyboardLocked");
    lines_.push_back(i + i + "RecordedWait.EventType = 1");
    lines_.push_back(i + i + "RecordedWait.Timeout = " + kScreenTimeout);
    lines_.push_back(i + i + "If RecordedWait.Start <> 1 Then Exit Sub");
    lines_.push_back(i + "Loop");
}

std::string RecordedMacro::Body() {
    FlushText();
    std::string body;
    for (const auto& line : lines_) body += line + "\n";
    return body;
}

}  // namespace keswin::recorder
