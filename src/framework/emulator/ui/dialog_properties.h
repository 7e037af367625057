#pragma once

#include "framework/emulator/ui/emulation_records.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin {

class CPropColors;
class CPropDisplay;
class CPropFonts;
class CPropKeyboard;
class CPropPrinter;
class CPropTabs;
class CPropTerminal;

/// The emulation property sheet of a text-display session: Display, Terminal, Keyboard, Tabs,
/// Fonts, Colors and Printer pages over the session's live settings records. The sheet holds no
/// settings of its own: `ExchangeSettings` (0) copies the records into the pages before it is
/// shown, and after OK `ExchangeSettings` (1) copies the pages back. Cancel changes nothing.
class CDialogProperties final : public CLocPropertySheet {
    Q_OBJECT
public:
    enum Page { DisplayTab = 0, TerminalTab, KeyboardTab, TabsTab, FontsTab, ColorsTab, PrinterTab };

    CDialogProperties(const EmulationSheetPersonality& personality, QWidget* parent);
    ~CDialogProperties() override;

    /// 0 records to pages, 1 pages to records.
    void ExchangeSettings(EmulationRecords& records, int direction);

    CPropDisplay* DisplayPage() const { return display_; }
    CPropTerminal* TerminalPage() const { return terminal_; }
    CPropKeyboard* KeyboardPage() const { return keyboard_; }
    CPropTabs* TabsPage() const { return tabs_; }
    CPropFonts* FontsPage() const { return fonts_; }
    CPropColors* ColorsPage() const { return colors_; }
    CPropPrinter* PrinterPage() const { return printer_; }

private:
    CPropDisplay* display_;
    CPropTerminal* terminal_;
    CPropKeyboard* keyboard_;
    CPropTabs* tabs_;
    CPropFonts* fonts_;
    CPropColors* colors_;
    CPropPrinter* printer_;
};

/// Runs the sheet modally over the records, on a page when `page` is 0-6: true after OK, when
/// the records hold the pages' values; false after Cancel, the records unchanged. `prepare`, when
/// given, sees the sheet before it is shown (tests drive it from there).
bool RunEmulationProperties(const EmulationSheetPersonality& personality, EmulationRecords& records, int page,
                            QWidget* parent, const std::function<void(CDialogProperties&)>& prepare = {});

}  // namespace keswin
