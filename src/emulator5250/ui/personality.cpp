/*
 * Holds the fixed data of the 5250 personality: the terminal and character set lists, the model
 * names, the default keyboard map and the record that the text display reads. The lists carry
 * stored setting values, and SelectedEntry turns such a value into a position. The keyboard map
 * and the display record are built on first use and kept, so the references handed out stay valid.
 * The remaining functions copy Keyboard page settings and choose transfer methods.
 */
#include "emulator5250/ui/personality.h"

#include <array>
#include <vector>

#include "emulator5250/engine/new_def_map.h"
#include "emulator5250/ui/colour_scheme.h"
#include "emulator5250/ui/host_stream.h"
#include "platform/keys.h"

namespace keswin::tn5250 {

namespace {

// The order is that of the page, not of the values, so a position must never be stored as the
// model. Each string id is the model plus 840.
constexpr std::array<TerminalPageEntry, 8> kTerminalTypes{{
    {42, 882, "IBM 3179-2"},
    {41, 881, "IBM 3180-2"},
    {43, 883, "IBM 3196-A1"},
    {39, 879, "IBM 3477-FC"},
    {40, 880, "IBM 3477-FG"},
    {46, 886, "IBM 5251-11"},
    {45, 885, "IBM 5291-1"},
    {44, 884, "IBM 5292-2"},
}};

// Indexed by the model less kFirstModel, so the order must follow the codes: 42 - 37 = 5 gives
// "3179-2".
constexpr std::array<std::string_view, 10> kModelPaneTexts = {"5555-C01", "5555-B01", "3477-FC", "3477-FG",
                                                              "3180-2",   "3179-2",   "3196-A1", "5292-2",
                                                              "5291-1",   "5251-11"};

std::vector<TerminalPageEntry> MakeCharacterSets() {
    std::vector<TerminalPageEntry> list;
    // The stored value is the index itself, so reordering kCharacterSets would change the meaning
    // of saved settings.
    for (std::size_t i = 0; i < kCharacterSets.size(); ++i)
        list.push_back({static_cast<int>(i), static_cast<unsigned>(kCharacterSets[i].name_string_id),
                        kCharacterSets[i].name});
    return list;
}

/// A binding of the engine's table as a record of the keyboard map. A Ctrl key alone is matched
/// on the extended bit and the left-Ctrl state, as the map file stores them: the left key is down
/// with its own state bit, the right one is extended.
BuiltInBinding ToMapBinding(const NewDefBinding& in) {
    std::uint32_t state = in.extended ? keyflag::Extended : 0;
    if (in.modifiers & binding::kShift) state |= keyflag::Shift;
    if (in.modifiers & binding::kCtrl) state |= keyflag::Ctrl;
    if (in.modifiers & binding::kAlt) state |= keyflag::Alt;
    // Both sides are stored under the generic Control key and told apart by the state bits alone.
    // The modifiers gathered above are not used for them.
    if (in.virtual_key == vk::LControl || in.virtual_key == vk::RControl) {
        const std::uint32_t side = in.virtual_key == vk::RControl ? keyflag::Extended : keyflag::LeftCtrl;
        return {vk::Control, keymask::kCtrlAlone, side, static_cast<std::uint32_t>(in.shift_state),
                static_cast<std::uint16_t>(in.key_number)};
    }
    return {in.virtual_key, keymask::kExact, state, static_cast<std::uint32_t>(in.shift_state),
            static_cast<std::uint16_t>(in.key_number)};
}

}  // namespace

const BuiltInKeymap& NewDefKeymap() {
    // The block comes first because the map is built from it; both are made once, on the first
    // call.
    static const std::vector<std::uint8_t> block = [] {
        std::vector<BuiltInBinding> bindings;
        for (const NewDefBinding& b : NewDefMap()) bindings.push_back(ToMapBinding(b));
        // Right Ctrl is a mappable key and the two Ctrl keys work independently.
        return BuildBuiltInKeymap("NewDef", bindings, kCorvane.keyboard_type, 0x04, 0x04);
    }();
    static const BuiltInKeymap map{block, "NewDef"};
    return map;
}

const TextDispPersonality& Corvane5250Display() {
    static const TextDispPersonality record{kCorvane.resource_key,
                                            &Colours5250(),
                                            kCorvane.keyboard_type,
                                            &NewDefKeymap(),
                                            kFirstModel,
                                            kLastModel,
                                            &C5250HostStream::CreateHostEngine};
    return record;
}

std::span<const TerminalPageEntry> TerminalTypeList() {
    return kTerminalTypes;
}

std::span<const TerminalPageEntry> CharacterSetList() {
    static const std::vector<TerminalPageEntry> list = MakeCharacterSets();
    return list;
}

int SelectedEntry(std::span<const TerminalPageEntry> list, int value) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].value == value) return static_cast<int>(i);
    // An unknown value selects the first entry, so model 37, which the terminal list lacks, shows
    // as "IBM 3179-2". An empty list also gives 0, so callers must not index one with the result.
    return 0;
}

std::string_view ModelPaneText(int model) {
    if (model < kFirstModel || model > kLastModel) return "Unknown";
    return kModelPaneTexts[static_cast<std::size_t>(model - kFirstModel)];
}

KeyboardPageSettings KeyboardPageFrom(const C5250Settings& settings, bool auto_repeat, bool terminal_keys) {
    // The engine's record supplies only auto-reset and type-ahead; the caller brings the other
    // two. The initialiser is positional and must follow the field order of KeyboardPageSettings.
    return {auto_repeat, settings.auto_reset, terminal_keys, settings.type_ahead};
}

void KeyboardPageTo(const KeyboardPageSettings& page, C5250Settings& settings) {
    // Auto-repeat and terminal keys are not written here, so the caller has to store them itself.
    settings.auto_reset = page.auto_reset;
    settings.type_ahead = page.type_ahead;
}

std::string_view DefaultTransferMethod(std::string_view comm_method) {
    // The comparison is exact and case-sensitive; names other than these two get an empty result.
    if (comm_method == "Telnet") return "FTP";
    if (comm_method == "MSSNA") return "IND$FILE";
    return {};
}

bool OffersTransferMethod(std::string_view transfer_method) {
    if (transfer_method.size() != 3) return false;
    // Setting bit 0x20 folds ASCII capitals to small letters ('F' 0x46 becomes 0x66), so "FTP" and
    // "Ftp" both match. The length test above keeps the index in range.
    for (std::size_t i = 0; i < 3; ++i)
        if ((transfer_method[i] | 0x20) != "ftp"[i]) return false;
    return true;
}

}  // namespace keswin::tn5250
