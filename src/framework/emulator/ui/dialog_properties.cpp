#include "framework/emulator/ui/dialog_properties.h"

#include "framework/emulator/ui/emulation_texts.h"
#include "framework/emulator/ui/prop_colors.h"
#include "framework/emulator/ui/prop_display.h"
#include "framework/emulator/ui/prop_fonts.h"
#include "framework/emulator/ui/prop_keyboard.h"
#include "framework/emulator/ui/prop_printer.h"
#include "framework/emulator/ui/prop_tabs.h"
#include "framework/emulator/ui/prop_terminal.h"
#include "utility/languages.h"

namespace keswin {

namespace {
const std::string_view& Registered(const EmulationSheetPersonality& personality) {
    RegisterEmulationTexts(personality.resource_key, personality.own_texts);
    return personality.resource_key;
}
}  // namespace

CDialogProperties::CDialogProperties(const EmulationSheetPersonality& personality, QWidget* parent)
    : CLocPropertySheet(emulation_text::SheetCaption, Registered(personality), GetUILanguage(), parent) {
    display_ = new CPropDisplay(personality);
    terminal_ = new CPropTerminal(personality);
    keyboard_ = new CPropKeyboard(personality);
    tabs_ = new CPropTabs(personality);
    fonts_ = new CPropFonts(personality);
    colors_ = new CPropColors(personality);
    printer_ = new CPropPrinter(personality);
    for (CLocPropertyPage* page : std::initializer_list<CLocPropertyPage*>{display_, terminal_, keyboard_,
                                                                           tabs_, fonts_, colors_, printer_})
        AddPage(page);
    // The pages take effect on OK only.
    ShowApplyButton(false);
    SetSheetHelp(emulation_text::HelpFile, {{OkButton(), 156200}, {CancelButton(), 156201}});
}

CDialogProperties::~CDialogProperties() = default;

void CDialogProperties::ExchangeSettings(EmulationRecords& records, int direction) {
    if (records.display && records.terminal)
        display_->ExchangeSettings(*records.display, *records.terminal, direction);
    if (records.terminal) terminal_->ExchangeSettings(*records.terminal, records.connected, direction);
    if (records.keyboard && records.terminal)
        keyboard_->ExchangeSettings(*records.keyboard, *records.terminal, direction);
    if (records.tab_stops) tabs_->ExchangeSettings(*records.tab_stops, direction);
    if (records.display) fonts_->ExchangeSettings(*records.display, records.buffer, direction);
    if (records.colors) colors_->ExchangeSettings(*records.colors, direction);
    if (records.printer) printer_->ExchangeSettings(*records.printer, direction);
}

bool RunEmulationProperties(const EmulationSheetPersonality& personality, EmulationRecords& records, int page,
                            QWidget* parent, const std::function<void(CDialogProperties&)>& prepare) {
    CDialogProperties sheet(personality, parent);
    sheet.ExchangeSettings(records, 0);
    if (page >= 0 && page < sheet.GetPageCount()) sheet.SetActivePage(page);
    if (prepare) prepare(sheet);
    if (sheet.exec() != QDialog::Accepted) return false;
    sheet.ExchangeSettings(records, 1);
    return true;
}

}  // namespace keswin
