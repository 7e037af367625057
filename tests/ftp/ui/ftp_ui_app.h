#pragma once

// What every FTP window test needs first: the application object (off screen unless the test's
// environment names a platform) and the module's texts, which the module registers when it loads.

#include <QApplication>

#include "ftp/ui/ftp_strings.h"
#include "utility/string_tables.h"

namespace keswin::testing {

inline void StartFtpUi() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ftp_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    RegisterStringTable(ftp::kFtpResourceKey, ftp::FtpStrings());
}

}  // namespace keswin::testing
