#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace keswin::modem {

/// Dial modifiers a line may interpret itself (capability bits of a line device).
inline constexpr std::uint32_t kDialBilling = 0x40;    ///< "$"
inline constexpr std::uint32_t kDialQuiet = 0x80;      ///< "@"
inline constexpr std::uint32_t kDialDialTone = 0x100;  ///< "W", "w"

/// A line device: a Hayes modem on a serial device.
struct LineDevice {
    std::string name;
    std::filesystem::path device;
    int speed = 57600;
    std::string init = "ATZ";
    std::uint32_t modifiers = kDialDialTone | kDialQuiet;
};

/// The dialing location: where the user dials from and how numbers are turned into what the modem
/// dials.
struct DialLocation {
    std::string name = "Default Location";
    std::uint32_t country_id = 1;
    std::string city_code;
    std::string outside_line;         ///< dialed before every number
    std::string long_distance = "1";  ///< before an area code of the same country
    std::string international = "011";
    std::string disable_call_waiting;  ///< dialed first when set
    bool tone = true;
    std::string calling_card = "None (Direct Dial)";
};

/// One country of the country list.
struct Country {
    std::uint32_t id;
    const char* name;
    std::uint32_t code;
};

/// The country list, in its order.
std::span<const Country> Countries();
/// "Name (code)", the entry text that settings and phone books store.
std::string CountryEntry(const Country& country);
const Country* FindCountry(std::uint32_t id);

/// The line devices and the location are set up in "modems.ini" in the user data folder: one
/// section "[Modem N]" per modem (Name, Device, Speed, Init, Modifiers) and "[Location]".
/// Devices of USB modems that are not listed are offered as well.
std::filesystem::path TelephonyFile();
std::vector<LineDevice> LoadLineDevices();
/// Adds or replaces modem `index` (-1: a new one); false when the file could not be saved.
bool SaveLineDevice(int index, const LineDevice& line);
DialLocation LoadLocation();
bool SaveLocation(const DialLocation& location);

/// The settings of a line that a session may keep as its own ("DeviceConfig"): speed and
/// initialisation command, stored as "speed=N;init=TEXT".
std::vector<std::uint8_t> EncodeDeviceConfig(const LineDevice& line);
/// Applies a stored configuration; false (and nothing changed) when it is not one.
bool ApplyDeviceConfig(std::span<const std::uint8_t> config, LineDevice& line);

/// Only the characters a modem dials: digits, "*", "#", "A" to "D", the pause "," and the
/// modifiers "W", "w", "@", "$", "!", "P", "T" and "?".
std::string DialCharacters(std::string_view text);

}  // namespace keswin::modem
