/*
 * Keeps a printer choice (device, driver and port names plus optional numeric settings) and
 * converts it between "device,driver,port" profile strings, DEVNAMES-style byte blocks and a
 * session's configuration section. Catalogue lookups are put off: resetting or reading a
 * configuration only marks work as pending, and the first use of the names settles it through
 * Resolved(). Code that reads or replaces the held names therefore goes through Resolved() first,
 * or a later settlement would overwrite them.
 */
#include "framework/emulator/printer_selection.h"

#include "interfaces/config.h"

namespace keswin {

namespace {

constexpr std::size_t kBlockSize = 788;
// Four 16-bit values: the offsets of driver, device and port, in that order, then a flag that is 1
// for the default printer.
constexpr std::size_t kHeaderSize = 8;

// Entry i belongs to settings[i] for both reading and writing, so the order must not change on its
// own.
constexpr std::array<const char*, 8> kSettingKeys = {"PrnOrientation", "PrnPaperSize",    "PrnPaperLength",
                                                     "PrnPaperWidth;", "PrnPrintQuality", "PrnDuplex",
                                                     "PrnYResolution", "PrnCollate"};

// Stands for a name that a session file did not give; no printer is called so.
constexpr const char* kNotRead = "\x01";

// Low byte first: 300 is stored as 0x2C, 0x01. The caller makes sure that both bytes lie inside
// the block.
void PutU16(std::vector<std::uint8_t>& block, std::size_t offset, std::size_t value) {
    block[offset] = static_cast<std::uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// An offset whose two bytes do not both fit in the block yields 0.
std::size_t GetU16(std::span<const std::uint8_t> block, std::size_t offset) {
    return offset + 2 <= block.size() ? block[offset] | (block[offset + 1] << 8) : 0;
}

// Stops at a zero byte or at the block's end, so an unterminated name or an offset past the end
// does no harm.
std::string TextAt(std::span<const std::uint8_t> block, std::size_t offset) {
    std::string out;
    for (std::size_t i = offset; i < block.size() && block[i]; ++i)
        out.push_back(static_cast<char>(block[i]));
    return out;
}

}  // namespace

// Splits at the first and last comma, so further commas stay in the driver part: "a,b,c,d" gives
// the driver "b,c". Fewer than two commas, or names that do not fit, give no block.
std::optional<std::vector<std::uint8_t>> DefaultDevNames(const std::string& profile) {
    const std::size_t first = profile.find(','), last = profile.rfind(',');
    if (first == std::string::npos || first == last) return std::nullopt;
    std::vector<std::uint8_t> block(kBlockSize, 0);
    PutU16(block, 0, 8);
    PutU16(block, 2, 8);
    PutU16(block, 4, 8);
    PutU16(block, 6, 1);
    const std::string device = profile.substr(0, first);
    const std::string driver = profile.substr(first + 1, last - first - 1);
    const std::string port = profile.substr(last + 1);
    if (device.size() + 1 >= kBlockSize - 10) return std::nullopt;
    // Byte 8 stays zero, so the initial offsets of 8 all point at an empty string.
    // "Laser,spool,LPT1:" puts the device at 9, the driver at 15 and the port at 21, and the block
    // is cut to 27 bytes.
    std::size_t free = 9;
    auto place = [&](const std::string& text, std::size_t header_offset) {
        // The strict limit keeps free below kBlockSize after every placement, so the unsigned
        // subtraction cannot wrap.
        if (text.size() + 1 >= kBlockSize - free) return false;
        std::copy(text.begin(), text.end(), block.begin() + static_cast<long>(free));
        PutU16(block, header_offset, free);
        free += text.size() + 1;
        return true;
    };
    if (!place(device, 2) || !place(driver, 0) || !place(port, 4)) return std::nullopt;
    block.resize(free);
    return block;
}

CPrinterSelection::CPrinterSelection(PrinterCatalogue* catalogue) : catalogue_(catalogue) {
    ResetToDefault();
}

// Replaces the names only; settings stay. Without a catalogue or a usable default profile the
// state is left as it was.
void CPrinterSelection::TakeDefault(State& state) const {
    if (!catalogue_) return;
    const auto block = DefaultDevNames(catalogue_->DefaultPrinterProfile());
    if (!block || block->size() < kHeaderSize) return;
    state.names = {TextAt(*block, GetU16(*block, 2)), TextAt(*block, GetU16(*block, 0)),
                   TextAt(*block, GetU16(*block, 4))};
}

const CPrinterSelection::State& CPrinterSelection::Resolved() const {
    // The mark is cleared before the work, so each pending request is settled once.
    const Pending pending = std::exchange(pending_, Pending::None);
    if (pending == Pending::Default) {
        TakeDefault(state_);
    } else if (pending == Pending::StoredPrinter) {
        // A name that the file did not give is the one held before it was read.
        State before = state_;
        // A default was still owed when the file was read, so the names it left out come from the
        // default printer, not from the older state.
        if (stored_after_default_) TakeDefault(before);
        const auto given = [](const std::string& read, const std::string& held) {
            return read == kNotRead ? held : read;
        };
        const Names& read = stored_.names;
        state_.names = {given(read.device, before.names.device), given(read.driver, before.names.driver),
                        given(read.port, before.names.port)};
        const Names& n = state_.names;
        if (!catalogue_ || !catalogue_->Exists(n.driver, n.device, n.port)) {
            // The names read stay when there is no default to replace them (a machine without printers).
            TakeDefault(state_);
        } else {
            // Stored settings are taken over only together with a printer that exists; otherwise
            // the settings held before remain.
            state_.has_settings = stored_.has_settings;
            if (state_.has_settings != 0) state_.settings = stored_.settings;
        }
    }
    return state_;
}

void CPrinterSelection::ResetToDefault() {
    // Replaces any other pending work, including a stored printer not yet settled. Without a
    // catalogue nothing changes.
    if (catalogue_) pending_ = Pending::Default;
}

void CPrinterSelection::SetFromDevNames(std::span<const std::uint8_t> devnames) {
    if (devnames.size() < kHeaderSize) return;
    SetNames(TextAt(devnames, GetU16(devnames, 2)), TextAt(devnames, GetU16(devnames, 0)),
             TextAt(devnames, GetU16(devnames, 4)));
}

void CPrinterSelection::SetNames(std::string device, std::string driver, std::string port) {
    // Settling first keeps older pending work from overwriting the new names later.
    Resolved().names = {std::move(device), std::move(driver), std::move(port)};
}

bool CPrinterSelection::SetFromPrinter(const std::string& device_name) {
    if (!catalogue_ || device_name.empty()) return false;
    const auto block = DefaultDevNames(catalogue_->PrinterProfile(device_name));
    if (!block) return false;
    SetFromDevNames(*block);
    return true;
}

bool CPrinterSelection::Available() const {
    const Names& n = Resolved().names;
    return catalogue_ && !n.device.empty() && catalogue_->Exists(n.driver, n.device, n.port);
}

std::string CPrinterSelection::GetDefaultDeviceName() const {
    if (!catalogue_) return {};
    const auto block = DefaultDevNames(catalogue_->DefaultPrinterProfile());
    return block ? TextAt(*block, GetU16(*block, 2)) : std::string();
}

std::vector<std::uint8_t> CPrinterSelection::BuildDevNames() const {
    const Names& n = Resolved().names;
    const std::string &device = n.device, &driver = n.driver, &port = n.port;
    // The 11 extra bytes are the 8-byte header and three terminators. Names of 5, 5 and 5
    // characters give offsets 8, 14 and 20 in 26 bytes.
    std::vector<std::uint8_t> block(device.size() + driver.size() + port.size() + 11, 0);
    const std::size_t device_offset = 8, driver_offset = device.size() + 9,
                      port_offset = driver_offset + driver.size() + 1;
    PutU16(block, 0, driver_offset);
    PutU16(block, 2, device_offset);
    PutU16(block, 4, port_offset);
    PutU16(block, 6, device == GetDefaultDeviceName() ? 1 : 0);
    std::copy(device.begin(), device.end(), block.begin() + static_cast<long>(device_offset));
    std::copy(driver.begin(), driver.end(), block.begin() + static_cast<long>(driver_offset));
    std::copy(port.begin(), port.end(), block.begin() + static_cast<long>(port_offset));
    return block;
}

// A null config returns to the default printer without settings; otherwise the config's mode
// decides between writing and reading.
int CPrinterSelection::ExchangeSettings(IConfigReadWrite* config) {
    if (!config) {
        // Settings read from a file stay when they were kept: the stored printer is settled first.
        if (pending_ == Pending::StoredPrinter) Resolved();
        ResetToDefault();
        state_.has_settings = 0;
        return 1;
    }
    config->SelectSection("Printer Device");
    if (config->IsWriteMode()) {
        // Writing needs the settled names, so this may query the catalogue.
        State& state = Resolved();
        config->String("PrinterName", &state.names.device);
        config->String("PrinterDriver", &state.names.driver);
        config->String("PrinterPort", &state.names.port);
        config->Int("IsDevModeInfo", &state.has_settings);
        if (state.has_settings == 0) return 1;
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
            config->Int(kSettingKeys[i], &state.settings[i]);
        return 1;
    }
    // What the file says is kept aside; whether its printer still exists is asked when it is needed.
    if (pending_ == Pending::StoredPrinter) Resolved();
    // Must be noted before pending_ changes below, since Resolved() can no longer tell afterwards.
    stored_after_default_ = pending_ == Pending::Default;
    // Starting from the held state gives the settings their previous values before the file is
    // read; the names get the marker instead, so that missing ones can be recognised.
    stored_ = state_;
    stored_.names = {kNotRead, kNotRead, kNotRead};
    config->String("PrinterName", &stored_.names.device);
    config->String("PrinterDriver", &stored_.names.driver);
    config->String("PrinterPort", &stored_.names.port);
    config->Int("IsDevModeInfo", &stored_.has_settings);
    if (stored_.has_settings != 0)
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
            config->Int(kSettingKeys[i], &stored_.settings[i]);
    pending_ = Pending::StoredPrinter;
    return 1;
}

}  // namespace keswin
