#include "framework/textdisp/ui/printer_catalogue.h"

#include <QPrinterInfo>

namespace keswin::ui {

namespace {
// Commas separate the three parts of a printer profile.
std::string Clean(const QString& text) {
    return QString(text).replace(QLatin1Char(','), QLatin1Char(' ')).toStdString();
}

std::string Profile(const QPrinterInfo& printer) {
    if (printer.isNull()) return {};
    return Clean(printer.printerName()) + "," + Clean(printer.makeAndModel()) + "," +
           Clean(printer.location());
}
}  // namespace

std::string QtPrinterCatalogue::DefaultPrinterProfile() {
    return Profile(QPrinterInfo::defaultPrinter());
}

std::string QtPrinterCatalogue::PrinterProfile(const std::string& device) {
    return device.empty() ? std::string()
                          : Profile(QPrinterInfo::printerInfo(QString::fromStdString(device)));
}

bool QtPrinterCatalogue::Exists(const std::string&, const std::string& device, const std::string&) {
    return !device.empty() && !QPrinterInfo::printerInfo(QString::fromStdString(device)).isNull();
}

}  // namespace keswin::ui
