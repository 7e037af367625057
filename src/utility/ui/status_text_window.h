#pragma once

#include <QString>

#include "utility/ui/loc_text.h"

namespace keswin {

/// The message area of the program's status bar, where command prompts and the idle prompt show.
/// Modules that put a text there find it through `Current`, which is null while the program has no
/// status bar. UI thread only.
class StatusTextWindow {
public:
    /// The message area, or null.
    static StatusTextWindow* Current();

    /// Shows a text until the next one.
    void SetText(const QString& text);
    /// Shows the idle prompt ("Ready") in the user-interface language.
    void ShowIdlePrompt();
    QString Text() const;

    /// The string id of the idle prompt.
    static constexpr unsigned kIdlePromptId = loc_text_id::IdlePrompt;
};

}  // namespace keswin
