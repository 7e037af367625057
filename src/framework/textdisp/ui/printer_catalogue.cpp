#include "framework/textdisp/ui/printer_catalogue.h"

#include <QPrinterInfo>

namespace keswin::ui {

namespace {
// Commas separate the three parts of a printer profile.
std::string Clean(const QString& text) {
    return QString(text).replace(QLatin1Char(','), QLatin1Char(' ')).toStdString();
}
}  // namespace

std::string QtPrinterCatalogue::DefaultPrinterProfile() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return {};
    return Clean(printer.printerName()) + "," + Clean(printer.makeAndModel()) + "," +
           Clean(printer.location());
}

bool QtPrinterCatalogue::Exists(const std::string&, const std::string& device, const std::string&) {
    return !device.empty() && !QPrinterInfo::printerInfo(QString::fromStdString(device)).isNull();
}

}  // namespace keswin::ui
