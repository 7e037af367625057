#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace keswin::lat {

class CLatPort;

/// What differs between the two LAT modules.
struct LatVariant {
    const char* resource_key;
    const char* section;
    unsigned caption;
    unsigned menu;  ///< the text of the properties command in the session's menu
    unsigned help_file;
    int receive_buffer;
    bool break_cancels_writes;
    /// The message when the driver is missing (0: the port has told the user already).
    unsigned driver_missing;
};

/// What the LAT settings sheet works on: the method's values going in, the accepted ones out.
struct LatSheetData {
    std::string service;
    std::string password;
    bool auto_connect = true;
    bool save_password = false;
    bool active = false;  ///< connecting or connected
    std::uint16_t language = 0;
    const LatVariant* variant = nullptr;
    CLatPort* port = nullptr;
};

/// Shows the settings sheet; 1 when accepted, 2 when cancelled. Installed by the user interface.
using LatPropertiesRunner = int (*)(LatSheetData& data);
/// Asks for a service's password; nullopt when cancelled. Installed by the user interface.
using LatPasswordPrompt = std::optional<std::string> (*)(const LatVariant& variant,
                                                         const std::string& service, std::uint16_t language);
void SetLatUi(LatPropertiesRunner runner, LatPasswordPrompt prompt);
LatPropertiesRunner GetLatPropertiesRunner();
LatPasswordPrompt GetLatPasswordPrompt();

/// The two modules' variants.
const LatVariant& PlatVariant();
const LatVariant& SlatVariant();

}  // namespace keswin::lat
