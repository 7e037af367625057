#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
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
///
/// Asking the print system about printers can take a while (it may ask a print server), and a
/// session that never prints need not wait for it: the default printer, and whether the printer that
/// a session file names still exists, are looked up when the names are first needed.
class CPrinterSelection {
public:
    explicit CPrinterSelection(PrinterCatalogue* catalogue);

    void ResetToDefault();
    void SetFromDevNames(std::span<const std::uint8_t> devnames);
    /// Takes the printer that the user picked in the print dialog; false (and unchanged) when the
    /// machine has no printer of that name.
    bool SetFromPrinter(const std::string& device_name);
    /// Sets the names as they are, without asking the print system.
    void SetNames(std::string device, std::string driver, std::string port);
    /// Whether the stored printer can still be printed on.
    bool Available() const;
    int ExchangeSettings(IConfigReadWrite* config);
    std::vector<std::uint8_t> BuildDevNames() const;
    std::string GetDefaultDeviceName() const;

    const std::string& device() const { return Resolved().names.device; }
    const std::string& driver() const { return Resolved().names.driver; }
    const std::string& port() const { return Resolved().names.port; }
    int has_print_settings() const { return Resolved().has_settings; }
    /// Orientation, paper size, length, width, quality, duplex, y resolution, collate.
    const std::array<int, 8>& settings() const { return Resolved().settings; }

private:
    struct Names {
        std::string device, driver, port;
    };
    struct State {
        Names names;
        int has_settings = 0;
        std::array<int, 8> settings{};
    };
    /// What is still to be looked up: the default printer, or whether the printer read from a
    /// session file exists (with what was read, kept when it does).
    enum class Pending { None, Default, StoredPrinter };

    const State& Resolved() const;
    State& Resolved() { return const_cast<State&>(std::as_const(*this).Resolved()); }
    void TakeDefault(State& state) const;

    PrinterCatalogue* catalogue_;
    mutable State state_;
    mutable Pending pending_ = Pending::None;
    mutable State stored_;                       ///< read from a session file while pending_ is StoredPrinter
    mutable bool stored_after_default_ = false;  ///< the default was still to be looked up when it was read
};

}  // namespace keswin
