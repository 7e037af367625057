#include "emulator5250/ui/view.h"

#include <vector>

#include "emulator5250/ui/colour_scheme.h"
#include "emulator5250/ui/personality.h"

namespace keswin::tn5250 {

namespace {

constexpr StringEntry kSheetTexts[] = {
    {kEmulationSheetCaptionId, kEmulationSheetCaption.data()},
    {5122, "525enu.hlp"},
    {882, "IBM 3179-2"},
    {881, "IBM 3180-2"},
    {883, "IBM 3196-A1"},
    {879, "IBM 3477-FC"},
    {880, "IBM 3477-FG"},
    {886, "IBM 5251-11"},
    {885, "IBM 5291-1"},
    {884, "IBM 5292-2"},
    {31254, "Blue Extended"},
    {31255, "Red  Extended"},
    {31256, "Pink Extended"},
    {31257, "Green Extended"},
    {31258, "Turquoise Extended"},
    {31259, "Yellow Extended"},
    {31260, "White Extended"},
};

/// The Terminal page's types in the page's order.
const std::vector<TerminalTypeEntry>& TerminalTypes() {
    static const std::vector<TerminalTypeEntry> types = [] {
        std::vector<TerminalTypeEntry> out;
        for (const auto& entry : TerminalTypeList()) out.push_back({entry.value, entry.name_id});
        return out;
    }();
    return types;
}

}  // namespace

const EmulationSheetPersonality& CorvaneSheet() {
    static const EmulationSheetPersonality sheet{
        kCorvane.resource_key, kSheetTexts,
        TerminalTypes(),       false,
        &Colours5250(),        {kColourSchemeFile, kCorvane.resource_key}};
    return sheet;
}

C5250View::C5250View(C5250Doc* document, QWidget* parent) : CTextDispView(document, parent) {}

C5250View::~C5250View() = default;

const EmulationSheetPersonality* C5250View::SheetPersonality() const {
    return &CorvaneSheet();
}

std::span<const std::uint32_t> C5250View::OfferedMouseActions() const {
    static const std::vector<std::uint32_t> offered = [] {
        std::vector<std::uint32_t> out{mouseaction::None};
        for (const int type : kMouseActions) out.push_back(static_cast<std::uint32_t>(type));
        return out;
    }();
    return offered;
}

bool C5250View::ExchangeEngineSettings(EmulationTerminalSettings& settings, TabStopBlock& stops,
                                       bool to_engine) {
    C5250Doc* document = Document5250();
    C5250HostStream* stream = document ? document->HostStream() : nullptr;
    if (!stream) return false;
    C5250Engine& engine = stream->engine();
    C5250Settings& own = engine.Settings();
    std::vector<bool>& tabs = engine.MutableTabStops();
    if (!to_engine) {
        settings = {own.oper_level, own.cecp,          own.auto_reset,  own.auto_skip,
                    own.type_ahead, own.null_handling, own.def_null_rep};
        stops.fill(false);
        for (std::size_t column = 1; column < stops.size() && column <= tabs.size(); ++column)
            stops[column] = tabs[column - 1];
        return true;
    }
    own.oper_level = settings.model;
    own.cecp = settings.character_set;
    own.auto_reset = settings.auto_reset;
    own.type_ahead = settings.type_ahead;
    own.null_handling = settings.null_handling;
    own.def_null_rep = settings.def_null_rep;
    for (std::size_t column = 1; column < stops.size() && column <= tabs.size(); ++column)
        tabs[column - 1] = stops[column];
    return true;
}

}  // namespace keswin::tn5250
