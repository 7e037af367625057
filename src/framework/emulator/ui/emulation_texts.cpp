#include "framework/emulator/ui/emulation_texts.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/text.h"

namespace keswin {

namespace {

using namespace emulation_text;

constexpr StringEntry kTexts[] = {
    {DialogHelpFile, "vloenu.hlp"},
    {TabDisplay, "Display"},
    {TabTerminal, "Terminal"},
    {TabKeyboard, "Keyboard"},
    {TabTabs, "Tabs"},
    {TabFonts, "Fonts"},
    {TabColors, "Colors"},
    {TabPrinter, "Printer"},
    {Cursor, "Cursor"},
    {CursorBlock, "&Block"},
    {CursorUnderline, "&Underline"},
    {ShowConnectTime, "Sho&w connect time on status bar"},
    {EnableHistory, " &Enable history"},
    {HistorySize, "&History size:"},
    {KBytes, "K bytes"},
    {ReverseColors, "Re&verse screen colors"},
    {Border3D, "&Show 3D screen border"},
    {NullHandling, "Enable &null handling"},
    {NullsAsDots, "&Display nulls as center dots"},
    {Screen, "Screen"},
    {Nulls, "Nulls"},
    {TerminalType, "Terminal &type:"},
    {CharacterSet, "&Character set:"},
    {TerminalTypeLocked, "The terminal type cannot be changed while the session is connected."},
    {AutoRepeat, "Auto-&repeat"},
    {KeysActAs, "Function, Alt and Ctrl keys act as"},
    {TerminalKeys, "&Terminal keys"},
    {WindowsKeys, "&Windows keys"},
    {AutoReset, "Auto-re&set"},
    {AutoSkip, "Auto-skip &cursor"},
    {TypeAhead, "Enable type-a&head"},
    {TabsDescription, "Click the ruler to set or remove a tab stop, or set stops at an interval."},
    {SetTabs, "&Set Tabs"},
    {Every, "e&very"},
    {Spaces, "spaces"},
    {ClearTabs, "&Clear Tabs"},
    {FontSize, "Font size"},
    {FontWidth, "&Width:"},
    {FontHeight, "&Height:"},
    {MinWidth, "&Minimum width:"},
    {MinHeight, "M&inimum height:"},
    {AutoSizeFonts, "A&uto-size fonts to session window size"},
    {SnapWindow, "&Snap session window to font size"},
    {Preview, "Preview of normal text"},
    {SampleFont, "%1 x %2 sample font"},
    {Scheme, "Cu&rrent color scheme:"},
    {SaveScheme, "&Save"},
    {SaveSchemeAs, "Sa&ve As..."},
    {DeleteScheme, "&Delete"},
    {Attribute, "&Attribute:"},
    {Foreground, "Foreground"},
    {Background, "Background"},
    {SetCustomF, "Set &Custom..."},
    {SetCustomB, "Set C&ustom..."},
    {EnableBlinking, "Enable b&linking"},
    {MultipleBackgrounds, "Enable &multiple background colors"},
    {DefaultColors, "Set to De&fault Terminal Colors"},
    {SaveSchemeTitle, "Save Color Scheme"},
    {SchemeName, "Color &scheme name:"},
    {CustomColorTitle, "Custom Color"},
    {DeleteSchemeQuestion, "Delete scheme:"},
    {OverwriteScheme, "already exists. Overwrite scheme?"},
    {NormalFont, "Normal mode"},
    {AlternateFont, "Alternate mode"},
    {UseDefaultNormal, "&Use default font"},
    {SetNormalFont, "&Set Font..."},
    {UseDefaultAlternate, "Use &default font"},
    {SetAlternateFont, "Se&t Font..."},
    {FontFace, "Font:"},
    {FontPointSize, "Size:"},
    {FontStyle, "Style:"},
    {FormFeed, "Send &form feed at end of print job"},
    {KeyboardMapsTitle, "Keyboard Maps"},
    {Show, "&Show:"},
    {CurrentMap, "Current &keyboard map:"},
    {EditMap, "&Edit..."},
    {NewMap, "&New..."},
    {DeleteMap, "&Delete..."},
    {Locations, " &Locations..."},
    {AllMaps, "All Keyboard Maps"},
    {UserMaps, "User Keyboard  Maps"},
    {WorkgroupMaps, "Workgroup Keyboard Maps"},
    {DefaultMap, "<Default keyboard map>"},
    {UnableToInitialize, "Unable to Initialize."},
    {DeleteMapQuestion, "Permanently delete %1?"},
    {DeleteMapFailed, "The keyboard map %1 could not be deleted."},
    {MouseTitle, "VelkorMouse"},
    {MouseIntro, "Select a mouse event and a corresponding mouse action."},
    {MouseEvent, "Mouse event"},
    {MouseAction, "Mouse action"},
    {Hotkeys, "Hotkeys"},
    {ScreenHotkeys, "Enable &screen hotkeys"},
    {ButtonsHotkeys, "Enable Velkor &Buttons hotkeys"},
    {EndOfAction, "At end of action"},
    {EditMacro, "&Edit/Debug Macro"},
    {TypeEndOfLine, "T&ype end-of-line character"},
    {MacroRunning,
     "You cannot edit a macro while another macro is running.\nYou must stop the currently "
     "running macro before you can edit this one.\n\nDo you want to stop the currently running "
     "macro?"},
    {MacrosGone, "Warning: The following previously defined macros no longer exist"},
    // Attribute names of the colour blocks.
    {31236, "Text Selection"},
    {31237, "History"},
    {31238, "Protected Highlighted Alpha"},
    {31239, "Protected Highlighted Numeric"},
    {31240, "Unprotected Highlighted Alpha"},
    {31241, "Unprotected Highlighted Numeric"},
    {31242, "Protected Normal Alpha"},
    {31243, "Protected Normal Numeric"},
    {31244, "Unprotected Normal Alpha"},
    {31245, "Unprotected Normal Numeric"},
    {31246, "Blue"},
    {31247, "Red"},
    {31248, "Pink"},
    {31249, "Green"},
    {31250, "Turquoise"},
    {31251, "Yellow"},
    {31252, "White"},
    {31253, "Operator Information Area"},
    {21241, "Internet links"},
    {21242, "E-mail links"},
    // National character sets, by index.
    {31150, "Austria"},
    {31151, "Belgium"},
    {31152, "Brazil"},
    {31153, "Canada Bilingual"},
    {31154, "Denmark"},
    {31155, "Finland"},
    {31156, "France"},
    {31157, "Germany"},
    {31158, "Italy"},
    {31159, "Latin America"},
    {31160, "Multinational"},
    {31161, "Netherlands"},
    {31162, "Norway"},
    {31163, "Portugal"},
    {31164, "Spain"},
    {31165, "Sweden"},
    {31166, "United Kingdom"},
    {31167, "United States"},
};

}  // namespace

void RegisterEmulationTexts(std::string_view resource_key, std::span<const StringEntry> own_texts) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, const void*>> done;
    std::lock_guard lock(mutex);
    const std::string key = text::ToLower(resource_key);
    // The shared table and each table of the personality's own texts once under each key; their
    // numbers do not overlap.
    if (done.insert({key, nullptr}).second) RegisterStringTable(resource_key, kTexts);
    if (!own_texts.empty() && done.insert({key, own_texts.data()}).second)
        RegisterStringTable(resource_key, own_texts);
}

}  // namespace keswin
