#pragma once

#include <QString>

#include "keymapeditor/editor_texts.h"
#include "platform/text.h"

namespace keswin::kbmed::ui {

/// An editor text for a widget (texts are code page 1252).
inline QString QText(const UiText& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(Text(text)));
}
inline QString QBytes(const std::string& bytes) {
    return QString::fromStdString(text::Cp1252ToUtf8(bytes));
}
inline std::string Cp1252(const QString& text) {
    return text::Utf8ToCp1252(text.toStdString());
}

/// Dialog template numbers of the editor's dialogs (their help topics).
/// The string that names the editor's help.
inline constexpr unsigned kHelpFile = 5119;

enum DialogId : unsigned {
    kEditorDialog = 100,
    kOpenDialog = 101,
    kSaveDialog = 102,
    kKeyboardList = 103,
    kOptionsDialog = 104,
    kSummaryDialog = 105,
    kMacroDialog = 106
};

}  // namespace keswin::kbmed::ui
