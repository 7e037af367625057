#include "keymapeditor/editor_texts.h"

#include "utility/languages.h"
#include "utility/string_tables.h"

namespace keswin::kbmed {

std::string Text(const UiText& text) {
    // The editor's own texts, in the user-interface language, from its language module when one is
    // installed; a number that the module registers for another text keeps its English wording.
    if (FindEnglishString(kEditorKey, text.id) == std::string(text.english))
        if (auto found = FindString(kEditorKey, text.id, GetUILanguage())) return *found;
    return std::string(text.english);
}

}  // namespace keswin::kbmed
