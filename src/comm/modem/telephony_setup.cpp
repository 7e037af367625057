/*
 * Reads and writes the modem list and the dialing location in one INI file, and holds the country
 * table, the packed speed-and-command configuration and the filter for dialable characters.
 * Nothing is cached: each load or save finds the file again through TelephonyFile(), and both
 * sides build modem section names with Section(). Modem sections count up from 0 and reading stops
 * at the first one without a device, so the numbering has to stay free of gaps.
 * EncodeDeviceConfig() and ApplyDeviceConfig() form a pair that must agree on the same text
 * layout.
 */
#include "comm/modem/telephony_setup.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/profile.h"

namespace keswin::modem {

namespace {

// The first number identifies the entry and the last is the calling code. They differ where
// countries share a code: Canada has id 2 but code 1. Ids must stay unique, because FindCountry()
// returns the first match and the location file stores the id.
constexpr auto kCountries = std::to_array<Country>({
    {1, "United States of America", 1},
    {2, "Canada", 1},
    {7, "Russia", 7},
    {20, "Egypt", 20},
    {27, "South Africa", 27},
    {30, "Greece", 30},
    {31, "Netherlands", 31},
    {32, "Belgium", 32},
    {33, "France", 33},
    {34, "Spain", 34},
    {36, "Hungary", 36},
    {39, "Italy", 39},
    {40, "Romania", 40},
    {41, "Switzerland", 41},
    {43, "Austria", 43},
    {44, "United Kingdom", 44},
    {45, "Denmark", 45},
    {46, "Sweden", 46},
    {47, "Norway", 47},
    {48, "Poland", 48},
    {49, "Germany", 49},
    {52, "Mexico", 52},
    {54, "Argentina", 54},
    {55, "Brazil", 55},
    {56, "Chile", 56},
    {60, "Malaysia", 60},
    {61, "Australia", 61},
    {62, "Indonesia", 62},
    {63, "Philippines", 63},
    {64, "New Zealand", 64},
    {65, "Singapore", 65},
    {66, "Thailand", 66},
    {81, "Japan", 81},
    {82, "Korea (South)", 82},
    {86, "China", 86},
    {90, "Turkey", 90},
    {91, "India", 91},
    {351, "Portugal", 351},
    {352, "Luxembourg", 352},
    {353, "Ireland", 353},
    {354, "Iceland", 354},
    {358, "Finland", 358},
    {420, "Czech Republic", 420},
    {852, "Hong Kong", 852},
    {886, "Taiwan", 886},
    {972, "Israel", 972},
});

// Of the lower-case letters only w, p and t are accepted; "a" to "d" are not.
constexpr std::string_view kDialCharacters = "0123456789*#ABCD,WwPpTt!@$?";

// The whole text has to be a number: "9600" gives 9600, while "", " 9600", "9600x" and a value too
// large for int all give the fallback.
int ToInt(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string Section(int index) {
    return "Modem " + std::to_string(index);
}

}  // namespace

std::span<const Country> Countries() {
    return kCountries;
}

std::string CountryEntry(const Country& country) {
    return std::string(country.name) + " (" + std::to_string(country.code) + ")";
}

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. An unknown id gives null.
const Country* FindCountry(std::uint32_t id) {
    for (const auto& country : kCountries) {
        if (country.id == id) return &country;
    }
    return nullptr;
}

// A file whose name differs only in case is taken as it is; otherwise the lower-case path is
// returned, whether or not the file exists yet.
std::filesystem::path TelephonyFile() {
    const auto folder = files::UserDataDir();
    return files::FindNoCase(folder, "modems.ini").value_or(folder / "modems.ini");
}

std::vector<LineDevice> LoadLineDevices() {
    const auto file = TelephonyFile();
    std::vector<LineDevice> lines;
    for (int index = 0;; ++index) {
        const std::string section = Section(index);
        const std::string device = GetPrivateProfileString(section, "Device", "", file);
        // A section without a device marks the end of the list, so a listed modem's index in the
        // result equals its section number.
        if (device.empty()) break;
        LineDevice line;
        line.device = device;
        line.name = GetPrivateProfileString(section, "Name", device, file);
        line.speed = GetPrivateProfileInt(section, "Speed", line.speed, file);
        line.init = GetPrivateProfileString(section, "Init", line.init, file);
        const std::string modifiers = GetPrivateProfileString(section, "Modifiers", "W@", file);
        // A new LineDevice starts with two bits already set, so they are cleared before the
        // letters are read. "W$" then gives 0x100 | 0x40 = 0x140.
        line.modifiers = 0;
        if (modifiers.find('W') != std::string::npos) line.modifiers |= kDialDialTone;
        if (modifiers.find('@') != std::string::npos) line.modifiers |= kDialQuiet;
        if (modifiers.find('$') != std::string::npos) line.modifiers |= kDialBilling;
        lines.push_back(std::move(line));
    }
    // With an error code, exists() reports a failed check as "not there" instead of throwing, and
    // the search goes on.
    std::error_code error;
    for (const char* pattern : {"ttyUSB", "ttyACM"}) {
        for (int n = 0; n < 8; ++n) {
            const std::filesystem::path device = std::string("/dev/") + pattern + std::to_string(n);
            if (!std::filesystem::exists(device, error)) continue;
            bool listed = false;
            // Paths are compared as text, so a modem listed under a link such as one in
            // /dev/serial/by-id is not recognised as the same device.
            for (const auto& line : lines) listed = listed || line.device == device;
            // Found devices keep the default speed, command and modifiers. They are appended after
            // the listed ones, which leaves the section numbers of those untouched.
            if (!listed) lines.push_back(LineDevice{.name = "Modem on " + device.string(), .device = device});
        }
    }
    return lines;
}

bool SaveLineDevice(int index, const LineDevice& line) {
    const auto file = TelephonyFile();
    // A negative index picks the first free number: with "Modem 0" and "Modem 1" in use, the new
    // modem becomes "Modem 2".
    if (index < 0) {
        index = 0;
        while (!GetPrivateProfileString(Section(index), "Device", "", file).empty()) ++index;
    }
    // The letters must be the ones LoadLineDevices() searches for; the default mask 0x180 is
    // written as "W@".
    std::string modifiers;
    if (line.modifiers & kDialDialTone) modifiers += 'W';
    if (line.modifiers & kDialQuiet) modifiers += '@';
    if (line.modifiers & kDialBilling) modifiers += '$';
    const std::string section = Section(index);
    // The keys are written one by one and the chain ends at the first failure, so after a false
    // result the earlier keys may already be in the file.
    return WritePrivateProfileString(section, "Name", line.name, file) &&
           WritePrivateProfileString(section, "Device", line.device.string(), file) &&
           WritePrivateProfileString(section, "Speed", std::to_string(line.speed), file) &&
           WritePrivateProfileString(section, "Init", line.init, file) &&
           WritePrivateProfileString(section, "Modifiers", modifiers, file);
}

DialLocation LoadLocation() {
    const auto file = TelephonyFile();
    DialLocation location;
    // The member defaults of DialLocation serve as fallbacks, so an absent section yields a usable
    // default location.
    location.name = GetPrivateProfileString("Location", "Name", location.name, file);
    location.country_id = static_cast<std::uint32_t>(
        GetPrivateProfileInt("Location", "Country", static_cast<int>(location.country_id), file));
    // An id that is not in the table falls back to 1, the United States. A negative number in the
    // file becomes a huge unsigned value and ends up here too.
    if (!FindCountry(location.country_id)) location.country_id = 1;
    location.city_code = GetPrivateProfileString("Location", "AreaCode", location.city_code, file);
    location.outside_line = GetPrivateProfileString("Location", "OutsideLine", location.outside_line, file);
    location.long_distance =
        GetPrivateProfileString("Location", "LongDistance", location.long_distance, file);
    location.international =
        GetPrivateProfileString("Location", "International", location.international, file);
    location.disable_call_waiting =
        GetPrivateProfileString("Location", "DisableCallWaiting", location.disable_call_waiting, file);
    location.tone = GetPrivateProfileInt("Location", "Tone", 1, file) != 0;
    location.calling_card = GetPrivateProfileString("Location", "CallingCard", location.calling_card, file);
    return location;
}

bool SaveLocation(const DialLocation& location) {
    const auto file = TelephonyFile();
    return WritePrivateProfileString("Location", "Name", location.name, file) &&
           WritePrivateProfileString("Location", "Country", std::to_string(location.country_id), file) &&
           WritePrivateProfileString("Location", "AreaCode", location.city_code, file) &&
           WritePrivateProfileString("Location", "OutsideLine", location.outside_line, file) &&
           WritePrivateProfileString("Location", "LongDistance", location.long_distance, file) &&
           WritePrivateProfileString("Location", "International", location.international, file) &&
           WritePrivateProfileString("Location", "DisableCallWaiting", location.disable_call_waiting, file) &&
           WritePrivateProfileString("Location", "Tone", location.tone ? "1" : "0", file) &&
           WritePrivateProfileString("Location", "CallingCard", location.calling_card, file);
}

// The default line becomes the 20 bytes of "speed=57600;init=ATZ", without a terminating zero. The
// command comes last so that it may itself contain ";".
std::vector<std::uint8_t> EncodeDeviceConfig(const LineDevice& line) {
    const std::string text = "speed=" + std::to_string(line.speed) + ";init=" + line.init;
    return {text.begin(), text.end()};
}

bool ApplyDeviceConfig(std::span<const std::uint8_t> config, LineDevice& line) {
    const std::string text(config.begin(), config.end());
    constexpr std::string_view kSpeed = "speed=";
    constexpr std::string_view kInit = ";init=";
    if (text.rfind(kSpeed, 0) != 0) return false;
    // The first ";init=" ends the speed. In "speed=57600;init=ATZ" it is found at 11, so the speed
    // is the 5 characters from position 6 and the command is "ATZ".
    const std::size_t init = text.find(kInit);
    if (init == std::string::npos) return false;
    // The fallback of -1 sends text that is not a number into the same rejection as a zero or
    // negative speed.
    const int speed = ToInt(text.substr(kSpeed.size(), init - kSpeed.size()), -1);
    if (speed <= 0) return false;
    const std::string command = text.substr(init + kInit.size());
    for (const char c : command) {
        // A command line holds printable characters only.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
    }
    // The line is written only after every check has passed, so a refused configuration leaves it
    // as it was. An empty command is accepted.
    line.speed = speed;
    line.init = command;
    return true;
}

// Characters outside the set are dropped and the order is kept: "(555) 12-34" becomes "5551234",
// and a leading "+" disappears.
std::string DialCharacters(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (kDialCharacters.find(c) != std::string_view::npos) out.push_back(c);
    }
    return out;
}

}  // namespace keswin::modem
