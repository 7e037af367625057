#include "framework/emulator/printer_selection.h"

#include "interfaces/config.h"

namespace keswin {

namespace {

constexpr std::size_t kBlockSize = 788;
constexpr std::size_t kHeaderSize = 8;

constexpr std::array<const char*, 8> kSettingKeys = {"PrnOrientation", "PrnPaperSize",    "PrnPaperLength",
                                                     "PrnPaperWidth;", "PrnPrintQuality", "PrnDuplex",
                                                     "PrnYResolution", "PrnCollate"};

void PutU16(std::vector<std::uint8_t>& block, std::size_t offset, std::size_t value) {
    block[offset] = static_cast<std::uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::size_t GetU16(std::span<const std::uint8_t> block, std::size_t offset) {
    return offset + 2 <= block.size() ? block[offset] | (block[offset + 1] << 8) : 0;
}

std::string TextAt(std::span<const std::uint8_t> block, std::size_t offset) {
    std::string out;
    for (std::size_t i = offset; i < block.size() && block[i]; ++i)
        out.push_back(static_cast<char>(block[i]));
    return out;
}

}  // namespace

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
    std::size_t free = 9;
    auto place = [&](const std::string& text, std::size_t header_offset) {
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

void CPrinterSelection::ResetToDefault() {
    if (!catalogue_) return;
    if (const auto block = DefaultDevNames(catalogue_->DefaultPrinterProfile())) SetFromDevNames(*block);
}

void CPrinterSelection::SetFromDevNames(std::span<const std::uint8_t> devnames) {
    if (devnames.size() < kHeaderSize) return;
    driver = TextAt(devnames, GetU16(devnames, 0));
    device = TextAt(devnames, GetU16(devnames, 2));
    port = TextAt(devnames, GetU16(devnames, 4));
}

bool CPrinterSelection::SetFromPrinter(const std::string& device_name) {
    if (!catalogue_ || device_name.empty()) return false;
    const auto block = DefaultDevNames(catalogue_->PrinterProfile(device_name));
    if (!block) return false;
    SetFromDevNames(*block);
    return true;
}

bool CPrinterSelection::Available() const {
    return catalogue_ && !device.empty() && catalogue_->Exists(driver, device, port);
}

std::string CPrinterSelection::GetDefaultDeviceName() const {
    if (!catalogue_) return {};
    const auto block = DefaultDevNames(catalogue_->DefaultPrinterProfile());
    return block ? TextAt(*block, GetU16(*block, 2)) : std::string();
}

std::vector<std::uint8_t> CPrinterSelection::BuildDevNames() const {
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

int CPrinterSelection::ExchangeSettings(IConfigReadWrite* config) {
    if (!config) {
        if (catalogue_)
            if (const auto block = DefaultDevNames(catalogue_->DefaultPrinterProfile()))
                SetFromDevNames(*block);
        has_print_settings = 0;
        return 1;
    }
    config->SelectSection("Printer Device");
    config->String("PrinterName", &device);
    config->String("PrinterDriver", &driver);
    config->String("PrinterPort", &port);
    if (!config->IsWriteMode() && (!catalogue_ || !catalogue_->Exists(driver, device, port))) {
        ResetToDefault();
        return 1;
    }
    config->Int("IsDevModeInfo", &has_print_settings);
    if (has_print_settings == 0) return 1;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) config->Int(kSettingKeys[i], &settings[i]);
    return 1;
}

}  // namespace keswin
