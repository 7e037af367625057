#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace keswin::modem {

/// The settings of a modem session (section "Comm-Modem"), as the line manager keeps them and the
/// property pages edit them.
struct ModemSettings {
    int device_id = 0;
    std::string phone_number;
    std::string alternates[3];
    bool use_country_code = true;
    std::string country_code;  ///< "Name (code)"; empty: the location's country
    std::string area_code;
    bool auto_connect = true;
    bool signal_when_connected = true;
    bool redial = false;
    int redials = 0;
    std::vector<std::uint8_t> device_config;
};

/// The four numbers in dialing order: the main number, then the alternates.
inline const std::string& NumberAt(const ModemSettings& s, int index) {
    return index == 0 ? s.phone_number : s.alternates[index - 1];
}

}  // namespace keswin::modem
