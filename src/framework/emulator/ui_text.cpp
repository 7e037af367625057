#include "framework/emulator/ui_text.h"

#include <array>

#include "framework/emulator/named_action_map.h"
#include "utility/string_tables.h"

namespace keswin {

namespace {

constexpr UiText kTexts[] = {
    texts::AnotherMacroActive, texts::MailUnavailable,  texts::ScreenAndHistory, texts::Screen,
    texts::QueryPopupMenus,    texts::ConvertOldScript, texts::MoveCursorHere,   texts::SendCurrentWord,
    texts::SendWordToHost,     texts::SendToHost,       texts::Connected,        texts::Disconnected,
    texts::Connecting,         texts::PrintState,       texts::AutoPrintState,   texts::ControllerState,
    texts::HoldState,          texts::LocalMode,        texts::ResetConnectTime, texts::UnknownModel,
    texts::EmulationMenu,      texts::ClearHistory,     texts::ClearScreen,      texts::SelectScreenHistory,
    texts::SelectScreen,       texts::CopyTable,        texts::ResetTerminal,    texts::TogglePopup,
    texts::ToggleWide,         texts::TogglePopupSize,  texts::ChangeColors,     texts::ChangeFonts,
    texts::VelkorMouseMenu,    texts::PrintMenu,        texts::PrintDirectMenu,  texts::SendMailMenu,
    texts::MapNotActive,
};

/// The texts as the string tables take them (each English text is a literal, so it ends in NUL).
constexpr auto kEntries = [] {
    std::array<StringEntry, std::size(kTexts)> entries{};
    for (std::size_t i = 0; i < std::size(kTexts); ++i) entries[i] = {kTexts[i].id, kTexts[i].english.data()};
    return entries;
}();

struct Registration {
    Registration() {
        RegisterStringTable(kEmulatorTextsKey, kEntries);
        RegisterStringTable(kEmulatorTextsKey, MouseNameTexts());
    }
};

}  // namespace

std::span<const UiText> EmulatorTexts() {
    return kTexts;
}

std::string LoadText(const UiText& text) {
    static const Registration registration;
    // A text that the table does not know (a key name, say) keeps its English wording.
    if (auto found = FindString(kEmulatorTextsKey, text.id, GetUILanguage()))
        if (FindEnglishString(kEmulatorTextsKey, text.id) == std::string(text.english)) return *found;
    return std::string(text.english);
}

}  // namespace keswin
