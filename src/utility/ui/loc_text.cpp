#include "utility/ui/loc_text.h"

#include <array>

#include "platform/text.h"
#include "utility/loc_string.h"
#include "utility/string_tables.h"

namespace keswin {

namespace {

constexpr std::array<StringEntry, 7> kUtilityTexts{{
    {loc_text_id::Ok, "OK"},
    {loc_text_id::Cancel, "Cancel"},
    {loc_text_id::Help, "&Help"},
    {loc_text_id::Apply, "&Apply"},
    {loc_text_id::NoHelpTitle, "Help"},
    {loc_text_id::NoHelpText, "The user guide could not be opened: %1"},
    {loc_text_id::IdlePrompt, "Ready"},
}};

// The library's own texts are there for as long as the library is loaded.
struct UtilityTexts {
    UtilityTexts() { RegisterStringTable(kUtilityResourceKey, kUtilityTexts); }
    ~UtilityTexts() { UnregisterStringTable(kUtilityResourceKey, kUtilityTexts); }
};
const UtilityTexts g_utility_texts;

}  // namespace

QString LocText(unsigned id, std::string_view resource_key, LanguageId language) {
    CLocString holder;
    if (!LoadString(holder, id, resource_key, language)) return {};
    return FromCp1252(holder.Text());
}

QString FromCp1252(std::string_view bytes) {
    return QString::fromStdString(text::Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
    return text::Utf8ToCp1252(text.toStdString());
}

}  // namespace keswin
