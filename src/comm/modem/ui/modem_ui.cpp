/*
 * Gives the modem code four callbacks that open Qt windows or beep, and clears them again by
 * setting each hook to null. The three lambdas look for a QApplication when they run, not when
 * they are installed, so a process without one gets no dialog, beep or added device.
 */
#include "comm/modem/ui/modem_ui.h"

#include <QApplication>

#include "comm/modem/comm_modem.h"
#include "comm/modem/dial_progress.h"
#include "comm/modem/telephony_setup.h"
#include "comm/modem/ui/dialing_dialog.h"
#include "comm/modem/ui/modem_config_dialog.h"
#include "comm/modem/ui/modem_prop_sheet.h"

namespace keswin::modem {

void InstallModemUi() {
    SetModemPropertiesRunner(&RunModemProperties);
    SetDialProgressFactory([](const std::string& line_name, std::uint16_t language,
                              std::function<void()> on_hang_up) -> std::unique_ptr<CDialProgress> {
        if (!QApplication::instance()) return nullptr;
        auto dialog = std::make_unique<CDialingDialog>(line_name, language, std::move(on_hang_up),
                                                       QApplication::activeWindow());
        // Shown without exec(), so the call returns while the window stays open; the caller owns
        // the dialog.
        dialog->show();
        return dialog;
    });
    SetBeepHook([] {
        if (QApplication::instance()) QApplication::beep();
    });
    SetAddModemHook([](std::uint16_t language) {
        if (!QApplication::instance()) return false;
        LineDevice added;
        CModemConfigDialog dialog(added, true, language, QApplication::activeWindow());
        // Cancel short-circuits here, so nothing is saved and the hook returns false.
        return dialog.exec() == QDialog::Accepted && SaveLineDevice(-1, added);
    });
}

void RemoveModemUi() {
    SetModemPropertiesRunner(nullptr);
    SetDialProgressFactory(nullptr);
    SetBeepHook(nullptr);
    SetAddModemHook(nullptr);
}

}  // namespace keswin::modem
