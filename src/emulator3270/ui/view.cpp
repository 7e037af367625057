#include "emulator3270/ui/view.h"

#include "emulator3270/ui/personality.h"

namespace keswin::tn3270 {

namespace {

constexpr TerminalTypeEntry kTerminalTypes[] = {{21, 2516}, {22, 2517}, {23, 2518}, {24, 2519},
                                                {25, 2520}, {26, 2521}, {29, 2524}, {30, 2525},
                                                {31, 2526}, {32, 2527}, {33, 2528}, {34, 2529}};

constexpr StringEntry kSheetTexts[] = {
    {2451, "IBM 3270 Emulation Properties"},
    {5122, "327enu.hlp"},
    {2516, "IBM 3278-2"},
    {2517, "IBM 3278-3"},
    {2518, "IBM 3278-4"},
    {2519, "IBM 3278-5"},
    {2520, "IBM 3279-2"},
    {2521, "IBM 3279-3"},
    {2524, "IBM 3278-2E"},
    {2525, "IBM 3278-3E"},
    {2526, "IBM 3278-4E"},
    {2527, "IBM 3278-5E"},
    {2528, "IBM 3279-2E"},
    {2529, "IBM 3279-3E"},
};

}  // namespace

const EmulationSheetPersonality& BrantixSheet() {
    static const EmulationSheetPersonality sheet{
        kBrantix.resource_key, kSheetTexts,
        kTerminalTypes,        true,
        &Colours3270(),        {"vltnclr.ini", kBrantix.resource_key}};
    return sheet;
}

const EmulationSheetPersonality* C3270View::SheetPersonality() const {
    return &BrantixSheet();
}

bool C3270View::ExchangeEngineSettings(EmulationTerminalSettings& settings, TabStopBlock& stops,
                                       bool to_engine) {
    C3270Doc* document = Document3270();
    C3270HostStream* stream = document ? document->HostStream() : nullptr;
    C3270Engine* engine = stream ? stream->engine() : nullptr;
    if (!engine) return false;
    C3270Settings& own = engine->State().settings;
    TabStops& tabs = engine->State().tab_stops;
    if (!to_engine) {
        settings = {own.oper_level, own.cecp,          own.auto_reset,  own.auto_skip,
                    own.type_ahead, own.null_handling, own.def_null_rep};
        stops.fill(false);
        for (int column = 1; column <= kTabStopColumns; ++column)
            stops[static_cast<std::size_t>(column)] = tabs.At(column - 1);
        return true;
    }
    // A model the user chose is the session's own: a BIND image no longer picks one.
    if (settings.model != own.oper_level) own.settings_not_read = false;
    own.oper_level = settings.model;
    own.cecp = settings.character_set;
    own.auto_reset = settings.auto_reset;
    own.auto_skip = settings.auto_skip;
    own.type_ahead = settings.type_ahead;
    own.null_handling = settings.null_handling;
    own.def_null_rep = settings.def_null_rep;
    for (int column = 1; column <= kTabStopColumns; ++column)
        tabs.Set(column - 1, stops[static_cast<std::size_t>(column)]);
    return true;
}

C3270View::C3270View(C3270Doc* document, QWidget* parent) : CTextDispView(document, parent) {}

C3270View::~C3270View() = default;

std::intptr_t C3270View::HandleMessage(Message& message) {
    if (C3270Doc* document = Document3270(); document && document->HandleTransferMessage(message)) return 0;
    return CTextDispView::HandleMessage(message);
}

}  // namespace keswin::tn3270
