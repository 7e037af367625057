#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace keswin {

struct IConfigReadWrite;

/// The printers that a session can choose from.
class PrinterCatalogue {
public:
    virtual ~PrinterCatalogue() = default;
    /// The default printer as "device,driver,port"; empty when there is none.
    virtual std::string DefaultPrinterProfile() = 0;
    /// Whether a printer can still be opened.
    virtual bool Exists(const std::string& driver, const std::string& device, const std::string& port) = 0;
    /// A printer of the machine by its device name, as "device,driver,port"; empty when there is none.
    virtual std::string PrinterProfile(const std::string& device) { return {}; }
};

/// A device-names block: four 16-bit offsets (driver, device, port) and the default flag, then the
/// NUL-terminated texts at those offsets.
std::optional<std::vector<std::uint8_t>> DefaultDevNames(const std::string& profile);

/// Which printer a session prints on, and the settings that pass through its session file
/// (section "Printer Device"). Starts as the default printer; the print dialog's choice replaces it.
/// Embedded in the emulator view.
class CPrinterSelection {
public:
    explicit CPrinterSelection(PrinterCatalogue* catalogue);

    void ResetToDefault();
    void SetFromDevNames(std::span<const std::uint8_t> devnames);
    /// Takes the printer that the user picked in the print dialog; false (and unchanged) when the
    /// machine has no printer of that name.
    bool SetFromPrinter(const std::string& device_name);
    /// Whether the stored printer can still be printed on.
    bool Available() const;
    int ExchangeSettings(IConfigReadWrite* config);
    std::vector<std::uint8_t> BuildDevNames() const;
    std::string GetDefaultDeviceName() const;

    std::string device, driver, port;
    int has_print_settings = 0;
    /// Orientation, paper size, length, width, quality, duplex, y resolution, collate.
    std::array<int, 8> settings{};

private:
    PrinterCatalogue* catalogue_;
};

}  // namespace keswin
