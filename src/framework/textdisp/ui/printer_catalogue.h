#pragma once

#include "framework/emulator/printer_selection.h"

namespace keswin::ui {

/// The machine's printers as the print system knows them. A printer's "driver" is its make and
/// model, its "port" its location; a machine without printers has no default one.
class QtPrinterCatalogue final : public PrinterCatalogue {
public:
    std::string DefaultPrinterProfile() override;
    bool Exists(const std::string& driver, const std::string& device, const std::string& port) override;
    std::string PrinterProfile(const std::string& device) override;
};

}  // namespace keswin::ui
